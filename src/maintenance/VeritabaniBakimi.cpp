/*
 * Runs the rebuild of one database as a fixed sequence of steps. VeritabaniBakimiYap first picks
 * free names for the backup and for the intermediate restored file. It then calls the service's
 * yedekle and geriYukle, deletes the backup and hands the swap to YeniDosyayiYerlestir, which goes
 * through the journalled DegisimleriUygula in Bakim mode. The pointer adim records which step is
 * running, so a failure is logged under that step's word.
 */
#include "maintenance/VeritabaniBakimi.h"

#include "data/HataLogu.h"
#include "maintenance/GeriYuklemeGunlugu.h"
#include "maintenance/YedekDosyalari.h"
#include "maintenance/YedekMotoru.h"
#include "platform/firebird/Firebird.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

QStringList BakimDosyalari(const QString& kokDizin)
{
    QStringList yollar;
    QDirIterator it(kokDizin, {QStringLiteral("*.GDB"), QStringLiteral("*.FDB")},
                    QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        yollar << it.next();
    // Sorting makes the order independent of the order in which the directory walk meets files.
    yollar.sort();
    return yollar;
}

QString BakimYedekAdi(const QString& veritabani)
{
    const QFileInfo f(veritabani);
    const QString uzanti = f.suffix().compare(QLatin1String("fdb"), Qt::CaseInsensitive) == 0 ? QStringLiteral("FBK")
                                                                                             : QStringLiteral("GBK");
    const QString ad = f.fileName();
    const qsizetype nokta = ad.lastIndexOf(QLatin1Char('.'));
    // A name without a dot, or whose only dot is its first character, keeps the whole name as the
    // stem: "DENTAL" gives "DENTAL.GBK".
    return f.path() + QLatin1Char('/') + (nokta > 0 ? ad.left(nokta) : ad) + QLatin1Char('.') + uzanti;
}

void YeniDosyayiYerlestir(const QString& hedef, const QString& yeni)
{
    // The aside copy takes the first free name after hedef + ".ESKI", so an existing ".ESKI" file
    // is not reused.
    QList<Degisim> degisim{{hedef, yeni, BosDosyaAdi(hedef + QStringLiteral(".ESKI")), false}};
    const QString hata = DegisimleriUygula(degisim, DegisimTuru::Bakim);
    if (!hata.isEmpty())
        throw std::runtime_error(hata.toStdString());
    // DegisimleriUygula returned no error text, so the rebuilt file holds the name and the aside
    // copy can go.
    QFile::remove(degisim.first().emniyet);
}

BakimSonucu VeritabaniBakimiYap(const QString& veritabani, const ServisAyari& servisAyari,
                                const std::function<void(const QString&)>& durum)
{
    static const QString Yedekleniyor = QStringLiteral("Yedekleniyor");
    static const QString GeriYukleniyor = QStringLiteral("Geri Yukleniyor");
    auto goster = [&](const QString& satir) {
        if (durum)
            durum(satir);
    };

    BakimSonucu s;
    // Free names only: a file the user keeps as "DENTAL.FBK" or "DENTAL.FDB2"
    // is neither overwritten nor deleted.
    const QString yedek = BosDosyaAdi(BakimYedekAdi(veritabani));
    const QString ara = BosDosyaAdi(veritabani + QLatin1Char('2'));
    // adim is switched to GeriYukleniyor only after the backup has succeeded, so the catch below
    // names the failing step.
    const QString* adim = &Yedekleniyor;
    try {
        YedekServisi servis(servisAyari);
        servis.yedekle(veritabani, yedek, goster);
        s.logSatirlari << Yedekleniyor + QStringLiteral(" : ") + QStringLiteral("OK") + QStringLiteral("...");
        adim = &GeriYukleniyor;
        servis.geriYukle(yedek, ara, [&](const QString& satir) {
            // The service's closing line is shown in Turkish; other lines pass through unchanged.
            goster(satir.contains(QLatin1String("going home")) ? QStringLiteral("Yedek dosyasi kapatiliyor...")
                                                               : satir);
        });
        // The backup has done its work: a swap cut short is finished or undone
        // from its journal, never from the backup.
        QFile::remove(yedek);
        YeniDosyayiYerlestir(veritabani, ara);
        s.logSatirlari << GeriYukleniyor + QStringLiteral(" : ") + QStringLiteral("OK") + QStringLiteral("...");
        s.basarili = true;
    } catch (const std::exception& e) {
        // Engine errors give the engine's message and go to the error log as well; others, such as
        // the runtime_error thrown by YeniDosyayiYerlestir, give their what() text.
        const auto* f = dynamic_cast<const fb::FbError*>(&e);
        s.logSatirlari << *adim + QStringLiteral(" : ") + (f ? MotorHatasiMetni(*f) : QString::fromUtf8(e.what()));
        if (f)
            HataIniYaz(QStringLiteral("Veritabanı bakımı: %1: %2").arg(QDir::toNativeSeparators(veritabani), f->text()));
        // Both names were free when chosen, so these removals clear only what this run wrote.
        QFile::remove(yedek);
        QFile::remove(ara);
    }
    return s;
}

bool BakimLoguYaz(const QString& dosya, const QStringList& satirlar)
{
    return Cp1254SatirlariYaz(dosya, satirlar);
}
