// A long list report to PDF: the procedure lines of the demo laboratory
// (about 42,000 rows, a thousand A4 pages), laid out and written page by page
// as the report component does it, against the bare Firebird wrapper fetching
// the same rows in the same run; and the heap the report needs above what
// the dataset of its rows holds.
//
//   cmake -DKAVELMONT_BENCH=ON ... && build/bench/bench_rapor

#include "BenchLaboratuvari.h"
#include "PdfKarsilastirma.h"

#include "data/VeritabaniSemasi.h"
#include "platform/dataset/Query.h"
#include "reports/BantMotoru.h"
#include "reports/RaporDisaAktar.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

namespace {

const QString kSorgu = QStringLiteral(
    "SELECT BLKODU, ISLEMKODU, ISLEMTANIMI, ADET, BIRIMFIYAT, TUTAR, PARABIRIMI, TARIH\n"
    "FROM ISLEM_DETAY\n"
    "ORDER BY BLKODU");

DemoSecenekleri lab()
{
    DemoSecenekleri s;
    s.hekimSayisi = 200;
    s.isSayisi = 14000;
    s.satirOrtalamasi = 3;
    return s;
}

// CPU time of the whole process (the embedded engine's threads included), ns.
double islemciZamani()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

double yigin()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
}

KalemTanimi alan(double sol, double genislik, const char* ad, const char* maske = "", Hizalama h = Hizalama::Sol)
{
    KalemTanimi k;
    k.tur = KalemTuru::VeriMetni;
    k.sol = sol;
    k.ust = 0.7;
    k.genislik = genislik;
    k.yukseklik = 4.6;
    k.maske = QLatin1String(maske);
    k.hizalama = h;
    k.ipucu = BaglamaMetni({QStringLiteral("DATASET=ISLEMDETAY"), QStringLiteral("DATAFIELD=") + QLatin1String(ad)});
    return k;
}

KalemTanimi baslik(double sol, double genislik, const char* metin)
{
    KalemTanimi k;
    k.sol = sol;
    k.ust = 1;
    k.genislik = genislik;
    k.yukseklik = 5;
    k.metin = QString::fromUtf8(metin);
    return k;
}

// A list as a laboratory designs one: column titles on every page, a row
// per line, the page number and count at the foot.
RaporTanimi liste()
{
    RaporSayfasi s;
    s.ad = QStringLiteral("Report1");
    s.ipucu = BaglamaMetni({QStringLiteral("DATASET=ISLEMDETAY")});
    BantTanimi ust;
    ust.tur = BantTuru::SayfaBasligi;
    ust.yukseklik = 8;
    ust.kalemler = {baslik(0, 25, "İş No"), baslik(27, 70, "İşlem"), baslik(99, 14, "Adet"), baslik(115, 25, "Birim Fiyat"),
                    baslik(142, 25, "Tutar"), baslik(169, 21, "Tarih")};
    BantTanimi detay;
    detay.tur = BantTuru::Detay;
    detay.yukseklik = 6;
    detay.kalemler = {alan(0, 25, "ISLEMKODU"), alan(27, 70, "ISLEMTANIMI"), alan(99, 14, "ADET", ",0.##", Hizalama::Sag),
                      alan(115, 25, "BIRIMFIYAT", ",0.00", Hizalama::Sag), alan(142, 25, "TUTAR", ",0.00", Hizalama::Sag),
                      alan(169, 21, "TARIH")};
    BantTanimi alt;
    alt.tur = BantTuru::SayfaAltligi;
    alt.yukseklik = 8;
    KalemTanimi no;
    no.tur = KalemTuru::SistemBilgisi;
    no.sistem = SistemBilgisiTuru::SayfaNo;
    no.sol = 150;
    no.ust = 2;
    no.genislik = 40;
    no.hizalama = Hizalama::Sag;
    alt.kalemler = {no};
    s.bantlar = {ust, detay, alt};
    RaporTanimi r;
    r.sayfalar.push_back(s);
    return r;
}

