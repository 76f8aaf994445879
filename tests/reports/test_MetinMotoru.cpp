// The text engine: the bytes a dot-matrix printer receives.
#include "RaporFixture.h"

#include "reports/MetinMotoru.h"

using namespace raportest;

namespace {

// Builds a one-page text report of the given width and 20 lines with all four margins zero, so an
// item's column and its band's line map straight onto the output's columns and lines.
RaporTanimi MetinRaporu(int genislik, std::vector<BantTanimi> bantlar, const QString& veriSeti = {})
{
    RaporSayfasi s = Sayfa(veriSeti, std::move(bantlar));
    s.metin = true;
    s.genislik = genislik;
    s.yukseklik = 20;
    s.solBosluk = s.ustBosluk = s.sagBosluk = s.altBosluk = 0;
    return Rapor(s);
}

// A one-line text area on row 0 of its band at the given column, 30 columns wide unless a width is
// given.
KalemTanimi MetinKalemi(int sutun, const QString& metin, int genislik = 30)
{
    KalemTanimi k = Yazi(sutun, 0, metin, genislik);
    k.tur = KalemTuru::MetinAlani;
    k.yukseklik = 1;
    return k;
}

}  // namespace

TEST(MetinMotoru, ControlSequencesFollowThePageWidth)
{
    // Per page width, the bytes the output must start and end with; only the width above 150 adds
    // an extra byte after the common opening and another just before the final byte, while 150 and
    // 80 end with the printed X.
    const struct {
        int genislik;
        QByteArray bas, son;
    } durumlar[] = {
        {160, QByteArray("\x1b@\x1b" "C\x14\x0f", 6), QByteArray("\x12\x0c")},
        {150, QByteArray("\x1b@\x1b" "C\x14", 5), QByteArray("X\x0c")},
        {80, QByteArray("\x1b@\x1b" "C\x14", 5), QByteArray("X\x0c")},
    };
    for (const auto& d : durumlar) {
        const QByteArray b = MetinRaporuHazirla(MetinRaporu(d.genislik, {Bant(BantTuru::Baslik, 1, {MetinKalemi(0, QStringLiteral("X"))})}), {}).bayt();
        EXPECT_TRUE(b.startsWith(d.bas)) << d.genislik << ": " << b.toHex().toStdString();
        EXPECT_TRUE(b.endsWith(d.son)) << d.genislik << ": " << b.toHex().toStdString();
        // Ties the two extra bytes to the width rule: at 150 columns or fewer neither byte may
        // appear anywhere in the output.
        EXPECT_EQ(b.contains('\x0f'), d.genislik > 150);
        EXPECT_EQ(b.contains('\x12'), d.genislik > 150);
    }
}

TEST(MetinMotoru, RowsTotalsTurkishLettersAndPageOptions)
{
    // 25 rows of 1.5 each: 18 fit on the first page and 7 on the second, so the total reads 18 ×
    // 1.5 = 27,00 on page one and 25 × 1.5 = 37,50 on page two, a running total rather than a
    // per-page one.
    QList<QVariantList> satirlar;
    for (int i = 1; i <= 25; ++i)
        satirlar << QVariantList{QStringLiteral("Çiğdem Öztürk %1").arg(i), 1.5};
    auto t = Tablo({{"ADI", FieldType::String}, {"TUTAR", FieldType::Float}}, satirlar);
    Veriler v;
    v.tablolar[QStringLiteral("LISTE")] = t.get();
    KalemTanimi adi = MetinKalemi(0, {});
    adi.ipucu = BaglamaMetni({QStringLiteral("DATASET=LISTE"), QStringLiteral("DATAFIELD=ADI")});
    KalemTanimi toplam = MetinKalemi(40, {}, 10);
    toplam.tur = KalemTuru::ToplamAlani;
    toplam.hizalama = Hizalama::Sag;
    toplam.maske = QStringLiteral(",0.00");
    toplam.ipucu = BaglamaMetni({QStringLiteral("DATASET=LISTE"), QStringLiteral("DATAFIELD=TUTAR")});
    KalemTanimi devam = MetinKalemi(0, QStringLiteral("Devamı var"));
    // With PRINTOPTION=3 the continuation line is expected on the first page and not on the last,
    // as the checks further down show.
    devam.ipucu = BaglamaMetni({QStringLiteral("PRINTOPTION=3")});
    KalemTanimi sayfa = MetinKalemi(70, {}, 5);
    sayfa.tur = KalemTuru::MetinSistemBilgisi;
    sayfa.sistem = SistemBilgisiTuru::SayfaNo;
    const MetinCiktisi c = MetinRaporuHazirla(
        MetinRaporu(80, {Bant(BantTuru::Detay, 1, {adi}), Bant(BantTuru::SayfaAltligi, 2, {devam, sayfa, toplam})}, QStringLiteral("LISTE")),
        v.sorular());

    ASSERT_EQ(c.sayfalar.size(), 2u);  // 18 rows fit above the 2-line footer of a 20-line page
    EXPECT_EQ(c.sayfalar[0][0], QStringLiteral("Cigdem Ozturk 1"));
    // The expected footer line is 71 columns: the text at column 0, the total right-aligned in
    // columns 40 to 49, the page number at 70, and no padding after it.
    QString altlik = QString(71, QLatin1Char(' '));
    altlik.replace(0, 10, QStringLiteral("Devami var")).replace(40, 10, QStringLiteral("     27,00")).replace(70, 1, QStringLiteral("1"));
    EXPECT_EQ(c.sayfalar[0][18].toStdString(), altlik.toStdString());
    EXPECT_EQ(c.sayfalar[1][0], QStringLiteral("Cigdem Ozturk 19"));
    EXPECT_FALSE(c.sayfalar[1][18].contains(QStringLiteral("Devami")));
    EXPECT_TRUE(c.sayfalar[1][18].contains(QStringLiteral("37,50"))) << c.sayfalar[1][18].toStdString();
    const QByteArray b = c.bayt();
    EXPECT_EQ(b.count('\x0c'), 2);  // one between the pages, one at the end
    EXPECT_FALSE(b.contains("\xc7"));  // no code-page letters reach the printer
}

