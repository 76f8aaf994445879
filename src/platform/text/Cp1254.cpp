#include "Cp1254.h"

#include <array>
#include <cstring>

namespace {

// Characters of the bytes 0x80-0xFF. The undefined bytes map to the C1
// control of their own value.
constexpr char16_t UstYari[128] = {
    // 0x80
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,
    // 0x90
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
    // 0xA0
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    // 0xB0
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    // 0xC0
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    // 0xD0: Ğ at 0xD0, İ at 0xDD, Ş at 0xDE
    0x011E, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x0130, 0x015E, 0x00DF,
    // 0xE0
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    // 0xF0: ğ at 0xF0, ı at 0xFD, ş at 0xFE
    0x011F, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131, 0x015F, 0x00FF,
};

// The highest character the upper half holds is U+2122 (trade mark sign).
constexpr char16_t EnYuksek = 0x2122;

// Byte of each character up to EnYuksek; 0 where the code page has none
// (NUL itself is ASCII and never looked up here).
struct TersTablo
{
    std::array<unsigned char, EnYuksek + 1> bayt{};
    TersTablo()
    {
        for (int i = 0; i < 0x80; ++i)
            bayt[size_t(i)] = static_cast<unsigned char>(i);
        for (int i = 0; i < 128; ++i)
            bayt[UstYari[i]] = static_cast<unsigned char>(0x80 + i);
    }
};

const TersTablo& tersTablo()
{
    static const TersTablo t;
    return t;
}

// 0 when the character has no byte; NUL is handled by the caller.
unsigned char baytOf(char16_t c)
{
    if (c < 0x80)
        return static_cast<unsigned char>(c);
    if (c > EnYuksek)
        return 0;
    return tersTablo().bayt[c];
}

}  // namespace

bool Cp1254::canEncode(QChar c)
{
    return c.unicode() == 0 || baytOf(c.unicode()) != 0;
}

QByteArray Cp1254::fromUnicode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            out.append(char(c));
            continue;
        }
        const unsigned char b = baytOf(c);
        if (b != 0) {
            out.append(char(b));
            continue;
        }
        // One '?' per character, also for one written as a surrogate pair.
        if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate())
            ++i;
        out.append('?');
    }
    return out;
}

QString Cp1254::toUnicode(const char* data, int length)
{
    if (!data)
        return {};
    if (length < 0)
        length = int(std::strlen(data));
    QString out(length, Qt::Uninitialized);
    QChar* d = out.data();
    for (int i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        d[i] = QChar(b < 0x80 ? char16_t(b) : UstYari[b - 0x80]);
    }
    return out;
}

QString Cp1254::toUnicode(const QByteArray& bytes)
{
    return toUnicode(bytes.constData(), int(bytes.size()));
}
