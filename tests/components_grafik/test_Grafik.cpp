// The chart window over a small period table, offscreen: every chart type
// draws its series, the ticks hide and show them (one pie per series), the
// picture is not blank, the PNG file is overwritten only after a yes, and
// both print orientations reach the page.

#include "components/grafik/F_GrafikU.h"
#include "data/MesajServisi.h"
#include "platform/dataset/MemTable.h"

#include <QAbstractSeries>
#include <QChart>
#include <QCheckBox>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QFileInfo>
#include <QRegularExpression>
#include <QAction>
#include <QMenu>
#include <QSet>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Three periods, one of them balanced (its "Bakiye" is 0).
struct DonemTablosu {
    // Holds the label column and three float columns; BAKIYE_2 is stored precomputed, not derived
    // by the chart.
    MemTable t;
    DonemTablosu()
    {
        t.addField(QStringLiteral("ANALIZ"), FieldType::String, 25);
        for (const char* ad : {"BORC", "ALACAK", "BAKIYE_2"})
            t.addField(QLatin1String(ad), FieldType::Float);
        t.open();
        const struct {
            const char* ad;
            double borc, alacak;
        } satirlar[] = {{"2027 / 01 Ocak", 120, 40}, {"2027 / 02 Şubat", 30, 30}, {"2027 / 03 Mart", 10, 75}};
        for (const auto& s : satirlar) {
            t.append();
            t.field(QStringLiteral("ANALIZ")).setValue(QString::fromUtf8(s.ad));
            t.field(QStringLiteral("BORC")).setValue(s.borc);
            t.field(QStringLiteral("ALACAK")).setValue(s.alacak);
            t.field(QStringLiteral("BAKIYE_2")).setValue(s.borc - s.alacak);
            t.post();
        }
    }
    // Points the chart at the table: ANALIZ gives the labels, and each series entry is field,
    // caption and display format, in that order.
    GrafikVerisi veri()
    {
        GrafikVerisi v;
        v.veriSeti = &t;
        v.etiketAlani = QStringLiteral("ANALIZ");
        v.baslik = QStringLiteral("Cari Hareket Analizi");
        v.seriler = {{QStringLiteral("BORC"), QStringLiteral("Borc"), QStringLiteral(",0.00;-,0.00")},
                     {QStringLiteral("ALACAK"), QStringLiteral("Alacak"), QStringLiteral(",0.00;-,0.00")},
                     {QStringLiteral("BAKIYE_2"), QStringLiteral("Bakiye"), QStringLiteral(",0.00;-,0.00")}};
        return v;
    }
};

// Colours that cover a noticeable part of the picture: a blank (or
// background-only) picture has one or two.
int renkSayisi(const QImage& r)
{
    // Samples every second pixel in each direction and counts how many samples each colour has.
    QHash<QRgb, int> adet;
    for (int y = 0; y < r.height(); y += 2)
        for (int x = 0; x < r.width(); x += 2)
            ++adet[r.pixel(x, y)];
    int buyuk = 0;
    // A colour counts if it covers more than one in 2000 samples: for 900×560 that is 450×280/2000
    // = 63 samples.
    const int esik = (r.width() / 2) * (r.height() / 2) / 2000;
    for (int n : std::as_const(adet))
        if (n > esik)
            ++buyuk;
    return buyuk;
}

}  // namespace