TEST(MetinMotoru, TimesRowTagsAndForeignCharactersAsTheBandEngineAndThePrinterNeedThem)
{
    // The field's display format drops seconds, yet the slip is expected to print them; a string
    // field that reads as a time is padded to a full time, and one that does not is printed as it
    // stands.
    auto t = Tablo({{"KAYITSAATI", FieldType::Time}, {"TESLIMZAMANI", FieldType::String}, {"ADI", FieldType::String}},
                   {{QTime(9, 30, 15), QStringLiteral("9:05"), QStringLiteral("Ayşe — “Gülüş” Kliniği")},
                    {QTime(14, 2, 0), QStringLiteral("11.03.2026"), QStringLiteral("Café Dentál")}});
    // The window shows hours and minutes; the slip prints seconds too.
    t->field(QStringLiteral("KAYITSAATI")).setDisplayFormat(QStringLiteral("HH:mm"));
    Veriler v;
    v.tablolar[QStringLiteral("IS")] = t.get();
    // Binds a text area to one field of the IS table with an optional tag and width; the tag picks
    // which row's value the summary band prints.
    auto alan = [](int sutun, const char* ad, int etiket = 0, int genislik = 30) {
        KalemTanimi k = MetinKalemi(sutun, {}, genislik);
        k.ipucu = BaglamaMetni({QStringLiteral("DATASET=IS"), QStringLiteral("DATAFIELD=") + QLatin1String(ad)});
        k.etiket = etiket;
        return k;
    };
    const MetinCiktisi c = MetinRaporuHazirla(
        MetinRaporu(80,
                    {Bant(BantTuru::Detay, 1, {alan(0, "KAYITSAATI", 0, 9), alan(10, "TESLIMZAMANI", 0, 10), alan(22, "ADI")}),
                     Bant(BantTuru::Ozet, 1, {alan(0, "ADI", -2, 20), alan(22, "KAYITSAATI", -1, 9), alan(32, "ADI", -3, 9), alan(42, "ADI", 2, 3)})},
                    QStringLiteral("IS")),
        v.sorular());
    ASSERT_EQ(c.sayfalar.size(), 1u);
    const QStringList& s = c.sayfalar[0];
    // Accented letters lose their marks, the long dash turns into a hyphen and curly quotes into
    // straight ones, so every column keeps one byte.
    EXPECT_EQ(s[0].toStdString(), "09:30:15  09:05:00    Ayse - \"Gulus\" Klinigi");
    EXPECT_EQ(s[1].toStdString(), "14:02:00  11.03.2026  Cafe Dental");
    // -2: the second row's value, -1: the first row's, -3 on two rows: nothing; 2: the second character.
    EXPECT_EQ(s[2].toStdString(), "Cafe Dental           09:30:15            a");
    const QByteArray b = c.bayt();
    for (char x : b)
        EXPECT_LT(static_cast<unsigned char>(x), 0x80) << "a byte outside plain ASCII reached the printer";
    EXPECT_TRUE(b.contains("Ayse - \"Gulus\" Klinigi"));
    // Shows the mapping directly: dash to hyphen, ellipsis to one dot, euro sign to E, and a
    // symbol with no mapping to a question mark.
    EXPECT_EQ(NoktaVurusluMetin(QStringLiteral("1–2 … 3€ ✓")), QStringLiteral("1-2 . 3E ?"));
}

TEST(MetinMotoru, PreviewLinesKeepTheirLastCharacter)
{
    // 80 columns, with a distinct last character so a clipped or shifted line is visible.
    const QString satir = QString(79, QLatin1Char('X')) + QLatin1Char('Z');
    MetinCiktisi c;
    c.sayfalar = {QStringList{satir, QStringLiteral("SON SAYFA")}};
    const auto sayfalar = MetinSayfalari(c);
    ASSERT_EQ(sayfalar.size(), 1u);
    for (const auto& o : sayfalar[0].ogeler) {
        // std::get throws if any drawing item is not text, so this also checks that a text page
        // yields only text items.
        const auto& m = std::get<CizilenMetin>(o);
        // The preview's font gives every character its column: the line fits
        // its columns and the last character stays in the last one.
        EXPECT_LE(MetinGenisligi(m.yazi, m.metin), m.kutu.width() + 0.05) << m.metin.toStdString();
        // The drawn width may exceed its box by at most 0.05 and fall short by at most 0.5, so the
        // last character neither spills out nor leaves a gap.
        EXPECT_GE(MetinGenisligi(m.yazi, m.metin), m.kutu.width() - 0.5) << m.metin.toStdString();
        EXPECT_FALSE(m.kirp);
    }
}
