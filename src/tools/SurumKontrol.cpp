/*
 * Reads and writes the version check's key=value settings file, parses the service's answer,
 * compares versions, and builds the request and news page addresses.
 */
#include "tools/SurumKontrol.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QUrlQuery>

namespace {

QStringList satirlar(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Any line ending counts; an unreadable or missing file gives no lines, so reading yields the
    // defaults.
    return QString::fromUtf8(f.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
}

}  // namespace

SurumAyari SurumAyariOku(const QString& yol)
{
    SurumAyari ayar;
    for (const QString& satir : satirlar(yol)) {
        const qsizetype esit = satir.indexOf(QLatin1Char('='));
        // Lines without '=' or starting with it are skipped; keys match case-insensitively, and a
        // later line overrides an earlier one.
        if (esit <= 0)
            continue;
        const QString anahtar = satir.left(esit).trimmed().toUpper();
        const QString deger = satir.mid(esit + 1).trimmed();
        if (anahtar == QLatin1String("OTOKONTROL")) {
            if (deger.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                ayar.otoKontrol = true;
            else if (deger.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                ayar.otoKontrol = false;
        } else if (anahtar == QLatin1String("ARALIK")) {
            bool ok = false;
            const int gun = deger.toInt(&ok);
            // A value that is not a non-negative whole number, such as "-3" or "abc", leaves the
            // value unchanged.
            if (ok && gun >= 0)
                ayar.aralik = gun;
        } else if (anahtar == QLatin1String("ADRES")) {
            if (!deger.isEmpty())
                ayar.adres = deger;
        }
    }
    return ayar;
}

bool SurumAyariYaz(const QString& yol, const SurumAyari& ayar)
{
    QStringList cikti;
    for (const QString& satir : satirlar(yol)) {
        // A line without '=' gives left(-1), the whole line, so a bare "ADRES" line is dropped
        // too.
        const QString anahtar = satir.left(satir.indexOf(QLatin1Char('='))).trimmed().toUpper();
        if (satir.trimmed().isEmpty() || anahtar == QLatin1String("OTOKONTROL") || anahtar == QLatin1String("ARALIK")
            || anahtar == QLatin1String("ADRES"))
            continue;
        cikti << satir;
    }
    // The three keys are always written at the end; line breaks are removed from the address so it
    // stays on one line.
    cikti << QStringLiteral("OTOKONTROL=") + (ayar.otoKontrol ? QStringLiteral("True") : QStringLiteral("False"))
          << QStringLiteral("ARALIK=") + QString::number(ayar.aralik)
          << QStringLiteral("ADRES=") + QString(ayar.adres).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    // QSaveFile writes a temporary file and commit() replaces the target only if all went well, so
    // a failure leaves the old file in place.
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write((cikti.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    return f.commit();
}

SurumCevabi SurumCevabiCoz(const QString& metin)
{
    SurumCevabi c;
    QString s = metin;
    // <br>, <br/> and <BR /> all become line breaks before the split.
    s.replace(QRegularExpression(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption),
              QStringLiteral("\n"));
    for (const QString& satir : s.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        const qsizetype esit = satir.indexOf(QLatin1Char('='));
        if (esit <= 0)
            continue;
        const QString anahtar = satir.left(esit).trimmed().toUpper();
        const QString deger = satir.mid(esit + 1).trimmed();
        if (anahtar == QLatin1String("SURUM"))
            c.surum = deger;
        else if (anahtar == QLatin1String("DOWNLOADLINK"))
            c.indirmeAdresi = deger;
    }
    return c;
}

QString KuruluSurum(const QString& progSurum)
{
    return progSurum.mid(1);
}

bool GuncellemeGerekli(const QString& sunucuSurumu, const QString& progSurum)
{
    // Character by character: "3.05.05" against "3.05.04" is greater at the last digit, so the
    // result is true; equal strings give false.
    return QString::compare(sunucuSurumu, KuruluSurum(progSurum), Qt::CaseSensitive) > 0;
}

QUrl SurumIstegi(const QString& adres, const QString& progKod)
{
    QUrl url(adres);
    QUrlQuery sorgu(url);
    sorgu.addQueryItem(QStringLiteral("prg"), progKod);
    url.setQuery(sorgu);
    return url;
}

QUrl GuncelHaberAdresi(const QString& adres, const QString& progSurum)
{
    QUrl url(adres);
    url.setQuery(QString());
    // Resolving a relative name replaces the last path segment, so ".../versiyonkontrol.php"
    // becomes ".../guncelhaber.php" in the same folder.
    url = url.resolved(QUrl(QStringLiteral("guncelhaber.php")));
    // "id=" stays in the address even empty: the page reads both parameters.
    url.setQuery(QStringLiteral("id=&surum=") + QString::fromLatin1(QUrl::toPercentEncoding(progSurum.mid(3))));
    return url;
}
