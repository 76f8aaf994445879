// The report PDF writer: real text in embedded fonts where the engine laid it
// out, paths and pictures, pages of their own paper, a file that appears only
// when it is complete; and the shipped designs as Qt's PDF engine paints them.
#include "PdfKarsilastirma.h"
#include "RaporFixture.h"

#include "reports/PdfYazici.h"
#include "reports/VeriSozlugu.h"

#include <QBuffer>
#include <QRawFont>
#include <QDir>
#include <QRegularExpression>

using namespace raportest;
using namespace pdfkarsilastirma;

namespace {

// Builds a text item from its box, text and alignment, with left alignment by default and a
// 12-point size. Tests then change the other fields on the returned copy.
CizilenMetin Metin(QRectF kutu, const QString& metin, Hizalama hiza = Hizalama::Sol)
{
    CizilenMetin m;
    m.kutu = kutu;
    m.metin = metin;
    m.hizalama = hiza;
    m.yazi.boyut = 12;
    return m;
}

// Text in the area (millimetres) of page n, as pdftotext reads it there.
QString Bolgedeki(const QString& pdf, int n, QRectF mm)
{
    // Millimetres become PDF points at 72 per 25.4 mm, so 18 mm gives 51.02 and rounds to 51.
    // Boxes are rounded to whole points, so test regions leave a margin around each box.
    // simplified() joins wrapped lines into one space-separated string.
    const double pt = 72.0 / 25.4;
    return Calistir(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"), QString::number(n), QStringLiteral("-x"),
                     QString::number(qRound(mm.x() * pt)), QStringLiteral("-y"), QString::number(qRound(mm.y() * pt)),
                     QStringLiteral("-W"), QString::number(qRound(mm.width() * pt)), QStringLiteral("-H"),
                     QString::number(qRound(mm.height() * pt)), pdf, QStringLiteral("-")})
        .simplified();
}

// Encodes the picture as JPEG at quality 90 in memory. The bytes travel with the picture item, so
// the writer can embed them as they are, and pdfimages then reports the image as jpeg.
QByteArray JpegBaytlari(const QImage& resim)
{
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "JPEG", 90);
    return b;
}

// Both writers on the same pages: the same text (unless `metinDe` is false),
// and every page the same picture up to anti-aliasing (up to `pay` pixels
// off). Returns the pages that differ.
QStringList QtIleKarsilastir(const std::vector<CiktiSayfasi>& sayfalar, const QString& ad, int dpi = 100, bool metinDe = true,
                             long pay = 0)
{
    // Both files are written into a temporary directory that is deleted when this function
    // returns.
    QTemporaryDir klasor;
    const QString yeni = klasor.filePath(QStringLiteral("yeni.pdf")), qt = klasor.filePath(QStringLiteral("qt.pdf"));
    QString hata;
    EXPECT_TRUE(PdfYaz(sayfalar, yeni, ad, &hata)) << hata.toStdString();
    EXPECT_TRUE(QtPdfYaz(sayfalar, qt));
    // With metinDe false, only the plain line is checked in our file, because text in an
    // outline-only face is drawn as shapes there and has no text to extract.
    if (metinDe)
        EXPECT_EQ(TamNoktaMetni(yeni, sayfalar), TamNoktaMetni(qt, sayfalar)) << ad.toStdString();
    else
        EXPECT_TRUE(Metni(yeni).contains(QStringLiteral("Yanında düz yazı")));
    // When this variable names a directory, both PDFs are kept there under the name `ad`. Old
    // copies are removed first because QFile::copy does not overwrite an existing file.
    const QString saklanacak = qEnvironmentVariable("KAVELMONT_PDF_FARKLARI");
    if (!saklanacak.isEmpty()) {
        QFile::remove(saklanacak + QLatin1Char('/') + ad + QStringLiteral("-yeni.pdf"));
        QFile::remove(saklanacak + QLatin1Char('/') + ad + QStringLiteral("-qt.pdf"));
        QFile::copy(yeni, saklanacak + QLatin1Char('/') + ad + QStringLiteral("-yeni.pdf"));
        QFile::copy(qt, saklanacak + QLatin1Char('/') + ad + QStringLiteral("-qt.pdf"));
    }
    QStringList farkli;
    for (size_t i = 0; i < sayfalar.size(); ++i) {
        // Pages are rendered at `dpi` into the temporary directory. PDF page numbers start at 1,
        // hence i + 1.
        const QImage a = Resmi(yeni, int(i) + 1, dpi, klasor.path()), b = Resmi(qt, int(i) + 1, dpi, klasor.path());
        const long fark = FarkliPikseller(a, b);
        // A failed render, a negative count or more than `pay` differing pixels each count as a
        // differing page. With the default pay of 0, a single different pixel fails.
        if (a.isNull() || fark < 0 || fark > pay) {
            farkli << QStringLiteral("%1 sayfa %2: %3 piksel").arg(ad).arg(i + 1).arg(fark);
            // PNGs of a differing page are saved only when the keep directory is set.
            if (!saklanacak.isEmpty()) {
                a.save(QStringLiteral("%1/%2-%3-yeni.png").arg(saklanacak, ad).arg(i + 1));
                b.save(QStringLiteral("%1/%2-%3-qt.png").arg(saklanacak, ad).arg(i + 1));
            }
        }
    }
    return farkli;
}

}  // namespace

