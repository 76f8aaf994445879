// The band engine, checked on what lands in the PDF (pdftotext) and in the
// page pictures, over in-memory datasets.
#include "RaporFixture.h"

#include "reports/RaporIfade.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <zlib.h>

using namespace raportest;

namespace {

// Builds rows 1 to n, where ACIKLAMA is the prefix plus a two-digit number ("Satir07") and TUTAR
// is ten times the number. Three rows therefore give TUTAR values of 10, 20 and 30.
std::unique_ptr<MemTable> Satirlar(int n, const char* onEk = "Satir")
{
    QList<QVariantList> s;
    for (int i = 1; i <= n; ++i)
        s << QVariantList{i, QStringLiteral("%1%2").arg(QLatin1String(onEk)).arg(i, 2, 10, QLatin1Char('0')), i * 10.0};
    return Tablo({{"NO", FieldType::Integer}, {"ACIKLAMA", FieldType::String}, {"TUTAR", FieldType::Float}}, s);
}

// The rows named "Satir.." on a page, in order.
QStringList SayfadakiSatirlar(const QString& metin)
{
    QStringList s;
    // Exactly two digits must follow "Satir", matching the numbering Satirlar writes, so other
    // text on the page is not counted.
    static const QRegularExpression satir(QStringLiteral("Satir\\d\\d"));
    for (auto it = satir.globalMatch(metin); it.hasNext();)
        s << it.next().captured();
    return s;
}

// A page shaped like an invoice: a heading, a 200 high detail band of line descriptions, and a
// summary. The page hint sets where the lines start, the height of the line area and the number of
// rows per page.
RaporSayfasi FaturaSayfasi(const QString& hareketSayisi)
{
    RaporSayfasi s = Sayfa(QStringLiteral("FATURAHR"),
                           {Bant(BantTuru::SayfaBasligi, 20, {Yazi(0, 0, QStringLiteral("FATURA"))}),
                            Bant(BantTuru::Detay, 200, {Veri(0, QStringLiteral("FATURAHR"), QStringLiteral("ACIKLAMA"))}),
                            Bant(BantTuru::Ozet, 10, {Yazi(0, 0, QStringLiteral("GENEL TOPLAM"))})});
    // This hint replaces the one Sayfa set, so DATASET has to be repeated here.
    s.ipucu = BaglamaMetni({QStringLiteral("DATASET=FATURAHR"), QStringLiteral("HAREKETBASLANGIC=40"),
                            QStringLiteral("HAREKETALANIYUKSEKLIK=150"), QStringLiteral("HAREKETSAYISI=") + hareketSayisi});
    return s;
}

}  // namespace

// A PARAMETRE hint fills an item from the parameter table. An unknown parameter prints ERROR in
// place of the item's own design-time text.
TEST(BantMotoru, MissingParameterPrintsError)
{
    KalemTanimi ilk = Yazi(0, 0, QString());
    ilk.ipucu = BaglamaMetni({QStringLiteral("PARAMETRE=ILKTARIH")});
    KalemTanimi yok = Yazi(0, 6, QStringLiteral("eski yazi"));
    yok.ipucu = BaglamaMetni({QStringLiteral("PARAMETRE=BILINMEYEN")});
    Veriler v;
    // The key is stored upper-case because Veriler upper-cases every name it is asked for.
    v.parametreler[QStringLiteral("ILKTARIH")] = QStringLiteral("01.03.2026");
    const auto sayfalar = BantRaporuHazirla(Rapor(Sayfa({}, {Bant(BantTuru::Baslik, 20, {ilk, yok})})), v.sorular());
    const PdfMetni pdf(sayfalar);
    const QString metin = pdf.hepsi();
    EXPECT_TRUE(metin.contains(QStringLiteral("01.03.2026"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("ERROR"))) << metin.toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("eski yazi")));
}

// The expected counts come from the rows per page: 25 rows at 10 a page give 10, 10 and 5. 20 rows
// give exactly two pages, so a full last page is not followed by an empty one.
TEST(BantMotoru, InvoiceFormPrintsAFixedNumberOfRowsPerPageAndNoEmptyPage)
{
    const struct {
        int satir;
        QString hareketSayisi;
        QList<int> sayfalar;
    } durumlar[] = {
        {25, QStringLiteral("10"), {10, 10, 5}},
        {20, QStringLiteral("10"), {10, 10}},
        {12, QStringLiteral("0"), {10, 2}},     // no rows per page: the default 10, no division by zero
        {12, QStringLiteral("on"), {10, 2}},    // unreadable: the default 10
        {3, QStringLiteral("4"), {3}},
    };
    for (const auto& d : durumlar) {
        auto hr = Satirlar(d.satir);
        Veriler v;
        v.tablolar[QStringLiteral("FATURAHR")] = hr.get();
        const PdfMetni pdf(BantRaporuHazirla(Rapor(FaturaSayfasi(d.hareketSayisi)), v.sorular()));
        ASSERT_EQ(pdf.sayfaSayisi, d.sayfalar.size()) << d.satir << " rows, " << d.hareketSayisi.toStdString();
        int sonraki = 1;
        for (int p = 1; p <= pdf.sayfaSayisi; ++p) {
            const QString metin = pdf.sayfa(p);
            const QStringList satirlar = SayfadakiSatirlar(metin);
            ASSERT_EQ(satirlar.size(), d.sayfalar[p - 1]) << "page " << p << ":\n" << metin.toStdString();
            // Each page must start at the row after the last one printed on the page before, so
            // rows are neither repeated nor skipped.
            EXPECT_EQ(satirlar.first(), QStringLiteral("Satir%1").arg(sonraki, 2, 10, QLatin1Char('0')));
            sonraki += int(satirlar.size());
            EXPECT_TRUE(metin.contains(QStringLiteral("FATURA")));
            // The summary band appears only on the last page, while the heading is on every page.
            EXPECT_EQ(metin.contains(QStringLiteral("GENEL TOPLAM")), p == pdf.sayfaSayisi);
        }
    }
}

TEST(BantMotoru, InvoiceRowsFillTheLineArea)
{
    auto hr = Satirlar(4);
    Veriler v;
    v.tablolar[QStringLiteral("FATURAHR")] = hr.get();
    const auto sayfalar = BantRaporuHazirla(Rapor(FaturaSayfasi(QStringLiteral("10"))), v.sorular());
    QList<double> ustler;
    for (const auto& o : sayfalar[0].ogeler)
        if (const auto* m = std::get_if<CizilenMetin>(&o); m && m->metin.startsWith(QLatin1String("Satir")))
            ustler << m->kutu.top();
    // 150 mm over 10 rows from 40 mm down (the page's top margin is 10 mm).
    ASSERT_EQ(ustler.size(), 4);
    // The first row sits at the 40 start plus the data item's own top of 0.5. With four rows, only
    // four of the ten 15-step slots are used.
    EXPECT_NEAR(ustler[0], 40.5, 0.01);
    EXPECT_NEAR(ustler[1] - ustler[0], 15.0, 0.01);
}

