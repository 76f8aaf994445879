// The deletion log on a small demo laboratory: the window opens on the
// demo's deletions, and its print slot renders the default design over the
// listed rows. With KAVELMONT_EKRAN_RESIMLERI=folder the list and the first
// printed page are saved there as pictures.

#include "data/D_GenelU.h"
#include "data/Dizinler.h"
#include "data/MesajServisi.h"
#include "data/Oturum.h"
#include "data/VeritabaniSemasi.h"
#include "jobs/D_ResimU.h"
#include "jobs/DemoLaboratuvari.h"
#include "support/DemoProgrami.h"
#include "platform/dataset/Query.h"
#include "reports/RaporFixture.h"
#include "reports/ui/OvRapor.h"
#include "shell/AnaFormU.h"
#include "staff/F_DeleteLogU.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SilmeLoguDemosu, ListeDoluAcilirVeYazdirilir)
{
    // The Turkish locale is set as the default for the window and the printed report text.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The session is saved here and assigned back at the end, after it is switched to authorised
    // "Yetkili".
    const Oturum onceki = AktifOturum();
    AktifOturum().OturumKullanici = QStringLiteral("Yetkili");
    AktifOturum().OturumYetkili = true;
    const kvtest::DemoProgrami demo(10, 40, {"SilinenKayitLog.Orp"});
    // Fails with the names of any requested report designs the demo could not provide.
    ASSERT_TRUE(demo.eksikTasarimlar().isEmpty()) << demo.eksikTasarimlar().join(QLatin1Char(' ')).toStdString();

    KayitliMesajServisi mesajlar;
    // Messages are recorded in mesajlar while kurulum is alive, instead of being shown.
    GeciciMesajServisi kurulum(mesajlar);
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    const fb::ConnectParams p = demo.dental();
    // The data module connects to the demo's main database, and the picture module connects to its
    // file database.
    genel.Dental_DBBaglan(p);
    TD_Resim resim;
    const fb::ConnectParams d = demo.dosya();
    resim.Dosya_DBBaglan(d);
    {
        // The block destroys the windows before both databases are disconnected below.
        ProgramModulleri moduller{&genel, &resim, {}};
        TAnaF ana(moduller, false);
        TF_DeleteLogF liste(genel);
        liste.resize(1366, 720);
        liste.show();
        QApplication::processEvents();
        liste.Filtrele();
        QApplication::processEvents();
        // The demo must leave more than ten deletion rows for the list to show.
        ASSERT_GT(liste.liste().recordCount(), 10);
        const QString klasorResim = qEnvironmentVariable("KAVELMONT_EKRAN_RESIMLERI");
        if (!klasorResim.isEmpty())
            liste.grab().save(QDir(klasorResim).filePath(QStringLiteral("silinen-kayit-loglari-demo.png")));

        const QString pdf = demo.yol(QStringLiteral("log.pdf"));
        // Returns the PDF path directly, so printing to PDF does not ask for a file.
        ana.OvRapor->pdfDosyasiSor = [pdf] { return pdf; };
        auto* yazdir = liste.findChild<QAbstractButton*>(QStringLiteral("ToolButtonYazdir"));
        ASSERT_TRUE(yazdir && yazdir->isEnabled());
        // The print button opens the report popup; its "Pdf" action renders the default design
        // into the file.
        yazdir->click();
        QMenu* menu = ana.OvRapor->PopupOzelRapor();
        menu->findChild<QAction*>(QStringLiteral("Pdf"))->trigger();
        menu->hide();
        // pdftotext with -layout writes the PDF's text to standard output, where the title,
        // descriptions and summary line are searched for.
        const QString metin =
            raportest::Calistir(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(metin.contains(QStringLiteral("Silinen Kayıt Logları"))) << metin.left(400).toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("Islem Tarihi"))) << "the descriptions";
        EXPECT_TRUE(metin.contains(QStringLiteral("silinen kayıt logu"))) << "the summary line";
        // pdftoppm renders only page 1 (-l 1) at 80 dpi as a PNG, named with the given prefix,
        // into the picture folder.
        if (!klasorResim.isEmpty())
            raportest::Calistir(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-l"),
                                 QStringLiteral("1"), pdf, QDir(klasorResim).filePath(QStringLiteral("SilinenKayitLog"))});
    }
    genel.Dental_DBKes();
    resim.Dosya_DBKes();
    AktifOturum() = onceki;
}
