// The designs that ship with the program, over datasets shaped like the
// dictionary's: they bind, lay out as a laboratory wants them, and read back.
#include "RaporFixture.h"

#include "reports/VeriSozlugu.h"

#include <QDir>
#include <QRegularExpression>

using namespace raportest;

namespace {

// Pastes the folder after KAVELMONT_KAYNAK at compile time, so that macro must expand to a string
// literal; the result is the design's path in the source tree, not in an installed copy.
QString Tasarim(const char* ad)
{
    return QStringLiteral(KAVELMONT_KAYNAK "/assets/program/DefDizayn/") + QLatin1String(ad);
}

// A memory table with every field the dictionary lists for the dataset
// (amounts and quantities numeric, dates as dates, the rest text).
std::unique_ptr<MemTable> SozlukTablosu(const QString& veriSeti, const QList<QHash<QString, QVariant>>& satirlar)
{
    // Builds the table from the data dictionary rather than from the rows, so every field the
    // design may bind exists even when a test leaves it unset.
    auto t = std::make_unique<MemTable>();
    // Dictionary entries for other datasets are skipped; a dataset the dictionary does not list
    // gives a table with no fields.
    for (const auto& a : VeriSozluguCoz(VeriSozluguSatirlari())) {
        if (a.veriSeti != veriSeti)
            continue;
        // The pattern is compiled once and reused by every call. The ^ anchors it, so only a
        // name's prefix is tested: BIRIMFIYAT matches, while BIRIM and ADRESI do not.
        static const QRegularExpression sayi(QStringLiteral("^(BL|TUTAR|TOPLAM|ARATOPLAM|MIKTAR|FIYAT|BIRIMFIYAT|KDV|ADET|BAKIYE|DOLARKUR|EUROKUR|KPBKARSILIK)"));
        // The numeric test runs before the date test, so a name with a numeric prefix stays Float
        // even if it also contains TARIH. For example TOPLAM_GENEL is Float, TARIHI and
        // KAYITTARIHI are Date, and FATURA_NO is String.
        const FieldType tur = sayi.match(a.alan).hasMatch() ? FieldType::Float
                              : a.alan.contains(QLatin1String("TARIH")) ? FieldType::Date
                                                                        : FieldType::String;
        // Only text fields get a size (200); the other types take 0.
        t->addField(a.alan, tur, tur == FieldType::String ? 200 : 0);
    }
    // The table has to be opened after all fields are added and before any append.
    t->open();
    for (const auto& satir : satirlar) {
        t->append();
        // Only the keys present in a row are written, so a row may leave any dictionary field
        // unset.
        for (auto it = satir.cbegin(); it != satir.cend(); ++it)
            t->field(it.key()).setValue(it.value());
        t->post();
    }
    // Rewinds to the first record so the report engine starts reading from row one, not from the
    // last row posted.
    t->first();
    // The caller keeps ownership; Veriler only gets raw pointers from get(), so this table must
    // outlive binding and rendering.
    return t;
}

// Renders for the people who look at the designs (KAVELMONT_RAPOR_RESIMLERI=folder).
void ResimleriSakla(const std::vector<CiktiSayfasi>& sayfalar, const QString& ad)
{
    // Without the environment variable nothing is written and nothing is checked.
    const QString klasor = qEnvironmentVariable("KAVELMONT_RAPOR_RESIMLERI");
    if (!klasor.isEmpty())
        EXPECT_EQ(ResimleriYaz(sayfalar, klasor, ad, QStringLiteral("png"), 110).size(), sayfalar.size());
}

}  // namespace

