#include "platform/text/Cp1254.h"

#include "MetinYazdir.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// The bytes where code page 1254 differs from Latin-1, with their characters
// (taken from the published code page, not from our table).
struct BaytHarf
{
    unsigned char bayt;
    char16_t harf;
};

constexpr BaytHarf Farklar[] = {
    {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020},
    {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152},
    {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013},
    {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153},
    {0x9F, 0x0178}, {0xD0, 0x011E}, {0xDD, 0x0130}, {0xDE, 0x015E}, {0xF0, 0x011F}, {0xFD, 0x0131},
    {0xFE, 0x015F},
};

constexpr unsigned char Tanimsiz[] = {0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E};

}  // namespace

TEST(Cp1254, HerBaytGidipGelir)
{
    QByteArray hepsi;
    for (int i = 0; i < 256; ++i)
        hepsi.append(char(i));
    const QString metin = Cp1254::toUnicode(hepsi);
    ASSERT_EQ(metin.size(), 256);
    EXPECT_EQ(Cp1254::fromUnicode(metin), hepsi);
    // No two bytes share a character, otherwise one of them could not come back.
    EXPECT_EQ(QSet<QChar>(metin.begin(), metin.end()).size(), 256);
    for (const QChar c : metin)
        EXPECT_TRUE(Cp1254::canEncode(c)) << int(c.unicode());
}

TEST(Cp1254, HarfTablosu)
{
    for (int b = 0; b < 256; ++b) {
        char16_t beklenen = char16_t(b);  // ASCII and Latin-1 where nothing differs
        for (const BaytHarf& f : Farklar)
            if (f.bayt == b)
                beklenen = f.harf;
        const QByteArray bayt(1, char(b));
        EXPECT_EQ(Cp1254::toUnicode(bayt), QString(QChar(beklenen))) << std::hex << b;
        EXPECT_EQ(Cp1254::fromUnicode(QString(QChar(beklenen))), bayt) << std::hex << b;
    }
    // The undefined bytes stand for the C1 control of the same value.
    for (const unsigned char b : Tanimsiz)
        EXPECT_EQ(Cp1254::toUnicode(QByteArray(1, char(b))).at(0).unicode(), b);
}

TEST(Cp1254, TurkceHarflerVeAvro)
{
    EXPECT_EQ(Cp1254::fromUnicode(QStringLiteral("ÇçĞğİıÖöŞşÜü€")),
              QByteArray("\xC7\xE7\xD0\xF0\xDD\xFD\xD6\xF6\xDE\xFE\xDC\xFC\x80"));
    EXPECT_EQ(Cp1254::toUnicode(QByteArray("Ba\xFE\x6B\x61 \xDDstanbul \x80")), QStringLiteral("Başka İstanbul €"));
}

TEST(Cp1254, KarsiligiOlmayanHarfSoruIsaretiOlur)
{
    struct Durum
    {
        QString metin;
        QByteArray bayt;
    };
    const Durum durumlar[] = {
        {QStringLiteral("Łódź"), "?\xF3" "d?"},
        {QStringLiteral("Жук"), "???"},
        {QString(QChar(0x0080)), "?"},  // a C1 control whose byte is the euro sign
        {QString(QChar(0x008E)), "\x8E"},  // an undefined byte's control comes back
        {QStringLiteral("a\U0001F600b"), "a?b"},  // one '?' for a character outside the BMP
        {QStringLiteral("Ž"), "?"},  // in the Western code page, not in this one
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(Cp1254::fromUnicode(d.metin), d.bayt) << d.metin.toStdString();
    EXPECT_FALSE(Cp1254::canEncode(QChar(0x0142)));
    EXPECT_FALSE(Cp1254::canEncode(QChar(0x017D)));
    EXPECT_FALSE(Cp1254::canEncode(QChar(0x0080)));
    EXPECT_TRUE(Cp1254::canEncode(QChar(0x20AC)));
    EXPECT_TRUE(Cp1254::canEncode(QChar(0)));
}

TEST(Cp1254, HamBellektenOkuma)
{
    const char veri[] = "ab\0\xFE" "c";
    EXPECT_EQ(Cp1254::toUnicode(veri, -1), QStringLiteral("ab"));  // up to the NUL
    const QString tam = Cp1254::toUnicode(veri, 5);
    EXPECT_EQ(tam.size(), 5);
    EXPECT_EQ(tam, QString(QStringLiteral("ab")) + QChar(0) + QStringLiteral("şc"));
    EXPECT_EQ(Cp1254::toUnicode(nullptr, 3), QString());
}
