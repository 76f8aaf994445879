// The stock movement list's totals and balance among 200,000 stock
// movements: for one stock card (about 1,000 movements) and for all cards,
// through the list's own routine (statement built from the filters, bound,
// balance computed) against the bare wrapper running the same aggregate
// statement with the same parameter in the same run. Target: the routine
// within 1.3 times the wrapper.
//
//   build-rel/bench/bench_stok_hareket

#include "BenchLaboratuvari.h"

#include "data/VeritabaniSemasi.h"
#include "stock/StokHareketSorgusu.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int KartSayisi = 200;
constexpr int HareketSayisi = 200000;

// A small demo laboratory (its doctors, jobs, purchase invoices) with
// 200,000 movements over 200 cards added once: hand-entered ins and outs,
// purchase invoice rows and job-line rows.
QString laboratuvar()
{
    DemoSecenekleri s;
    s.hekimSayisi = 100;
    s.isSayisi = 4000;
    s.satirOrtalamasi = 3;
    const QString klasor = BenchLaboratuvari(s);
    const QString tamam = klasor + QStringLiteral("STOK200000");
    if (QFile::exists(tamam))
        return klasor;
    std::fprintf(stderr, "200.000 stok hareketi yazılıyor...\n");
    fb::Database db;
    db.attach(BenchBaglantisi(klasor + VeritabaniSemasi::DentalDosyaAdi));
    {
        fb::Transaction tr(db);
        tr.start();
        fb::execSql(tr, QStringLiteral("DELETE FROM STOK_HR"));
        fb::Statement kart(tr, QStringLiteral("INSERT INTO STOK (BLSKKODU, STOK_KODU, STOK_ADI, BIRIMI, SATIS_FIYATI, "
                                              "PARABIRIMI, KDV_ORANI, GRUBU) VALUES (?, ?, ?, 'Adet', ?, 'TL', 20, ?)"));
        for (int k = 1; k <= KartSayisi; ++k) {
            kart.setParams({double(1000 + k), QStringLiteral("BN%1").arg(k, 5, 10, QLatin1Char('0')),
                            QStringLiteral("Bench malzemesi %1").arg(k), 10.0 + k % 50,
                            QStringLiteral("Grup %1").arg(k % 10)});
            kart.execute();
        }
        fb::Statement hr(tr, QStringLiteral("INSERT INTO STOK_HR (BLSHKODU, BLSTKODU, BLCRKODU, BLFTKODU, BLMASKODU, "
                                            "ISLEM_TURU, MIKTAR, GIREN, CIKAN, FIYAT, KDV_ORANI, KURTUTARI, "
                                            "PARABIRIMI, KAYIT_TARIHI, EVRAKNO) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 20, 1, 'TL', ?, ?)"));
        const QDate ilk(2024, 7, 1);
        for (int i = 1; i <= HareketSayisi; ++i) {
            const int tur = i % 5;  // 0, 1: in by hand; 2: purchase; 3, 4: out (hand, job line)
            const bool giren = tur <= 2;
            const double miktar = 1 + i % 7;
            hr.setParams({double(i), double(1000 + 1 + i % KartSayisi), double(1 + i % 100), tur == 2 ? 1.0 : 0.0,
                          tur == 4 ? double(1 + i % 3000) : 0.0, giren ? QStringLiteral("1") : QStringLiteral("2"),
                          miktar, giren ? miktar : 0.0, giren ? 0.0 : miktar, 10.0 + i % 40, ilk.addDays(i % 700),
                          QStringLiteral("EV-%1").arg(i % 997)});
            hr.execute();
        }
        fb::execSql(tr, QStringLiteral("SET GENERATOR STOK_HR_GEN TO %1").arg(HareketSayisi));
        tr.commit();
    }
    db.detach();
    QFile dosya(tamam);
    dosya.open(QIODevice::WriteOnly);
    return klasor;
}

StokHareketFiltresi filtre(bool tekKart)
{
    StokHareketFiltresi f;
    if (tekKart)
        f.bilStKoduIlk = f.bilStKoduSon = QString::number(1000 + KartSayisi / 2);
    return f;
}

struct Ortam {
    fb::Database db;
    fb::Transaction tr{db};
    Ortam()
    {
        db.attach(BenchBaglantisi(laboratuvar() + VeritabaniSemasi::DentalDosyaAdi));
        tr.start();
        // Both sides start with the pages in the cache.
        StokHareketToplamlari(tr, {});
    }
    ~Ortam()
    {
        tr.commit();
        db.detach();
    }
};

// What the list runs after "Filtrele": the totals and the balance.
void BM_ListeToplamlari(benchmark::State& st)
{
    Ortam o;
    const StokHareketFiltresi f = filtre(st.range(0) == 1);
    for (auto _ : st) {
        const StokBakiyesi b = StokHareketToplamlari(o.tr, f);
        benchmark::DoNotOptimize(b.bakiye);
    }
    st.SetLabel(st.range(0) == 1 ? "bir kart" : "tum kartlar");
}

// The wrapper alone: the same statement text and parameters, prepared, run
// and read.
void BM_SarmalayiciToplam(benchmark::State& st)
{
    Ortam o;
    const StokHareketCumlesi c = StokHareketToplamCumlesi(filtre(st.range(0) == 1));
    QString sql = c.satirlar.join(QLatin1Char('\n'));
    sql.replace(QRegularExpression(QStringLiteral(":P\\d+")), QStringLiteral("?"));
    QVariantList degerler;
    for (const auto& p : c.parametreler)
        degerler << p.second;
    for (auto _ : st) {
        fb::Statement s(o.tr, sql);
        s.setParams(degerler);
        s.execute();
        s.fetch();
        benchmark::DoNotOptimize(s.value(0).toDouble() - s.value(1).toDouble());
        s.close();
    }
    st.SetLabel(st.range(0) == 1 ? "bir kart" : "tum kartlar");
}

BENCHMARK(BM_ListeToplamlari)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SarmalayiciToplam)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fb::exitProcess(0);
}
