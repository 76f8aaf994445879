/*
 * Computes a file's SHA-256 with OpenSSL's digest calls, one megabyte at a time, and offers a
 * variant that runs the same computation on a std::thread. In that variant the worker only stores
 * the latest byte counts in atomics. When the caller is the application's main thread, a local
 * event loop polls those counts every 50 ms and passes them to ilerleme, so the callback runs on
 * the caller's thread. The worker writes the result before it sets the done flag, and join() makes
 * the result visible to the caller.
 */
#include "maintenance/YedekOzeti.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <openssl/evp.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

QString Sha256Ozeti(const QString& yol, const OzetIlerlemesi& ilerleme)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const qint64 toplam = f.size();
    // The unique_ptr frees the context on every early return below.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return {};
    // Large blocks: one read and one digest call per megabyte.
    std::vector<char> blok(1 << 20);
    qint64 okunan = 0;
    for (;;) {
        const qint64 n = f.read(blok.data(), qint64(blok.size()));
        if (n < 0)
            return {};
        if (n == 0)
            break;
        if (EVP_DigestUpdate(ctx.get(), blok.data(), size_t(n)) != 1)
            return {};
        okunan += n;
        if (ilerleme)
            ilerleme(okunan, toplam);
    }
    unsigned char ozet[EVP_MAX_MD_SIZE];
    unsigned int uzunluk = 0;
    if (EVP_DigestFinal_ex(ctx.get(), ozet, &uzunluk) != 1)
        return {};
    // For SHA-256, uzunluk is 32, so the hex text is 64 characters.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(ozet), int(uzunluk)).toHex());
}

QString Sha256OzetiArkaPlanda(const QString& yol, const OzetIlerlemesi& ilerleme)
{
    std::atomic<qint64> okunan{0}, toplam{0};
    std::atomic<bool> bitti{false};
    QString sonuc;
    std::thread isci([&] {
        sonuc = Sha256Ozeti(yol, [&](qint64 o, qint64 t) {
            okunan = o;
            toplam = t;
        });
        bitti = true;
    });
    QCoreApplication* uygulama = QCoreApplication::instance();
    // Only the main thread runs the polling loop; any other caller goes straight to join() and
    // gets only the final report.
    if (uygulama && QThread::currentThread() == uygulama->thread()) {
        QEventLoop dongu;
        QTimer saat;
        saat.setInterval(50);
        QObject::connect(&saat, &QTimer::timeout, &dongu, [&] {
            if (bitti) {
                dongu.quit();
                return;
            }
            if (ilerleme && toplam > 0)
                ilerleme(okunan, toplam);
        });
        saat.start();
        // Skipped when the worker has already finished; otherwise the first tick after it finishes
        // quits the loop.
        if (!bitti)
            dongu.exec();
    }
    isci.join();
    // The final report passes toplam twice, so the caller sees the hash as complete; it is not
    // sent when the hash failed and the result is empty.
    if (ilerleme && !sonuc.isEmpty())
        ilerleme(toplam, toplam);
    return sonuc;
}
