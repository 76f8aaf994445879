/*
 * Keeps a rolling error log. It reads the existing file in code page 1254, drops its oldest lines
 * to make room, and appends the entry's lines. It then replaces the whole file through QSaveFile.
 * HataIniYaz writes this way to IniDizini() + "Hata.Ini" and ignores the result.
 */
#include "data/HataLogu.h"

#include "data/Dizinler.h"
#include "platform/text/Cp1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

namespace {

QStringList satirlaraBol(const QString& metin)
{
    // "\r\n" is tried first, so a CR LF pair counts as one break and not two.
    static const QRegularExpression satirSonu(QStringLiteral("\r\n|\n|\r"));
    return metin.split(satirSonu);
}

QStringList dosyaSatirlari(const QString& dosya)
{
    QFile f(dosya);
    // A missing or unreadable file reads as empty, so the log starts again from the new entry.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList satirlar = satirlaraBol(Cp1254::toUnicode(f.readAll()));
    // The last line ends with a line break too: nothing follows it.
    if (!satirlar.isEmpty() && satirlar.last().isEmpty())
        satirlar.removeLast();
    return satirlar;
}

}  // namespace

QString HataLoguZamani(const QDateTime& zaman)
{
    const QLocale yerel;
    return yerel.toString(zaman.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + yerel.toString(zaman.time(), QStringLiteral("HH:mm:ss"));
}

bool HataLoguEkle(const QString& dosya, const QString& mesaj, const QDateTime& zaman)
{
    QStringList kayit = satirlaraBol(HataLoguZamani(zaman) + QStringLiteral(" - ") + mesaj);
    // The entry is cut first, so kalacak below is never negative.
    if (kayit.size() > HataLoguEnFazlaSatir)
        kayit = kayit.mid(0, HataLoguEnFazlaSatir);

    QStringList satirlar = dosyaSatirlari(dosya);
    // With the limit of 751 and a 3-line entry, at most the newest 748 old lines are kept.
    const qsizetype kalacak = HataLoguEnFazlaSatir - kayit.size();
    if (satirlar.size() > kalacak)
        satirlar = satirlar.mid(satirlar.size() - kalacak);
    satirlar << kayit;

    if (!QDir().mkpath(QFileInfo(dosya).absolutePath()))
        return false;
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QString crlf = QStringLiteral("\r\n");
    // Every line, the last included, ends with CR LF, which the reader's removal of the final
    // empty element expects.
    f.write(Cp1254::fromUnicode(satirlar.join(crlf) + crlf));
    // Only commit replaces the file; a write that fails leaves the old log in place.
    return f.commit();
}

QString HataIniYolu() { return IniDizini() + QStringLiteral("Hata.Ini"); }

void HataIniYaz(const QString& mesaj) { HataLoguEkle(HataIniYolu(), mesaj); }
