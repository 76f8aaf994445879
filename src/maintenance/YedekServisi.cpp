#include "maintenance/YedekServisi.h"

#include "maintenance/GbakSatirlari.h"
#include "maintenance/YedekMotoru.h"
#include "platform/firebird/Firebird.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <QFileInfo>

#include <utility>

namespace {

const QString GomuluMotor = QStringLiteral("Providers=Engine12");
// "file ... is not a valid database": the engine read the file and found no database.
constexpr std::intptr_t GecersizVeritabani = 335544323;

}  // namespace

ServisAyari ServisAyariOku(const QStringList& parametreler, const QString& sunucu)
{
    ServisAyari a;
    a.sunucu = sunucu;
    for (const QString& satir : parametreler) {
        const qsizetype esit = satir.indexOf(QLatin1Char('='));
        if (esit < 0)
            continue;
        const QString ad = satir.left(esit).trimmed().toLower();
        const QString deger = satir.mid(esit + 1);
        if (ad == QLatin1String("user_name"))
            a.kullanici = deger.trimmed();
        else if (ad == QLatin1String("password"))
            a.sifre = deger;
    }
    return a;
}

QStringList ServisParametreleri(const QStringList& baglantiParametreleri)
{
    QStringList secilen;
    for (const QString& satir : baglantiParametreleri) {
        const QString kucuk = satir.toLower();
        if (kucuk.contains(QLatin1String("sysdba")) || kucuk.contains(QLatin1String("password")))
            secilen << satir;
    }
    return secilen;
}

QStringList BaglantiParametreSatirlari(const fb::ConnectParams& baglanti)
{
    return {QStringLiteral("user_name=") + baglanti.user, QStringLiteral("password=") + baglanti.password};
}

YedekServisi::YedekServisi(ServisAyari ayar) : ayar_(std::move(ayar)) {}

YedekServisi::~YedekServisi() = default;

void YedekServisi::baglan(fb::Service& servis)
{
    if (!ayar_.sunucu.isEmpty()) {
        try {
            servis.attach(ayar_.sunucu, ayar_.kullanici, ayar_.sifre);
            sunucuda_ = true;
            return;
        } catch (const fb::FbError& e) {
            // Nothing listens: this machine's databases are served by the
            // embedded engine. A server that refuses the password (a system
            // server with a SYSDBA password of its own) does not leave the
            // laboratory without a backup either: the embedded engine takes
            // the files this user may open, and says so when it cannot.
            if (!e.has(fb::gds::network_error) && !e.has(fb::gds::login))
                throw;
        }
    }
    servis.attach(QString(), ayar_.kullanici, ayar_.sifre, GomuluMotor);
    sunucuda_ = false;
}

void YedekServisi::yedekle(const QString& veritabani, const QString& yedekDosyasi, const SatirGeriBildirimi& satir)
{
    fb::Service servis;
    baglan(servis);
    // The service's last line names the bytes it wrote; the file may still be
    // closing when the output ends (seen under load with the embedded engine),
    // and a checksum taken then would describe a shorter file. A backup whose
    // last line never came did not finish.
    static const QRegularExpression sonSatir(QStringLiteral("closing file, committing, and finishing\\. (\\d+) bytes written"));
    qint64 yazilan = -1;
    servis.backup(veritabani, yedekDosyasi, [&](const QString& s) {
        const QRegularExpressionMatch m = sonSatir.match(s);
        if (m.hasMatch())
            yazilan = m.captured(1).toLongLong();
        if (satir)
            satir(GbakSatiriTurkce(s));
    });
    servis.detach();
    if (yazilan < 0)
        throw fb::FbError(QStringLiteral("Yedekleme tamamlanamadı: %1").arg(QDir::toNativeSeparators(yedekDosyasi)), {});
    QElapsedTimer sure;
    sure.start();
    while (QFileInfo(yedekDosyasi).size() != yazilan) {
        if (sure.elapsed() > 120000)
            throw fb::FbError(QStringLiteral("Yedek dosyası eksik yazıldı (%1 bayt beklenirken %2): %3")
                                  .arg(yazilan)
                                  .arg(QFileInfo(yedekDosyasi).size())
                                  .arg(QDir::toNativeSeparators(yedekDosyasi)),
                              {});
        QThread::msleep(20);
    }
}

void YedekServisi::geriYukle(const QString& yedekDosyasi, const QString& veritabani, const SatirGeriBildirimi& satir)
{
    fb::Service servis;
    baglan(servis);
    // A backup file that ends too early is not always reported as an error:
    // the service takes the end for the end of a volume and stops quietly,
    // leaving a database without the rest of the data. Only a restore that
    // reached its last step counts.
    bool sonaUlasti = false;
    // No page size is given: the database keeps the one it was backed up with.
    servis.restore(yedekDosyasi, veritabani, false, [&](const QString& s) {
        if (s.contains(QLatin1String("going home")))
            sonaUlasti = true;
        if (satir)
            satir(GbakSatiriTurkce(s));
    });
    servis.detach();
    if (!sonaUlasti)
        throw fb::FbError(QStringLiteral("Yedek dosyası eksik ya da bozuk, geri yükleme tamamlanamadı: %1")
                              .arg(QDir::toNativeSeparators(yedekDosyasi)),
                          {});
}

fb::ConnectParams YedekServisi::veritabaniParametreleri(const QString& veritabani)
{
    {
        fb::Service servis;  // decides which engine serves the file
        baglan(servis);
        servis.detach();
    }
    fb::ConnectParams p;
    p.database = sunucuda_ ? ayar_.sunucu + QLatin1Char(':') + veritabani : veritabani;
    p.user = ayar_.kullanici;
    p.password = ayar_.sifre;
    if (!sunucuda_)
        p.config = GomuluMotor;
    return p;
}

YedekServisi::KullanimDurumu YedekServisi::kullanimDurumu(const QString& veritabani)
{
    KullanimDurumu d;
    if (!QFileInfo::exists(veritabani))
        return d;
    const fb::ConnectParams p = veritabaniParametreleri(veritabani);
    fb::Database db;
    try {
        db.attach(p);
    } catch (const fb::FbError& e) {
        // Another program holding the embedded engine's lock, a server that
        // may not open it, a locked or unreadable file: someone may be
        // writing there, so the file must not be swapped.
        if (!e.has(GecersizVeritabani) && !e.has(fb::gds::wrong_ods)) {
            d.kullanimda = true;
            d.neden = MotorHatasiMetni(e);
        }
        return d;
    }
    {
        fb::TransactionParams tp;
        tp.readOnly = true;
        fb::Transaction tr(db, tp);
        tr.start();
        d.digerBaglanti = fb::scalar(tr, QStringLiteral("select count(*) from mon$attachments\n"
                                                        "where mon$attachment_id <> current_connection\n"
                                                        "and mon$system_flag = 0"))
                              .toInt();
        tr.commit();
    }
    db.detach();
    d.kullanimda = d.digerBaglanti > 0;
    return d;
}
