// Backup and restore of the 100,000-job demo laboratory through the program's
// engine (the services of the embedded engine, the SHA-256 of every backup
// file taken off the calling thread, the information file; on restore the
// checksums checked, the restored files opened and put in place), against
// gbak doing the same backups and restores in the same run, the two sides in
// turns in every iteration. Everything is made in a temporary folder and
// removed with it.
//
//   build-rel/bench/bench_yedek [--turlar=N]

#include "BenchLaboratuvari.h"

#include "data/Dizinler.h"
#include "data/VeritabaniSemasi.h"
#include "maintenance/YedekDosyalari.h"
#include "maintenance/YedekIslemleri.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include <sys/resource.h>

namespace {

QString gbak()
{
    for (const QString& y : {QStringLiteral("/usr/bin/gbak"), QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0/bin/gbak")})
        if (QFileInfo(y).isExecutable())
            return y;
    return QStandardPaths::findExecutable(QStringLiteral("gbak"));
}

void gbakCalistir(const QStringList& argumanlar)
{
    QProcess p;
    p.start(gbak(), QStringList{QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-password"),
                                QStringLiteral("masterkey")}
                        + argumanlar);
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        std::fprintf(stderr, "gbak başarısız: %s\n", p.readAllStandardError().constData());
}

struct Ortam {
    QTemporaryDir gecici;
    QString lab;
    Ortam()
    {
        DemoSecenekleri s;
        s.isSayisi = 100000;
        s.satirOrtalamasi = 5;
        lab = BenchLaboratuvari(s);
        ProgramDiziniAyarla(gecici.filePath(QStringLiteral("program")));
        QDir().mkpath(gecici.filePath(QStringLiteral("program")));
    }
    QString yol(const QString& ad) const { return gecici.filePath(ad); }
};

std::unique_ptr<Ortam> ortam_;

YedekAyarlari ayarlar(const Ortam& o, const QString& hedef)
{
    YedekAyarlari a;
    a.KaynakDizin = o.lab;
    a.HedefDizin = hedef;
    a.DBUzanti = QStringLiteral("FDB");
    a.Params = {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=masterkey")};
    a.SunucuAdresi.clear();  // the embedded engine, as gbak uses it here
    return a;
}

// CPU time in ms of this process (all its threads: the engine's services run
// here) or of its finished children (the gbak processes).
double cpuMs(int kim)
{
    rusage r{};
    getrusage(kim, &r);
    return (double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

const QStringList Veritabanlari{VeritabaniSemasi::DentalDosyaAdi, VeritabaniSemasi::DosyaDosyaAdi};

double yedekMs = 0, yedekGbakMs = 0, geriMs = 0, geriGbakMs = 0;

void BM_Yedek(benchmark::State& st)
{
    Ortam& o = *ortam_;
    QElapsedTimer t;
    qint64 program = 0, gbakNs = 0;
    int tur = 0;
    for (auto _ : st) {
        const QString hedef = o.yol(QStringLiteral("yedek%1").arg(tur));
        const QString gbakHedef = o.yol(QStringLiteral("gbak%1").arg(tur));
        QDir().mkpath(gbakHedef);
        for (int taraf = 0; taraf < 2; ++taraf) {
            t.start();
            if ((taraf == 0) == (tur % 2 == 0)) {
                const YedeklemeSonucu s = Yedekle(ayarlar(o, hedef), YedekTuru::Otomatik, {});
                program += t.nsecsElapsed();
                if (!s.basarili())
                    st.SkipWithError(qPrintable(s.mesaj));
            } else {
                for (const QString& v : Veritabanlari)
                    gbakCalistir({QStringLiteral("-b"), o.lab + v, gbakHedef + QLatin1Char('/') + YedekDosyaAdi(v)});
                gbakNs += t.nsecsElapsed();
            }
        }
        QDir(hedef).removeRecursively();
        QDir(gbakHedef).removeRecursively();
        ++tur;
    }
    yedekMs = double(program) / 1e6 / double(st.iterations());
    yedekGbakMs = double(gbakNs) / 1e6 / double(st.iterations());
    st.counters["program_ms"] = yedekMs;
    st.counters["gbak_ms"] = yedekGbakMs;
    st.counters["oran"] = yedekMs / yedekGbakMs;
}

void BM_GeriYukleme(benchmark::State& st)
{
    Ortam& o = *ortam_;
    // One backup to restore from, made by the program.
    const YedeklemeSonucu y = Yedekle(ayarlar(o, o.yol(QStringLiteral("kaynak"))), YedekTuru::Otomatik, {});
    if (!y.basarili()) {
        st.SkipWithError(qPrintable(y.mesaj));
        return;
    }
    QElapsedTimer t;
    qint64 program = 0, gbakNs = 0;
    double programCpu = 0, gbakCpu = 0;
    int tur = 0;
    for (auto _ : st) {
        const QString hedef = o.yol(QStringLiteral("geri%1").arg(tur));
        const QString gbakHedef = o.yol(QStringLiteral("gbakgeri%1").arg(tur));
        QDir().mkpath(hedef);
        QDir().mkpath(gbakHedef);
        for (int taraf = 0; taraf < 2; ++taraf) {
            t.start();
            if ((taraf == 0) == (tur % 2 == 0)) {
                const double cpu = cpuMs(RUSAGE_SELF);
                const GeriYuklemeSonucu g = GeriYukle(ayarlar(o, QString()), y.klasor, hedef, {});
                program += t.nsecsElapsed();
                programCpu += cpuMs(RUSAGE_SELF) - cpu;
                if (!g.basarili)
                    st.SkipWithError(qPrintable(g.hata));
            } else {
                const double cpu = cpuMs(RUSAGE_CHILDREN);
                for (const QString& v : Veritabanlari)
                    gbakCalistir({QStringLiteral("-c"), y.klasor + QLatin1Char('/') + YedekDosyaAdi(v),
                                  gbakHedef + QLatin1Char('/') + v});
                gbakNs += t.nsecsElapsed();
                gbakCpu += cpuMs(RUSAGE_CHILDREN) - cpu;
            }
        }
        // Each iteration's files go at once: the disk holds one set at a time.
        QDir(hedef).removeRecursively();
        QDir(gbakHedef).removeRecursively();
        ++tur;
    }
    geriMs = double(program) / 1e6 / double(st.iterations());
    geriGbakMs = double(gbakNs) / 1e6 / double(st.iterations());
    st.counters["program_ms"] = geriMs;
    st.counters["gbak_ms"] = geriGbakMs;
    st.counters["oran"] = geriMs / geriGbakMs;
    st.counters["program_cpu_ms"] = programCpu / double(st.iterations());
    st.counters["gbak_cpu_ms"] = gbakCpu / double(st.iterations());
}


}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // --turlar=N: iterations of each benchmark (4 unless told; each side goes
    // first in every other one). A laboratory with its pictures makes a turn
    // of several minutes on a loaded machine.
    int turlar = 4;
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith("--turlar=")) {
            turlar = qMax(1, QByteArray(argv[i] + 9).toInt());
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            break;
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("BM_Yedek", BM_Yedek)->Iterations(turlar)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_GeriYukleme", BM_GeriYukleme)->Iterations(turlar)->Unit(benchmark::kMillisecond);
    ortam_ = std::make_unique<Ortam>();
    benchmark::RunSpecifiedBenchmarks();
    if (yedekGbakMs > 0)
        std::printf("yedekleme: program %.0f ms, gbak %.0f ms, oran %.3f\n", yedekMs, yedekGbakMs, yedekMs / yedekGbakMs);
    if (geriGbakMs > 0)
        std::printf("geri yükleme: program %.0f ms, gbak %.0f ms, oran %.3f\n", geriMs, geriGbakMs, geriMs / geriGbakMs);
    benchmark::Shutdown();
    ortam_.reset();
    ProgramDiziniAyarla(QString());
    fb::exitProcess(0);
}
