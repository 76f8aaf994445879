/*
 * Tests SayiBicimle, which formats a double with a pattern, and SayiCoz, which parses the result
 * back. In a pattern, ',' turns on thousands grouping, '.' marks the decimal point, '0' is a
 * required digit, '#' is an optional one, quoted text is literal, and up to three ';' sections
 * serve positive, negative and zero values. Output always uses '.' for grouping and ',' for
 * decimals, whatever the default QLocale. SayiCoz accepts the same form and reports success
 * through an optional flag.
 */
#include "platform/text/SayiDesen.h"

#include "MetinYazdir.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

struct Durum
{
    const char* desen;
    double deger;
    const char* beklenen;
};

// The money patterns the settings build for 0 to 5 decimals.
QString gosterim(int d)
{
    // For d = 2 this gives ",0.00;-,0.00". For d = 0 the pattern ends in a bare '.', which prints
    // no decimal comma.
    const QString z = QString(d, u'0');
    return ",0." + z + ";-,0." + z;
}
QString duzenleme(int d)
{
    // The same pattern without grouping, e.g. "0.000;-0.000" for d = 3.
    const QString z = QString(d, u'0');
    return "0." + z + ";-0." + z;
}

}  // namespace

TEST(SayiBicimle, DesenTablosu)
{
    // Rounding is half up on the decimal text of the double, not on its binary value: 2.675 gives
    // "2,68". A result that rounds to zero drops its minus sign, and a carry can add a group, as
    // 999.995 becoming "1.000,00" shows.
    const Durum durumlar[] = {
        {",0.00;-,0.00", 1234567.891, "1.234.567,89"},
        {",0.00;-,0.00", -1234.5, "-1.234,50"},
        {",0.00;-,0.00", 0, "0,00"},
        {",0.00;-,0.00", 0.005, "0,01"},
        {",0.00;-,0.00", -0.004, "0,00"},  // rounds to zero: no minus sign
        {",0.00;-,0.00", 999.995, "1.000,00"},
        {",0.00;-,0.00", 12, "12,00"},
        {",0.00;-,0.00", 123, "123,00"},
        {",0.00;-,0.00", 1000, "1.000,00"},
        {"0.00;-0.00", 1234.5, "1234,50"},
        {"0.00;-0.00", -0.5, "-0,50"},
        {",0.0000", 36.12345, "36,1235"},
        {",0.0000", -2.5, "-2,5000"},  // no negative section: '-' in front
        {",0.0000", 0.00004, "0,0000"},
        {",0.", 1234.5, "1.235"},
        {",0.", -1234.5, "-1.235"},
        {",0.", 999.5, "1.000"},
        {",0.", 0.4, "0"},
        {",0;-,0", 999999.5, "1.000.000"},
        {",0;-,0", -1234567, "-1.234.567"},
        {"0;-0", 0.4, "0"},
        {"0;-0", -0.5, "-1"},
        {"0;-0", 1234567, "1234567"},
        {",0.000;-,0.000", 1.0005, "1,001"},  // half up on the decimal text
        {",0.000;-,0.000", -1234.0005, "-1.234,001"},
        {",0.00", 2.675, "2,68"},
        {",0.00", 1.005, "1,01"},
        {",0.00", 0.125, "0,13"},
        {",0.00000;-,0.00000", 0.000015, "0,00002"},
        {",0", 1e20, "100.000.000.000.000.000.000"},
        {",0.00", 0.1 + 0.2, "0,30"},
        {",0.00", 1e23, "100.000.000.000.000.000.000.000,00"},  // the double lies below 1e23
        // Optional digits, literals, zero section.
        {"#,##0.##", 1234.5, "1.234,5"},
        {"#,##0.##", 1234, "1.234"},
        {"#,##0.##", 0.001, "0"},
        {"0.0#", 3, "3,0"},
        {"0.0#", 3.14159, "3,14"},
        {"000", 7, "007"},
        {"#", 0, ""},
        {".00", 12.5, "12,50"},
        {"0.00 TL", 12.5, "12,50 TL"},
        {"0.00;(0.00)", -12.5, "(12,50)"},
        {"0.00;-0.00;'Sıfır'", 0, "Sıfır"},
        {"0.00;-0.00;\"yok\"", -0.001, "yok"},
        {"0.00;;Yok", -2, "-2,00"},  // an empty negative section falls back to the positive one
        {"'#;0' 0", 5, "#;0 5"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(SayiBicimle(QString::fromUtf8(d.desen), d.deger), QString::fromUtf8(d.beklenen))
            << d.desen << " " << d.deger;
}

TEST(SayiBicimle, ParaDesenleriHerHassasiyette)
{
    const char* goster[] = {"-1.234.568", "-1.234.567,9", "-1.234.567,89", "-1.234.567,891", "-1.234.567,8910",
                            "-1.234.567,89100"};
    const char* duzen[] = {"1234568", "1234567,9", "1234567,89", "1234567,891", "1234567,8910", "1234567,89100"};
    for (int d = 0; d <= 5; ++d) {
        EXPECT_EQ(SayiBicimle(gosterim(d), -1234567.891), QString::fromLatin1(goster[d])) << d;
        EXPECT_EQ(SayiBicimle(duzenleme(d), 1234567.891), QString::fromLatin1(duzen[d])) << d;
        // Zero prints as "0" when there are no decimals, otherwise as "0," followed by d zeros.
        EXPECT_EQ(SayiBicimle(gosterim(d), 0), d == 0 ? QStringLiteral("0") : "0," + QString(d, u'0')) << d;
        // The edit form reads back as the rounded value.
        bool ok = false;
        const double geri = SayiCoz(SayiBicimle(duzenleme(d), -1234567.891), &ok);
        EXPECT_TRUE(ok) << d;
        EXPECT_DOUBLE_EQ(geri, -QString::fromLatin1(duzen[d]).replace(u',', u'.').toDouble()) << d;
    }
}

TEST(SayiBicimle, YerelAyardanBagimsiz)
{
    // The default locale is saved and restored. EXPECT_EQ does not abort the test, so the restore
    // runs even after a failure, and later tests keep the old locale.
    const QLocale onceki;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(SayiBicimle(",0.00;-,0.00", 1234.5), QStringLiteral("1.234,50"));
    // An empty pattern prints the plain value with a decimal comma and no grouping.
    EXPECT_EQ(SayiBicimle("", 1234.5), QStringLiteral("1234,5"));
    QLocale::setDefault(onceki);
}

TEST(SayiCoz, KabulVeRed)
{
    // '.' is accepted only as a group mark: one to three digits, then groups of exactly three.
    // Blanks around the number, a leading sign and leading zeros are allowed.
    const std::pair<const char*, double> kabul[] = {
        {"1.234,56", 1234.56}, {"-12,5", -12.5}, {"12", 12},  {",5", 0.5},          {"5,", 5},
        {"  7  ", 7},          {"+3", 3},        {"-0", 0},   {"1.234.567", 1234567}, {"0,1", 0.1},
        {"123.456,7", 123456.7}, {"000012", 12},
    };
    for (const auto& [metin, beklenen] : kabul) {
        bool ok = false;
        EXPECT_EQ(SayiCoz(QString::fromLatin1(metin), &ok), beklenen) << metin;
        EXPECT_TRUE(ok) << metin;
    }
    for (const char* red : {"", " ", "-", "+", ",", "abc", "12.5", "1.23,4", "1234.567", "1.2345", ".123",
                            "12.", "1,2,3", "12a", "1e5", "1 234", "--1", "1-", "1e999"}) {
        // ok starts out true, so the checks below show that SayiCoz clears it. A rejected input,
        // including overflow such as "1e999", returns 0.
        bool ok = true;
        EXPECT_EQ(SayiCoz(QString::fromLatin1(red), &ok), 0) << red;
        EXPECT_FALSE(ok) << red;
    }
    EXPECT_EQ(SayiCoz("8"), 8);  // ok may be left out
}
