// The account card and the job card on the demo laboratories of 60 doctors
// (100,000 and 300,000 jobs of 5 lines), for doctors with about 2,000, 20,000
// and 60,000 movements:
//   BM_CariKartHareket  one move of the account card: the doctor's record read
//                       again, the movement grid's first rows, the balance
//   BM_SonHareket       the movement grid sent to its last movement
//   BM_Bakiye           "Bakiye": the balance per currency alone
//   BM_TamOkuma         baseline: the bare wrapper reading every movement of
//                       the doctor (what the card did before)
//   BM_IslemKartiAcilis the job card's jobs of the doctor, newest first, up to
//                       the first rows shown
// Each card step must stay under 50 ms and flat: the slowest of the three
// doctors within 1.5x of the fastest. The summary at the end prints both.
//
//   build-rel/bench/bench_cari_kart

#include "BenchLaboratuvari.h"

#include "data/CariBakiye.h"
#include "accounts/CariSorgulari.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/TabloVeriSeti.h"
#include "data/VeritabaniSemasi.h"
#include "jobs/IslemKurallari.h"
#include "platform/dataset/MemTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// The demo laboratory's 60 doctors (what `kavelmont-db demo` makes): 100,000
// jobs of 5 lines hold doctors of about 2,000 and 20,000 movements, 300,000
// jobs one of about 60,000.
DemoSecenekleri lab(int isSayisi)
{
    DemoSecenekleri s;
    s.hekimSayisi = 60;
    s.isSayisi = isSayisi;
    s.satirOrtalamasi = 5;
    return s;
}

int labIsleri(int hedef) { return hedef >= 40000 ? 300000 : 100000; }

// The doctor whose movement count is nearest to hedef, and that count.
std::pair<double, qint64> hekimSec(fb::Transaction& tr, int hedef)
{
    fb::Statement st(tr, QStringLiteral("SELECT FIRST 1 BLCRKODU, COUNT(*)\n"
                                        "FROM CARIHR\n"
                                        "GROUP BY BLCRKODU\n"
                                        "ORDER BY ABS(COUNT(*) - ?)"));
    st.setParam(0, hedef);
    st.execute();
    st.fetch();
    const std::pair<double, qint64> s{st.value(0).toDouble(), st.value(1).toLongLong()};
    st.close();
    return s;
}

// One data module per laboratory for the whole run, and the doctors found once.
struct Lab {
    TD_Genel genel{[] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; }};
    std::map<int, std::pair<double, qint64>> hekimler;

    explicit Lab(int isSayisi)
    {
        genel.Dental_DBBaglan(BenchBaglantisi(BenchLaboratuvari(lab(isSayisi)) + VeritabaniSemasi::DentalDosyaAdi));
    }

    std::pair<double, qint64> hekim(int hedef)
    {
        auto it = hekimler.find(hedef);
        if (it == hekimler.end())
            it = hekimler.emplace(hedef, hekimSec(genel.Dental_Tr, hedef)).first;
        return it->second;
    }
};

struct Ortam {
    std::map<int, std::unique_ptr<Lab>> lablar;
    Lab& icin(int hedef)
    {
        auto& l = lablar[labIsleri(hedef)];
        if (!l)
            l = std::make_unique<Lab>(labIsleri(hedef));
        return *l;
    }
};

std::unique_ptr<Ortam> ortam_;
Ortam& ortam()
{
    if (!ortam_)
        ortam_ = std::make_unique<Ortam>();
    return *ortam_;
}

// Mean time per iteration for the summary: step -> the doctor's movements looked for -> ms.
std::map<std::string, std::map<int, double>> sureler;

void kaydet(benchmark::State& st, const char* ad, double toplamNs)
{
    sureler[ad][int(st.range(0))] = toplamNs / 1e6 / double(st.iterations());
}

// The card's movement statement, as the card opens it.
void hareketleriAc(TabloVeriSeti& hr, double hekim)
{
    hr.close();
    hr.sql() = {QStringLiteral("SELECT * FROM CARIHR"), QStringLiteral("WHERE BLCRKODU=:BLCRKODU")};
    hr.setKeysetOrder(CariHareketSirasi());
    hr.setParam(QStringLiteral("BLCRKODU"), hekim);
    hr.open();
}

template <typename Adim>
void olc(benchmark::State& st, const char* ad, Adim adim)
{
    Lab& o = ortam().icin(int(st.range(0)));
    const auto [hekim, hareket] = o.hekim(int(st.range(0)));
    QElapsedTimer t;
    qint64 ns = 0;
    for (auto _ : st) {
        t.start();
        adim(o, hekim);
        ns += t.nsecsElapsed();
    }
    st.counters["hekimin_hareketi"] = double(hareket);
    kaydet(st, ad, double(ns));
}

