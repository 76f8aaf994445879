/*
 * Converts passwords to and from their stored hex form by shifting each code page 1254 byte by
 * Kaydirma.
 */
#include "SifreKaristir.h"

#include "platform/text/Cp1254.h"

namespace {

constexpr unsigned char Kaydirma = 7;

bool buyukHex(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

}  // namespace

QString SifreKaristir(const QString& sifre)
{
    // Every character is checked before encoding, so a password that cannot be encoded yields an
    // empty result rather than a substituted byte.
    for (const QChar c : sifre)
        if (!Cp1254::canEncode(c))
            return {};
    QByteArray b = Cp1254::fromUnicode(sifre);
    // For example, 'A' (0x41) becomes 0x48 and is written "48"; 0xFD wraps to 0x04.
    for (char& c : b)
        c = char((unsigned char)c + Kaydirma);
    return QString::fromLatin1(b.toHex().toUpper());
}

QString SifreCoz(const QString& saklanan, bool* gecerli)
{
    if (gecerli)
        *gecerli = false;
    // Odd-length input and lower-case hex are both rejected, so only SifreKaristir's own output
    // round-trips.
    if (saklanan.size() % 2 != 0)
        return {};
    for (const QChar c : saklanan)
        if (!buyukHex(c))
            return {};
    QByteArray b = QByteArray::fromHex(saklanan.toLatin1());
    for (char& c : b)
        c = char((unsigned char)c - Kaydirma);
    if (gecerli)
        *gecerli = true;
    return Cp1254::toUnicode(b);
}