TEST(BantMotoru, LabelSheetFillsPositionsAcrossAndHonoursBas)
{
    QList<QVariantList> satirlar;
    for (int i = 1; i <= 7; ++i)
        satirlar << QVariantList{QStringLiteral("Etiket%1").arg(i), false};
    auto etiketler = Tablo({{"ADI", FieldType::String}, {"BAS", FieldType::Boolean}}, satirlar);
    RaporSayfasi s = Sayfa(QStringLiteral("ETIKET"), {Bant(BantTuru::Detay, 30, {Veri(2, QStringLiteral("ETIKET"), QStringLiteral("ADI"), 50)})});
    // Three label columns with a gap of 5 between them.
    s.sutunSayisi = 3;
    s.sutunAraligi = 5;
    Veriler v;
    v.tablolar[QStringLiteral("ETIKET")] = etiketler.get();

    auto konumlar = [&] {
        QList<QPair<int, int>> k;  // (row, column) of every label printed
        const auto sayfalar = BantRaporuHazirla(Rapor(s), v.sorular());
        // Column step on an A4 width: 210 minus the 10 margin on each side minus two gaps of 5
        // leaves 180. A third of that is 60, and adding the gap gives 65.
        const double adim = (210 - 20 - 2 * 5) / 3.0 + 5;
        for (const auto& o : sayfalar.at(0).ogeler)
            if (const auto* m = std::get_if<CizilenMetin>(&o); m && !m->metin.isEmpty())
                k << qMakePair(int((m->kutu.top() - 10) / 30), int((m->kutu.left() - 12) / adim + 0.5));
        return k;
    };
    // Seven labels fill three to a row, leaving the seventh alone at row 2, column 0.
    EXPECT_EQ(konumlar(), (QList<QPair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}));

    // A row marked BAS uses its position up and leaves it empty.
    etiketler->moveTo(1);
    etiketler->edit();
    // moveTo(1) is the second row, Etiket2, so position (0,1) is the one left empty.
    etiketler->field(QStringLiteral("BAS")).setValue(true);
    etiketler->post();
    // Seven positions are still used, so Etiket7 stays at row 2, column 0, while only six labels
    // print.
    EXPECT_EQ(konumlar(), (QList<QPair<int, int>>{{0, 0}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}));

    const PdfMetni pdf(BantRaporuHazirla(Rapor(s), v.sorular()));
    EXPECT_EQ(pdf.sayfaSayisi, 1);
    const QStringList satir = pdf.hepsi().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(satir.size(), 3);
    // pdftotext in layout mode puts each row of labels on one line, so the first line must hold
    // both the first and the third label.
    EXPECT_TRUE(satir[0].contains(QStringLiteral("Etiket1")) && satir[0].contains(QStringLiteral("Etiket3")));
    EXPECT_TRUE(satir[2].trimmed() == QStringLiteral("Etiket7")) << satir[2].toStdString();
}

// Control columns with the QR_ prefix steer each row. QR_EK carries style items, QR_SATIRIPTAL
// drops the row, and QR_KOMUT set to NEWPAGE moves that row onto a new page.
TEST(BantMotoru, RowControlFieldsSteerEachRow)
{
    auto t = Tablo({{"ACIKLAMA", FieldType::String}, {"QR_EK", FieldType::String}, {"QR_KOMUT", FieldType::String},
                    {"QR_SATIRIPTAL", FieldType::Boolean}},
                   {{QStringLiteral("Satir01"), QString(), QString(), false},
                    {QStringLiteral("Satir02"), QStringLiteral("COLOR=clYellow|FONT.STYLE=BOLD|"), QString(), false},
                    {QStringLiteral("Satir03"), QString(), QString(), true},
                    {QStringLiteral("Satir04"), QStringLiteral("FONT.SIZE=14"), QString(), false},
                    {QStringLiteral("Satir05"), QString(), QStringLiteral("NEWPAGE"), false}});
    Veriler v;
    v.tablolar[QStringLiteral("LISTE")] = t.get();
    const auto sayfalar = BantRaporuHazirla(
        Rapor(Sayfa(QStringLiteral("LISTE"), {Bant(BantTuru::Detay, 8, {Veri(0, QStringLiteral("LISTE"), QStringLiteral("ACIKLAMA"))})})),
        v.sorular());

    // Only the NEWPAGE row creates the second page.
    ASSERT_EQ(sayfalar.size(), 2u);
    QHash<QString, CizilenMetin> satirlar;
    for (const auto& sayfa : sayfalar)
        for (const auto& o : sayfa.ogeler)
            if (const auto* m = std::get_if<CizilenMetin>(&o))
                satirlar[m->metin] = *m;
    EXPECT_FALSE(satirlar.contains(QStringLiteral("Satir03")));
    // The cancelled row leaves no gap.
    EXPECT_NEAR(satirlar[QStringLiteral("Satir04")].kutu.top() - satirlar[QStringLiteral("Satir02")].kutu.top(), 8, 0.01);
    EXPECT_TRUE(satirlar[QStringLiteral("Satir02")].yazi.kalin);
    EXPECT_FALSE(satirlar[QStringLiteral("Satir01")].yazi.kalin);
    EXPECT_EQ(satirlar[QStringLiteral("Satir04")].yazi.boyut, 9);  // no closing bar: no effect

    const PdfMetni pdf(sayfalar);
    EXPECT_EQ(SayfadakiSatirlar(pdf.sayfa(1)), (QStringList{QStringLiteral("Satir01"), QStringLiteral("Satir02"), QStringLiteral("Satir04")}));
    EXPECT_EQ(SayfadakiSatirlar(pdf.sayfa(2)), QStringList{QStringLiteral("Satir05")});

    // The second row's band is yellow on the page, the first one is not.
    const QImage resim = SayfaResmi(sayfalar[0], 72);
    const double mm = 72 / 25.4;
    // At 72 dpi a millimetre is 72/25.4 pixels. The sampled point is 4 into the second band, at
    // the 10 margin plus the 8 of the first band plus 4, and at 150 across, to the right of the
    // text.
    const QColor ikinci = resim.pixelColor(int(150 * mm), int((10 + 8 + 4) * mm));
    const QColor birinci = resim.pixelColor(int(150 * mm), int((10 + 4) * mm));
    EXPECT_EQ(ikinci, QColor(Qt::yellow)) << ikinci.name().toStdString();
    // The first row has no colour item, so the white page shows through.
    EXPECT_EQ(birinci, QColor(Qt::white));
}

