/*
 * Checks three text helpers against Turkish rules. The first upper-cases text so that dotted i
 * becomes İ and dotless ı becomes I. The second maps one letter into the characters allowed in a
 * user name, or refuses it. The third writes a double as an SQL literal whatever the default
 * locale is.
 */
#include "platform/text/TurkceMetin.h"

#include "MetinYazdir.h"

#include <gtest/gtest.h>

#include <QLocale>

TEST(TurkceMetin, TurkceBuyuk)
{
    // A plain toUpper would turn i into I, so these rows pin the Turkish pairs. Digits,
    // punctuation and the apostrophe stay as they are, and a null QString stays null.
    const std::pair<QString, QString> durumlar[] = {
        {QStringLiteral("istanbul"), QStringLiteral("İSTANBUL")},
        {QStringLiteral("ılgaz"), QStringLiteral("ILGAZ")},
        {QStringLiteral("İi Iı"), QStringLiteral("İİ II")},
        {QStringLiteral("çğöşü ÇĞÖŞÜ"), QStringLiteral("ÇĞÖŞÜ ÇĞÖŞÜ")},
        {QStringLiteral("ağız-diş_12 %x"), QStringLiteral("AĞIZ-DİŞ_12 %X")},
        {QStringLiteral("O'neil"), QStringLiteral("O'NEİL")},
        {QString(), QString()},
    };
    for (const auto& [girdi, beklenen] : durumlar)
        EXPECT_EQ(TurkceBuyuk(girdi), beklenen) << girdi.toStdString();
    EXPECT_EQ(TurkceBuyukHarf(u'i'), QChar(u'İ'));
    EXPECT_EQ(TurkceBuyukHarf(u'ı'), QChar(u'I'));
    EXPECT_EQ(TurkceBuyukHarf(u'5'), QChar(u'5'));
}

TEST(TurkceMetin, KullaniciAdiHarfi)
{
    // Each accepted letter comes back as a plain ASCII capital, with Turkish letters losing their
    // marks (ş to S, İ to I). Digits and the underscore stay unchanged, and so does code 0x08.
    const std::pair<char16_t, char16_t> kabul[] = {
        {u'ş', u'S'}, {u'Ş', u'S'}, {u'ı', u'I'}, {u'İ', u'I'}, {u'i', u'I'}, {u'ç', u'C'}, {u'Ç', u'C'},
        {u'ğ', u'G'}, {u'Ğ', u'G'}, {u'ö', u'O'}, {u'Ö', u'O'}, {u'ü', u'U'}, {u'Ü', u'U'}, {u'a', u'A'},
        {u'z', u'Z'}, {u'Q', u'Q'}, {u'0', u'0'}, {u'9', u'9'}, {u'_', u'_'}, {0x08, 0x08},
    };
    for (const auto& [girdi, beklenen] : kabul)
        EXPECT_EQ(KullaniciAdiHarfi(QChar(girdi)), QChar(beklenen)) << int(girdi);
    // Punctuation, spaces, control characters, letters outside the Turkish alphabet and the zero
    // character all return QChar(0), which marks a refusal.
    for (const char16_t red : {u'-', u' ', u'.', u'@', u'é', u'â', u'\r', u'\t', u'\'', char16_t(0)})
        EXPECT_EQ(KullaniciAdiHarfi(QChar(red)), QChar(0)) << int(red);
}

TEST(TurkceMetin, SqlSayi)
{
    // The shortest digits that read back exactly are kept, so 0.1 + 0.2 shows all seventeen. Whole
    // numbers have no decimal point, and negative zero prints as 0.
    const std::pair<double, const char*> durumlar[] = {
        {0.1, "0.1"},
        {1e-3, "0.001"},
        {1234567.5, "1234567.5"},
        {-42.25, "-42.25"},
        {100, "100"},
        {-7, "-7"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456789012.34, "123456789012.34"},
        {1e15, "1000000000000000"},
        // Beyond what Firebird reads as an exact literal: exponent form.
        {1e-20, "1e-20"},
        {1e300, "1e+300"},
    };
    // A Turkish default locale must not bring in a decimal comma.
    const QLocale onceki;
    // The Turkish locale uses a decimal comma, so making it the default proves the output ignores
    // the default. The previous default is restored after the loop.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    for (const auto& [sayi, beklenen] : durumlar) {
        const QString s = SqlSayi(sayi);
        EXPECT_EQ(s, QString::fromLatin1(beklenen)) << beklenen;
        bool ok = false;
        EXPECT_EQ(QLocale::c().toDouble(s, &ok), sayi) << beklenen;  // reads back exactly
        EXPECT_TRUE(ok) << beklenen;
    }
    QLocale::setDefault(onceki);
    // NaN has no SQL number literal, so it becomes NULL.
    EXPECT_EQ(SqlSayi(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NULL"));
}
