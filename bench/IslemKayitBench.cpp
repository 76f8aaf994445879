// Saving a job of 20 lines as the job card does it (the shared datasets with
// the save rules: new job, 20 lines, the job saved again with its entries
// rebuilt), against the same rows written directly with the Firebird wrapper
// in one transaction, on a copy of a demo laboratory. Prints the ratio.
//
//   cmake -DKAVELMONT_BENCH=ON ... && build-bench/bench/bench_islem
//   build-bench/bench/bench_islem --butunluk=/tmp/lab/DENTAL.FDB   checks a laboratory (kavelmont-db demo)
//   build-bench/bench/bench_islem --butunluk=/tmp/lab/DENTAL.FDB --onar   rebuilds its kept balances first

#include "BenchLaboratuvari.h"

#include "data/AyarKurallari.h"
#include "data/CariBakiyeOzeti.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "jobs/IslemButunlugu.h"
#include "jobs/IslemKurallari.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int SatirSayisi = 20;

class Kart : public IslemKartiArayuzu {
public:
    std::optional<IslemHekimi> hekim;
    std::optional<IslemHekimi> kartHekimi() const override { return hekim; }
    void islemGosterildi(bool, const QMap<QString, QString>&) override {}
};

// A copy of a demo laboratory of 5,000 jobs: the saves must not grow the kept one.
struct Ortam {
    QTemporaryDir klasor;
    fb::ConnectParams baglanti;
    Ortam()
    {
        DemoSecenekleri s;
        s.hekimSayisi = 50;
        s.isSayisi = 5000;
        s.satirOrtalamasi = 5;
        const QString dosya = klasor.filePath(QStringLiteral("DENTAL.FDB"));
        QFile::copy(BenchLaboratuvari(s) + QStringLiteral("DENTAL.FDB"), dosya);
        baglanti = BenchBaglantisi(dosya);
    }
};

// Made on first use and removed (with its temporary folder) before the
// process ends through fb::exitProcess, which runs no destructors.
std::unique_ptr<Ortam> ortam_;

Ortam& ortam()
{
    if (!ortam_)
        ortam_ = std::make_unique<Ortam>();
    return *ortam_;
}

// One job of 20 lines as the card saves it: a new job saved, its lines
// entered one by one, the job saved again (its entries rebuilt).
void kartlaKaydet(TD_Genel& g)
{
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
}

// The same rows written with the bare wrapper in one transaction: the job,
// its lines, the job's entries deleted and written from the lines.
void dogrudanKaydet(fb::Transaction& tr, const IslemHekimi& hekim)
{
    tr.start();
    const QDate bugun = QDate::currentDate();
    const double is = double(fb::generatorValue(tr, QStringLiteral("ISLEM_GEN")));
    const QString kod = QStringLiteral("IS%1").arg(fb::generatorValue(tr, QStringLiteral("ISLEMNO_GEN")));
    fb::execSql(tr,
                QStringLiteral("INSERT INTO ISLEM (BLKODU, BLCRKODU, HASTAADI, HASTASOYADI, HASTATCNO, KAYITTARIHI, "
                               "SOLUST1, ISLEMKODU) VALUES (?, ?, ?, ?, ?, ?, '1', ?)"),
                {is, hekim.blcrkodu, QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("10000000146"),
                 bugun, kod});
    fb::Statement satir(tr, QStringLiteral("INSERT INTO ISLEM_DETAY (BLKODU, BLISLEMKODU, ISLEMTANIMI, ADET, "
                                           "BIRIMFIYAT, TUTAR, PARABIRIMI, KDV, TARIH, ISLEMKODU)\n"
                                           "VALUES (?, ?, ?, ?, ?, ?, 'TL', 8, ?, ?)"));
    std::vector<IslemSatiri> satirlar;
    for (int i = 0; i < SatirSayisi; ++i) {
        const double anahtar = double(fb::generatorValue(tr, QStringLiteral("ISLEM_DETAY_GEN")));
        IslemSatiri s;
        s.islemTanimi = QStringLiteral("Zirkonyum Kron");
        s.adet = 1 + i % 3;
        s.birimFiyat = 3200.0;
        s.tutar = 3200.0 * double(s.adet);
        s.paraBirimi = QStringLiteral("TL");
        s.tarih = bugun;
        satir.setParams({anahtar, is, s.islemTanimi, s.adet, s.birimFiyat, s.tutar, bugun, IslemSatirKodu(anahtar)});
        satir.execute();
        satirlar.push_back(s);
    }
    IslemBasligi baslik;
    baslik.blkodu = is;
    baslik.islemKodu = kod;
    baslik.hastaAdi = QStringLiteral("Ayşe");
    baslik.hastaSoyadi = QStringLiteral("Kaya");
    baslik.kayitTarihi = bugun;
    fb::execSql(tr, QStringLiteral("DELETE FROM CARIHR\nWHERE ENTEGRASYON = ?"), {IslemEntegrasyonu(is)});
    fb::Statement hareket(tr, IslemHareketSql());
    for (const IslemSatiri& s : satirlar) {
        hareket.setParams(IslemHareketDegerleri(baslik, s, hekim, {QStringLiteral("Yetkili"), bugun}));
        hareket.execute();
    }
    tr.commit();
}