void BM_CariKartHareket(benchmark::State& st)
{
    ortam().icin(int(st.range(0))).genel.Cari_Ds.sql() = {QStringLiteral("SELECT * FROM CARI"),
                                                          QStringLiteral("ORDER BY BLCRKODU")};
    MemTable bakiye;
    BakiyeTablosuKur(bakiye);
    olc(st, "kart", [&](Lab& o, double hekim) {
        TabloVeriSeti& cari = o.genel.Cari_Ds;
        if (!cari.isOpen() || cari.field(QStringLiteral("BLCRKODU")).asDouble() != hekim) {
            cari.close();
            cari.open();
            SessizKonumla(cari, QStringLiteral("BLCRKODU"), hekim);
        }
        cari.satiriTazele();
        hareketleriAc(o.genel.CariHr_Ds, hekim);
        BakiyeTablosuDoldur(bakiye, o.genel.Dental_Tr, qint64(hekim), QStringLiteral("TL"));
    });
}

void BM_SonHareket(benchmark::State& st)
{
    olc(st, "son", [](Lab& o, double hekim) {
        hareketleriAc(o.genel.CariHr_Ds, hekim);
        o.genel.CariHr_Ds.last();
        benchmark::DoNotOptimize(o.genel.CariHr_Ds.field(QStringLiteral("BLCHKODU")).asDouble());
    });
}

void BM_Bakiye(benchmark::State& st)
{
    MemTable bakiye;
    BakiyeTablosuKur(bakiye);
    olc(st, "bakiye", [&](Lab& o, double hekim) {
        BakiyeTablosuDoldur(bakiye, o.genel.Dental_Tr, qint64(hekim), QStringLiteral("TL"));
    });
}

void BM_TamOkuma(benchmark::State& st)
{
    olc(st, "tam", [](Lab& o, double hekim) {
        fb::Statement s(o.genel.Dental_Tr, QStringLiteral("SELECT * FROM CARIHR\nWHERE BLCRKODU=?"));
        s.setParam(0, hekim);
        s.execute();
        qint64 n = 0;
        while (s.fetch())
            ++n;
        benchmark::DoNotOptimize(n);
    });
}

void BM_IslemKartiAcilis(benchmark::State& st)
{
    olc(st, "islem", [](Lab& o, double hekim) {
        o.genel.Islem_Ds.close();
        HekiminIsleriniAc(o.genel, qint64(hekim));
    });
    Lab& l = ortam().icin(int(st.range(0)));
    st.counters["hekimin_isi"] =
        fb::scalar(l.genel.Dental_Tr, QStringLiteral("SELECT COUNT(*) FROM ISLEM WHERE BLCRKODU = ?"),
                   {l.hekim(int(st.range(0))).first})
            .toDouble();
}

// The doctor's movements to look for.
#define HEKIMLER ->Arg(2000)->Arg(20000)->Arg(60000)->Unit(benchmark::kMillisecond)->MinTime(1.0)
BENCHMARK(BM_CariKartHareket) HEKIMLER;
BENCHMARK(BM_SonHareket) HEKIMLER;
BENCHMARK(BM_Bakiye) HEKIMLER;
BENCHMARK(BM_TamOkuma) HEKIMLER;
BENCHMARK(BM_IslemKartiAcilis) HEKIMLER;

void ozet()
{
    std::printf("\n%-12s %12s %12s %12s %10s\n", "adım (ms)", "~2.000", "~20.000", "~60.000", "en çok/az");
    for (const char* ad : {"kart", "son", "bakiye", "islem", "tam"}) {
        const auto it = sureler.find(ad);
        if (it == sureler.end() || it->second.empty())
            continue;
        double enAz = 1e300, enCok = 0;
        std::printf("%-12s", ad);
        for (const int h : {2000, 20000, 60000}) {
            const auto s = it->second.find(h);
            if (s == it->second.end()) {
                std::printf(" %12s", "-");
                continue;
            }
            std::printf(" %12.2f", s->second);
            enAz = std::min(enAz, s->second);
            enCok = std::max(enCok, s->second);
        }
        std::printf(" %10.2f\n", enAz > 0 ? enCok / enAz : 0.0);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    ozet();
    benchmark::Shutdown();
    if (ortam_)
        for (auto& [isler, l] : ortam_->lablar)
            l->genel.Dental_DBKes();
    ortam_.reset();
    fb::exitProcess(0);
}
