// The account card over a large laboratory: one move to a doctor reads the
// doctor's record, all of its movements and its balance per currency. Run on
// a laboratory of about 1,500,000 account movements and on one with a tenth
// of them, each time for a doctor with about 200 and one with about 2,000
// movements: the time must follow the doctor's own movements, not the table's
// size.
//
//   build-rel/bench/bench_cari_kart

#include "BenchLaboratuvari.h"

#include "accounts/CariBakiye.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/VeritabaniSemasi.h"
#include "platform/dataset/MemTable.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// 300,000 jobs of 5 lines: 1,500,000 "IS_" entries plus the payments and
// carried-over balances, over 2,000 doctors; the small one has a tenth of
// everything, so as many movements per doctor.
DemoSecenekleri lab(int buyukluk)
{
    DemoSecenekleri s;
    s.hekimSayisi = buyukluk == 0 ? 200 : 2000;
    s.isSayisi = buyukluk == 0 ? 30000 : 300000;
    s.satirOrtalamasi = 5;
    return s;
}

// The doctor whose movement count is nearest to hedef.
double hekimSec(fb::Transaction& tr, int hedef)
{
    return fb::scalar(tr, QStringLiteral("SELECT FIRST 1 BLCRKODU\n"
                                         "FROM CARIHR\n"
                                         "GROUP BY BLCRKODU\n"
                                         "ORDER BY ABS(COUNT(*) - ?)"),
                      {hedef})
        .toDouble();
}

void BM_CariKartHareket(benchmark::State& st)
{
    const QString klasor = BenchLaboratuvari(lab(int(st.range(0))));
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    genel.Dental_DBBaglan(BenchBaglantisi(klasor + VeritabaniSemasi::DentalDosyaAdi));
    const double tablodaki =
        fb::scalar(genel.Dental_Tr, QStringLiteral("SELECT COUNT(*) FROM CARIHR")).toDouble();
    const double hekim = hekimSec(genel.Dental_Tr, int(st.range(1)));
    TabloVeriSeti& cari = genel.Cari_Ds;
    TabloVeriSeti& hr = genel.CariHr_Ds;
    cari.sql() = {QStringLiteral("SELECT * FROM CARI"), QStringLiteral("ORDER BY BLCRKODU")};
    cari.open();
    SessizKonumla(cari, QStringLiteral("BLCRKODU"), hekim);
    MemTable bakiye;
    BakiyeTablosuKur(bakiye);
    qint64 hareketler = 0;
    for (auto _ : st) {
        // The record as stored now, what the card's after-scroll step opens,
        // every movement of it (the grid scrolled to the end), the balance.
        cari.satiriTazele();
        hr.close();
        hr.sql() = {QStringLiteral("SELECT * FROM CARIHR"), QStringLiteral("WHERE BLCRKODU=:BLCRKODU")};
        hr.setParam(QStringLiteral("BLCRKODU"), cari.field(QStringLiteral("BLCRKODU")).asDouble());
        hr.open();
        hareketler += hr.recordCount();
        BakiyeTablosuDoldur(bakiye, genel.Dental_Tr, cari.field(QStringLiteral("BLCRKODU")).asLargeInt(),
                            QStringLiteral("TL"));
    }
    st.counters["tablodaki_hareket"] = tablodaki;
    st.counters["hekimin_hareketi"] = double(hareketler) / double(st.iterations());
    hr.close();
    cari.close();
}

// Arguments: laboratory (0: a tenth, 1: 1,500,000 movements), the doctor's
// movements to look for.
BENCHMARK(BM_CariKartHareket)
    ->ArgNames({"lab", "hedef"})
    ->ArgsProduct({{0, 1}, {200, 2000}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fb::exitProcess(0);
}