TEST(PdfYazici, SmallPageTextFramePictureFontsAndLandscapePage)
{
    CiktiSayfasi dikey;  // A4
    CizilenMetin turkce = Metin(QRectF(20, 30, 120, 8), QStringLiteral("Gülüş Diş Çağrı ĞÜŞİÖÇ ığüşöç"));
    // A black frame of width 1 on all four sides, which is checked only through the picture
    // comparison.
    turkce.cerceve = CerceveTanimi{true, true, true, true, Qt::black, 1};
    dikey.ogeler.push_back(turkce);
    // A right-aligned bold serif in blue gives the page a second face, which is why pdffonts must
    // list exactly two fonts.
    CizilenMetin serif = Metin(QRectF(20, 50, 120, 8), QStringLiteral("Şişli İstanbul"), Hizalama::Sag);
    serif.yazi.aile = QStringLiteral("DejaVu Serif");
    serif.yazi.kalin = true;
    serif.yazi.renk = QColor(0, 0, 160);
    dikey.ogeler.push_back(serif);
    // Wrapping is on, so this sentence breaks over several lines inside the 40 mm width. The
    // region read back below is a little larger than its 40 x 30 mm box.
    CizilenMetin sarili = Metin(QRectF(20, 70, 40, 30), QStringLiteral("Uzun bir açıklama satırı kutusuna sarılarak sığar"));
    sarili.kaydirma = true;
    sarili.yazi.boyut = 10;
    dikey.ogeler.push_back(sarili);
    // A 15 mm box is far narrower than its text, so the text is cut at the box edge. Only the
    // rendered picture can show the cut.
    CizilenMetin tasan = Metin(QRectF(70, 70, 15, 6), QStringLiteral("Kutusundan taşan metin"));
    dikey.ogeler.push_back(tasan);
    // A gradient (x*2 up to 238, y*3 up to 237) gives the JPEG real content for the pixel
    // comparison.
    QImage foto(120, 80, QImage::Format_RGB32);
    for (int y = 0; y < foto.height(); ++y)
        for (int x = 0; x < foto.width(); ++x)
            foto.setPixel(x, y, qRgb(x * 2, y * 3, 128));
    const QByteArray jpeg = JpegBaytlari(foto);
    // The picture item carries both the decoded image and the original JPEG bytes.
    dikey.ogeler.push_back(CizilenResim{QRectF(100, 70, 40, 30), QImage::fromData(jpeg), false, true, jpeg});
    // A transparent logo with an opaque red square must be stored as an RGB image plus a grey soft
    // mask (smask).
    QImage logo(32, 32, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter(&logo).fillRect(QRect(8, 8, 16, 16), Qt::red);
    dikey.ogeler.push_back(CizilenResim{QRectF(150, 70, 20, 20), logo, true, false, {}});
    dikey.ogeler.push_back(CizilenSekil{QRectF(20, 110, 30, 20), SekilTuru::Cember, QColor(255, 220, 0), Qt::black, 1.5});
    dikey.ogeler.push_back(CizilenKutu{QRectF(60, 110, 30, 4), QColor(200, 200, 200)});

    // The second page has its own paper: 210 x 148 mm gives 595.28 x 419.53 pt, while the A4 first
    // page gives 595.28 x 841.89 pt.
    CiktiSayfasi yatay;  // A5 landscape
    yatay.genislik = 210;
    yatay.yukseklik = 148;
    yatay.ogeler.push_back(Metin(QRectF(150, 120, 50, 8), QStringLiteral("Yatay sayfa sonu"), Hizalama::Sag));

    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("kucuk.pdf"));
    QString hata;
    ASSERT_TRUE(PdfYaz({dikey, yatay}, dosya, QStringLiteral("Küçük sayfa"), &hata)) << hata.toStdString();

    // Each text where the engine put it, and nowhere else.
    EXPECT_EQ(Bolgedeki(dosya, 1, QRectF(18, 29, 125, 10)), QStringLiteral("Gülüş Diş Çağrı ĞÜŞİÖÇ ığüşöç"));
    EXPECT_EQ(Bolgedeki(dosya, 1, QRectF(18, 49, 125, 10)), QStringLiteral("Şişli İstanbul"));
    EXPECT_EQ(Bolgedeki(dosya, 1, QRectF(18, 69, 45, 32)), QStringLiteral("Uzun bir açıklama satırı kutusuna sarılarak sığar"));
    // Nothing is placed above 30 mm on page 1, so a strip over the top 25 mm must read empty.
    EXPECT_EQ(Bolgedeki(dosya, 1, QRectF(0, 0, 210, 25)), QString());
    EXPECT_EQ(Bolgedeki(dosya, 2, QRectF(140, 115, 65, 15)), QStringLiteral("Yatay sayfa sonu"));

    const QString bilgi = Calistir(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                              QStringLiteral("2"), dosya});
    EXPECT_TRUE(bilgi.contains(QRegularExpression(QStringLiteral("Page +1 size: +595\\.2\\d+ x 841\\.8\\d+ pts"))))
        << bilgi.toStdString();
    EXPECT_TRUE(bilgi.contains(QRegularExpression(QStringLiteral("Page +2 size: +595\\.2\\d+ x 419\\.5\\d+ pts"))));
    EXPECT_TRUE(bilgi.contains(QStringLiteral("Title:           Küçük sayfa")));

    // Two faces, each embedded once as a subset CID TrueType font with its
    // ToUnicode map.
    const QStringList yazilar = Calistir(QStringLiteral("pdffonts"), {dosya}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(yazilar.size(), 2) << yazilar.join(QLatin1Char('\n')).toStdString();
    for (const QString& y : yazilar)
        EXPECT_TRUE(y.contains(QRegularExpression(QStringLiteral("^[A-Z]{6}\\+DejaVu\\S+ +CID TrueType +Identity-H +yes +yes +yes"))))
            << y.toStdString();
    EXPECT_TRUE(yazilar.join(QLatin1Char(' ')).contains(QStringLiteral("DejaVuSerif-Bold")));

    // The JPEG's own bytes, the other picture deflated with its transparency.
    const QString resimler = Calistir(QStringLiteral("pdfimages"), {QStringLiteral("-list"), dosya});
    // 120 x 80 is the JPEG's size, kept as jpeg; 32 x 32 is the logo, stored as a plain image with
    // its gray smask.
    EXPECT_TRUE(resimler.contains(QRegularExpression(QStringLiteral("image +120 +80 +rgb +3 +8 +jpeg"))))
        << resimler.toStdString();
    EXPECT_TRUE(resimler.contains(QRegularExpression(QStringLiteral("image +32 +32 +rgb +3 +8 +image"))));
    EXPECT_TRUE(resimler.contains(QRegularExpression(QStringLiteral("smask +32 +32 +gray"))));

    // Frame, circle, fill, pictures, the clipped text and the wrapped lines
    // where Qt's engine paints them.
    EXPECT_EQ(QtIleKarsilastir({dikey, yatay}, QStringLiteral("kucuk"), 150), QStringList());
}