// st.range(0): 1 writes the PDF, 0 only lays the pages out (what the PDF costs is the difference).
void BM_ListeRaporuPdf(benchmark::State& st)
{
    const bool pdfYaz = st.range(0) != 0;
    const QString klasor = BenchLaboratuvari(lab());
    fb::Database db;
    db.attach(BenchBaglantisi(klasor + VeritabaniSemasi::DentalDosyaAdi));
    fb::Transaction tr(db);
    const RaporTanimi rapor = liste();
    QTemporaryDir cikti;
    double hamSure = 0, raporSure = 0, bellek = 0, sayfalar = 0, satirlar = 0, hamCpu = 0, raporCpu = 0;
    {
        fb::Statement s(tr, kSorgu);  // warm-up: the file's first reading counts against neither side
        s.execute();
        while (s.fetch()) {
        }
    }
    for (auto _ : st) {
        QElapsedTimer t;
        t.start();
        double cpu = islemciZamani();
        {
            fb::Statement s(tr, kSorgu);
            s.execute();
            int n = 0;
            while (s.fetch())
                benchmark::DoNotOptimize(s.value(++n % s.columnCount()));
            hamSure += double(t.nsecsElapsed());
        }
        hamCpu += islemciZamani() - cpu;
        cpu = islemciZamani();
        t.restart();
        Query q(tr);
        q.sql() << kSorgu;
        q.open();
        q.fetchAll();
        satirlar = q.recordCount();
        // The heap above what the rows themselves hold: pages, fonts, the PDF.
        const double taban = yigin();
        double enCok = 0;
        RaporSorulari sor;
        sor.veriSeti = [&q](const QString& ad) -> DatasetBase* { return ad.compare(QLatin1String("ISLEMDETAY"), Qt::CaseInsensitive) == 0 ? &q : nullptr; };
        PdfAkisi pdf(cikti.filePath(QStringLiteral("liste.pdf")), QStringLiteral("liste"));
        int n = 0;
        sor.sayfaBitti = [&](CiktiSayfasi&& s) {
            if (pdfYaz)
                pdf.sayfaEkle(s);
            ++n;
            enCok = std::max(enCok, yigin() - taban);
        };
        BantRaporuHazirla(rapor, sor);
        if (pdfYaz)
            pdf.bitir();
        const double sure = double(t.nsecsElapsed());
        raporSure += sure;
        raporCpu += islemciZamani() - cpu;
        bellek = std::max(bellek, enCok);
        sayfalar = n;
        st.SetIterationTime(sure / 1e9);
    }
    const double n = double(st.iterations());
    st.counters["satir"] = satirlar;
    st.counters["sayfa"] = sayfalar;
    st.counters["ham_okuma_ms"] = hamSure / n / 1e6;
    st.counters["rapor_pdf_ms"] = raporSure / n / 1e6;
    st.counters["oran"] = raporSure / hamSure;
    st.counters["ham_okuma_cpu_ms"] = hamCpu / n / 1e6;
    st.counters["rapor_pdf_cpu_ms"] = raporCpu / n / 1e6;
    st.counters["oran_cpu"] = raporCpu / hamCpu;
    st.counters["ek_bellek_MB"] = bellek / 1048576.0;
}

// KAVELMONT_RAPOR_KARSILASTIR=folder: the report written once through the
// program's PDF writer (yeni.pdf) and once through Qt's PDF engine (qt.pdf),
// for comparing their text and pictures (pdftotext -layout, pdftoppm).
void KarsilastirmaDosyalariniYaz(const QString& klasor)
{
    const QString lab_ = BenchLaboratuvari(lab());
    fb::Database db;
    db.attach(BenchBaglantisi(lab_ + VeritabaniSemasi::DentalDosyaAdi));
    fb::Transaction tr(db);
    Query q(tr);
    q.sql() << kSorgu;
    q.open();
    q.fetchAll();
    RaporSorulari sor;
    sor.veriSeti = [&q](const QString& ad) -> DatasetBase* { return ad.compare(QLatin1String("ISLEMDETAY"), Qt::CaseInsensitive) == 0 ? &q : nullptr; };
    const auto sayfalar = BantRaporuHazirla(liste(), sor);
    QString hata;
    if (!PdfYaz(sayfalar, klasor + QStringLiteral("/yeni.pdf"), QStringLiteral("liste"), &hata))
        qFatal("%s", qPrintable(hata));
    if (!pdfkarsilastirma::QtPdfYaz(sayfalar, klasor + QStringLiteral("/qt.pdf")))
        qFatal("qt.pdf yazılamadı");
}

BENCHMARK(BM_ListeRaporuPdf)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (const QString klasor = qEnvironmentVariable("KAVELMONT_RAPOR_KARSILASTIR"); !klasor.isEmpty()) {
        KarsilastirmaDosyalariniYaz(klasor);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
