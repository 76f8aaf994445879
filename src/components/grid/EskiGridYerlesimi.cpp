/*
 * Decodes the older grid layout file into one EskiKolonKaydi per fixed-size record. Each field is
 * read at a fixed byte offset as a length-prefixed code page 1254 string, a little-endian integer
 * or a flag byte.
 */
#include "components/grid/EskiGridYerlesimi.h"

#include "platform/text/Cp1254.h"

#include <QtEndian>

namespace {

// A length byte followed by up to `enFazla` characters in code page 1254.
QString kisaMetin(const char* p, int enFazla)
{
    // The length byte is capped at enFazla, so a length of 60 with enFazla 51 reads 51 characters.
    const int uzunluk = std::min(int(quint8(p[0])), enFazla);
    return Cp1254::toUnicode(p + 1, uzunluk);
}

qint16 int16(const char* p) { return qFromLittleEndian<qint16>(p); }
quint32 int32(const char* p) { return qFromLittleEndian<quint32>(p); }

}  // namespace

QList<EskiKolonKaydi> EskiKolonKayitlariniOku(const QByteArray& icerik)
{
    QList<EskiKolonKaydi> kayitlar;
    // Integer division drops a trailing partial record: 1000 bytes give two records.
    const int sayi = int(icerik.size() / EskiKolonKaydi::kBoyut);
    for (int i = 0; i < sayi; ++i) {
        const char* r = icerik.constData() + qsizetype(i) * EskiKolonKaydi::kBoyut;
        EskiKolonKaydi k;
        k.baslikFontAdi = kisaMetin(r + 0, 51);
        k.baslikFontBoyutu = int16(r + 52);
        k.baslikFontStili = quint8(r[54]);
        k.baslikFontRengi = int32(r + 56);
        k.baslikRengi = int32(r + 60);
        k.baslik = kisaMetin(r + 64, 50);
        k.fontAdi = kisaMetin(r + 115, 50);
        k.fontBoyutu = int16(r + 166);
        k.fontRengi = int32(r + 168);
        k.fontStili = quint8(r[172]);
        k.renk = int32(r + 176);
        // The width is read unsigned and then taken as a signed 32-bit value.
        k.genislik = int(qint32(int32(r + 180)));
        k.gorunur = r[184] != 0;
        k.alanAdi = kisaMetin(r + 185, 50);
        k.saltOkunur = r[236] != 0;
        k.dugmeStili = quint8(r[237]);
        kayitlar << k;
    }
    return kayitlar;
}