double kartSuresi = 0, dogrudanSuresi = 0;

// Both sides in every iteration, in turns, so that a change of the machine's
// load or of the disk's speed during the run meets both alike. The
// iteration's time is the card's; the counters compare.
void IsKaydi(benchmark::State& state)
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

    fb::Database db;
    db.attach(ortam().baglanti);
    fb::Transaction tr(db);
    const IslemHekimi hekim = IslemHekimiOku(tr, 1);
    tr.commit();

    QElapsedTimer t;
    qint64 kart_ns = 0, dogrudan_ns = 0;
    bool kartOnce = true;
    for (auto _ : state) {
        qint64 k = 0, d = 0;
        for (int taraf = 0; taraf < 2; ++taraf) {
            t.start();
            if ((taraf == 0) == kartOnce) {
                kartlaKaydet(g);
                k = t.nsecsElapsed();
            } else {
                dogrudanKaydet(tr, hekim);
                d = t.nsecsElapsed();
            }
        }
        kartOnce = !kartOnce;
        kart_ns += k;
        dogrudan_ns += d;
        state.SetIterationTime(double(k) / 1e9);
    }
    const double n = double(state.iterations());
    kartSuresi = double(kart_ns) / n;
    dogrudanSuresi = double(dogrudan_ns) / n;
    state.counters["kart_ms"] = kartSuresi / 1e6;
    state.counters["dogrudan_ms"] = dogrudanSuresi / 1e6;
    state.counters["oran"] = kartSuresi / dogrudanSuresi;
    IslemKurallari::bul(g).kart = nullptr;
    g.Dental_DBKes();
    db.detach();
}

BENCHMARK(IsKaydi)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace

// The integrity check over a laboratory's database, timed; with onar, the
// balances the database keeps are rebuilt from the movements first.
int butunlukKontrolu(const QString& yol, bool onar)
{
    fb::Database db;
    db.attach(BenchBaglantisi(yol));
    if (onar) {
        QElapsedTimer o;
        o.start();
        CariBakiyeleriYenidenKur(db);
        std::printf("bakiyeler yeniden kuruldu (%.1f sn)\n", o.elapsed() / 1000.0);
    }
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
    bool onar = false;
    for (int i = 1; i < argc; ++i)
        onar = onar || QByteArray(argv[i]) == "--onar";
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith("--butunluk="))
            fb::exitProcess(butunlukKontrolu(QString::fromLocal8Bit(argv[i] + 11), onar));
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
    ortam_.reset();
    fb::exitProcess(0);
}