TEST(Tasarimlar, InvoiceSampleFillsItsFormPageByPage)
{
    // The settings dataset has a single row, which the design reads on every page.
    auto ayar = SozlukTablosu(QStringLiteral("AYAR"), {{{QStringLiteral("TICARIUNVAN"), QStringLiteral("Gülüş Diş Laboratuvarı")},
                                                        {QStringLiteral("ADRESI"), QStringLiteral("Halaskargazi Cad. 12, Şişli / İstanbul")},
                                                        {QStringLiteral("TELEFON"), QStringLiteral("0212 555 00 00")}}});
    // The header's totals are set directly. The 18.300,00 the test expects later comes from
    // TOPLAM_GENEL here, not from the line amounts, which add up to 40000.
    auto fatura = SozlukTablosu(QStringLiteral("FATURA"),
                                {{{QStringLiteral("FATURA_NO"), QStringLiteral("A-000124")},
                                  {QStringLiteral("TARIHI"), QDate(2026, 3, 14)},
                                  {QStringLiteral("TICARI_UNVANI"), QStringLiteral("Çağlayan Ağız ve Diş Sağlığı")},
                                  {QStringLiteral("ADRESI"), QStringLiteral("Bağdat Cad. 200")},
                                  {QStringLiteral("ILCESI"), QStringLiteral("Kadıköy")},
                                  {QStringLiteral("ILI"), QStringLiteral("İstanbul")},
                                  {QStringLiteral("VERGI_DAIRESI"), QStringLiteral("Göztepe")},
                                  {QStringLiteral("VERGI_NO"), QStringLiteral("1234567890")},
                                  {QStringLiteral("ARATOPLAM"), 15250.0},
                                  {QStringLiteral("TOPLAM_KDV"), 3050.0},
                                  {QStringLiteral("TOPLAM_GENEL"), 18300.0}}});
    QList<QHash<QString, QVariant>> satirlar;
    // MIKTAR cycles through i % 3 + 1: row 1 gets 2, row 2 gets 3, row 3 gets 1. TUTARI follows
    // it, so row 1 is 2500. Sixteen rows are one more page than the 13 a page holds.
    for (int i = 1; i <= 16; ++i)
        satirlar << QHash<QString, QVariant>{{QStringLiteral("CINSI"), QStringLiteral("Zirkonyum kron %1").arg(i)},
                                             {QStringLiteral("MIKTAR"), double(i % 3 + 1)},
                                             {QStringLiteral("BIRIM"), QStringLiteral("Adet")},
                                             {QStringLiteral("FIYAT"), 1250.0},
                                             {QStringLiteral("TUTARI"), 1250.0 * (i % 3 + 1)},
                                             {QStringLiteral("PARABIRIMI"), QStringLiteral("TL")}};
    auto hr = SozlukTablosu(QStringLiteral("FATURAHR"), satirlar);
    // The dataset names in the keys have to match the names the design asks for; each pointer
    // stays owned by its unique_ptr above.
    Veriler v;
    v.tablolar[QStringLiteral("AYAR")] = ayar.get();
    v.tablolar[QStringLiteral("FATURA")] = fatura.get();
    v.tablolar[QStringLiteral("FATURAHR")] = hr.get();

    // Binding has to succeed before the report is laid out; if binding fails, the ASSERT stops the
    // test before rendering starts.
    const RaporTanimi r = RaporDosyasiOku(Tasarim("fatura.orp"));
    ASSERT_TRUE(RaporuBagla(r, v.sorular()).tamam());
    const auto sayfalar = BantRaporuHazirla(r, v.sorular());
    ResimleriSakla(sayfalar, QStringLiteral("fatura-"));
    const PdfMetni pdf(sayfalar);
    // 16 rows at 13 a page give 13 rows on page 1 and 3 on page 2.
    ASSERT_EQ(pdf.sayfaSayisi, 2);  // 13 line rows per page
    const QString ilk = pdf.sayfa(1), son = pdf.sayfa(2);
    // The header of both the laboratory and the customer, and the invoice number, repeat on every
    // page.
    for (const QString& s : {ilk, son}) {
        EXPECT_TRUE(s.contains(QStringLiteral("Gülüş Diş Laboratuvarı")));
        EXPECT_TRUE(s.contains(QStringLiteral("Çağlayan Ağız ve Diş Sağlığı")));
        EXPECT_TRUE(s.contains(QStringLiteral("A-000124")));
    }
    // The page break falls exactly after row 13.
    EXPECT_TRUE(ilk.contains(QStringLiteral("Zirkonyum kron 13")));
    EXPECT_FALSE(ilk.contains(QStringLiteral("Zirkonyum kron 14")));
    // The continuation note and the grand total are mutually exclusive: the note appears only on
    // pages that are followed by another page, and the total only on the last.
    EXPECT_TRUE(ilk.contains(QStringLiteral("Devamı sonraki sayfada")));
    EXPECT_FALSE(ilk.contains(QStringLiteral("18.300,00")));
    EXPECT_TRUE(son.contains(QStringLiteral("Zirkonyum kron 16")));
    EXPECT_TRUE(son.contains(QStringLiteral("18.300,00")));
    EXPECT_TRUE(son.contains(QStringLiteral("Teslim Alan")));
    EXPECT_FALSE(son.contains(QStringLiteral("Devamı sonraki sayfada")));
    // District and province come from ILCESI and ILI, joined with " / ".
    EXPECT_TRUE(ilk.contains(QStringLiteral("Kadıköy / İstanbul")));
}

