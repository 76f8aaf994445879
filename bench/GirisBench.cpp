// The authorised user's login on the embedded engine, from "Tamam" to the
// session the main window is given: connections, password verifier, schema
// upgrade probes, settings and staff rows.
//
//   build-bench/bench/bench_giris

#include "BenchLaboratuvari.h"

#include "data/AyarKurallari.h"
#include "data/D_GenelU.h"
#include "data/Dizinler.h"
#include "data/MesajServisi.h"
#include "data/Oturum.h"
#include "jobs/D_ResimU.h"
#include "shell/Baglanti.h"
#include "shell/GirisKurallari.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Listening on port 0 makes the system pick a free loopback port; only its number is kept, for the
// login's local server setting.
int bosPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();  // nothing listens there once s is gone
}

// The setup runs once per benchmark call: a small demo laboratory (20 doctors, 100 jobs) is copied
// into the data folder of a temporary program folder, and only the call to GirisYap is timed.
void BM_Giris(benchmark::State& st)
{
    DemoSecenekleri kucuk;
    kucuk.hekimSayisi = 20;
    kucuk.isSayisi = 100;
    const QString lab = BenchLaboratuvari(kucuk);
    QTemporaryDir program;
    ProgramDiziniAyarla(program.path());
    QDir().mkpath(DataDizini());
    for (const QString& ad : {QStringLiteral("DENTAL.FDB"), QStringLiteral("DOSYA.FDB")})
        QFile::copy(lab + ad, DataDizini() + ad);
    YerelSunucuPortuAyarla(bosPort());
    AyarVeNumaralamaKurallariniEkle();
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi kurulu(mesajlar);
    TD_Genel genel;
    TD_Resim resim;
    GirisCevresi cevre;
    cevre.genel = &genel;
    cevre.resim = &resim;
    bool oturum = false;
    cevre.oturumAcildi = [&](const OturumAcilisi&) { oturum = true; };
    for (auto _ : st) {
        // Untimed reset: both connections are closed and the session and start-up flags cleared,
        // so each iteration logs in from a logged-out state.
        st.PauseTiming();
        genel.Dental_DBKes();
        resim.Dosya_DBKes();
        AktifOturum() = Oturum{};
        BaslangicBekliyor() = false;
        oturum = false;
        st.ResumeTiming();
        const GirisSonucu s = GirisYap(cevre, QStringLiteral("Yetkili"), QStringLiteral("masterkey"), false);
        // A login counts only if it returns Tamam and the oturumAcildi callback ran; otherwise the
        // run stops with an error rather than timing a failed path.
        if (s != GirisSonucu::Tamam || !oturum) {
            st.SkipWithError("giriş başarısız");
            break;
        }
    }
    genel.Dental_DBKes();
    resim.Dosya_DBKes();
}

BENCHMARK(BM_Giris)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv)
{
    // An offscreen platform, unless one is already set, lets QApplication start without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fb::exitProcess(0);
}