// SatirEkiUygula applies items separated by bars. According to the table, an item counts only when
// a bar closes it, unknown keys are skipped, and style values are read regardless of case.
TEST(BantMotoru, RowExtraItemsFollowTheirRules)
{
    const struct {
        const char* ek;
        bool kalin, italik;
        double boyut;
        QColor renk;
    } durumlar[] = {
        {"COLOR=clYellow|FONT.STYLE=BOLD|", true, false, 9, QColor(Qt::yellow)},
        {"FONT.SIZE=14", false, false, 9, QColor()},
        {"FONT.SIZE=14|FONT.STYLE=ITALIC|COLOR=$00FF0000|", false, true, 14, QColor(Qt::blue)},
        {"BILINMEYEN=1|FONT.STYLE=bold|artik", true, false, 9, QColor()},
    };
    for (const auto& d : durumlar) {
        YaziTanimi y;
        y.italik = true;  // the style starts plain for every row
        QColor renk;
        SatirEkiUygula(QLatin1String(d.ek), y, renk);
        EXPECT_EQ(y.kalin, d.kalin) << d.ek;
        EXPECT_EQ(y.italik, d.italik) << d.ek;
        // A size of 9 is what a default YaziTanimi keeps when no closed FONT.SIZE item applies.
        EXPECT_EQ(y.boyut, d.boyut) << d.ek;
        // renk stays an invalid QColor when no closed COLOR item is present.
        EXPECT_EQ(renk, d.renk) << d.ek;
    }
}

// 80 rows of 8 high fill three pages, and PRINTOPTION on a footer item chooses which of them it
// prints on.
TEST(BantMotoru, PrintOptionDecidesOnWhichPagesATextPrints)
{
    auto t = Satirlar(80);
    Veriler v;
    v.tablolar[QStringLiteral("LISTE")] = t.get();
    auto rapor = [&](const QString& secenek) {
        KalemTanimi k = Yazi(100, 0, QStringLiteral("DIPNOT"));
        k.ipucu = BaglamaMetni({QStringLiteral("PRINTOPTION=") + secenek});
        return Rapor(Sayfa(QStringLiteral("LISTE"),
                           {Bant(BantTuru::Detay, 8, {Veri(0, QStringLiteral("LISTE"), QStringLiteral("ACIKLAMA"))}),
                            Bant(BantTuru::SayfaAltligi, 10, {k})}));
    };
    // According to the table: 0 prints on the first page only, 1 on the last only, 2 on all but
    // the first, 3 on all but the last, and 4 or an unreadable value on every page.
    const struct {
        const char* secenek;
        QList<bool> sayfalar;
    } durumlar[] = {
        {"0", {true, false, false}},
        {"1", {false, false, true}},
        {"2", {false, true, true}},
        {"3", {true, true, false}},
        {"4", {true, true, true}},
        {"x", {true, true, true}},
    };
    for (const auto& d : durumlar) {
        const PdfMetni pdf(BantRaporuHazirla(rapor(QLatin1String(d.secenek)), v.sorular()));
        ASSERT_EQ(pdf.sayfaSayisi, 3);
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(pdf.sayfa(p).contains(QStringLiteral("DIPNOT")), d.sayfalar[p - 1]) << d.secenek << " page " << p;
    }
}

TEST(BantMotoru, CharacterTagsPickACharacterOrARow)
{
    auto t = Tablo({{"KOD", FieldType::String}}, {{QStringLiteral("ABCDE")}, {QStringLiteral("FGHIJ")}});
    Veriler v;
    v.tablolar[QStringLiteral("KODLAR")] = t.get();
    const struct {
        int etiket;
        QString beklenen;
    } durumlar[] = {{3, QStringLiteral("C")}, {-2, QStringLiteral("FGHIJ")}, {-3, QString()}, {0, QStringLiteral("ABCDE")}, {9, QString()}};
    for (const auto& d : durumlar) {
        KalemTanimi k = Veri(0, QStringLiteral("KODLAR"), QStringLiteral("KOD"));
        k.etiket = d.etiket;
        const auto sayfalar = BantRaporuHazirla(Rapor(Sayfa({}, {Bant(BantTuru::Baslik, 10, {k})})), v.sorular());
        EXPECT_EQ(SayfaMetinleri(sayfalar[0]), QStringList{d.beklenen}) << d.etiket;
    }
    EXPECT_EQ(t->recNo(), 0);  // the dataset is back where it stood
}

TEST(BantMotoru, ExpressionsSeeTheRowAndTotalTheBand)
{
    auto t = Tablo({{"ADI", FieldType::String}, {"TUTAR", FieldType::Float}, {"GRUP", FieldType::String}},
                   {{QStringLiteral("Ali"), 10.0, QStringLiteral("A")},
                    {QStringLiteral("Ayşe"), 30.5, QStringLiteral("A")},
                    {QStringLiteral("Can"), 4.0, QStringLiteral("B")}});
    Veriler v;
    v.tablolar[QStringLiteral("LISTE")] = t.get();
    auto ifade = [](double ust, const QString& metin, const QString& maske = {}, bool reset = false) {
        KalemTanimi k = Yazi(0, ust, {});
        k.tur = KalemTuru::Ifade;
        k.ifade = metin;
        k.maske = maske;
        k.yazResetle = reset;
        return k;
    };
    // The group header breaks on the value of GRUP, and altBant names GA, the footer band that
    // closes each group.
    BantTanimi grup = Bant(BantTuru::GrupBasligi, 6, {ifade(0, QStringLiteral("'Grup ' + GRUP"))}, QStringLiteral("G"));
    grup.ifade = QStringLiteral("GRUP");
    grup.altBant = QStringLiteral("GA");
    const auto sayfalar = BantRaporuHazirla(
        Rapor(Sayfa(QStringLiteral("LISTE"),
                    {grup, Bant(BantTuru::Detay, 6, {ifade(0, QStringLiteral("ADI + ': ' + TUTAR * 2"))}),
                     Bant(BantTuru::GrupAltligi, 6, {ifade(0, QStringLiteral("'ara ' + SUM(TUTAR)"), {}, true)}, QStringLiteral("GA")),
                     Bant(BantTuru::Ozet, 30,
                          {ifade(0, QStringLiteral("SUM(TUTAR)"), QStringLiteral(",0.00")), ifade(6, QStringLiteral("COUNT()")),
                           ifade(12, QStringLiteral("AVG(TUTAR)"), QStringLiteral("0.00")),
                           ifade(18, QStringLiteral("MIN(TUTAR) + '/' + MAX(TUTAR)")), ifade(24, QStringLiteral("LISTE.ADI + bilinmez"))})})),
        v.sorular());
    // Ali: 20 is 10 doubled, and group A sums 10 + 30.5 = 40.5. The summary sums 44.5, which the
    // ',0.00' mask writes as 44,50, and the average 44.5 / 3 = 14.833 prints as 14,83. Unmasked
    // numbers keep a decimal point, as in 4/30.5, and an unknown name prints ERROR.
    EXPECT_EQ(SayfaMetinleri(sayfalar[0]),
              (QStringList{QStringLiteral("Grup A"), QStringLiteral("Ali: 20"), QStringLiteral("Ayşe: 61"), QStringLiteral("ara 40.5"),
                           QStringLiteral("Grup B"), QStringLiteral("Can: 8"), QStringLiteral("ara 4"), QStringLiteral("44,50"),
                           QStringLiteral("3"), QStringLiteral("14,83"), QStringLiteral("4/30.5"), QStringLiteral("ERROR")}));
}