TEST(PdfYazici, RotatedUnderlinedAndUnclippedTextsMatchQt)
{
    CiktiSayfasi s;
    // The box is tall and narrow, 10 x 60 mm, and fits the text only when it is turned 90 degrees.
    CizilenMetin dik = Metin(QRectF(20, 20, 10, 60), QStringLiteral("Dikey yazı ÇĞŞ"), Hizalama::Orta);
    dik.derece = 90;
    s.ogeler.push_back(dik);
    CizilenMetin alti = Metin(QRectF(40, 20, 80, 8), QStringLiteral("Altı çizili ve üstü çizili"), Hizalama::Orta);
    alti.yazi.altiCizili = true;
    s.ogeler.push_back(alti);
    // A copy of the underlined item, moved 12 mm down, with the underline swapped for an overline
    // and a background fill added.
    CizilenMetin ustu = alti;
    ustu.kutu.translate(0, 12);
    ustu.yazi.altiCizili = false;
    ustu.yazi.ustuCizili = true;
    ustu.zemin = QColor(230, 240, 255);
    s.ogeler.push_back(ustu);
    // kirp is false, so "SON SAYFA" runs past its 10 mm box. The 40 mm region read below must
    // therefore find the whole text.
    CizilenMetin kirpilmaz = Metin(QRectF(40, 50, 10, 6), QStringLiteral("SON SAYFA"));
    kirpilmaz.kirp = false;
    s.ogeler.push_back(kirpilmaz);
    EXPECT_EQ(QtIleKarsilastir({s}, QStringLiteral("donuk"), 150), QStringList());
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("d.pdf"));
    ASSERT_TRUE(PdfYaz({s}, dosya, QStringLiteral("d")));
    EXPECT_EQ(Bolgedeki(dosya, 1, QRectF(38, 48, 40, 10)), QStringLiteral("SON SAYFA"));
}

