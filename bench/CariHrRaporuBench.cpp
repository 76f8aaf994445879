// The movement report of one doctor with about 2,000 movements: from
// "Filtrele" to the first painted screen of its grid (the list query, the
// running balance, the opening / list / general totals, the wait window),
// against the bare Firebird wrapper fetching the same rows in the same run.
//
//   build-rel/bench/bench_carihr_rapor

#include "BenchLaboratuvari.h"

#include "accounts/CariHrKurallari.h"
#include "accounts/F_CariHrkU.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/D_GenelU.h"
#include "data/VeritabaniSemasi.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QDateEdit>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

// 60 doctors, 24,000 jobs of 5 lines: about 2,000 "IS_" entries per doctor,
// with their payments and carried-over balances.
DemoSecenekleri lab()
{
    DemoSecenekleri s;
    s.hekimSayisi = 60;
    s.isSayisi = 24000;
    s.satirOrtalamasi = 5;
    return s;
}

const QString HamSorgu = QStringLiteral(
    "SELECT CARIHR.*,CARI.*,IIF(CARIHR.TUTAR_TURU='1','Borç','Alacak') AS BA FROM CARIHR\n"
    "LEFT JOIN CARI ON(CARI.BLCRKODU=CARIHR.BLCRKODU) WHERE CARIHR.BLCHKODU > -1\n"
    " AND CARIHR.BLCRKODU>=?\n"
    " AND CARIHR.BLCRKODU<=?\n"
    "ORDER BY CARIHR.BLCHKODU");

// CPU time of the whole process (the embedded engine's threads included),
// in nanoseconds: on a machine shared by many builds the wall time of a
// step of a few milliseconds is mostly waiting for a core.
double islemciNs() { return double(std::clock()) * (1e9 / CLOCKS_PER_SEC); }

struct BoyamaBekcisi : QObject {
    bool boyandi = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            boyandi = true;
        return false;
    }
};

void BM_CariHrRaporuIlkEkran(benchmark::State& st)
{
    CariHrKurallariniEkle();
    const QString klasor = BenchLaboratuvari(lab());
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    genel.Dental_DBBaglan(BenchBaglantisi(klasor + VeritabaniSemasi::DentalDosyaAdi));
    fb::Transaction& tr = genel.Dental_Tr;
    if (!tr.isActive())
        tr.start();
    const double hekim = fb::scalar(tr, QStringLiteral("SELECT FIRST 1 BLCRKODU\n"
                                                       "FROM CARIHR\n"
                                                       "GROUP BY BLCRKODU\n"
                                                       "ORDER BY ABS(COUNT(*) - 2000)"))
                             .toDouble();
    const QString kod = QString::number(qint64(hekim));

    TF_CariHrkF rapor(genel);
    rapor.resize(1366, 720);
    rapor.show();
    QApplication::processEvents();
    qobject_cast<QLineEdit*>(rapor.filtre(QStringLiteral("BilCrIlk")))->setText(kod);
    qobject_cast<QLineEdit*>(rapor.filtre(QStringLiteral("BilCrSon")))->setText(kod);
    qobject_cast<QDateEdit*>(rapor.filtre(QStringLiteral("TarihIlk")))->setDate(QDate(1900, 1, 1));
    rapor.Filtrele();  // warm-up: the file's pages are read once before both sides

    double hamSure = 0, raporSure = 0, satir = 0, hamCpu = 0, raporCpu = 0;
    for (auto _ : st) {
        QElapsedTimer t;
        double cpu = islemciNs();
        t.start();
        {
            fb::Statement s(tr, HamSorgu);
            s.setParams({hekim, hekim});
            s.execute();
            int n = 0;
            while (s.fetch())
                for (int i = 0; i < s.columnCount(); ++i, ++n)
                    benchmark::DoNotOptimize(s.value(i));
            hamSure += double(t.nsecsElapsed());
            hamCpu += islemciNs() - cpu;
        }
        cpu = islemciNs();
        t.restart();
        BoyamaBekcisi bekci;
        rapor.grid()->viewport()->installEventFilter(&bekci);
        rapor.Filtrele();
        rapor.grid()->viewport()->update();
        while (!bekci.boyandi)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        rapor.grid()->viewport()->removeEventFilter(&bekci);
        const double sure = double(t.nsecsElapsed());
        raporSure += sure;
        raporCpu += islemciNs() - cpu;
        // What follows the first screen (the count in the status bar) runs
        // before the next turn, outside the measured time.
        QApplication::processEvents();
        satir += rapor.kayitSayisiMetni().toDouble();
        st.SetIterationTime(sure / 1e9);
    }
    const double n = double(st.iterations());
    st.counters["hareket"] = satir / n;
    st.counters["ham_okuma_ms"] = hamSure / n / 1e6;
    st.counters["ilk_ekran_ms"] = raporSure / n / 1e6;
    st.counters["oran"] = raporSure / hamSure;
    st.counters["ham_okuma_cpu_ms"] = hamCpu / n / 1e6;
    st.counters["ilk_ekran_cpu_ms"] = raporCpu / n / 1e6;
}

BENCHMARK(BM_CariHrRaporuIlkEkran)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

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
