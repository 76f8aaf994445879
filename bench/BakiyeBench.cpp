// The balances list "Bakiyeler Listesi" with no filter over a laboratory of
// more than 1,000,000 account movements: the window's list statement and its
// totals through the program's dataset layer (every row fetched, the side
// computed per row, the totals table filled), against the original aggregate
// statement over the movements (list and totals) fetched by isql-fb, the two
// sides in turns, both clients of the same Firebird server.
//
// The list reads the sums from the balances the database keeps per account
// and currency (CARI_BAKIYE) when no movement-level filter is set; the
// program's dataset layer running the movement statement itself is measured
// beside them (BM_BakiyeHareketlerden).
//
//   scripts/firebird-test-server start     # with KAVELMONT_TEST_FB_PORT / _DIR set
//   export KAVELMONT_TEST_SERVER=127.0.0.1/<port> KAVELMONT_TEST_SERVER_PASSWORD=...
//   build-rel/bench/bench_bakiye [--lab=FOLDER]
//
// FOLDER: a laboratory made by `kavelmont-db demo FOLDER --doctors 2000 --jobs
// 200000 --lines-per-job 5` (the server must be able to read it); without it
// the bench laboratory of that size is made under KAVELMONT_BENCH_DIR.

#include "BenchLaboratuvari.h"

#include "accounts/BakiyeListesi.h"
#include "data/VeritabaniSemasi.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

QString labKlasoru;

QString sunucu() { return qEnvironmentVariable("KAVELMONT_TEST_SERVER"); }
QString parola() { return qEnvironmentVariable("KAVELMONT_TEST_SERVER_PASSWORD"); }
QString dosya() { return labKlasoru + VeritabaniSemasi::DentalDosyaAdi; }
QString uzakAd() { return sunucu() + QLatin1Char(':') + dosya(); }

fb::ConnectParams baglanti()
{
    fb::ConnectParams p;
    p.database = uzakAd();
    p.user = QStringLiteral("SYSDBA");
    p.password = parola();
    p.charset = VeritabaniSemasi::KarakterSeti;
    return p;
}

// The isql-fb script: the original list statement and its totals.
QString isqlBetigi()
{
    const BakiyeFiltresi f;
    return QStringLiteral("SET HEADING OFF;\n") +
           BakiyeListeSorgusu(f, 0, false, BakiyeKaynagi::Hareketler).satirlar.join(QLatin1Char('\n')) +
           QStringLiteral(";\n") + BakiyeToplamSorgusu(f, BakiyeKaynagi::Hareketler).satirlar.join(QLatin1Char('\n')) +
           QStringLiteral(";\n");
}

// Runs the script in isql-fb, its output thrown away; the rows it printed
// (counted on the output) for the first call.
qint64 isqlCalistir(const QString& betik, bool say)
{
    QProcess p;
    if (!say)
        p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("isql-fb"),
            {QStringLiteral("-q"), QStringLiteral("-ch"), VeritabaniSemasi::KarakterSeti, QStringLiteral("-user"),
             QStringLiteral("SYSDBA"), QStringLiteral("-password"), parola(), QStringLiteral("-i"), betik, uzakAd()});
    p.waitForFinished(-1);
    if (p.exitCode() != 0)
        std::fprintf(stderr, "isql-fb başarısız: %s\n", p.readAllStandardError().constData());
    if (!say)
        return 0;
    qint64 n = 0;
    for (const QByteArray& s : p.readAllStandardOutput().split('\n'))
        if (!s.trimmed().isEmpty())
            ++n;
    return n;
}

struct ProgramSonucu {
    int satir = 0;
    int toplam = 0;
};

// What "Filtrele" runs: the list with every row fetched and its side, and the totals table.
ProgramSonucu programCalistir(fb::Transaction& tr, BakiyeKaynagi kaynak)
{
    const BakiyeFiltresi f;
    Query liste(tr);
    BakiyeListeAlanlariKur(liste);
    SorguyaYaz(liste, BakiyeListeSorgusu(f, 0, false, kaynak));
    liste.open();
    liste.fetchAll();
    ProgramSonucu s;
    s.satir = liste.recordCount();
    // The side as the grid reads it, for every row.
    for (liste.first(); !liste.eof(); liste.next())
        benchmark::DoNotOptimize(liste.field(QStringLiteral("BTR")).asString());
    MemTable toplam;
    BakiyeToplamTablosuKur(toplam);
    BakiyeToplamTablosuDoldur(toplam, BakiyeToplamlariOku(tr, f, kaynak, QStringLiteral("TL")));
    s.toplam = toplam.recordCount();
    return s;
}

void olc(benchmark::State& st, BakiyeKaynagi kaynak)
{
    if (sunucu().isEmpty()) {
        st.SkipWithError("KAVELMONT_TEST_SERVER yok: scripts/firebird-test-server start");
        return;
    }
    QTemporaryDir gecici;
    const QString betik = gecici.filePath(QStringLiteral("bakiye.sql"));
    {
        QFile f(betik);
        f.open(QIODevice::WriteOnly);
        f.write(isqlBetigi().toUtf8());
    }
    fb::Database db;
    db.attach(baglanti());
    fb::Transaction tr(db);
    tr.start();
    const qint64 hareket = fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM CARIHR")).toLongLong();
    // Warm-up: both sides once, the pages in the server's cache.
    const ProgramSonucu ilk = programCalistir(tr, kaynak);
    const qint64 isqlSatir = isqlCalistir(betik, true);
    QElapsedTimer t;
    qint64 program = 0, isql = 0;
    int tur = 0;
    for (auto _ : st) {
        for (int taraf = 0; taraf < 2; ++taraf) {
            t.start();
            if ((taraf == 0) == (tur % 2 == 0)) {
                benchmark::DoNotOptimize(programCalistir(tr, kaynak));
                program += t.nsecsElapsed();
            } else {
                isqlCalistir(betik, false);
                isql += t.nsecsElapsed();
            }
        }
        ++tur;
    }
    tr.commit();
    db.detach();
    const double n = double(st.iterations());
    st.counters["cari_hareket"] = double(hareket);
    st.counters["liste_satiri"] = ilk.satir;
    st.counters["toplam_satiri"] = ilk.toplam;
    st.counters["isql_satiri"] = double(isqlSatir);
    st.counters["program_ms"] = double(program) / n / 1e6;
    st.counters["isql_ms"] = double(isql) / n / 1e6;
    st.counters["oran"] = double(program) / double(isql);
}

void BM_BakiyeListesi(benchmark::State& st) { olc(st, BakiyeKaynagi::Ozet); }
void BM_BakiyeHareketlerden(benchmark::State& st) { olc(st, BakiyeKaynagi::Hareketler); }

BENCHMARK(BM_BakiyeListesi)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_BakiyeHareketlerden)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--lab=", 6) == 0) {
            labKlasoru = QString::fromLocal8Bit(argv[i] + 6);
            if (!labKlasoru.endsWith(QLatin1Char('/')))
                labKlasoru += QLatin1Char('/');
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            break;
        }
    if (labKlasoru.isEmpty()) {
        DemoSecenekleri s;
        s.hekimSayisi = 2000;
        s.isSayisi = 200000;
        s.satirOrtalamasi = 5;
        labKlasoru = BenchLaboratuvari(s);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fb::exitProcess(0);
}
