#include "tools/OvFindFile.h"

#include "platform/text/Cp1254.h"
#include "platform/text/TurkceMetin.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

template <class T>
bool karsilastir(const T& deger, const T& sinir, TOvFindFile::Karsilastirma k)
{
    switch (k) {
    case TOvFindFile::Karsilastirma::EnAz: return deger >= sinir;
    case TOvFindFile::Karsilastirma::EnFazla: return deger <= sinir;
    case TOvFindFile::Karsilastirma::Esit: return deger == sinir;
    }
    return false;
}

// Whether the file holds the text, case ignored (Turkish letters), read as UTF-8 or as the
// program's code page 1254; an unreadable file does not. Read in pieces that
// overlap by more than the text's length.
bool icerir(const QString& yol, const QString& metin)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Turkish capitals on both sides: "ŞAHİN" and "şahin" are the same text.
    const QString aranan = TurkceBuyuk(metin);
    const qsizetype ortusme = aranan.toUtf8().size();
    QByteArray onceki;
    while (!f.atEnd()) {
        const QByteArray parca = f.read(1 << 20);
        if (parca.isEmpty())
            return false;
        const QByteArray pencere = onceki + parca;
        if (TurkceBuyuk(QString::fromUtf8(pencere)).contains(aranan)
            || TurkceBuyuk(Cp1254::toUnicode(pencere)).contains(aranan))
            return true;
        onceki = parca.right(ortusme);
    }
    return false;
}

}  // namespace

bool TOvFindFile::uyar(const QFileInfo& dosya) const
{
    if (FileSize >= 0 && !karsilastir<qint64>(dosya.size() / 1024, FileSize, FileSizeState))
        return false;
    if (FileDate.isValid() && !karsilastir(dosya.lastModified().date(), FileDate, FileDateState))
        return false;
    if (!FileContents.isEmpty() && !icerir(dosya.absoluteFilePath(), FileContents))
        return false;
    return true;
}

void TOvFindFile::klasorAra(const QString& klasor, QStringList& bulunan) const
{
    QCoreApplication::processEvents();
    QDir d(klasor);
    // "*.*" is the pattern of every file, with or without an extension.
    const QString desen = FileName == QLatin1String("*.*") ? QStringLiteral("*") : FileName;
    const QFileInfoList dosyalar =
        d.entryInfoList({desen}, (FileOptions & ~QDir::Dirs) | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& f : dosyalar)
        if (!f.isDir() && uyar(f))
            bulunan << (TamYol ? f.absoluteFilePath() : f.fileName());
    if (!SubFiles)
        return;
    const QFileInfoList altlar = d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& alt : altlar)
        if (!alt.isSymLink())
            klasorAra(alt.absoluteFilePath(), bulunan);
}

QStringList TOvFindFile::Execute() const
{
    QStringList bulunan;
    if (CurDirectory.isEmpty() || !QFileInfo(CurDirectory).isDir())
        return bulunan;
    klasorAra(CurDirectory, bulunan);
    if (Sirala)
        bulunan.sort();
    return bulunan;
}

QStringList DosyalariBul(const QString& klasor, const QString& desen)
{
    TOvFindFile bul;
    bul.CurDirectory = klasor;
    bul.FileName = desen;
    bul.Sirala = true;
    return bul.Execute();
}