TEST(BantMotoru, SubDetailPrintsItsRowsUnderEachMasterRow)
{
    auto is = Tablo({{"NO", FieldType::Integer}}, {{1}, {2}});
    auto detay = std::make_unique<MemTable>();
    detay->addField(QStringLiteral("ISNO"), FieldType::Integer);
    detay->addField(QStringLiteral("ISLEM"), FieldType::String, 30);
    detay->open();
    // The detail follows its master the way the program's detail queries do.
    is->afterScroll = [&](DatasetBase& d) {
        detay->emptyTable();
        for (int i = 1; i <= d.field(QStringLiteral("NO")).asInt(); ++i) {
            detay->append();
            detay->field(QStringLiteral("ISNO")).setValue(d.field(QStringLiteral("NO")).asInt());
            detay->field(QStringLiteral("ISLEM")).setValue(QStringLiteral("Kron %1.%2").arg(d.field(QStringLiteral("NO")).asInt()).arg(i));
            detay->post();
        }
        detay->first();
    };
    // first() is called after the hook is set, so the detail already holds the first master row's
    // rows.
    is->first();
    Veriler v;
    v.tablolar[QStringLiteral("ISLEM")] = is.get();
    v.tablolar[QStringLiteral("ISLEMDETAY")] = detay.get();
    BantTanimi alt = Bant(BantTuru::AltDetay, 5, {Veri(10, QStringLiteral("ISLEMDETAY"), QStringLiteral("ISLEM"))}, QStringLiteral("Alt"));
    alt.ipucu = BaglamaMetni({QStringLiteral("DATASET=ISLEMDETAY")});
    // ustBant hangs the sub-detail under the master's detail band, which is named Detay.
    alt.ustBant = QStringLiteral("Detay");
    const auto sayfalar = BantRaporuHazirla(
        Rapor(Sayfa(QStringLiteral("ISLEM"), {Bant(BantTuru::Detay, 6, {Veri(0, QStringLiteral("ISLEM"), QStringLiteral("NO"))}, QStringLiteral("Detay")), alt})),
        v.sorular());
    // Master 1 is followed by Kron 1.1, and master 2 by Kron 2.1 and Kron 2.2.
    EXPECT_EQ(SayfaMetinleri(sayfalar[0]), (QStringList{QStringLiteral("1"), QStringLiteral("Kron 1.1"), QStringLiteral("2"),
                                                         QStringLiteral("Kron 2.1"), QStringLiteral("Kron 2.2")}));
}

TEST(BantMotoru, FooterWithoutHeightIsTenMillimetres)
{
    for (double h : {0.0, -25.0}) {
        const auto sayfalar = BantRaporuHazirla(Rapor(Sayfa({}, {Bant(BantTuru::SayfaAltligi, h, {Yazi(0, 0, QStringLiteral("ALT"))})})), {});
        ASSERT_EQ(sayfalar.size(), 1u);
        const auto& m = std::get<CizilenMetin>(sayfalar[0].ogeler.at(0));
        // A height of 0 or below becomes 10, so the footer's text sits at the 297 page height
        // minus the 10 margin minus the 10 band height, which is 277.
        EXPECT_NEAR(m.kutu.top(), 297 - 10 - 10, 0.01) << h;
    }
}

TEST(BantMotoru, MissingDatasetOrFieldStopsTheReport)
{
    auto t = Satirlar(1);
    Veriler v;
    v.tablolar[QStringLiteral("LISTE")] = t.get();
    const RaporTanimi r = Rapor(Sayfa(QStringLiteral("LISTE"), {Bant(BantTuru::Detay, 6,
                                                                     {Veri(0, QStringLiteral("LISTE"), QStringLiteral("ACIKLAMA")),
                                                                      Veri(0, QStringLiteral("FATURA"), QStringLiteral("TOPLAM"))})}));
    BaglamaSonucu b = RaporuBagla(r, v.sorular());
    // Only the dataset that Veriler cannot find is named. LISTE is found.
    EXPECT_EQ(b.eksikVeriSetleri, QStringList{QStringLiteral("FATURA")});
    EXPECT_EQ(b.mesaj(), QStringLiteral("Bu raporu yazdirmak icin uygun raporlama formunda degilsiniz"));

    auto fatura = Tablo({{"NO", FieldType::Integer}}, {{1}});
    v.tablolar[QStringLiteral("FATURA")] = fatura.get();
    // Once FATURA exists, its missing field is named as dataset.field, and the binding still
    // fails.
    b = RaporuBagla(r, v.sorular());
    EXPECT_EQ(b.eksikAlanlar, QStringList{QStringLiteral("FATURA.TOPLAM")});
    EXPECT_FALSE(b.tamam());
}

TEST(BantMotoru, PdfKeepsTextAsTextWithEmbeddedFonts)
{
    const auto sayfalar = BantRaporuHazirla(
        Rapor(Sayfa({}, {Bant(BantTuru::Baslik, 10, {Yazi(0, 0, QStringLiteral("Çağrı Şişli Öğün İnce"), 120)})})), {});
    const PdfMetni pdf(sayfalar);
    EXPECT_TRUE(pdf.hepsi().contains(QStringLiteral("Çağrı Şişli Öğün İnce"))) << pdf.hepsi().toStdString();
    const QString fontlar = Calistir(QStringLiteral("pdffonts"), {pdf.dosya});
    // mid(2) drops the two header lines of the pdffonts table.
    const QStringList satirlar = fontlar.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(satirlar.isEmpty()) << fontlar.toStdString();
    for (const auto& s : satirlar)
        // embedded, with a Unicode map (so the text can be searched and copied)
        EXPECT_TRUE(s.contains(QRegularExpression(QStringLiteral("\\byes\\s+(yes|no)\\s+yes\\s+\\d+\\s+\\d+\\s*$")))) << s.toStdString();
    // The report's own A4 page.
    const QString bilgi = Calistir(QStringLiteral("pdfinfo"), {pdf.dosya});
    // pdfinfo adds "(A4)" when the page matches that paper size.
    EXPECT_TRUE(bilgi.contains(QStringLiteral("(A4)"))) << bilgi.toStdString();
}

