// The job list "İşlem Arama" over the demo laboratory of 100,000 jobs and
// 500,000 lines, filtered by one year of records and one doctor: the time
// from "Filtrele" to the first painted screen of jobs, and from there to the
// count and the totals per currency shown. Each against the bare Firebird
// wrapper in the same iteration: fetching the rows of that first screen with
// the same statement and values, and running the same count and totals
// statements.
//
//   build-rel/bench/bench_islem_liste
#include "BenchLaboratuvari.h"

#include "components/grid/OVRXDBGrid.h"
#include "data/D_GenelU.h"
#include "data/SqlSatirlari.h"
#include "data/VeritabaniSemasi.h"
#include "jobs/IslemListeSorgulari.h"
#include "jobs/ui/F_IslemU.h"
#include "platform/dataset/Query.h"
#include "platform/dataset/SqlParams.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

DemoSecenekleri lab()
{
    DemoSecenekleri s;
    s.hekimSayisi = 200;
    s.isSayisi = 100000;
    s.satirOrtalamasi = 5;
    return s;
}

const QDate YilBasi(2025, 1, 1), YilSonu(2025, 12, 31);

// The grid's first paint once the filter's rows are in: "Filtrele" paints
// the wait panel (and the old rows under it) before the statement runs, and
// those paints do not count.
struct BoyamaBekcisi : QObject {
    bool satirlarGeldi = false;
    bool boyandi = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && satirlarGeldi)
            boyandi = true;
        return false;
    }
};

// Paint events delivered to any widget while it is installed on the
// application: how much of the window a run repaints.
struct BoyamaSayaci : QObject {
    int sayi = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++sayi;
        return false;
    }
};

// CPU time of the whole process (the embedded engine's threads included),
// in nanoseconds: on a machine shared by many builds the wall time of a
// 10 ms step is mostly waiting for a core.
double islemciNs() { return double(std::clock()) * (1e9 / CLOCKS_PER_SEC); }

// The statement's text with its values bound by name.
std::unique_ptr<fb::Statement> hazirla(fb::Transaction& tr, const QStringList& satirlar,
                                       const QList<QPair<QString, QVariant>>& degerler)
{
    const NamedSql c = parseNamedParams(satirlar.join(QLatin1Char('\n')));
    auto st = std::make_unique<fb::Statement>(tr, c.sql);
    for (int i = 0; i < c.names.size(); ++i)
        for (const auto& [ad, deger] : degerler)
            if (ad.compare(c.names[i], Qt::CaseInsensitive) == 0)
                st->setParam(i, deger);
    return st;
}

