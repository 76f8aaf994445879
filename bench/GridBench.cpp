// The data grid over a large list: how long until the first rows are on the
// screen, against the bare Firebird wrapper fetching every row of the same
// statement in the same process; the memory a query dataset holds after
// reading every row, against the raw bytes of the values; and the time of one
// scroll step with its repaint.
//
//   cmake -DKAVELMONT_BENCH=ON ... && build/bench/bench_grid [--rows=N]

#include "components/grid/OVRXDBGrid.h"
#include "platform/dataset/Query.h"
#include "platform/firebird/Firebird.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstring>
#include <memory>

namespace {

const QString kSorgu = QStringLiteral("SELECT BLKODU, ADI, TUTAR, TARIHI, ONAY, NOTU FROM SATIRLAR ORDER BY BLKODU");
int satirSayisi = 100000;

// A database with `satirSayisi` rows, made once for the whole run.
struct Ortam {
    QTemporaryDir klasor;
    fb::Database db;
    std::unique_ptr<fb::Transaction> tr;

    Ortam()
    {
        fb::ConnectParams p;
        p.database = klasor.filePath(QStringLiteral("BENCH.FDB"));
        p.user = QStringLiteral("SYSDBA");
        p.password = QStringLiteral("masterkey");
        p.config = QStringLiteral("Providers=Engine12");
        db.create(p);
        {
            fb::Transaction t(db);
            fb::execSql(t, QStringLiteral("CREATE TABLE SATIRLAR (BLKODU INTEGER NOT NULL PRIMARY KEY, ADI VARCHAR(40), "
                                          "TUTAR DOUBLE PRECISION, TARIHI DATE, ONAY CHAR(1), NOTU VARCHAR(100))"));
            t.commit();
        }
        fb::Transaction t(db);
        fb::execSql(t, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
                                      "WHILE (I < %1) DO BEGIN "
                                      "INSERT INTO SATIRLAR VALUES (:I, 'Hekim ' || :I, :I * 1.25, "
                                      "DATEADD(MOD(:I, 3000) DAY TO DATE '2020-01-01'), MOD(:I, 2), "
                                      "'Protez teslim notu ' || :I); I = I + 1; END END")
                               .arg(satirSayisi));
        t.commit();
        tr = std::make_unique<fb::Transaction>(db);
    }
};

Ortam& ortam()
{
    static Ortam o;
    return o;
}

// Heap bytes in use (the allocator's own count, not the pages the process holds).
double yigin()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd);
}

struct BoyamaBekcisi : QObject {
    bool boyandi = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            boyandi = true;
        return false;
    }
};

void ilkBoyamayiBekle(TOVRXDBGrid& g)
{
    BoyamaBekcisi bekci;
    g.viewport()->installEventFilter(&bekci);
    g.show();
    while (!bekci.boyandi)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    g.viewport()->removeEventFilter(&bekci);
}

void tasarim(TOVRXDBGrid& g)
{
    g.setColumns({TOvGridKolon(QStringLiteral("BLKODU"), QStringLiteral("No"), 60),
                  TOvGridKolon(QStringLiteral("ADI"), QStringLiteral("Adı"), 160),
                  TOvGridKolon(QStringLiteral("TUTAR"), QStringLiteral("Tutar"), 90),
                  TOvGridKolon(QStringLiteral("TARIHI"), QStringLiteral("Tarihi"), 90),
                  TOvGridKolon(QStringLiteral("ONAY"), QStringLiteral("Onay"), 40),
                  TOvGridKolon(QStringLiteral("NOTU"), QStringLiteral("Notu"), 220)});
}

// The values' own bytes: texts in the database's code page, numbers and dates
// in their binary size; what any store of the rows must hold at least.
double hamBayt(const fb::Statement& st)
{
    double n = 0;
    for (int i = 0; i < st.columnCount(); ++i) {
        const QVariant v = st.value(i);
        if (v.isNull())
            continue;
        switch (v.typeId()) {
        case QMetaType::QString:
            n += double(v.toString().size());
            break;
        case QMetaType::Double:
        case QMetaType::LongLong:
            n += 8;
            break;
        case QMetaType::Bool:
            n += 1;
            break;
        default:  // INTEGER, DATE
            n += 4;
        }
    }
    return n;
}

// Each iteration: the bare wrapper fetching every row, then the same statement
// shown in a grid up to its first paint. The iteration's time is the grid's;
// the counters compare.
void BM_GridIlkBoyama(benchmark::State& st)
{
    Ortam& o = ortam();
    double hamSure = 0, gridSure = 0;
    {
        // Warm-up: the first reading of the file would count against whichever side went first.
        fb::Statement s(*o.tr, kSorgu);
        s.execute();
        while (s.fetch()) {
        }
    }
    for (auto _ : st) {
        QElapsedTimer t;
        t.start();
        {
            fb::Statement s(*o.tr, kSorgu);
            s.execute();
            int n = 0;
            while (s.fetch())
                benchmark::DoNotOptimize(s.value(++n % s.columnCount()));
            hamSure += double(t.nsecsElapsed());
        }
        t.restart();
        {
            Query q(*o.tr);
            q.sql() << kSorgu;
            TOVRXDBGrid g;
            g.resize(1000, 700);
            tasarim(g);
            g.setDataSet(&q);
            q.open();
            ilkBoyamayiBekle(g);
            const double sure = double(t.nsecsElapsed());
            gridSure += sure;
            st.SetIterationTime(sure / 1e9);
        }
    }
    const double n = double(st.iterations());
    st.counters["satir"] = satirSayisi;
    st.counters["ham_tam_okuma_ms"] = hamSure / n / 1e6;
    st.counters["ilk_boyama_ms"] = gridSure / n / 1e6;
    st.counters["ilk_boyama_orani"] = gridSure / hamSure;
}

// Memory of a query dataset after reading every row, against the raw bytes.
void BM_SorguBellegi(benchmark::State& st)
{
    Ortam& o = ortam();
    double ham = 0;
    {
        fb::Statement s(*o.tr, kSorgu);
        s.execute();
        while (s.fetch())
            ham += hamBayt(s);
    }
    double bellek = 0;
    for (auto _ : st) {
        const double b0 = yigin();
        Query q(*o.tr);
        q.sql() << kSorgu;
        q.open();
        q.fetchAll();
        bellek += yigin() - b0;
    }
    const double n = double(st.iterations());
    st.counters["ham_bayt_satir"] = ham / satirSayisi;
    st.counters["sorgu_bayt_satir"] = bellek / n / satirSayisi;
    st.counters["bellek_orani"] = bellek / n / ham;
}

// One scroll step to a random place and the repaint it causes.
void BM_GridKaydirma(benchmark::State& st)
{
    Ortam& o = ortam();
    Query q(*o.tr);
    q.sql() << kSorgu;
    q.open();
    q.fetchAll();  // the whole list under the scroll bar
    TOVRXDBGrid g;
    g.resize(1000, 700);
    tasarim(g);
    g.setFixedCols(1);
    g.setDataSet(&q);
    ilkBoyamayiBekle(g);
    QScrollBar* kaydirma = g.verticalScrollBar();
    QRandomGenerator rnd(7);
    for (auto _ : st) {
        kaydirma->setValue(int(rnd.bounded(kaydirma->maximum() + 1)));
        g.viewport()->repaint();
    }
    st.counters["adim_sn"] = benchmark::Counter(double(st.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_GridIlkBoyama)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SorguBellegi)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GridKaydirma)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--rows=", 7) == 0)
            satirSayisi = std::atoi(argv[i] + 7);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