// The result is indexed by series, then by row: [0][1] is Borc for February, [1][2] Alacak for
// March (75), [2][1] Bakiye for February (0).
TEST(Grafik, ReadsPointsFromDatasetAndModelAndStopsAtTheFirstUnreadableValue)
{
    DonemTablosu d;
    const auto noktalar = GrafikNoktalariniOku(d.veri());
    ASSERT_EQ(noktalar.size(), 3);
    ASSERT_EQ(noktalar[2].size(), 3);
    EXPECT_EQ(noktalar[0][1].etiket, QStringLiteral("2027 / 02 Şubat"));
    EXPECT_DOUBLE_EQ(noktalar[1][2].deger, 75);
    EXPECT_DOUBLE_EQ(noktalar[2][1].deger, 0) << "the balanced period draws 0";

    // The same through a row model, with a value that is not a number in row 2.
    QStandardItemModel m(3, 2);
    m.setHorizontalHeaderLabels({QStringLiteral("AD"), QStringLiteral("DEGER")});
    const char* degerler[] = {"5", "x", "7"};
    for (int i = 0; i < 3; ++i) {
        m.setItem(i, 0, new QStandardItem(QStringLiteral("D%1").arg(i)));
        m.setItem(i, 1, new QStandardItem(QString::fromLatin1(degerler[i])));
    }
    GrafikVerisi v;
    v.model = &m;
    v.etiketAlani = QStringLiteral("AD");
    v.seriler = {{QStringLiteral("DEGER"), QStringLiteral("Değer"), {}}, {QStringLiteral("YOK"), QStringLiteral("Yok"), {}}};
    // Data from a model goes through GrafikDevri and GrafikVerisiOku first. Row 1's "x" ends the
    // DEGER series after one point, and YOK, a column the model lacks, gives no points.
    const auto mn = GrafikNoktalariniOku(GrafikVerisiOku(GrafikDevri(v)));
    ASSERT_EQ(mn.size(), 2);
    ASSERT_EQ(mn[0].size(), 1);
    EXPECT_EQ(mn[0][0].etiket, QStringLiteral("D0"));
    EXPECT_TRUE(mn[1].isEmpty());
}

TEST(Grafik, EveryTypeDrawsItsSeriesAndTheTicksHideThem)
{
    DonemTablosu d;
    TF_GrafikF g(d.veri());
    g.resize(1000, 650);
    g.show();
    // A new window starts as a vertical bar chart with the depth look on.
    EXPECT_EQ(g.tip(), TF_GrafikF::DikeyCubuk);
    EXPECT_TRUE(g.ucBoyutlu());
    // Walks every type from Cizgi to Pasta by their numeric order. Each pass begins with three
    // shown series because setTip ticks them all again after the previous pass unticked some.
    for (int tip = TF_GrafikF::Cizgi; tip <= TF_GrafikF::Pasta; ++tip) {
        SCOPED_TRACE(TF_GrafikF::GrafikTipleri()[tip].toStdString());
        g.setTip(TF_GrafikF::GrafikTipi(tip));
        EXPECT_EQ(g.gorunenSeriSayisi(), 3);
        // Both bar types are expected to draw all three series as one chart series; the other
        // types have one chart series per data series.
        const int beklenenSeri = (tip == TF_GrafikF::DikeyCubuk || tip == TF_GrafikF::YatayCubuk) ? 1 : 3;
        EXPECT_EQ(g.grafik()->series().size(), beklenenSeri);
        // More than four sizable colours means the series were drawn, not just the background and
        // axes.
        EXPECT_GT(renkSayisi(g.resim(QSize(900, 560))), 4);
        // Unticking two leaves one; ticking one back shows two.
        g.seriGoster(0, false);
        // Unticking the first and last leaves Alacak; ticking Bakiye back gives two, and the first
        // tick box must stay unchecked.
        g.seriGoster(2, false);
        EXPECT_EQ(g.gorunenSeriSayisi(), 1);
        g.seriGoster(2, true);
        EXPECT_EQ(g.gorunenSeriSayisi(), 2);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(g.seriSecimi(i));
        EXPECT_FALSE(g.seriSecimi(0)->isChecked());
    }
    // A new type ticks every series again.
    g.setTip(TF_GrafikF::Cizgi);
    // After a type change every tick box is checked again.
    EXPECT_TRUE(g.seriSecimi(0)->isChecked());
    EXPECT_EQ(g.gorunenSeriSayisi(), 3);
}

// One pie per series, each titled; the depth look changes the picture.
TEST(Grafik, PieWithThreeSeriesThenOne)
{
    DonemTablosu d;
    TF_GrafikF g(d.veri());
    g.resize(1000, 650);
    g.show();
    // Each series becomes its own pie, named by its caption and in the order of the series list.
    g.setTip(TF_GrafikF::Pasta);
    QStringList adlar;
    for (QAbstractSeries* s : g.grafik()->series()) {
        EXPECT_EQ(s->type(), QAbstractSeries::SeriesTypePie);
        adlar << s->name();
    }
    EXPECT_EQ(adlar, (QStringList{QStringLiteral("Borc"), QStringLiteral("Alacak"), QStringLiteral("Bakiye")}));
    const QImage derin = g.resim(QSize(900, 560));
    g.setUcBoyutlu(false);
    const QImage duz = g.resim(QSize(900, 560));
    // Turning the depth look off must change the picture.
    EXPECT_NE(derin, duz) << "\"3 Boyutlu\" must change the drawing";
    g.seriGoster(0, false);
    g.seriGoster(1, false);
    // Hiding the first two leaves only Bakiye's pie, which still draws with the balanced period's
    // zero slice.
    ASSERT_EQ(g.grafik()->series().size(), 1);
    EXPECT_EQ(g.grafik()->series().first()->name(), QStringLiteral("Bakiye"));
}

