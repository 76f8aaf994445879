// Saving a job of 20 lines as the job card does it (the shared datasets with
// the save rules: new job, 20 lines, the job saved again with its entries
// rebuilt), against the same statements executed directly with the Firebird
// wrapper in one transaction, on a demo laboratory. Prints the ratio.
//
//   cmake -DKAVELMONT_BENCH=ON ... && build-bench/bench/bench_islem
//   build-bench/bench/bench_islem --butunluk=/tmp/lab/DENTAL.FDB   checks a laboratory (kavelmont-db demo)

#include "data/AyarKurallari.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "jobs/DemoLaboratuvari.h"
#include "jobs/IslemButunlugu.h"
#include "jobs/IslemKurallari.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int SatirSayisi = 20;

class Kart : public IslemKartiArayuzu {
public:
    std::optional<IslemHekimi> hekim;
    std::optional<IslemHekimi> kartHekimi() const override { return hekim; }
    void islemGosterildi(bool, const QMap<QString, QString>&) override {}
};

struct Ortam {
    QTemporaryDir klasor;
    fb::ConnectParams baglanti;
    Ortam()
    {
        DemoSecenekleri s;
        s.hekimSayisi = 50;
        s.isSayisi = 5000;
        s.satirOrtalamasi = 5;
        DemoLaboratuvarOlustur(klasor.filePath(QStringLiteral("LAB")), s);
        baglanti.database = klasor.filePath(QStringLiteral("LAB/DENTAL.FDB"));
        baglanti.user = QStringLiteral("SYSDBA");
        baglanti.password = QStringLiteral("masterkey");
        baglanti.config = QStringLiteral("Providers=Engine12");
    }
};

Ortam& ortam()
{
    static Ortam o;
    return o;
}

double kartSuresi = 0, dogrudanSuresi = 0;

