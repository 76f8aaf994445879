// Saving one bulk invoice of 200 jobs as the invoice window does it (the
// shared invoice datasets with the invoice rules: the jobs read, one line per
// procedure line posted, the invoice saved with its totals, its movements
// cleared and the 200 jobs marked, all in one unit of work), against the
// same statements written directly with the Firebird wrapper in one
// transaction, in turns in the same run, on a copy of a demo laboratory.
// Prints the ratio.
//
//   cmake -DKAVELMONT_BENCH=ON ... && build-rel/bench/bench_fatura

#include "BenchLaboratuvari.h"

#include "data/AyarKurallari.h"
#include "data/D_GenelU.h"
#include "invoicing/FaturaKurallari.h"
#include "invoicing/KdvHesabi.h"
#include "jobs/IslemButunlugu.h"
#include "stock/StokKurallari.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

constexpr int IsSayisi = 200;

// A copy of a demo laboratory whose doctors have some 300 jobs each.
struct Ortam {
    QTemporaryDir klasor;
    fb::ConnectParams baglanti;
    QList<double> isler;
    double hekim = 0;
    Ortam()
    {
        DemoSecenekleri s;
        s.hekimSayisi = 20;
        s.isSayisi = 6000;
        s.satirOrtalamasi = 3;
        const QString dosya = klasor.filePath(QStringLiteral("DENTAL.FDB"));
        QFile::copy(BenchLaboratuvari(s) + QStringLiteral("DENTAL.FDB"), dosya);
        baglanti = BenchBaglantisi(dosya);
        fb::Database db;
        db.attach(baglanti);
        fb::Transaction tr(db);
        tr.start();
        hekim = fb::scalar(tr, QStringLiteral("SELECT FIRST 1 BLCRKODU FROM ISLEM GROUP BY BLCRKODU "
                                              "ORDER BY COUNT(*) DESC"))
                    .toDouble();
        fb::Statement st(tr, QStringLiteral("SELECT FIRST %1 BLKODU FROM ISLEM WHERE BLCRKODU = ? ORDER BY BLKODU")
                                 .arg(IsSayisi));
        st.setParam(0, hekim);
        st.execute();
        while (st.fetch())
            isler << st.value(0).toDouble();
        st.close();
        tr.commit();
        db.detach();
    }
};

std::unique_ptr<Ortam> ortam_;

Ortam& ortam()
{
    if (!ortam_)
        ortam_ = std::make_unique<Ortam>();
    return *ortam_;
}

int faturaNo = 0;

// CPU time of the whole process: the embedded engine works in this process,
// so its share of each side counts too. On a machine shared with other
// builds the wall time moves with the load; the CPU time much less.
qint64 islemciNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// As the window: the invoice built from the jobs, then saved.
void penceredenKaydet(TD_Genel& g, const QList<double>& isler)
{
    FaturaDuzenleme d(g, false);
    d.islerdenOlustur(isler);
    g.Fatura_Ds.field(QStringLiteral("FATURA_NO")).setValue(QStringLiteral("BP-%1").arg(++faturaNo));
    d.kaydet();
}

// The same statements with the bare wrapper in one transaction: the jobs and
// their lines read, the invoice and its lines written, the invoice's
// movements cleared, the jobs marked.
void dogrudanKaydet(fb::Transaction& tr, double hekim, const QList<double>& isler)
{
    tr.start();
    const double fatura = double(fb::generatorValue(tr, QStringLiteral("FATURA_GEN")));
    fb::Statement is(tr, QStringLiteral("SELECT ISLEMKODU FROM ISLEM WHERE BLKODU = ?"));
    fb::Statement detay(tr, QStringLiteral("SELECT ISLEMTANIMI, ADET, BIRIMFIYAT, PARABIRIMI, KDV FROM ISLEM_DETAY\n"
                                           "WHERE BLISLEMKODU = ?\nORDER BY BLKODU"));
    fb::Statement satir(tr, QStringLiteral("INSERT INTO FATURAHR (BLKODU, BLFTKODU, CINSI, MIKTAR, BIRIM, FIYAT, "
                                           "PARABIRIMI, TUTARI, KDVORANI, KPBKARSILIK)\n"
                                           "VALUES (GEN_ID(FATURAHR_GEN, 1), ?, ?, ?, 'Adet', ?, ?, ?, ?, ?)"));
    QStringList kodlar;
    QList<KdvSatirGirdisi> girdiler;
    for (double anahtar : isler) {
        is.setParam(0, anahtar);
        is.execute();
        if (is.fetch())
            kodlar << is.value(0).toString();
        is.close();
        detay.setParam(0, anahtar);
        detay.execute();
        while (detay.fetch()) {
            const double miktar = detay.value(1).toDouble(), fiyat = detay.value(2).toDouble();
            satir.setParams({fatura, detay.value(0), miktar, fiyat, detay.value(3), miktar * fiyat, detay.value(4),
                             miktar * fiyat});
            satir.execute();
            KdvSatirGirdisi k;
            k.miktar = miktar;
            k.fiyat = fiyat;
            k.paraBirimi = QStringLiteral("TL");
            k.kdvOrani = detay.value(4).toDouble();
            girdiler << k;
        }
        detay.close();
    }
    KdvBaslik b;
    b.yerelPara = QStringLiteral("TL");
    const KdvSonucu t = KdvHesapla(b, girdiler);
    fb::execSql(tr,
                QStringLiteral("INSERT INTO FATURA (BLKODU, BLCRKODU, FATURA_NO, TARIHI, KDVDURUM, ALISFATURASI, "
                               "OTOFATURA, ACIKLAMA, ARATOPLAM, TOPLAM_KDV, TOPLAM_GENEL, KAYDEDEN)\n"
                               "VALUES (?, ?, ?, CURRENT_DATE, '2', '0', 1, ?, ?, ?, ?, 'Yetkili')"),
                {fatura, hekim, QStringLiteral("BD-%1").arg(++faturaNo), kodlar.join(QLatin1Char(',')).left(300),
                 t.araToplam, t.toplamKdv, t.genelToplam});
    fb::execSql(tr, QStringLiteral("DELETE FROM CARIHR\nWHERE BLFTKODU = ?"), {fatura});
    fb::Statement isaret(tr, QStringLiteral("UPDATE ISLEM SET FATURALANDI = '1' WHERE BLKODU = ?"));
    for (double anahtar : isler) {
        isaret.setParam(0, anahtar);
        isaret.execute();
    }
    tr.commit();
}

