// The checksum of a backup file: OpenSSL's SHA-256 of the whole file, taken
// on a worker thread while the window's thread keeps processing events.
#include "BakimTest.h"
#include "maintenance/YedekOzeti.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

using namespace kvtest;

TEST(YedekOzeti, DigestOfSmallAndBlockSizedFiles)
{
    QTemporaryDir t;
    QByteArray buyuk(3 * (1 << 20) + 1, '\0');
    for (int i = 0; i < buyuk.size(); ++i)
        buyuk[i] = char(i * 7 + i / 1000);
    const struct {
        const char* ad;
        QByteArray icerik;
        const char* ozet;  // nullptr: the same as Qt's
    } durumlar[] = {
        {"bos", QByteArray(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", QByteArrayLiteral("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"blok", buyuk, nullptr},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString yol = t.filePath(QLatin1String(d.ad));
        dosyaYaz(yol, d.icerik);
        const QString beklenen = d.ozet ? QLatin1String(d.ozet)
                                        : QString::fromLatin1(
                                              QCryptographicHash::hash(d.icerik, QCryptographicHash::Sha256).toHex());
        EXPECT_EQ(Sha256Ozeti(yol), beklenen);
        EXPECT_EQ(Sha256OzetiArkaPlanda(yol), beklenen);
    }
    EXPECT_EQ(Sha256Ozeti(t.filePath(QStringLiteral("yok"))), QString());
    EXPECT_EQ(Sha256OzetiArkaPlanda(t.filePath(QStringLiteral("yok"))), QString());
}

// A timer of the window's thread keeps firing while a large backup file is
// hashed, and the progress arrives on that thread, growing to the whole file.
TEST(YedekOzeti, WindowKeepsProcessingEventsDuringTheHash)
{
    QTemporaryDir t;
    const QString yol = t.filePath(QStringLiteral("DENTAL.IBK"));
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(256) << 20));  // read back as zeros
    }
    int olaylar = 0;
    QTimer saat;
    saat.setInterval(0);
    QObject::connect(&saat, &QTimer::timeout, [&] { ++olaylar; });
    saat.start();
    QList<int> gorulenOlaylar;
    QList<qint64> okunanlar;
    qint64 toplam = 0;
    const Qt::HANDLE pencereIsi = QThread::currentThreadId();
    bool baskaIste = false;
    const QString ozet = Sha256OzetiArkaPlanda(yol, [&](qint64 okunan, qint64 t) {
        baskaIste = baskaIste || QThread::currentThreadId() != pencereIsi;
        gorulenOlaylar << olaylar;
        okunanlar << okunan;
        toplam = t;
    });
    saat.stop();
    EXPECT_EQ(ozet.size(), 64);
    EXPECT_FALSE(baskaIste);
    ASSERT_GE(gorulenOlaylar.size(), 2);
    EXPECT_GT(gorulenOlaylar.last(), gorulenOlaylar.first());  // events ran between two reports
    EXPECT_TRUE(std::is_sorted(okunanlar.cbegin(), okunanlar.cend()));
    EXPECT_EQ(okunanlar.last(), qint64(256) << 20);
    EXPECT_EQ(toplam, qint64(256) << 20);
}