// A face with PostScript outlines (no TrueType glyphs to embed as a CID
// TrueType font) is drawn as filled outlines, where Qt draws its glyphs;
// the other texts on the page stay text.
TEST(PdfYazici, FontWithoutTrueTypeOutlinesIsDrawnAsShapes)
{
    CiktiSayfasi s;
    CizilenMetin simge = Metin(QRectF(20, 20, 60, 12), QString(QChar(0xF000)) + QChar(0xF004) + QChar(0xF005));
    simge.yazi.aile = QStringLiteral("FontAwesome");
    simge.yazi.boyut = 24;
    // The test is skipped when the face that resolves has no "CFF " table, since the outline-only
    // drawing path would not be exercised.
    if (QRawFont::fromFont(OlcuYazisi(simge.yazi)).fontTable("CFF ").isEmpty())
        GTEST_SKIP() << "no face with PostScript outlines installed";
    s.ogeler.push_back(simge);
    s.ogeler.push_back(Metin(QRectF(20, 40, 60, 8), QStringLiteral("Yanında düz yazı")));
    // Its symbols are pictures, not text, in our file; Qt fills the outlines
    // of the hinted glyphs, a pixel's edge apart here and there.
    EXPECT_EQ(QtIleKarsilastir({s}, QStringLiteral("cff"), 150, false, 10), QStringList());
}