void BM_IslemListesiYilVeHekim(benchmark::State& st)
{
    const QString klasor = BenchLaboratuvari(lab());
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    genel.Dental_DBBaglan(BenchBaglantisi(klasor + VeritabaniSemasi::DentalDosyaAdi));
    // The doctor with the most jobs recorded in the year.
    const QString cariKodu = fb::scalar(genel.Dental_Tr,
                                        QStringLiteral("SELECT FIRST 1 CARI.CARIKODU FROM CARI JOIN ISLEM ON "
                                                       "ISLEM.BLCRKODU=CARI.BLCRKODU WHERE ISLEM.KAYITTARIHI "
                                                       "BETWEEN ? AND ? GROUP BY CARI.CARIKODU ORDER BY COUNT(*) DESC"),
                                        {YilBasi, YilSonu})
                                 .toString();

    TF_IslemF w(genel, TF_IslemF::Mod::Arama);
    w.resize(1366, 720);
    w.show();
    QApplication::processEvents();
    qobject_cast<QLineEdit*>(w.alan(QStringLiteral("CariKodu")))->setText(cariKodu);
    qobject_cast<QDateEdit*>(w.alan(QStringLiteral("Aralik4Ilk")))->setDate(YilBasi);
    qobject_cast<QDateEdit*>(w.alan(QStringLiteral("Aralik4Son")))->setDate(YilSonu);
    bool toplamlar = false;
    QObject::connect(&w, &TF_IslemF::toplamlarHazir, [&] { toplamlar = true; });

    const IslemListeFiltresi filtre = w.filtre();
    const ListeCumlesi satirCumlesi = IslemListeCumlesi(filtre, 0, false);
    const QStringList sayim =
        SqlSatirlari::SayimCumlesi(satirCumlesi.satirlar, QStringLiteral("CARI,ISLEM"), QStringLiteral("ISLEM.BLKODU"));
    const ListeCumlesi toplamCumlesi = IslemToplamCumlesi(filtre);

    double pencereEkran = 0, hamEkran = 0, pencereToplam = 0, hamToplam = 0, satirlar = 0, ekranSatiri = 0,
           veriSeti = 0, pencereEkranCpu = 0, hamEkranCpu = 0, ekranBoyamasi = 0;
    auto hamEkranOku = [&](int satir) {
        auto s = hazirla(genel.Dental_Tr, satirCumlesi.satirlar, satirCumlesi.parametreler);
        s->execute();
        for (int n = 0; n < satir && s->fetch(); ++n)
            for (int i = 0; i < s->columnCount(); ++i)
                benchmark::DoNotOptimize(s->value(i));
    };
    auto hamToplamOku = [&] {
        auto say = hazirla(genel.Dental_Tr, sayim, satirCumlesi.parametreler);
        say->execute();
        while (say->fetch())
            benchmark::DoNotOptimize(say->value(0));
        auto top = hazirla(genel.Dental_Tr, toplamCumlesi.satirlar, toplamCumlesi.parametreler);
        top->execute();
        while (top->fetch())
            for (int i = 0; i < top->columnCount(); ++i)
                benchmark::DoNotOptimize(top->value(i));
    };
    // Warm-up: the first reading of the file would count against whichever side went first.
    hamEkranOku(1000);
    hamToplamOku();

    int tur = 0;
    for (auto _ : st) {
        // The two sides take turns going first: whichever reads second finds
        // the pages in the cache.
        const bool hamOnce = (tur++ % 2) == 1;
        const int oncekiEkran = std::max(1, int(ekranSatiri / std::max(1, tur - 1)));
        QElapsedTimer t;
        if (hamOnce) {
            const double cpu = islemciNs();
            t.start();
            hamEkranOku(oncekiEkran);
            hamEkran += double(t.nsecsElapsed());
            hamEkranCpu += islemciNs() - cpu;
            t.restart();
            hamToplamOku();
            hamToplam += double(t.nsecsElapsed());
        }
        BoyamaBekcisi bekci;
        w.grid()->viewport()->installEventFilter(&bekci);
        const auto acildi = QObject::connect(&w.liste(), &DatasetBase::reset, [&] {
            if (w.liste().isOpen())
                bekci.satirlarGeldi = true;
        });
        toplamlar = false;
        BoyamaSayaci boyamalar;
        qApp->installEventFilter(&boyamalar);
        const double cpuBas = islemciNs();
        t.start();
        w.Filtrele();
        while (!bekci.boyandi)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double ekran = double(t.nsecsElapsed());
        pencereEkranCpu += islemciNs() - cpuBas;
        qApp->removeEventFilter(&boyamalar);
        ekranBoyamasi += boyamalar.sayi;
        t.restart();
        while (!toplamlar)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double toplam = double(t.nsecsElapsed());
        w.grid()->viewport()->removeEventFilter(&bekci);
        QObject::disconnect(acildi);
        pencereEkran += ekran;
        pencereToplam += toplam;
        st.SetIterationTime((ekran + toplam) / 1e9);

        // The rows the first screen shows.
        const int gorunen = std::min(w.liste().recordCount(),
                                     w.grid()->viewport()->height() / std::max(1, w.grid()->rowHeight(0)) + 1);
        ekranSatiri += gorunen;
        satirlar += w.kayitSayisiMetni().toDouble();
        // Where the window's time goes: the query dataset alone opening the
        // same statement (its first batch of rows), without any widget.
        t.restart();
        {
            Query q(genel.Dental_Tr);
            satirCumlesi.uygula(q);
            q.open();
        }
        veriSeti += double(t.nsecsElapsed());
        if (!hamOnce) {
            const double cpu = islemciNs();
            t.restart();
            hamEkranOku(gorunen);
            hamEkran += double(t.nsecsElapsed());
            hamEkranCpu += islemciNs() - cpu;
            t.restart();
            hamToplamOku();
            hamToplam += double(t.nsecsElapsed());
        }
    }
    const double n = double(st.iterations());
    st.counters["listelenen_is"] = satirlar / n;
    st.counters["ekran_satiri"] = ekranSatiri / n;
    st.counters["ilk_ekran_ms"] = pencereEkran / n / 1e6;
    st.counters["ham_ilk_ekran_ms"] = hamEkran / n / 1e6;
    st.counters["ilk_ekran_orani"] = pencereEkran / hamEkran;
    st.counters["ilk_ekran_cpu_ms"] = pencereEkranCpu / n / 1e6;
    st.counters["ham_ilk_ekran_cpu_ms"] = hamEkranCpu / n / 1e6;
    st.counters["ilk_ekran_boyama"] = ekranBoyamasi / n;
    st.counters["veri_seti_acilis_ms"] = veriSeti / n / 1e6;
    st.counters["toplamlar_ms"] = pencereToplam / n / 1e6;
    st.counters["ham_toplam_ms"] = hamToplam / n / 1e6;
    st.counters["toplam_orani"] = pencereToplam / hamToplam;
}

BENCHMARK(BM_IslemListesiYilVeHekim)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fb::exitProcess(0);
}
