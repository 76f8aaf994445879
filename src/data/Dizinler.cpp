/*
 * Builds every program folder path from one root, which is the root set by ProgramDiziniAyarla or
 * else the executable's folder, always with "/" separators and a trailing "/" so subfolder names
 * can simply be appended.
 */
#include "Dizinler.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString ayarlanan;

QString sonaBolu(QString yol)
{
    yol = QDir::fromNativeSeparators(yol);
    if (!yol.endsWith(QLatin1Char('/')))
        yol += QLatin1Char('/');
    return yol;
}

QString olusturarak(const QString& yol)
{
    // The result of mkpath is ignored, so the path is returned whether or not the folder could be
    // made.
    QDir().mkpath(yol);
    return yol;
}

}  // namespace

QString ProgramDizini()
{
    if (!ayarlanan.isEmpty())
        return ayarlanan;
    return sonaBolu(QCoreApplication::applicationDirPath());
}

void ProgramDiziniAyarla(const QString& klasor)
{
    ayarlanan = klasor.isEmpty() ? QString() : sonaBolu(QDir(klasor).absolutePath());
}

QString DataDizini() { return ProgramDizini() + QStringLiteral("Data/"); }

QString IniDizini() { return olusturarak(DataDizini() + QStringLiteral("Ini/")); }

QString DizaynDizini() { return ProgramDizini() + QStringLiteral("DefDizayn/"); }

QString TempDizini() { return olusturarak(ProgramDizini() + QStringLiteral("TEMP/")); }

QString HarfDuyarsizYol(const QString& klasor, const QString& ad)
{
    const QString k = sonaBolu(klasor);
    // An exact match wins before the case-insensitive scan, so with both "DENTAL.FDB" and
    // "dental.fdb" present, "DENTAL.FDB" is the one returned.
    const QStringList adlar = QDir(k).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (adlar.contains(ad))
        return k + ad;
    for (const QString& a : adlar)
        if (a.compare(ad, Qt::CaseInsensitive) == 0)
            return k + a;
    return k + ad;
}