TEST(PdfAkisi, FileAppearsOnlyWhenFinishedAndGivingUpKeepsTheOldOne)
{
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("rapor.pdf"));
    auto eskisiniYaz = [&] {
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski rapor");
    };
    auto icerik = [&] {
        QFile f(dosya);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    CiktiSayfasi sayfa;
    sayfa.ogeler.push_back(Metin(QRectF(10, 10, 100, 8), QStringLiteral("Yeni rapor")));

    // The old file is written first, so every block below can check that it is left alone.
    eskisiniYaz();
    {
        PdfAkisi akis(dosya, QStringLiteral("r"));
        ASSERT_TRUE(akis.sayfaEkle(sayfa));
        EXPECT_EQ(icerik(), QByteArray("eski rapor"));  // nothing in place while pages come
        // After vazgec the stream is given up: bitir fails and reports a message, and further
        // pages are refused.
        akis.vazgec();
        QString hata;
        EXPECT_FALSE(akis.bitir(&hata));
        EXPECT_FALSE(hata.isEmpty());
        EXPECT_FALSE(akis.sayfaEkle(sayfa));
    }
    EXPECT_EQ(icerik(), QByteArray("eski rapor"));
    {
        PdfAkisi akis(dosya, QStringLiteral("r"));
        ASSERT_TRUE(akis.sayfaEkle(sayfa));
    }  // dropped unfinished (the user cancelled the progress window)
    EXPECT_EQ(icerik(), QByteArray("eski rapor"));
    {
        PdfAkisi akis(dosya, QStringLiteral("r"));
        ASSERT_TRUE(akis.sayfaEkle(sayfa));
        ASSERT_TRUE(akis.sayfaEkle(sayfa));
        // Only bitir replaces the file. The result starts with the PDF header and holds both
        // pages.
        ASSERT_TRUE(akis.bitir());
    }
    EXPECT_TRUE(icerik().startsWith("%PDF-1.4"));
    EXPECT_EQ(PdfMetni::sayfaSayisiOku(dosya), 2);
    EXPECT_TRUE(Calistir(QStringLiteral("pdftotext"), {dosya, QStringLiteral("-")}).contains(QStringLiteral("Yeni rapor")));
}

namespace {

// Tables with every field the data dictionary lists for a dataset and the
// `ekler` the design also reads (fields the program's windows add), rows of
// values with Turkish letters of changing length.
std::unique_ptr<MemTable> OrnekTablo(const QString& veriSeti, const QStringList& ekler)
{
    // Five strings of different lengths, all with Turkish letters, fill text fields in turn.
    static const QStringList metinler{QStringLiteral("Çağlayan Ağız ve Diş Sağlığı Polikliniği"), QStringLiteral("Işıl Öztürk"),
                                      QStringLiteral("Zirkonyum kron, üst çene 11-21"), QStringLiteral("İĞNEADA ŞUBESİ"),
                                      QStringLiteral("0212 555 00 00")};
    auto t = std::make_unique<MemTable>();
    int alanSayisi = 0;
    // Takes the dictionary fields of this dataset, matching the dataset name case-insensitively.
    for (const auto& a : VeriSozluguCoz(VeriSozluguSatirlari())) {
        if (a.veriSeti.compare(veriSeti, Qt::CaseInsensitive) != 0)
            continue;
        // Names starting with an amount-like prefix become Float and names containing TARIH become
        // Date. Everything else is a 200-character String, and Float and Date fields get size 0.
        static const QRegularExpression sayi(QStringLiteral("^(BL|TUTAR|TOPLAM|ARATOPLAM|MIKTAR|FIYAT|BIRIMFIYAT|KDV|ADET|BAKIYE|BORC|ALACAK|DOLARKUR|EUROKUR|KPBKARSILIK)"));
        const FieldType tur = sayi.match(a.alan).hasMatch() ? FieldType::Float
                              : a.alan.contains(QLatin1String("TARIH")) ? FieldType::Date
                                                                        : FieldType::String;
        t->addField(a.alan, tur, tur == FieldType::String ? 200 : 0);
        ++alanSayisi;
    }
    for (const QString& ek : ekler) {
        t->addField(ek, FieldType::String, 200);
        ++alanSayisi;
    }
    // A dataset with no dictionary fields and no extras gives nullptr, and the caller skips it.
    if (!alanSayisi)
        return nullptr;
    t->open();
    // Four rows are filled. For example, field 2 of row 0 gets 1236.5 if it is Float, and a String
    // field i of row r gets metinler[(r + i) % 5].
    for (int satir = 0; satir < 4; ++satir) {
        t->append();
        for (int i = 0; i < t->fieldCount(); ++i) {
            Field& f = t->fieldAt(i);
            if (f.type() == FieldType::Float)
                f.setValue(1234.5 * (satir + 1) + i);
            else if (f.type() == FieldType::Date)
                f.setValue(QDate(2026, 3, 1 + satir));
            else
                f.setValue(metinler[(satir + i) % metinler.size()]);
        }
        t->post();
    }
    // The cursor is moved back to the first row so that layout starts from the beginning.
    t->first();
    return t;
}

}  // namespace