TEST(BantMotoru, BarcodesAndQrCodesReadBack)
{
    auto t = Tablo({{"KOD", FieldType::String}}, {{QStringLiteral("IS-2026-0042")}});
    Veriler v;
    v.tablolar[QStringLiteral("IS")] = t.get();
    auto barkod = [](double ust, const QString& tip, const QString& kod, double gen, double yuk) {
        // Barcode items are placed at left 10 with the height given. The QR item switches to the
        // data kind so that it takes its code from the bound field instead of kod.
        KalemTanimi k = Yazi(10, ust, {}, gen);
        k.tur = KalemTuru::Barkod;
        k.yukseklik = yuk;
        k.barkod.tip = tip;
        k.barkod.kod = kod;
        return k;
    };
    KalemTanimi qr = barkod(5, QStringLiteral("QRCode"), {}, 40, 40);
    qr.tur = KalemTuru::VeriBarkod;
    qr.ipucu = BaglamaMetni({QStringLiteral("DATASET=IS"), QStringLiteral("DATAFIELD=KOD")});
    const auto sayfalar = BantRaporuHazirla(
        Rapor(Sayfa({}, {Bant(BantTuru::Baslik, 200,
                              {qr, barkod(60, QStringLiteral("Code128"), QStringLiteral("KV-12345"), 80, 20),
                               barkod(100, QStringLiteral("EAN_13"), QStringLiteral("869000012345"), 60, 25),
                               barkod(140, QStringLiteral("Code39"), QStringLiteral("DIS42"), 80, 20)})})),
        v.sorular());
    QTemporaryDir klasor;
    // One picture is written per page at 300 dpi, and zbarimg reads the codes back from it.
    const QStringList resimler = ResimleriYaz(sayfalar, klasor.path(), QStringLiteral("Temp"), QStringLiteral("png"), 300);
    ASSERT_EQ(resimler.size(), 1);
    int cikis = -1;
    const QString okunan = Calistir(QStringLiteral("zbarimg"), {QStringLiteral("-q"), resimler[0]}, &cikis);
    const QStringList kodlar = okunan.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(kodlar.contains(QStringLiteral("QR-Code:IS-2026-0042"))) << okunan.toStdString();
    EXPECT_TRUE(kodlar.contains(QStringLiteral("CODE-128:KV-12345"))) << okunan.toStdString();
    // The EAN-13 item was given twelve digits and reads back with thirteen, so the printed code
    // carries its check digit.
    EXPECT_TRUE(kodlar.contains(QStringLiteral("EAN-13:8690000123452"))) << okunan.toStdString();
    EXPECT_TRUE(kodlar.contains(QStringLiteral("CODE-39:DIS42"))) << okunan.toStdString();

    // A code its type cannot carry says so on the page.
    const auto hatali = BantRaporuHazirla(
        Rapor(Sayfa({}, {Bant(BantTuru::Baslik, 30, {barkod(0, QStringLiteral("EAN_13"), QStringLiteral("HARF"), 60, 20)})})), {});
    // Letters cannot go into an EAN-13 code, so the item prints ERROR followed by the code instead
    // of a barcode.
    EXPECT_EQ(SayfaMetinleri(hatali[0]), QStringList{QStringLiteral("ERROR: HARF")});
}

TEST(BantMotoru, SeveralPagesPrintAsOneCompositeReport)
{
    RaporTanimi r;
    r.sayfalar.push_back(Sayfa({}, {Bant(BantTuru::Baslik, 10, {Yazi(0, 0, QStringLiteral("Birinci"))})}));
    RaporSayfasi ikinci = Sayfa({}, {Bant(BantTuru::Baslik, 10, {Yazi(0, 0, QStringLiteral("İkinci"))})});
    ikinci.ad = QStringLiteral("Report2");
    // The second design page is 148 by 210, and the output page keeps that width.
    ikinci.genislik = 148;
    ikinci.yukseklik = 210;
    r.sayfalar.push_back(ikinci);
    const auto sayfalar = BantRaporuHazirla(r, {});
    ASSERT_EQ(sayfalar.size(), 2u);
    EXPECT_EQ(SayfaMetinleri(sayfalar[0]), QStringList{QStringLiteral("Birinci")});
    EXPECT_EQ(SayfaMetinleri(sayfalar[1]), QStringList{QStringLiteral("İkinci")});
    EXPECT_EQ(sayfalar[1].genislik, 148);
    const PdfMetni pdf(sayfalar);
    EXPECT_EQ(pdf.sayfaSayisi, 2);
    EXPECT_TRUE(pdf.sayfa(2).contains(QStringLiteral("İkinci")));
}

