// The movement analysis on a small demo laboratory: a monthly analysis of
// the local currency spans many months with debits and credits, the print
// slot renders the default design over it, and the chart window draws it as
// bars and as lines. With KAVELMONT_EKRAN_RESIMLERI=folder the window, the
// printed page and both charts are saved there as pictures.

#include "accounts/CariHrkAnalizi.h"
#include "accounts/F_CariHrkAnaliziU.h"
#include "components/grafik/F_GrafikU.h"
#include "data/D_GenelU.h"
#include "data/Dizinler.h"
#include "data/MesajServisi.h"
#include "data/Oturum.h"
#include "data/ParaFormati.h"
#include "data/PencereKaydi.h"
#include "data/VeritabaniSemasi.h"
#include "jobs/D_ResimU.h"
#include "jobs/DemoLaboratuvari.h"
#include "support/DemoProgrami.h"
#include "platform/dataset/MemTable.h"
#include "reports/RaporFixture.h"
#include "reports/ui/OvRapor.h"
#include "shell/AnaFormU.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Colours covering a noticeable part of the picture (a blank one has one or two).
int renkSayisi(const QImage& r)
{
    QHash<QRgb, int> adet;
    for (int y = 0; y < r.height(); y += 2)
        for (int x = 0; x < r.width(); x += 2)
            ++adet[r.pixel(x, y)];
    int buyuk = 0;
    const int esik = (r.width() / 2) * (r.height() / 2) / 2000;
    for (int n : std::as_const(adet))
        if (n > esik)
            ++buyuk;
    return buyuk;
}

}  // namespace