double pencereSuresi = 0, dogrudanSuresi = 0, pencereCpu = 0, dogrudanCpu = 0;

void TopluFatura(benchmark::State& state)
{
    AyarVeNumaralamaKurallariniEkle();
    StokKurallariniEkle();
    FaturaKurallariniEkle();
    TD_Genel g([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    g.Dental_DBBaglan(ortam().baglanti);
    g.Ayar_Ds.open();
    fb::Database db;
    db.attach(ortam().baglanti);
    fb::Transaction tr(db);

    QElapsedTimer t;
    qint64 pencere_ns = 0, dogrudan_ns = 0, pencereCpu_ns = 0, dogrudanCpu_ns = 0;
    bool penceredenOnce = true;
    for (auto _ : state) {
        qint64 p = 0, d = 0;
        for (int taraf = 0; taraf < 2; ++taraf) {
            t.start();
            const qint64 cpu = islemciNs();
            if ((taraf == 0) == penceredenOnce) {
                penceredenKaydet(g, ortam().isler);
                p = t.nsecsElapsed();
                pencereCpu_ns += islemciNs() - cpu;
            } else {
                dogrudanKaydet(tr, ortam().hekim, ortam().isler);
                d = t.nsecsElapsed();
                dogrudanCpu_ns += islemciNs() - cpu;
            }
        }
        penceredenOnce = !penceredenOnce;
        pencere_ns += p;
        dogrudan_ns += d;
        state.SetIterationTime(double(p) / 1e9);
    }
    const double n = double(state.iterations());
    pencereSuresi = double(pencere_ns) / n;
    dogrudanSuresi = double(dogrudan_ns) / n;
    pencereCpu = double(pencereCpu_ns) / n;
    dogrudanCpu = double(dogrudanCpu_ns) / n;
    state.counters["pencere_ms"] = pencereSuresi / 1e6;
    state.counters["dogrudan_ms"] = dogrudanSuresi / 1e6;
    state.counters["oran"] = pencereSuresi / dogrudanSuresi;
    state.counters["pencere_cpu_ms"] = pencereCpu / 1e6;
    state.counters["dogrudan_cpu_ms"] = dogrudanCpu / 1e6;
    state.counters["cpu_orani"] = pencereCpu / dogrudanCpu;
    g.Dental_DBKes();
    db.detach();
}

BENCHMARK(TopluFatura)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ortam();
    std::printf("hekim %.0f, %lld iş\n", ortam().hekim, qint64(ortam().isler.size()));
    benchmark::RunSpecifiedBenchmarks();
    if (pencereSuresi > 0 && dogrudanSuresi > 0)
        std::printf("%d işlik toplu fatura: pencere veri setleri %.2f ms, doğrudan %.2f ms, oran %.2f\n", IsSayisi,
                    pencereSuresi / 1e6, dogrudanSuresi / 1e6, pencereSuresi / dogrudanSuresi);
    if (pencereCpu > 0 && dogrudanCpu > 0)
        std::printf("işlemci zamanı: pencere veri setleri %.2f ms, doğrudan %.2f ms, oran %.2f\n", pencereCpu / 1e6,
                    dogrudanCpu / 1e6, pencereCpu / dogrudanCpu);
    {
        fb::Database db;
        db.attach(ortam().baglanti);
        fb::Transaction tr(db);
        const IslemButunlukSonucu b = IslemButunlukKontrolu(tr);
        std::printf("bütünlük: %s\n", b.tamam() ? "tamam" : qPrintable(b.hatalar.join(QStringLiteral("; "))));
        tr.commit();
        db.detach();
    }
    benchmark::Shutdown();
    ortam_.reset();
    fb::exitProcess(0);
}
