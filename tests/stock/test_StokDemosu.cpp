// The stock windows on a small demo laboratory: the cards, pictures and
// movements the demo writes open the windows filled, and the movement list's
// print slot renders its default design over the listed rows. With
// KAVELMONT_EKRAN_RESIMLERI=folder the stock card and the movement list are
// also saved there as pictures.

#include "support/EkranResmi.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/Dizinler.h"
#include "data/MesajServisi.h"
#include "data/VeritabaniSemasi.h"
#include "data_genel/GenelFixture.h"
#include "jobs/D_ResimU.h"
#include "jobs/DemoLaboratuvari.h"
#include "support/DemoProgrami.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "reports/RaporFixture.h"
#include "reports/ui/OvRapor.h"
#include "shell/AnaFormU.h"
#include "stock/StokKurallari.h"
#include "stock/ui/F_StokU.h"
#include "stock/ui/K_StokU.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// Adds the stock rules once, when the file is loaded, before any test runs.
const bool StokKurallariHazir = (StokKurallariniEkle(), true);

}  // namespace

TEST(StokDemosu, PencerelerDoluAcilirVeListeYazdirilir)
{
    (void)StokKurallariHazir;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The demo must provide the "StokHareket.orp" design that the print slot renders.
    const kvtest::DemoProgrami demo(20, 150, {"StokHareket.orp"});

    KayitliMesajServisi mesajlar;
    // Messages are recorded in mesajlar while kurulum is alive, instead of being shown.
    GeciciMesajServisi kurulum(mesajlar);
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    const fb::ConnectParams p = demo.dental();
    genel.Dental_DBBaglan(p);
    TD_Resim resim;
    const fb::ConnectParams d = demo.dosya();
    resim.Dosya_DBBaglan(d);
    {
        // A card with a picture.
        fb::Transaction tr(resim.Dosya_DB);
        // The first file row whose OZELKODU is "STOK"; its DOSYAADI is used as the key of a stock
        // card that has a picture.
        const qint64 kart =
            fb::scalar(tr, QStringLiteral("SELECT FIRST 1 DOSYAADI FROM DOSYA WHERE OZELKODU='STOK'")).toLongLong();
        tr.commit();
        ASSERT_GT(kart, 0);
        // LocateKey points the card window at that card; the BLSKKODU check below confirms that
        // the stock dataset opened on it.
        LocateKey = kart;
        TK_StokF pencere(genel, &resim.Dosya_DB);
        pencere.show();
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(genel.Stok_Ds.field(QStringLiteral("BLSKKODU")).asDouble(), double(kart));
        // The card's picture must be shown.
        EXPECT_FALSE(pencere.gosterilenResim().isNull());
        kvtest::EkranResmiSakla(pencere, "stok-karti.png");
        // The stock dataset is closed before the list window opens its own rows.
        genel.Stok_Ds.close();
    }
    {
        ProgramModulleri moduller{&genel, &resim, {}};
        TAnaF ana(moduller, false);
        TF_StokF liste(genel);
        liste.resize(1366, 720);
        liste.show();
        // Hepsi lists every movement; the demo must leave more than fifty.
        liste.Hepsi();
        QApplication::processEvents();
        EXPECT_GT(liste.liste().recordCount(), 50);
        const MemTable& t = liste.toplamlar();
        const double giren = t.field(QStringLiteral("TOPLAMGIREN")).asDouble();
        const double cikan = t.field(QStringLiteral("TOPLAMCIKAN")).asDouble();
        EXPECT_GT(giren, 0);
        EXPECT_GT(cikan, 0);
        // The balance is the size of the difference between the totals: 120 in and 80 out gives
        // 40, and 100 in and 150 out gives 50.
        EXPECT_DOUBLE_EQ(t.field(QStringLiteral("BAKIYE")).asDouble(), std::abs(giren - cikan));
        kvtest::EkranResmiSakla(liste, "stok-hareketleri.png");

        const QString pdf = demo.yol(QStringLiteral("stok.pdf"));
        // Returns the PDF path directly, so printing to PDF does not ask for a file.
        ana.OvRapor->pdfDosyasiSor = [pdf] { return pdf; };
        auto* yazdir = liste.findChild<QAbstractButton*>(QStringLiteral("ToolButtonYazdir"));
        ASSERT_TRUE(yazdir && yazdir->isEnabled());
        // The print button opens the report popup; its "Pdf" action renders the movement list into
        // the file.
        yazdir->click();
        QMenu* menu = ana.OvRapor->PopupOzelRapor();
        menu->findChild<QAction*>(QStringLiteral("Pdf"))->trigger();
        menu->hide();
        const QString metin = raportest::Calistir(QStringLiteral("pdftotext"),
                                                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(metin.contains(QStringLiteral("Stok Hareketleri"))) << metin.left(400).toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("hareket"))) << "the summary line";
        // The demo's stock codes start with "ST0000", so finding that text shows the listed rows
        // were printed.
        EXPECT_TRUE(metin.contains(QStringLiteral("ST0000"))) << "the stock codes";
        const QString klasorResim = qEnvironmentVariable("KAVELMONT_EKRAN_RESIMLERI");
        if (!klasorResim.isEmpty())
            raportest::Calistir(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                             QStringLiteral("80"), QStringLiteral("-l"),
                                                             QStringLiteral("1"), pdf,
                                                             QDir(klasorResim).filePath(QStringLiteral("StokHareket.orp"))});
    }
    // LocateKey is reset to -1 so later tests do not open on this card.
    LocateKey = -1;
    genel.Dental_DBKes();
    resim.Dosya_DBKes();
}