namespace {

// "Page    1 size: 841.89 x 595.276 pts (A4)" for every page, as pdfinfo reads them.
QStringList SayfaOlculeri(const QString& pdf, int sayfaSayisi)
{
    const QString bilgi = Calistir(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                             QString::number(sayfaSayisi), pdf});
    QStringList olcu;
    static const QRegularExpression satir(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    for (auto it = satir.globalMatch(bilgi); it.hasNext();) {
        const auto m = it.next();
        // Sizes are rounded to whole points, so 841.89 x 595.276 reads as 842x595.
        olcu << QStringLiteral("%1x%2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
    }
    return olcu;
}

// Where a word starts on the first page, in points from the left (pdftotext -bbox).
double KelimeSolu(const QString& pdf, const QString& kelime)
{
    const QString html = Calistir(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // The word is escaped before it goes into the pattern. The result is -1 when the word is not
    // found.
    const QRegularExpression r(QStringLiteral("<word xMin=\"([\\d.]+)\"[^>]*>%1</word>").arg(QRegularExpression::escape(kelime)));
    const auto m = r.match(html);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// Points per millimetre: 72 points to the inch divided by 25.4 mm.
constexpr double PtMm = 72.0 / 25.4;

}  // namespace

TEST(BantMotoru, PdfKeepsEachPagesPaperAndOrientation)
{
    struct Durum {
        const char* ad;
        double genislik, yukseklik;
        const char* olcu;
    };
    // A landscape page keeps its width across: A4 yatay is 297 mm, about 842 points, by 210 mm,
    // about 595 points.
    for (const Durum& d : {Durum{"A4 yatay", 297, 210, "842x595"}, Durum{"A5", 148, 210, "420x595"}, Durum{"A4", 210, 297, "595x842"}}) {
        RaporSayfasi s = Sayfa({}, {Bant(BantTuru::Baslik, 10, {Yazi(120, 0, QStringLiteral("Sağda"), 20)})});
        s.genislik = d.genislik;
        s.yukseklik = d.yukseklik;
        const PdfMetni pdf(BantRaporuHazirla(Rapor(s), {}));
        EXPECT_EQ(SayfaOlculeri(pdf.dosya, 1), QStringList{QLatin1String(d.olcu)}) << d.ad;
        // Drawn at its own size: 10 mm margin + 120 mm, not squeezed into a portrait frame.
        EXPECT_NEAR(KelimeSolu(pdf.dosya, QStringLiteral("Sağda")), 130 * PtMm, 1.5) << d.ad;
    }
    // Several band pages: one report on the paper of the last page.
    RaporTanimi r;
    r.sayfalar.push_back(Sayfa({}, {Bant(BantTuru::Baslik, 10, {Yazi(0, 0, QStringLiteral("Birinci"))})}));
    RaporSayfasi ikinci = Sayfa({}, {Bant(BantTuru::Baslik, 10, {Yazi(0, 0, QStringLiteral("İkinci"))})});
    ikinci.ad = QStringLiteral("Report2");
    ikinci.genislik = 210;
    ikinci.yukseklik = 148;
    r.sayfalar.push_back(ikinci);
    const PdfMetni pdf(BantRaporuHazirla(r, {}));
    // Both pages come out at 210 by 148 mm, which is 595x420 points, the paper of the second
    // design page.
    EXPECT_EQ(SayfaOlculeri(pdf.dosya, 2), (QStringList{QStringLiteral("595x420"), QStringLiteral("595x420")}));
}

TEST(BantMotoru, ChildBandsThatLeadBackAreRefusedNamingTheBands)
{
    // A child named like its parent (a copied band) and two children that
    // are each other's parent, one of them closing a group.
    BantTanimi detay = Bant(BantTuru::Detay, 6, {Yazi(0, 0, QStringLiteral("satır"))}, QStringLiteral("Satir"));
    BantTanimi kopya = Bant(BantTuru::Cocuk, 6, {Yazi(0, 0, QStringLiteral("kopya"))}, QStringLiteral("Satir"));
    kopya.ustBant = QStringLiteral("Satir");
    BantTanimi a = Bant(BantTuru::Cocuk, 6, {}, QStringLiteral("EkA"));
    a.ustBant = QStringLiteral("EkB");
    BantTanimi b = Bant(BantTuru::Cocuk, 6, {}, QStringLiteral("EkB"));
    b.ustBant = QStringLiteral("EkA");
    BantTanimi grup = Bant(BantTuru::GrupBasligi, 6, {}, QStringLiteral("Grup"));
    grup.ifade = QStringLiteral("1");
    grup.altBant = QStringLiteral("EkA");
    // kopya names its parent Satir, which is also its own name, and EkA and EkB name each other.
    // The group's altBant points at EkA.
    const RaporTanimi rapor = Rapor(Sayfa({}, {grup, detay, kopya, a, b}));

    const BaglamaSonucu sonuc = RaporuBagla(rapor, {});
    EXPECT_FALSE(sonuc.tamam());
    // Two errors, one for each loop, listed in band order.
    ASSERT_EQ(sonuc.tasarimHatalari.size(), 2) << sonuc.mesaj().toStdString();
    EXPECT_TRUE(sonuc.tasarimHatalari[0].contains(QStringLiteral("Satir → Satir"))) << sonuc.tasarimHatalari[0].toStdString();
    EXPECT_TRUE(sonuc.tasarimHatalari[1].contains(QStringLiteral("EkA"))) << sonuc.tasarimHatalari[1].toStdString();
    EXPECT_TRUE(sonuc.tasarimHatalari[1].contains(QStringLiteral("EkB")));
    // The message names the page the bands belong to, Report1.
    EXPECT_TRUE(sonuc.mesaj().contains(QStringLiteral("Report1")));
    // The engine itself does not follow the loop for ever either.
    EXPECT_FALSE(BantRaporuHazirla(rapor, {}).empty());
}

TEST(BantMotoru, EndlessExpressionIsInterruptedPrintsErrorAndIsToldOnce)
{
    auto t = Satirlar(4);
    Veriler v;
    v.tablolar[QStringLiteral("LISTE")] = t.get();
    KalemTanimi sonsuz = Yazi(0, 0, {});
    sonsuz.tur = KalemTuru::Ifade;
    sonsuz.ifade = QStringLiteral("(function () { while (true) {} })()");
    KalemTanimi adi = Veri(70, QStringLiteral("LISTE"), QStringLiteral("ACIKLAMA"));
    RaporTanimi r = Rapor(Sayfa(QStringLiteral("LISTE"), {Bant(BantTuru::Detay, 6, {sonsuz, adi})}));
    // The same endless expression on a second page of the report.
    r.sayfalar.push_back(r.sayfalar.front());
    r.sayfalar.back().ad = QStringLiteral("Report2");
    RaporSorulari q = v.sorular();
    // Each of the eight evaluations, four rows on each of two pages, is cut off after 200 ms and
    // prints ERROR.
    q.ifadeSuresiMs = 200;
    QStringList uyarilar;
    q.uyari = [&](const QString& m) { uyarilar << m; };
    const auto sayfalar = BantRaporuHazirla(r, q);
    ASSERT_EQ(sayfalar.size(), 2u);
    for (const auto& s : sayfalar) {
        const QStringList m = SayfaMetinleri(s);
        // Four rows on each page print ERROR for the endless expression, while the data item
        // beside it still prints every row.
        EXPECT_EQ(m.count(QStringLiteral("ERROR")), 4) << m.join('|').toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("Satir04")));
    }
    // A single warning covers the whole report although the expression was cut off eight times. It
    // quotes the expression and says it printed "ERROR".
    ASSERT_EQ(uyarilar.size(), 1);
    EXPECT_TRUE(uyarilar[0].contains(QStringLiteral("while (true)"))) << uyarilar[0].toStdString();
    EXPECT_TRUE(uyarilar[0].contains(QStringLiteral("\"ERROR\"")));
}

TEST(BantMotoru, TotalsPerKeyAndNumberFormatsInExpressions)
{
    auto t = Tablo({{"TUTAR", FieldType::Float}, {"PARABIRIMI", FieldType::String}},
                   {{5000.0, QStringLiteral("TL")}, {230.0, QStringLiteral("€")}, {470.0, QStringLiteral("TL")}});
    auto ayar = Tablo({{"PARASIMGE", FieldType::String}}, {{QStringLiteral("TL")}});
    Veriler v;
    v.tablolar[QStringLiteral("IS")] = t.get();
    v.tablolar[QStringLiteral("AYAR")] = ayar.get();
    auto ifade = [](double ust, const QString& metin) {
        KalemTanimi k = Yazi(0, ust, {}, 120);
        k.tur = KalemTuru::Ifade;
        k.ifade = metin;
        k.yukseklik = 20;
        k.kaydirma = true;
        return k;
    };
    KalemTanimi ayarKalemi = Veri(150, QStringLiteral("AYAR"), QStringLiteral("PARASIMGE"));
    const auto sayfalar = BantRaporuHazirla(
        Rapor(Sayfa(QStringLiteral("IS"), {Bant(BantTuru::Detay, 6, {}),
                                           Bant(BantTuru::Ozet, 60,
                                                {ifade(0, QStringLiteral("TOPLAMLAR(TUTAR, PARABIRIMI)")),
                                                 ifade(25, QStringLiteral("PARA(1234567.5) + ' | ' + BICIM(0.5, ',0.000') + ' | ' + PARA(12, '$')")),
                                                 ayarKalemi})})),
        v.sorular());
    const QStringList m = SayfaMetinleri(sayfalar.at(0));
    // 5000 + 470 gives 5.470,00 TL and 230 gives 230,00 €. Each currency gets its own line, with
    // Turkish grouping and two decimals.
    EXPECT_TRUE(m.contains(QStringLiteral("5.470,00 TL\n230,00 €"))) << m.join('|').toStdString();
    // PARA(1234567.5) prints with TL, BICIM with ',0.000' gives 0,500, and PARA with '$' uses that
    // symbol.
    EXPECT_TRUE(m.contains(QStringLiteral("1.234.567,50 TL | 0,500 | 12,00 $"))) << m.join('|').toStdString();
}

TEST(BantMotoru, BrokenOrHugePicturesRefuseTheDesignNamingThem)
{
    // A PNG whose header claims 40000 x 40000 dots: far beyond what is decoded.
    QByteArray dev;
    {
        QBuffer b(&dev);
        b.open(QIODevice::WriteOnly);
        QImage(1, 1, QImage::Format_RGB32).save(&b, "PNG");
    }
    // Writes d big-endian at byte offset yer, the most significant byte first.
    auto buyukYaz = [&](int yer, quint32 d) {
        for (int i = 0; i < 4; ++i)
            dev[yer + i] = char((d >> (24 - 8 * i)) & 0xFF);
    };
    // In a PNG, bytes 16 and 20 hold the width and height of the IHDR chunk. The CRC at 29 covers
    // its 17 bytes of type and data starting at 12, and it is recomputed so that only the size is
    // out of bounds.
    buyukYaz(16, 40000);
    buyukYaz(20, 40000);
    buyukYaz(29, quint32(crc32(0, reinterpret_cast<const Bytef*>(dev.constData() + 12), 17)));

    QByteArray iyi;
    {
        QBuffer b(&iyi);
        b.open(QIODevice::WriteOnly);
        QImage k(8, 8, QImage::Format_RGB32);
        k.fill(Qt::red);
        k.save(&b, "PNG");
    }
    auto resim = [](const QString& ad, const QByteArray& bayt) {
        KalemTanimi k = Yazi(0, 0, {}, 10);
        k.tur = KalemTuru::Resim;
        k.ad = ad;
        k.resim = bayt;
        return k;
    };
    const BaglamaSonucu sonuc = RaporuBagla(
        Rapor(Sayfa({}, {Bant(BantTuru::Baslik, 10, {resim(QStringLiteral("Logo"), "bu bir resim değil"), resim(QStringLiteral("Kase"), dev),
                                                     resim(QStringLiteral("Imza"), iyi)})})),
        {});
    // Two errors for three pictures: text that is not a picture, and the oversized one. The small
    // red picture passes.
    ASSERT_EQ(sonuc.tasarimHatalari.size(), 2) << sonuc.mesaj().toStdString();
    EXPECT_TRUE(sonuc.tasarimHatalari[0].contains(QStringLiteral("\"Logo\""))) << sonuc.tasarimHatalari[0].toStdString();
    EXPECT_TRUE(sonuc.tasarimHatalari[1].contains(QStringLiteral("\"Kase\""))) << sonuc.tasarimHatalari[1].toStdString();
    EXPECT_TRUE(sonuc.tasarimHatalari[1].contains(QStringLiteral("40000 x 40000")));

    // A good picture on every row is decoded once: every row draws the same image.
    auto t = Satirlar(3);
    Veriler v;
    v.tablolar[QStringLiteral("LISTE")] = t.get();
    const auto sayfalar = BantRaporuHazirla(Rapor(Sayfa(QStringLiteral("LISTE"), {Bant(BantTuru::Detay, 12, {resim(QStringLiteral("Imza"), iyi)})})),
                                            v.sorular());
    QList<qint64> anahtarlar;
    for (const auto& o : sayfalar.at(0).ogeler)
        if (const auto* r = std::get_if<CizilenResim>(&o))
            anahtarlar << r->resim.cacheKey();
    ASSERT_EQ(anahtarlar.size(), 3);
    // All three drawn pictures share one cacheKey, so a single decoded image serves every row.
    EXPECT_EQ(anahtarlar.count(anahtarlar[0]), 3);
}

TEST(BantMotoru, ItemsNotClippedPaintBeyondTheirBox)
{
    // A 100 by 30 page with one 8 by 6 text box at 10,10, much too narrow for ten W at 12 points.
    CiktiSayfasi s{100, 30, {}};
    CizilenMetin m;
    m.kutu = QRectF(10, 10, 8, 6);
    m.metin = QStringLiteral("WWWWWWWWWW");
    m.yazi.boyut = 12;
    for (bool kirp : {true, false}) {
        m.kirp = kirp;
        s.ogeler = {m};
        const QImage resim = SayfaResmi(s, 150);
        const double mm = 150 / 25.4;
        int disarida = 0;
        // Counts dark pixels to the right of 20 mm, 2 mm past the box's right edge at 18.
        for (int x = qRound(20 * mm); x < resim.width(); ++x)
            for (int y = 0; y < resim.height(); ++y)
                disarida += qGray(resim.pixel(x, y)) < 128;
        EXPECT_EQ(disarida > 0, !kirp) << "kirp=" << kirp;
    }
}

TEST(BantMotoru, StretchingTextsGrowTheirBandAndNoDefaultCut)
{
    const QString uzun = QStringLiteral("Özel Sağlıklı Gülüş Ağız ve Diş Sağlığı Polikliniği Şubesi");
    auto t = Tablo({{"UNVANI", FieldType::String}, {"KOD", FieldType::String}}, {{uzun, QStringLiteral("A")}, {QStringLiteral("Kısa"), QStringLiteral("B")}});
    Veriler v;
    v.tablolar[QStringLiteral("LISTE")] = t.get();
    KalemTanimi unvan = Veri(0, QStringLiteral("LISTE"), QStringLiteral("UNVANI"), 40);
    unvan.uzat = true;
    KalemTanimi kod = Veri(50, QStringLiteral("LISTE"), QStringLiteral("KOD"), 10);
    // A rule at 5.6, just inside the 6 high band. Stretching the title must push it below the
    // grown text.
    KalemTanimi cizgi = Yazi(0, 5.6, {}, 60);
    cizgi.tur = KalemTuru::Sekil;
    cizgi.sekil = SekilTuru::YatayCizgi;
    cizgi.yukseklik = 0.2;
    const auto sayfalar = BantRaporuHazirla(Rapor(Sayfa(QStringLiteral("LISTE"), {Bant(BantTuru::Detay, 6, {unvan, kod, cizgi})})), v.sorular());
    ASSERT_EQ(sayfalar.size(), 1u);
    EXPECT_TRUE(KesilenMetinler(sayfalar[0]).isEmpty()) << KesilenMetinler(sayfalar[0]).join('|').toStdString();
    std::vector<QRectF> kutular, cizgiler;
    for (const auto& o : sayfalar[0].ogeler) {
        if (const auto* m = std::get_if<CizilenMetin>(&o); m && m->metin == uzun)
            kutular.push_back(m->kutu);
        if (const auto* m = std::get_if<CizilenMetin>(&o); m && m->metin == QStringLiteral("B"))
            kutular.push_back(m->kutu);
        if (const auto* c = std::get_if<CizilenSekil>(&o))
            cizgiler.push_back(c->kutu);
    }
    ASSERT_EQ(kutular.size(), 2u);
    // Two rows give two rules, one under each row.
    ASSERT_EQ(cizgiler.size(), 2u);
    EXPECT_GT(kutular[0].height(), 8);                         // three lines at 9 pt
    EXPECT_GT(cizgiler[0].top(), kutular[0].bottom() - 0.01);  // the rule moved below the grown text
    EXPECT_GT(kutular[1].top(), cizgiler[0].top());            // the next row starts below it
    // Without stretching the same value is cut, and the check says so.
    unvan.uzat = false;
    const auto kesik = BantRaporuHazirla(Rapor(Sayfa(QStringLiteral("LISTE"), {Bant(BantTuru::Detay, 6, {unvan})})), v.sorular());
    // Without uzat, KesilenMetinler reports the long title as cut, and it does not report the
    // short B.
    EXPECT_EQ(KesilenMetinler(kesik[0]), QStringList{uzun});
}

TEST(BantMotoru, PagesStreamAsTheyAreDoneAndTheUserCanStop)
{
    auto t = Satirlar(6);
    Veriler v;
    v.tablolar[QStringLiteral("LISTE")] = t.get();
    // The cursor is set to row 3 so the stopped run can be checked for putting it back.
    t->moveTo(3);
    KalemTanimi sayfaNo = Yazi(100, 1, {}, 40);
    sayfaNo.tur = KalemTuru::SistemBilgisi;
    sayfaNo.sistem = SistemBilgisiTuru::SayfaNoToplam;
    auto tasarim = [&](bool toplamli) {
        // 120 high detail bands hold two rows a page, so six rows take three pages.
        std::vector<BantTanimi> bantlar{Bant(BantTuru::Detay, 120, {Veri(0, QStringLiteral("LISTE"), QStringLiteral("ACIKLAMA"))})};
        if (toplamli)
            bantlar.push_back(Bant(BantTuru::SayfaAltligi, 8, {sayfaNo}));
        return Rapor(Sayfa(QStringLiteral("LISTE"), bantlar));
    };
    for (bool toplamli : {false, true}) {
        RaporSorulari q = v.sorular();
        std::vector<CiktiSayfasi> gelen;
        QList<int> baslayan;
        // With sayfaBitti set, finished pages go to this callback and the returned vector is
        // empty.
        q.sayfaBitti = [&](CiktiSayfasi&& s) { gelen.push_back(std::move(s)); };
        q.sayfaBasladi = [&](int n) {
            baslayan << n;
            // Streaming pages have left before the next one begins.
            EXPECT_TRUE(toplamli || int(gelen.size()) == n - 1) << n;
            return true;
        };
        EXPECT_TRUE(BantRaporuHazirla(tasarim(toplamli), q).empty());
        ASSERT_EQ(gelen.size(), 3u) << toplamli;
        EXPECT_EQ(baslayan, (QList<int>{1, 2, 3}));
        EXPECT_TRUE(SayfaMetinleri(gelen[2]).contains(QStringLiteral("Satir06")));
        if (toplamli)
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(SayfaMetinleri(gelen[size_t(i)]).contains(QStringLiteral("Sayfa %1 / 3").arg(i + 1)))
                    << SayfaMetinleri(gelen[size_t(i)]).join('|').toStdString();
    }
    // Stopped on the second page: nothing more is laid out, the list stands where it stood.
    RaporSorulari q = v.sorular();
    // Returning false when page 2 begins stops the run with RaporIptal.
    q.sayfaBasladi = [](int n) { return n < 2; };
    EXPECT_THROW(BantRaporuHazirla(tasarim(false), q), RaporIptal);
    EXPECT_EQ(t->recNo(), 3);
    // The dataset's controls are enabled again after the exception.
    EXPECT_FALSE(t->controlsDisabled());
}

TEST(BantMotoru, ConditionalStyleAndWatermarkPrintAndReadBack)
{
    auto t = Satirlar(3);  // TUTAR 10, 20, 30
    Veriler v;
    v.tablolar[QStringLiteral("LISTE")] = t.get();
    KalemTanimi tutar = Veri(0, QStringLiteral("LISTE"), QStringLiteral("TUTAR"));
    tutar.kosul.ifade = QStringLiteral("TUTAR > 15");
    tutar.kosul.renk = QColor(Qt::red);
    tutar.kosul.zemin = QColor(Qt::yellow);
    tutar.kosul.kalin = true;
    RaporSayfasi s = Sayfa(QStringLiteral("LISTE"), {Bant(BantTuru::Detay, 120, {tutar})});
    s.filigran.metin = QStringLiteral("TASLAK");
    s.filigran.derece = 30;
    // The file keeps both.
    const RaporTanimi okunan = RaporOku(RaporYaz(Rapor(s)), QStringLiteral("t.orp"));
    const KalemTanimi& k = okunan.sayfalar[0].bantlar[0].kalemler[0];
    EXPECT_EQ(k.kosul.ifade, tutar.kosul.ifade);
    EXPECT_EQ(k.kosul.renk, QColor(Qt::red));
    EXPECT_EQ(k.kosul.zemin, QColor(Qt::yellow));
    EXPECT_TRUE(k.kosul.kalin);
    EXPECT_EQ(okunan.sayfalar[0].filigran.metin, QStringLiteral("TASLAK"));
    EXPECT_EQ(okunan.sayfalar[0].filigran.derece, 30);

    const auto sayfalar = BantRaporuHazirla(okunan, v.sorular());
    ASSERT_EQ(sayfalar.size(), 2u);  // two rows a page
    std::vector<CizilenMetin> tutarlar;
    for (const auto& p : sayfalar) {
        const auto& ilk = std::get<CizilenMetin>(p.ogeler.front());  // under everything else
        // The watermark is the first item on each page and keeps its angle of 30.
        EXPECT_EQ(ilk.metin, QStringLiteral("TASLAK"));
        EXPECT_EQ(ilk.derece, 30);
        for (const auto& o : p.ogeler)
            if (const auto* m = std::get_if<CizilenMetin>(&o); m && m->metin != QStringLiteral("TASLAK"))
                tutarlar.push_back(*m);
    }
    ASSERT_EQ(tutarlar.size(), 3u);
    // TUTAR 10 fails "TUTAR > 15" and prints plain black with no background. 20 and 30 print red
    // and bold on yellow.
    EXPECT_EQ(tutarlar[0].yazi.renk, QColor(Qt::black));
    EXPECT_FALSE(tutarlar[0].yazi.kalin);
    EXPECT_FALSE(tutarlar[0].zemin.isValid());
    for (int i : {1, 2}) {
        EXPECT_EQ(tutarlar[size_t(i)].yazi.renk, QColor(Qt::red)) << i;
        EXPECT_TRUE(tutarlar[size_t(i)].yazi.kalin) << i;
        EXPECT_EQ(tutarlar[size_t(i)].zemin, QColor(Qt::yellow)) << i;
    }
    // Painted light across the middle of the page.
    const QImage resim = SayfaResmi(sayfalar[1], 40);
    const QRgb orta = resim.pixel(resim.width() / 2, resim.height() / 2);
    int acikGri = 0;
    for (int x = 0; x < resim.width(); ++x)
        for (int y = resim.height() / 3; y < 2 * resim.height() / 3; ++y)
            acikGri += qGray(resim.pixel(x, y)) > 150 && qGray(resim.pixel(x, y)) < 240;
    EXPECT_GT(acikGri, 100) << qGray(orta);
}
