/*
 * Decides at the start of a session whether the automatic backup runs, and keeps its record file.
 * OtoYedekKontrol reads the last date with SonYedekTarihiOku and asks OtoYedekZamani whether the
 * interval from OtoYedekAraligi has passed. It then calls the backup it is given and writes the
 * new date and time with YedekKaydiYaz. AyarKlasoruUyarildi is the per-run flag that limits the
 * write-failure warning to once.
 */
#include "shell/OtoYedekKurali.h"

#include "data/Dizinler.h"
#include "data/GenelMesaj.h"
#include "data/HataLogu.h"
#include "platform/text/Cp1254.h"

#include <QDir>
#include <QFileInfo>

#include <QFile>
#include <QSaveFile>

namespace {

const QString TarihAnahtari = QStringLiteral("SonYedekTarihi");
const QString SaatAnahtari = QStringLiteral("SonYedekSaati");

}  // namespace

QString YedekKaydiDosyasi() { return IniDizini() + QStringLiteral("Yedek.OVK"); }

int OtoYedekAraligi(int yedekTuru)
{
    switch (yedekTuru) {
    case 1:
        return 7;
    case 2:
        return 30;
    default:
        return 1;
    }
}

bool OtoYedekZamani(const QString& sonYedekTarihi, int yedekTuru, const QDate& bugun)
{
    // Day and month may have one or two digits, so the dd.MM.yyyy text the record is written with
    // reads back; the first record's "0" is no date and makes a backup due. With kind 1 and a last
    // backup 6 days before bugun, 6 >= 7 fails and nothing runs.
    const QDate son = QDate::fromString(sonYedekTarihi.trimmed(), QStringLiteral("d.M.yyyy"));
    if (!son.isValid())
        return true;
    return son.daysTo(bugun) >= OtoYedekAraligi(yedekTuru);
}

QString YedekKaydiTarihi(const QDate& tarih) { return tarih.toString(QStringLiteral("dd.MM.yyyy")); }
QString YedekKaydiSaati(const QTime& saat) { return saat.toString(QStringLiteral("HH:mm:ss")); }

QString SonYedekTarihiOku(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString metin = Cp1254::toUnicode(f.readAll());
    for (QString satir : metin.split(QLatin1Char('\n'))) {
        satir.remove(QLatin1Char('\r'));
        // Only the first '=' splits the line, and a line beginning with '=' is skipped. The key
        // matches in any case with its spaces trimmed, and the value comes back untrimmed.
        const qsizetype esit = satir.indexOf(QLatin1Char('='));
        if (esit > 0 && satir.left(esit).trimmed().compare(TarihAnahtari, Qt::CaseInsensitive) == 0)
            return satir.mid(esit + 1);
    }
    return {};
}

bool YedekKaydiYaz(const QString& yol, const QString& tarih, const QString& saat)
{
    // QSaveFile writes aside and replaces the record only on commit, so a failed write leaves the
    // old record intact.
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(Cp1254::fromUnicode(TarihAnahtari + QLatin1Char('=') + tarih + QStringLiteral("\r\n") + SaatAnahtari +
                                QLatin1Char('=') + saat + QStringLiteral("\r\n")));
    return f.commit();
}

OtoYedekSonucu OtoYedekKontrol(bool otoYedek, int yedekTuru, const QString& kayitYolu, const QDate& bugun,
                               const std::function<bool()>& yedekAl, const std::function<QTime()>& saat)
{
    if (!otoYedek)
        return OtoYedekSonucu::Kapali;
    if (!QFile::exists(kayitYolu)) {
        // A first record that names no date: should the backup fail, the
        // next start tries again.
        YedekKaydiYaz(kayitYolu, QStringLiteral("0"), QStringLiteral("0"));
    } else if (!OtoYedekZamani(SonYedekTarihiOku(kayitYolu), yedekTuru, bugun)) {
        return OtoYedekSonucu::Gerekmedi;
    }
    // A failed backup records nothing, so the old date, or the first record's 0, leaves the backup
    // due again at the next start.
    if (!yedekAl())
        return OtoYedekSonucu::Basarisiz;
    if (YedekKaydiYaz(kayitYolu, YedekKaydiTarihi(bugun), YedekKaydiSaati(saat())))
        return OtoYedekSonucu::Yapildi;
    if (!AyarKlasoruUyarildi()) {
        AyarKlasoruUyarildi() = true;
        const QString m = QStringLiteral("Otomatik yedekleme yapıldı, ancak tarihi kaydedilemedi: ayar klasörü (%1) "
                                         "yazılamıyor, salt okunur olabilir.\r\nBu düzeltilene kadar otomatik yedekleme "
                                         "programın her açılışında yeniden çalışacak. Lütfen klasörün yazma izinlerini "
                                         "kontrol ediniz.")
                              .arg(QDir::toNativeSeparators(QFileInfo(kayitYolu).absolutePath()));
        HataIniYaz(m);
        BilgiMesaji(m);
    }
    return OtoYedekSonucu::KayitYazilamadi;
}

bool& AyarKlasoruUyarildi()
{
    static bool uyarildi = false;
    return uyarildi;
}