TEST(CariHrkAnaliziDemosu, MonthlyAnalysisPrintedAndCharted)
{
    // The Turkish default locale applies to everything formatted later in the test, including the
    // currency text the printed page is matched against at 132.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    ParaFormatiHazirla(2);
    // The whole session is copied here and put back at the end, so the user name and the
    // authorised flag set below do not leak into later tests.
    const Oturum onceki = AktifOturum();
    AktifOturum().OturumKullanici = QStringLiteral("Yetkili");
    AktifOturum().OturumYetkili = true;
    // Only the design file named in the list is checked here; the assertion prints the names of
    // any missing designs separated by spaces.
    const kvtest::DemoProgrami demo(10, 150, {"carihareketanaliz.orp"});
    ASSERT_TRUE(demo.eksikTasarimlar().isEmpty()) << demo.eksikTasarimlar().join(QLatin1Char(' ')).toStdString();

    KayitliMesajServisi mesajlar;
    // Messages are recorded in mesajlar for this test, so the check at 94 can prove that filtering
    // raised none.
    GeciciMesajServisi kurulum(mesajlar);
    // The identity returned here uses the same user name that the active session was given above.
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    const fb::ConnectParams p = demo.dental();
    genel.Dental_DBBaglan(p);
    TD_Resim resim;
    const fb::ConnectParams d = demo.dosya();
    resim.Dosya_DBBaglan(d);
    // When the variable is empty, every picture-saving branch below is skipped and only the checks
    // run.
    const QString resimKlasoru = qEnvironmentVariable("KAVELMONT_EKRAN_RESIMLERI");
    {
        // The windows live inside this block so they are destroyed before the databases are
        // disconnected after it.
        ProgramModulleri moduller{&genel, &resim, {}};
        TAnaF ana(moduller, false);
        TF_CariHrkAnaliziF analiz(genel);
        analiz.resize(1366, 720);
        analiz.show();
        QApplication::processEvents();
        // The currency filter is looked up by name and must be a combo box; a null cast stops the
        // test before the index is set.
        auto* para = qobject_cast<QComboBox*>(analiz.filtre(QStringLiteral("DovizBirimi")));
        ASSERT_TRUE(para);
        para->setCurrentIndex(0);  // the laboratory's own currency
        analiz.sekmeler()->setCurrentIndex(3);
        analiz.Filtrele();
        QApplication::processEvents();
        ASSERT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join('\n').toStdString();

        // Many months, and both sides in most of them: a chart worth drawing.
        MemTable& t = analiz.donemler();
        // Every later count is compared against this number of period rows.
        const int donem = t.recordCount();
        EXPECT_GE(donem, 12);
        // sira starts at 0, so the first SIRA must be at least 1 and each later SIRA must be
        // strictly larger. For example, 1,2,3 passes while 1,1 fails.
        int borclu = 0, alacakli = 0, sira = 0;
        bool sirali = true;
        for (t.first(); !t.eof(); t.next()) {
            borclu += t.field(QStringLiteral("BORC")).asDouble() > 0;
            alacakli += t.field(QStringLiteral("ALACAK")).asDouble() > 0;
            sirali = sirali && t.field(QStringLiteral("SIRA")).asInt() > sira;
            sira = t.field(QStringLiteral("SIRA")).asInt();
        }
        EXPECT_TRUE(sirali);
        // The half uses integer division, so with 13 periods at least 6 must carry a positive
        // debit, and the same holds for credits below.
        EXPECT_GE(borclu, donem / 2);
        EXPECT_GE(alacakli, donem / 2);
        if (!resimKlasoru.isEmpty())
            analiz.grab().save(QDir(resimKlasoru).filePath(QStringLiteral("cari-hareket-analizi-demo.png")));

        // The print slot: the default design over the periods.
        t.first();
        // The first period's label is read before printing so the page can be checked for it.
        const QString ilkDonem = t.field(QStringLiteral("ANALIZ")).asString();
        const QString pdf = demo.yol(QStringLiteral("analiz.pdf"));
        // The path callback returns a fixed file inside the demo folder, so the Pdf action writes
        // there instead of asking the user.
        ana.OvRapor->pdfDosyasiSor = [pdf] { return pdf; };
        auto* yazdir = analiz.findChild<QAbstractButton*>(QStringLiteral("ToolButtonYazdir"));
        ASSERT_TRUE(yazdir && yazdir->isEnabled());
        // Clicking print prepares the custom-report popup; its Pdf action renders the default
        // design to the file, and the menu is hidden afterwards.
        yazdir->click();
        QMenu* menu = ana.OvRapor->PopupOzelRapor();
        menu->findChild<QAction*>(QStringLiteral("Pdf"))->trigger();
        menu->hide();
        // pdftotext writes the page text to standard output ("-"), and -layout keeps each label
        // beside its value.
        const QString metin =
            raportest::Calistir(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(metin.contains(QStringLiteral("Cari Hareket Analizi"))) << metin.left(400).toStdString();
        EXPECT_TRUE(metin.contains(ilkDonem)) << ilkDonem.toStdString();
        // The totals line carries the period count, for example "Toplam (14 dönem)" when there are
        // 14 rows.
        EXPECT_TRUE(metin.contains(QStringLiteral("Toplam (%1 dönem)").arg(donem))) << "the totals line";
        EXPECT_FALSE(metin.contains(QStringLiteral("ERROR")));
        EXPECT_FALSE(metin.contains(QStringLiteral("undefined")));
        // The currency text is escaped because a currency symbol may be a regular-expression
        // character.
        EXPECT_TRUE(metin.contains(QRegularExpression(QStringLiteral("Döviz Birimi :\\s+") +
                                                      QRegularExpression::escape(para->currentText()))))
            << metin.left(400).toStdString();
        // Only the first page is rendered, at 80 dpi, using the folder path as the file-name
        // prefix.
        if (!resimKlasoru.isEmpty())
            raportest::Calistir(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-l"),
                                 QStringLiteral("1"), pdf, QDir(resimKlasoru).filePath(QStringLiteral("CariHareketAnalizi"))});

        // "Grafik" through the registry: bars (the default) and lines.
        int cizilen = 0;
        // The opener registered here runs when analiz.Grafik() asks for the chart window. An
        // ASSERT inside the lambda returns from the lambda only, which leaves cizilen below 2 and
        // makes the check at 172 fail.
        GeciciAcici grafik(PencereAdi::Grafik, [&](TD_Genel&, const QVariantMap& devir) {
            TF_GrafikF g(GrafikVerisiOku(devir));
            g.resize(1366, 720);
            g.show();
            QApplication::processEvents();
            ASSERT_EQ(g.tip(), TF_GrafikF::DikeyCubuk);
            ASSERT_EQ(g.gorunenSeriSayisi(), 3);
            auto* bar = qobject_cast<QBarSeries*>(g.grafik()->series().value(0));
            ASSERT_TRUE(bar);
            // The first bar set has one bar per period row.
            EXPECT_EQ(bar->barSets().value(0)->count(), donem);
            const struct {
                TF_GrafikF::GrafikTipi tip;
                const char* dosya;
            } cizimler[] = {{TF_GrafikF::DikeyCubuk, "grafik-dikey-cubuk.png"}, {TF_GrafikF::Cizgi, "grafik-cizgi.png"}};
            for (const auto& c : cizimler) {
                g.setTip(c.tip);
                EXPECT_EQ(g.gorunenSeriSayisi(), 3);
                const QString dosya = demo.yol(QLatin1String(c.dosya));
                // pngKaydet reports failure through its return value, and the file is read back
                // from disk rather than trusted.
                ASSERT_TRUE(g.pngKaydet(dosya));
                const QImage r(dosya);
                ASSERT_FALSE(r.isNull());
                // More than 4 large colours means something was actually drawn. On a 683×360
                // picture, the threshold is 683/2*(360/2)/2000 = 341*180/2000 = 30 sampled pixels.
                EXPECT_GT(renkSayisi(r), 4) << c.dosya;
                if (!resimKlasoru.isEmpty()) {
                    // The old file is removed first because QFile::copy does not overwrite an
                    // existing file.
                    QFile::remove(QDir(resimKlasoru).filePath(QLatin1String(c.dosya)));
                    QFile::copy(dosya, QDir(resimKlasoru).filePath(QLatin1String(c.dosya)));
                }
                ++cizilen;
            }
        });
        analiz.Grafik();
        EXPECT_EQ(cizilen, 2);
    }
    // The disconnects come after the block, once no window still uses the connections.
    genel.Dental_DBKes();
    resim.Dosya_DBKes();
    AktifOturum() = onceki;
}