void KartVeriSetleriyle(benchmark::State& state)
{
    AyarVeNumaralamaKurallariniEkle();
    IslemKurallariniEkle();
    TD_Genel g([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    g.Dental_DBBaglan(ortam().baglanti);
    g.Ayar_Ds.open();
    Kart kart;
    kart.hekim = IslemHekimiOku(g.Dental_Tr, 1);
    IslemKurallari::bul(g).kart = &kart;
    TabloAc(g.Islem_Ds, QStringLiteral("ISLEM"), QStringLiteral("BLCRKODU=1"), QStringLiteral("KAYITTARIHI DESC"));
    QElapsedTimer t;
    qint64 ns = 0;
    for (auto _ : state) {
        t.start();
        g.Islem_Ds.append();
        g.Islem_Ds.field(QStringLiteral("HASTAADI")).setValue(QStringLiteral("Ayşe"));
        g.Islem_Ds.field(QStringLiteral("HASTASOYADI")).setValue(QStringLiteral("Kaya"));
        g.Islem_Ds.field(QStringLiteral("HASTATCNO")).setValue(QStringLiteral("10000000146"));
        g.Islem_Ds.field(QStringLiteral("KAYITTARIHI")).setValue(QDate::currentDate());
        g.Islem_Ds.field(QStringLiteral("SOLUST1")).setValue(QStringLiteral("1"));
        g.Islem_Ds.post();
        for (int i = 0; i < SatirSayisi; ++i) {
            g.IslemDetay_Ds.append();
            g.IslemDetay_Ds.field(QStringLiteral("ISLEMTANIMI")).setValue(QStringLiteral("Zirkonyum Kron"));
            g.IslemDetay_Ds.field(QStringLiteral("ADET")).setValue(1 + i % 3);
            g.IslemDetay_Ds.field(QStringLiteral("BIRIMFIYAT")).setValue(3200.0);
            g.IslemDetay_Ds.field(QStringLiteral("TUTAR")).setValue(3200.0 * (1 + i % 3));
            g.IslemDetay_Ds.post();
        }
        g.Islem_Ds.post();
        ns += t.nsecsElapsed();
    }
    kartSuresi = double(ns) / double(state.iterations());
    IslemKurallari::bul(g).kart = nullptr;
    g.Dental_DBKes();
}

void DogrudanSurucuyle(benchmark::State& state)
{
    fb::Database db;
    db.attach(ortam().baglanti);
    fb::Transaction tr(db);
    const IslemHekimi hekim = IslemHekimiOku(tr, 1);
    tr.commit();
    QElapsedTimer t;
    qint64 ns = 0;
    for (auto _ : state) {
        t.start();
        tr.start();
        const double is = double(fb::generatorValue(tr, QStringLiteral("ISLEM_GEN")));
        const QString kod = QStringLiteral("IS%1").arg(fb::generatorValue(tr, QStringLiteral("ISLEMNO_GEN")));
        fb::execSql(tr,
                    QStringLiteral("INSERT INTO ISLEM (BLKODU, BLCRKODU, HASTAADI, HASTASOYADI, HASTATCNO, KAYITTARIHI, "
                                   "SOLUST1, ISLEMKODU) VALUES (?, ?, ?, ?, ?, ?, '1', ?)"),
                    {is, hekim.blcrkodu, QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("10000000146"),
                     QDate::currentDate(), kod});
        fb::Statement satir(tr, QStringLiteral("INSERT INTO ISLEM_DETAY (BLKODU, BLISLEMKODU, ISLEMTANIMI, ADET, "
                                               "BIRIMFIYAT, TUTAR, PARABIRIMI, KDV, TARIH, ISLEMKODU)\n"
                                               "VALUES (?, ?, ?, ?, ?, ?, 'TL', 8, ?, ?)"));
        for (int i = 0; i < SatirSayisi; ++i) {
            const double anahtar = double(fb::generatorValue(tr, QStringLiteral("ISLEM_DETAY_GEN")));
            satir.setParams({anahtar, is, QStringLiteral("Zirkonyum Kron"), 1 + i % 3, 3200.0, 3200.0 * (1 + i % 3),
                             QDate::currentDate(), IslemSatirKodu(anahtar)});
            satir.execute();
        }
        IslemBasligi baslik;
        baslik.blkodu = is;
        baslik.islemKodu = kod;
        baslik.hastaAdi = QStringLiteral("Ayşe");
        baslik.hastaSoyadi = QStringLiteral("Kaya");
        baslik.kayitTarihi = QDate::currentDate();
        IslemHareketleriniYenile(tr, baslik, hekim, {QStringLiteral("Yetkili"), QDate::currentDate()});
        tr.commit();
        ns += t.nsecsElapsed();
    }
    dogrudanSuresi = double(ns) / double(state.iterations());
    db.detach();
}

BENCHMARK(KartVeriSetleriyle)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(DogrudanSurucuyle)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

// The integrity check over a laboratory's database, timed.
int butunlukKontrolu(const QString& yol)
{
    fb::ConnectParams p;
    p.database = yol;
    p.user = QStringLiteral("SYSDBA");
    p.password = QStringLiteral("masterkey");
    p.config = QStringLiteral("Providers=Engine12");
    fb::Database db;
    db.attach(p);
    fb::Transaction tr(db);
    QElapsedTimer t;
    t.start();
    const IslemButunlukSonucu b = IslemButunlukKontrolu(tr);
    std::printf("bütünlük (%.1f sn): %lld iş, %lld satır, %lld hareket, %s\n", t.elapsed() / 1000.0, b.islemSayisi,
                b.satirSayisi, b.hareketSayisi, b.tamam() ? "tamam" : qPrintable(b.hatalar.join(QStringLiteral("; "))));
    tr.commit();
    db.detach();
    return b.tamam() ? 0 : 1;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith("--butunluk="))
            fb::exitProcess(butunlukKontrolu(QString::fromLocal8Bit(argv[i] + 11)));
    benchmark::Initialize(&argc, argv);
    ortam();
    benchmark::RunSpecifiedBenchmarks();
    if (kartSuresi > 0 && dogrudanSuresi > 0)
        std::printf("20 satırlı iş kaydı: kart veri setleri %.2f ms, doğrudan %.2f ms, oran %.2f\n", kartSuresi / 1e6,
                    dogrudanSuresi / 1e6, kartSuresi / dogrudanSuresi);
    {
        fb::Database db;
        db.attach(ortam().baglanti);
        fb::Transaction tr(db);
        const IslemButunlukSonucu b = IslemButunlukKontrolu(tr);
        std::printf("bütünlük: %lld iş, %lld satır, %lld hareket, %s\n", b.islemSayisi, b.satirSayisi, b.hareketSayisi,
                    b.tamam() ? "tamam" : qPrintable(b.hatalar.join(QStringLiteral("; "))));
        tr.commit();
        db.detach();
    }
    benchmark::Shutdown();
    fb::exitProcess(0);
}