// Every band design that ships with the program, laid out over sample rows,
// through the writer and through Qt's engine: same text, same pictures.
TEST(PdfYazici, ShippedDesignsLookAsQtPaintsThem)
{
    const QDir klasor(QStringLiteral(KAVELMONT_KAYNAK "/assets/program/DefDizayn"));
    const QStringList dosyalar = klasor.entryList({QStringLiteral("*.orp")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(dosyalar.isEmpty());
    QStringList farklar, denenen;
    for (const QString& ad : dosyalar) {
        const RaporTanimi r = RaporDosyasiOku(klasor.filePath(ad));
        // Text (dot-matrix) designs are skipped.
        if (r.metinRaporu())
            continue;  // dot-matrix pages go to the printer, not to PDF
        std::vector<std::unique_ptr<MemTable>> tablolar;
        Veriler v;
        QHash<QString, QStringList> ekler;
        // Rebuilds every table from scratch. `tablolar` owns them, while `v.tablolar` holds raw
        // pointers under upper-case dataset names, so both are cleared together.
        auto tablolariKur = [&] {
            tablolar.clear();
            v.tablolar.clear();
            for (const QString& vs : RaporVeriSetleri(r)) {
                if (auto t = OrnekTablo(vs, ekler.value(vs.toUpper()))) {
                    v.tablolar[vs.toUpper()] = t.get();
                    tablolar.push_back(std::move(t));
                }
            }
        };
        tablolariKur();
        // The first binding reports missing fields as DATASET.FIELD. Each is added to its
        // dataset's extras before the tables are rebuilt, so the second binding must succeed.
        for (const QString& eksik : RaporuBagla(r, v.sorular()).eksikAlanlar)
            ekler[eksik.section(QLatin1Char('.'), 0, 0).toUpper()] << eksik.section(QLatin1Char('.'), 1);
        tablolariKur();
        const auto baglama = RaporuBagla(r, v.sorular());
        ASSERT_TRUE(baglama.tamam()) << ad.toStdString() << ": " << baglama.mesaj().toStdString();
        auto sayfalar = BantRaporuHazirla(r, v.sorular());
        // Only the first three pages of each design are compared, to keep the rendering time down.
        if (sayfalar.size() > 3)
            sayfalar.resize(3);
        ASSERT_FALSE(sayfalar.empty()) << ad.toStdString();
        denenen << ad;
        // Each design is compared under its file name without extension, which also names any kept
        // files.
        farklar << QtIleKarsilastir(sayfalar, QFileInfo(ad).completeBaseName());
    }
    EXPECT_EQ(farklar, QStringList()) << denenen.join(QLatin1Char(' ')).toStdString();
}
