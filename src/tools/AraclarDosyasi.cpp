/*
 * Converts tools-menu entries to and from fixed 380-byte records and reads or writes whole files
 * of them. Each text field is written by yaz and read back by oku from the same Alan constants, so
 * the layout lives only there. The picture index is handled directly at ResimKonumu. Reading stops
 * at the first damaged record and removes the file; writing goes through QSaveFile.
 */
#include "tools/AraclarDosyasi.h"

#include "platform/text/Cp1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

namespace {

struct Alan {
    int konum;
    int uzunluk;  // characters, after the length byte
};
constexpr Alan BaslikAlani{0, 100};
constexpr Alan IpucuAlani{101, 100};
constexpr int ResimKonumu = 204;
constexpr Alan KisayolAlani{208, 20};
constexpr Alan DosyaAlani{229, 150};

void yaz(QByteArray& kayit, Alan alan, const QString& metin)
{
    // The text is cut to the field before the length byte is taken, so the byte never exceeds the
    // field: "F12" in the shortcut field sets byte 208 to 3 and fills bytes 209 to 211.
    const QByteArray b = Cp1254::fromUnicode(metin).left(alan.uzunluk);
    kayit[alan.konum] = char(quint8(b.size()));
    for (int i = 0; i < b.size(); ++i)
        kayit[alan.konum + 1 + i] = b.at(i);
}

bool oku(const QByteArray& kayit, Alan alan, QString& metin)
{
    // A length byte larger than the field marks the record as damaged, for example 30 in the
    // 20-character shortcut field.
    const int n = quint8(kayit.at(alan.konum));
    if (n > alan.uzunluk)
        return false;
    metin = Cp1254::toUnicode(kayit.constData() + alan.konum + 1, n);
    return true;
}

}  // namespace

QByteArray AraclarKaydi(const TAraclarItem& oge)
{
    QByteArray kayit(AraclarKayitBoyu, '\0');
    yaz(kayit, BaslikAlani, oge.Caption);
    yaz(kayit, IpucuAlani, oge.Hint);
    qToLittleEndian<qint32>(oge.ImageIndex, kayit.data() + ResimKonumu);
    yaz(kayit, KisayolAlani, oge.ShortCut);
    yaz(kayit, DosyaAlani, oge.FileName);
    return kayit;
}

QList<TAraclarItem> AraclarDosyasiOku(const QString& yol)
{
    QList<TAraclarItem> ogeler;
    QFile f(yol);
    if (!f.exists())
        return ogeler;
    // A file that exists but cannot be opened also leaves saglam false and is removed.
    bool saglam = f.open(QIODevice::ReadOnly);
    if (saglam) {
        const QByteArray tum = f.readAll();
        f.close();
        qsizetype konum = 0;
        // Only whole records are taken. A 400-byte file yields one record, stops with konum at 380
        // and, as 380 differs from 400, is then removed.
        for (; konum + AraclarKayitBoyu <= tum.size(); konum += AraclarKayitBoyu) {
            const QByteArray kayit = tum.mid(konum, AraclarKayitBoyu);
            TAraclarItem oge;
            if (!oku(kayit, BaslikAlani, oge.Caption) || !oku(kayit, IpucuAlani, oge.Hint)
                || !oku(kayit, KisayolAlani, oge.ShortCut) || !oku(kayit, DosyaAlani, oge.FileName)) {
                saglam = false;
                break;
            }
            oge.ImageIndex = qFromLittleEndian<qint32>(kayit.constData() + ResimKonumu);
            ogeler << oge;
        }
        if (konum != tum.size())
            saglam = false;
    }
    if (!saglam)
        QFile::remove(yol);
    return ogeler;
}

bool AraclarDosyasiYaz(const QString& yol, const QList<TAraclarItem>& ogeler)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QSaveFile f(yol);
    // Returning before commit leaves the previous file in place, because QSaveFile discards a
    // temporary file that was never committed.
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const TAraclarItem& oge : ogeler)
        if (f.write(AraclarKaydi(oge)) != AraclarKayitBoyu)
            return false;
    return f.commit();
}
