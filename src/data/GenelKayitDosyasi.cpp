/*
 * Packs the short-text and 32-bit fields of fixed-size records, and finds, reads and writes a
 * window's record by scanning the file from its start. konumBul is the only search: bul returns
 * the matched record's bytes. yaz writes over the match, or, on a negative result, decodes it to
 * the end of the last whole record and writes there, so a shorter trailing piece is overwritten.
 */
#include "data/GenelKayitDosyasi.h"

#include "platform/text/Cp1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

QByteArray KisaMetin(const QString& metin, int enCok)
{
    // The cut is made on the encoded bytes, so a 40-character name with enCok 30 gets length byte
    // 30 and a 31-byte field.
    const QByteArray bayt = Cp1254::fromUnicode(metin).left(enCok);
    QByteArray alan(1 + enCok, '\0');
    alan[0] = char(quint8(bayt.size()));
    alan.replace(1, bayt.size(), bayt);
    return alan;
}

QString KisaMetinOku(const QByteArray& kayit, int konum, int enCok)
{
    // Clamped so a damaged length byte never reads past the field's enCok bytes.
    const int uzunluk = qMin<int>(quint8(kayit.at(konum)), enCok);
    return Cp1254::toUnicode(kayit.mid(konum + 1, uzunluk));
}

void Int32Yaz(QByteArray& kayit, int konum, qint32 deger)
{
    qToLittleEndian<qint32>(deger, kayit.data() + konum);
}

qint32 Int32Oku(const QByteArray& kayit, int konum) { return qFromLittleEndian<qint32>(kayit.constData() + konum); }

void SabitKayitDosyasi::olustur() const
{
    if (QFileInfo::exists(yol_))
        return;
    QDir().mkpath(QFileInfo(yol_).absolutePath());
    QFile dosya(yol_);
    if (!dosya.open(QIODevice::WriteOnly))
        throw AyarDosyasiHatasi(QStringLiteral("%1 dosyası oluşturulamadı: %2").arg(yol_, dosya.errorString()));
}

qint64 SabitKayitDosyasi::konumBul(const QString& pencereAdi, QByteArray* kayit) const
{
    olustur();
    QFile dosya(yol_);
    if (!dosya.open(QIODevice::ReadOnly))
        throw AyarDosyasiHatasi(QStringLiteral("%1 dosyası okunamadı: %2").arg(yol_, dosya.errorString()));
    // The stored name is cut to 30 characters; a longer window name is
    // compared as it was stored, so its record is found again.
    const QByteArray aranan = KisaMetin(pencereAdi, AdUzunlugu);
    const QByteArray ad = aranan.mid(1, quint8(aranan.at(0)));
    qint64 konum = 0;
    for (;;) {
        const QByteArray okunan = dosya.read(boy_);
        if (okunan.size() < boy_) {
            if (dosya.error() != QFileDevice::NoError)
                throw AyarDosyasiHatasi(QStringLiteral("%1 dosyası okunamadı: %2").arg(yol_, dosya.errorString()));
            // Not found, and a trailing partial read ends here too: after two 100-byte records
            // konum is 200, so -201 comes back.
            return -konum - 1;
        }
        const int uzunluk = qMin<int>(quint8(okunan.at(0)), AdUzunlugu);
        // Length and bytes must both match, so a stored name that is only a prefix of the sought
        // one is not a hit.
        if (uzunluk == ad.size() && okunan.mid(1, uzunluk) == ad) {
            if (kayit)
                *kayit = okunan;
            return konum;
        }
        konum += boy_;
    }
}

std::optional<QByteArray> SabitKayitDosyasi::bul(const QString& pencereAdi) const
{
    QByteArray kayit;
    if (konumBul(pencereAdi, &kayit) < 0)
        return std::nullopt;
    return kayit;
}

void SabitKayitDosyasi::yaz(const QString& pencereAdi, const QByteArray& kayit) const
{
    Q_ASSERT(kayit.size() == boy_);
    qint64 konum = konumBul(pencereAdi, nullptr);
    // Decodes a miss back to the append position, e.g. -201 to 200.
    if (konum < 0)
        konum = -konum - 1;
    QFile dosya(yol_);
    if (!dosya.open(QIODevice::ReadWrite) || !dosya.seek(konum) || dosya.write(kayit) != kayit.size() ||
        !dosya.flush())
        throw AyarDosyasiHatasi(QStringLiteral("%1 dosyası yazılamadı: %2").arg(yol_, dosya.errorString()));
}
