// The job board "İş Takip Panosu" over the demo laboratory of 100,000 jobs
// (about 5,000 of them open): from opening the window to its first painted
// screen (the filter lists, the open jobs read and sorted into the stage
// columns, every column painted), against the bare Firebird wrapper running
// the board's statement with the same values and fetching every row in the
// same iteration, the two sides in turns. Wall and CPU time of each side.
//
//   KAVELMONT_BENCH_DIR=/tmp/kv-bench-pano build-rel/bench/bench_pano
//   build-rel/bench/bench_pano --ekran=pano.png [--lab=<folder>]
//     writes a picture of the board at 1366 x 720 instead: on the bench
//     laboratory, or on the laboratory in the folder (the default demo
//     laboratory of today is made there first when the folder has none)
#include "BenchLaboratuvari.h"

#include "data/D_GenelU.h"
#include "data/VeritabaniSemasi.h"
#include "jobs/IsTakipPanosu.h"
#include "jobs/ui/F_IsTakipPanosuU.h"
#include "platform/dataset/SqlParams.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QListView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <set>

namespace {

DemoSecenekleri lab()
{
    DemoSecenekleri s;
    s.hekimSayisi = 200;
    s.isSayisi = 100000;
    s.satirOrtalamasi = 5;
    return s;
}

// CPU time of the whole process (the embedded engine's threads included).
double islemciNs() { return double(std::clock()) * (1e9 / CLOCKS_PER_SEC); }

// The columns' first paints once the board has read its jobs.
struct BoyamaBekcisi : QObject {
    const TF_IsTakipPanosuF* pano = nullptr;
    std::set<QObject*> boyananlar;
    bool eventFilter(QObject* nesne, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && pano && pano->okumaSayisi() > 0)
            boyananlar.insert(nesne);
        return false;
    }
};

void BM_PanoIlkEkran(benchmark::State& st)
{
    const QString klasor = BenchLaboratuvari(lab());
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    genel.Dental_DBBaglan(BenchBaglantisi(klasor + VeritabaniSemasi::DentalDosyaAdi));
    if (!genel.Dental_Tr.isActive())
        genel.Dental_Tr.start();

    const ListeCumlesi cumle = PanoCumlesi({}, QDate::currentDate());
    const NamedSql c = parseNamedParams(cumle.satirlar.join(QLatin1Char('\n')));
    double hamSatir = 0;
    auto hamOku = [&] {
        fb::Statement s(genel.Dental_Tr, c.sql);
        for (int i = 0; i < c.names.size(); ++i)
            for (const auto& [ad, deger] : cumle.parametreler)
                if (ad.compare(c.names[i], Qt::CaseInsensitive) == 0)
                    s.setParam(i, deger);
        s.execute();
        int n = 0;
        while (s.fetch()) {
            for (int i = 0; i < s.columnCount(); ++i)
                benchmark::DoNotOptimize(s.value(i));
            ++n;
        }
        hamSatir = n;
    };
    // Warm-up: the first reading of the file would count against whichever side went first.
    hamOku();

    double pencere = 0, ham = 0, pencereCpu = 0, hamCpu = 0, isler = 0;
    int tur = 0;
    for (auto _ : st) {
        const bool hamOnce = (tur++ % 2) == 1;
        auto hamTaraf = [&] {
            const double cpu = islemciNs();
            QElapsedTimer t;
            t.start();
            hamOku();
            ham += double(t.nsecsElapsed());
            hamCpu += islemciNs() - cpu;
        };
        if (hamOnce)
            hamTaraf();
        BoyamaBekcisi bekci;
        const double cpu = islemciNs();
        QElapsedTimer t;
        t.start();
        {
            TF_IsTakipPanosuF pano(genel);
            bekci.pano = &pano;
            for (int i = 0; i < AsamaSayisi; ++i)
                pano.sutunGorunumu(static_cast<IsAsamasi>(i))->viewport()->installEventFilter(&bekci);
            pano.resize(1366, 720);
            pano.show();
            while (bekci.boyananlar.size() < size_t(AsamaSayisi))
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            const double sure = double(t.nsecsElapsed());
            pencere += sure;
            pencereCpu += islemciNs() - cpu;
            st.SetIterationTime(sure / 1e9);
            int n = 0;
            for (int i = 0; i < AsamaSayisi; ++i)
                n += pano.sutun(static_cast<IsAsamasi>(i))->rowCount();
            isler += n;
        }
        if (!hamOnce)
            hamTaraf();
    }
    const double n = double(st.iterations());
    st.counters["acik_is"] = isler / n;
    st.counters["ham_satir"] = hamSatir;
    st.counters["ilk_ekran_ms"] = pencere / n / 1e6;
    st.counters["ilk_ekran_cpu_ms"] = pencereCpu / n / 1e6;
    st.counters["ham_ms"] = ham / n / 1e6;
    st.counters["ham_cpu_ms"] = hamCpu / n / 1e6;
    st.counters["oran"] = pencere / ham;
    st.counters["cpu_orani"] = pencereCpu / hamCpu;
}

BENCHMARK(BM_PanoIlkEkran)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// The board painted at 1366 x 720 into a PNG file.
int ekranResmi(const QString& dosya, QString klasor)
{
    if (klasor.isEmpty())
        klasor = BenchLaboratuvari(lab());
    if (!klasor.endsWith(QLatin1Char('/')))
        klasor += QLatin1Char('/');
    if (!QFile::exists(klasor + VeritabaniSemasi::DentalDosyaAdi))
        DemoLaboratuvarOlustur(klasor, DemoSecenekleri{});
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    genel.Dental_DBBaglan(BenchBaglantisi(klasor + VeritabaniSemasi::DentalDosyaAdi));
    TF_IsTakipPanosuF pano(genel);
    pano.resize(1366, 720);
    pano.show();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    const bool yazildi = pano.grab().save(dosya);
    std::fprintf(stderr, "%s: %s\n", qPrintable(dosya), yazildi ? "yazıldı" : "yazılamadı");
    return yazildi ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString ekran, labKlasoru;
    for (const QString& a : QApplication::arguments()) {
        if (a.startsWith(QLatin1String("--ekran=")))
            ekran = a.mid(8);
        else if (a.startsWith(QLatin1String("--lab=")))
            labKlasoru = a.mid(6);
    }
    if (!ekran.isEmpty()) {
        const int sonuc = ekranResmi(ekran, labKlasoru);
        fb::exitProcess(sonuc);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fb::exitProcess(0);
}