TEST(Tasarimlar, DoctorLabelSheetCarriesReadableCodes)
{
    QList<QHash<QString, QVariant>> satirlar;
    const QStringList adlar{QStringLiteral("Ayşe"), QStringLiteral("Mehmet"), QStringLiteral("Çiğdem"), QStringLiteral("İlker"),
                            QStringLiteral("Şule"), QStringLiteral("Oğuz"), QStringLiteral("Ümran")};
    // Seven doctors give codes HK-101 through HK-107, each with its own name and address.
    for (int i = 0; i < adlar.size(); ++i)
        satirlar << QHash<QString, QVariant>{{QStringLiteral("CARIKODU"), QStringLiteral("HK-%1").arg(101 + i)},
                                             {QStringLiteral("ADI"), adlar[i]},
                                             {QStringLiteral("SOYADI"), QStringLiteral("Yılmaz")},
                                             {QStringLiteral("UNVANI"), QStringLiteral("Dt. %1 Yılmaz Kliniği").arg(adlar[i])},
                                             {QStringLiteral("ADRESI"), QStringLiteral("Atatürk Bulvarı No: %1").arg(10 + i)},
                                             {QStringLiteral("ILCESI"), QStringLiteral("Çankaya")},
                                             {QStringLiteral("ILI"), QStringLiteral("Ankara")},
                                             {QStringLiteral("CEPTEL"), QStringLiteral("0532 000 00 %1").arg(10 + i)}};
    auto cari = SozlukTablosu(QStringLiteral("CARILISTE"), satirlar);
    Veriler v;
    v.tablolar[QStringLiteral("CARILISTE")] = cari.get();
    const RaporTanimi r = RaporDosyasiOku(Tasarim("hekimetiket.orp"));
    ASSERT_TRUE(RaporuBagla(r, v.sorular()).tamam());
    const auto sayfalar = BantRaporuHazirla(r, v.sorular());
    // All seven labels have to fit on a single sheet.
    ASSERT_EQ(sayfalar.size(), 1u);
    ResimleriSakla(sayfalar, QStringLiteral("hekimetiket-"));
    // Every label's expression sees its own row (also after the engine's
    // variables changed from row to row across the positions).
    const QString metin = PdfMetni(sayfalar).hepsi();
    for (const auto& ad : adlar)
        EXPECT_TRUE(metin.contains(ad + QStringLiteral(" Yılmaz"))) << ad.toStdString();
    // A label whose expression could not resolve its row's value would show this text instead of a
    // name.
    EXPECT_FALSE(metin.contains(QStringLiteral("undefined")));
    QTemporaryDir klasor;
    // Rendered at 300 rather than 110 so the barcode reader can resolve the small QR codes.
    const QStringList resim = ResimleriYaz(sayfalar, klasor.path(), QStringLiteral("e"), QStringLiteral("png"), 300);
    // With -q, zbarimg prints one "Type:data" line per symbol it finds. The order follows the
    // decoder, not the layout, hence the sort.
    QStringList okunan = Calistir(QStringLiteral("zbarimg"), {QStringLiteral("-q"), resim.value(0)}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    okunan.sort();
    QStringList beklenen;
    for (int i = 0; i < adlar.size(); ++i)
        beklenen << QStringLiteral("QR-Code:HK-%1").arg(101 + i);
    EXPECT_EQ(okunan, beklenen);
}

TEST(Tasarimlar, JobCardSlipShowsDoctorPatientShadeTeethAndLines)
{
    auto ayar = SozlukTablosu(QStringLiteral("AYAR"), {{{QStringLiteral("TICARIUNVAN"), QStringLiteral("Gülüş Diş Laboratuvarı")}}});
    // The fields shared by the whole job card; each line below copies them, so every row of the
    // dataset carries the same card header.
    QHash<QString, QVariant> is{{QStringLiteral("ISLEMKODU"), QStringLiteral("IS-000042")},
                                {QStringLiteral("ADI"), QStringLiteral("Ayşe")},
                                {QStringLiteral("SOYADI"), QStringLiteral("Kılıç")},
                                {QStringLiteral("UNVANI"), QStringLiteral("Gülen Yüzler Kliniği")},
                                {QStringLiteral("HASTAADI"), QStringLiteral("Ömer")},
                                {QStringLiteral("HASTASOYADI"), QStringLiteral("Şahin")},
                                {QStringLiteral("RENK"), QStringLiteral("A3")},
                                {QStringLiteral("KAYITTARIHI"), QDate(2026, 3, 14)},
                                {QStringLiteral("METALGIDISTARIH"), QDate(2026, 3, 16)},
                                {QStringLiteral("X_METALGITTI"), QStringLiteral("X")},
                                {QStringLiteral("SOLUST1"), QStringLiteral("1")},
                                {QStringLiteral("SAGALT6"), QStringLiteral("1")},
                                {QStringLiteral("CEKIMSOLALT8"), QStringLiteral("1")}};
    QList<QHash<QString, QVariant>> satirlar;
    // Three lines; the last is in euros, so the totals must be kept per currency.
    for (const auto& [islem, adet, fiyat, para] : {std::tuple{"Zirkonyum kron", 2.0, 2500.0, "TL"}, std::tuple{"Geçici köprü", 1.0, 470.0, "TL"},
                                                   std::tuple{"Implant üstü abutment", 1.0, 230.0, "€"}}) {
        QHash<QString, QVariant> s = is;
        s[QStringLiteral("ISLEMTANIMI")] = QString::fromUtf8(islem);
        s[QStringLiteral("ADET")] = adet;
        s[QStringLiteral("BIRIMFIYAT")] = fiyat;
        // Line amounts are 2 × 2500 = 5000, 1 × 470 = 470 and 1 × 230 = 230.
        s[QStringLiteral("TUTAR")] = adet * fiyat;
        s[QStringLiteral("PARABIRIMI")] = QString::fromUtf8(para);
        satirlar << s;
    }
    auto kart = SozlukTablosu(QStringLiteral("ISLEMKARTI"), satirlar);
    Veriler v;
    v.tablolar[QStringLiteral("AYAR")] = ayar.get();
    v.tablolar[QStringLiteral("ISLEMKARTI")] = kart.get();
    const RaporTanimi r = RaporDosyasiOku(Tasarim("islemkarti.orp"));
    ASSERT_TRUE(RaporuBagla(r, v.sorular()).tamam());
    const auto sayfalar = BantRaporuHazirla(r, v.sorular());
    ASSERT_EQ(sayfalar.size(), 1u);
    ResimleriSakla(sayfalar, QStringLiteral("islemkarti-"));
    const QString metin = PdfMetni(sayfalar).hepsi();
    for (const char* beklenen : {"IS-000042", "Ayşe Kılıç", "Gülen Yüzler Kliniği", "Ömer Şahin", "A3", "Zirkonyum kron",
                                 "Geçici köprü", "Gidiş 16.03.2026", "[X] gitti"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen << "\n" << metin.toStdString();
    // Totals per currency, as the card's totals tab shows them: lira and euros never added up.
    const QStringList yazilar0 = SayfaMetinleri(sayfalar[0]);
    // Lira total 5000 + 470 = 5470 and the euro 230 come out as one text item with a newline
    // between them.
    EXPECT_TRUE(yazilar0.contains(QStringLiteral("5.470,00 TL\n230,00 €"))) << yazilar0.join('|').toStdString();
    // 5.700 would be 5470 + 230, that is, lira and euros added together.
    EXPECT_FALSE(metin.contains(QStringLiteral("5.700"))) << metin.toStdString();
    // No text on the card may be cut off by its box.
    EXPECT_TRUE(KesilenMetinler(sayfalar[0]).isEmpty()) << KesilenMetinler(sayfalar[0]).join('|').toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("null")));
    EXPECT_FALSE(metin.contains(QStringLiteral("ERROR")));
    // The marked teeth: 11 and 36 on the Dentin chart, 48 on the Metal chart.
    const QStringList yazilar = SayfaMetinleri(sayfalar[0]);
    // Three tooth fields are set to "1" above, so exactly three filled-circle marks (U+25CF) are
    // expected.
    EXPECT_EQ(yazilar.count(QStringLiteral("\u25cf")), 3);
    QTemporaryDir klasor;
    const QStringList resim = ResimleriYaz(sayfalar, klasor.path(), QStringLiteral("k"), QStringLiteral("png"), 300);
    // The card carries exactly one QR code, and it holds the job code.
    EXPECT_EQ(Calistir(QStringLiteral("zbarimg"), {QStringLiteral("-q"), resim.value(0)}).trimmed(), QStringLiteral("QR-Code:IS-000042"));
}
