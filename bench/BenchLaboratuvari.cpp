/*
 * Finds or builds the benchmark laboratory of a given size and seed, and gives the connection to
 * its database file. Each size and seed has its own folder, and an empty "TAMAM" file marks a
 * laboratory whose generator finished. A marked folder is only updated to this build's schema and
 * reused. An unmarked one is wiped and built again.
 */
#include "BenchLaboratuvari.h"

#include "data/UpdateKontrol.h"
#include "data/VeritabaniSemasi.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

QString BenchLaboratuvari(DemoSecenekleri boyut)
{
    boyut.sifre = QStringLiteral("masterkey");
    boyut.bugun = QDate(2026, 6, 30);
    QString kok = qEnvironmentVariable("KAVELMONT_BENCH_DIR");
    if (kok.isEmpty())
        kok = QDir::tempPath() + QStringLiteral("/kavelmont-bench");
    // For 2000 doctors, 200000 jobs and 5 lines per job this gives
    // "<kok>/demo-2000-200000x5-<seed>/".
    const QString klasor = QStringLiteral("%1/demo-%2-%3x%4-%5/")
                               .arg(kok)
                               .arg(boyut.hekimSayisi)
                               .arg(boyut.isSayisi)
                               .arg(boyut.satirOrtalamasi)
                               .arg(boyut.tohum);
    const QString tamam = klasor + QStringLiteral("TAMAM");
    if (QFile::exists(tamam)) {
        // Kept by an older build: brought up to this build's schema, as the
        // login would (nothing but the probes when it is current).
        fb::Database db;
        db.attach(BenchBaglantisi(klasor + VeritabaniSemasi::DentalDosyaAdi));
        UpdateKontrol(db, [](const QString& hata) { std::fprintf(stderr, "%s\n", qPrintable(hata)); });
        db.detach();
        return klasor;
    }
    // A laboratory left half-made by an interrupted run is made again.
    QDir(klasor).removeRecursively();
    std::fprintf(stderr, "Laboratuvar hazırlanıyor: %s\n", qPrintable(klasor));
    QElapsedTimer sure;
    sure.start();
    const DemoSonucu s = DemoLaboratuvarOlustur(klasor, boyut);
    std::fprintf(stderr, "Laboratuvar hazır (%.1f sn): %lld hekim, %lld iş, %lld satır, %lld cari hareket\n",
                 double(sure.elapsed()) / 1000.0, s.hekim, s.islem, s.satir, s.hareket + s.odeme + s.devir);
    // The marker is written only after the generator has returned, so a run stopped partway leaves
    // none.
    QFile dosya(tamam);
    dosya.open(QIODevice::WriteOnly);
    return klasor;
}

fb::ConnectParams BenchBaglantisi(const QString& dosya)
{
    fb::ConnectParams p;
    p.database = dosya;
    p.user = QStringLiteral("SYSDBA");
    p.password = QStringLiteral("masterkey");
    p.charset = VeritabaniSemasi::KarakterSeti;
    p.config = QStringLiteral("Providers=Engine12");
    return p;
}