TEST(Grafik, PngIsOverwrittenOnlyAfterYes)
{
    DonemTablosu d;
    TF_GrafikF g(d.veri());
    g.resize(1000, 650);
    g.show();
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("grafik.png"));
    // Records each question's text and gives queued answers; GeciciMesajServisi installs it for
    // the test's scope.
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi kurulum(mesajlar);
    ASSERT_TRUE(g.pngKaydet(dosya));
    QImage r(dosya);
    ASSERT_FALSE(r.isNull());
    EXPECT_GT(renkSayisi(r), 4);
    EXPECT_TRUE(mesajlar.metinler().isEmpty()) << "a new file is written without a question";

    // An existing file: "Hayır" keeps it, "Evet" replaces it.
    QFile f(dosya);
    // Puts a 4-byte file in the way, so the save must ask before replacing it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("eski");
    f.close();
    mesajlar.cevapEkle(Dugme::Hayir);
    // With "Hayır", the save returns false and the file keeps its 4 bytes. The single question
    // names the file.
    EXPECT_FALSE(g.pngKaydet(dosya));
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler().first().contains(QStringLiteral("grafik.png")));
    EXPECT_EQ(QFileInfo(dosya).size(), 4);
    mesajlar.cevapEkle(Dugme::Evet);
    // With "Evet", the old bytes are replaced by a readable PNG.
    EXPECT_TRUE(g.pngKaydet(dosya));
    EXPECT_FALSE(QImage(dosya).isNull());
}

TEST(Grafik, PrintsLandscapeAndPortrait)
{
    DonemTablosu d;
    TF_GrafikF g(d.veri());
    g.resize(1000, 650);
    g.show();
    QTemporaryDir klasor;
    // One case per page orientation, each with its own PDF name and the name of the menu action
    // that prints it.
    const struct {
        QPageLayout::Orientation yon;
        const char* ad;
        bool yatay;
    } durumlar[] = {{QPageLayout::Landscape, "yatay.pdf", true}, {QPageLayout::Portrait, "dikey.pdf", false}};
    for (const auto& dr : durumlar) {
        const QString pdf = klasor.filePath(QLatin1String(dr.ad));
        // The menu item, with the print dialog answered by the test.
        g.yaziciSor = [pdf](QPrinter& p) {
            // Stands in for the print dialog: output goes to a PDF file, and returning true lets
            // printing go on.
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        };
        // The menu actions are found by object name, so those names must be kept.
        QAction* a = g.yazdirMenusu()->findChild<QAction*>(dr.yatay ? QStringLiteral("YatayYazdir")
                                                                   : QStringLiteral("DikeyYazdir"));
        ASSERT_TRUE(a);
        a->trigger();
        // Relies on the Poppler tools pdfinfo and pdftoppm being on the path; the page size
        // decides the orientation.
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {pdf});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString bilgi = QString::fromUtf8(p.readAllStandardOutput());
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(bilgi);
        ASSERT_TRUE(m.hasMatch()) << bilgi.toStdString();
        const double en = m.captured(1).toDouble(), boy = m.captured(2).toDouble();
        EXPECT_EQ(en > boy, dr.yatay) << bilgi.toStdString();
        // The chart must fit on exactly one page in both orientations.
        EXPECT_TRUE(bilgi.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << bilgi.toStdString();
        // The chart is on the page, not an empty sheet.
        QProcess ppm;
        // Renders the page as PNG at 30 dpi. pdftoppm appends the page number to the given prefix,
        // so the single page is read back as "-s-1.png".
        ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"),
                                               pdf, klasor.filePath(QLatin1String(dr.ad) + QStringLiteral("-s"))});
        ASSERT_TRUE(ppm.waitForFinished(30000));
        const QImage sayfa(klasor.filePath(QLatin1String(dr.ad) + QStringLiteral("-s-1.png")));
        ASSERT_FALSE(sayfa.isNull());
        // At this low resolution the threshold is three colours, one less than for the on-screen
        // picture.
        EXPECT_GT(renkSayisi(sayfa), 3);
    }
}
