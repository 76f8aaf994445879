// The try-in report's print slot on the demo laboratory: the shipped design
// "DisAciklama.orp" prints the listed jobs, each with its notes of the
// window's kind, under the kind's title.
#include "data/D_GenelU.h"
#include "data/Dizinler.h"
#include "data/MesajServisi.h"
#include "data/RaporVerileri.h"
#include "data/VeritabaniSemasi.h"
#include "jobs/D_ResimU.h"
#include "jobs/DemoLaboratuvari.h"
#include "jobs/ui/F_ProvaRaporU.h"
#include "platform/dataset/Query.h"
#include "reports/RaporFixture.h"
#include "reports/ui/OvRapor.h"
#include "shell/AnaFormU.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Connection settings for a database file opened through the embedded engine
// (`Providers=Engine12`), with the schema's character set. Both the main and the attachments
// database use them.
fb::ConnectParams gomulu(const QString& yol)
{
    fb::ConnectParams p;
    p.database = yol;
    p.user = QStringLiteral("SYSDBA");
    p.password = QStringLiteral("masterkey");
    p.charset = VeritabaniSemasi::KarakterSeti;
    p.config = QStringLiteral("Providers=Engine12");
    return p;
}

}  // namespace

TEST(ProvaRaporuYazdir, VarsayilanTasarimDemoLaboratuvarinda)
{
    // The program directory is set to a temporary folder. The shipped design is copied into its
    // design folder, which is where printing looks for it.
    QTemporaryDir program;
    ProgramDiziniAyarla(program.path());
    QDir().mkpath(DizaynDizini());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KAVELMONT_KAYNAK "/assets/program/DefDizayn/DisAciklama.orp"),
                            DizaynDizini() + QStringLiteral("DisAciklama.orp")));
    const QString lab = program.filePath(QStringLiteral("lab"));
    // Six doctors and thirty jobs, with a fixed "today" so the demo data is the same on every run.
    DemoSecenekleri s;
    s.hekimSayisi = 6;
    s.isSayisi = 30;
    s.bugun = QDate(2024, 6, 30);
    DemoLaboratuvarOlustur(lab, s);
    {
        // Collects the messages the program raises while installed. The test later expects none.
        KayitliMesajServisi mesajlar;
        GeciciMesajServisi kurulu(mesajlar);
        TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), QString(), QString()}; });
        genel.Dental_DBBaglan(gomulu(QDir(lab).filePath(VeritabaniSemasi::DentalDosyaAdi)));
        genel.Ayar_Ds.open();
        TD_Resim resim;
        resim.Dosya_DBBaglan(gomulu(QDir(lab).filePath(VeritabaniSemasi::DosyaDosyaAdi)));
        // The demo gives every job two pictures.
        EXPECT_EQ(fb::scalar(resim.baslat(), QStringLiteral("SELECT COUNT(*) FROM DOSYA WHERE BAGKODU STARTING WITH 'ISLEM_'")).toInt(),
                  60);
        // The main form has to exist, because the print slot goes through its `OvRapor`.
        ProgramModulleri moduller{&genel, &resim, {}};
        TAnaF ana(moduller, false);

        // The prefix is set only around the window's block and is cleared afterwards, so later
        // tests do not see it.
        DisAciklamaOnEki() = QStringLiteral("CEKIM");
        {
            TF_ProvaRaporF liste(genel);
            liste.show();
            liste.Hepsi();
            Query& is = liste.islemler();
            ASSERT_GT(is.recordCount(), 0);
            // A job with a Metal note, for the text to look for.
            QString hasta, dis;
            // Moves through the jobs and stops at the first one whose notes dataset is open and
            // not empty. It keeps that job's patient and tooth text.
            for (is.first(); !is.eof() && dis.isEmpty(); is.next())
                if (liste.notlar().isOpen() && !liste.notlar().isEmpty()) {
                    hasta = is.field(QStringLiteral("HASTAADI")).asString();
                    dis = liste.notlar().field(QStringLiteral("ISLEMDIS_STR")).asString();
                }
            ASSERT_FALSE(dis.isEmpty());
            const QString pdf = program.filePath(QStringLiteral("prova.pdf"));
            // Returns a fixed path, so the PDF action writes there without asking.
            ana.OvRapor->pdfDosyasiSor = [pdf] { return pdf; };
            auto* yazdir = liste.findChild<QAbstractButton*>(QStringLiteral("ToolButtonYazdir"));
            ASSERT_TRUE(yazdir && yazdir->isEnabled());
            EXPECT_EQ(liste.yazdirmaAnahtari(), QStringLiteral("F_ProvaRaporF_ToolButtonYazdir"));
            yazdir->click();
            QMenu* menu = ana.OvRapor->PopupOzelRapor();
            // The Pdf action on the custom-report popup writes the printed design to that file.
            menu->findChild<QAction*>(QStringLiteral("Pdf"))->trigger();
            menu->hide();
            // `pdftotext -layout` with "-" prints the text to standard output, which the helper
            // returns.
            const QString metin =
                raportest::Calistir(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            for (const QString& beklenen :
                 {QStringLiteral("Metal Diş Açıklama Listesi"), hasta, dis,
                  QStringLiteral("Toplam %1 işlem").arg(is.recordCount())})
                EXPECT_TRUE(metin.contains(beklenen)) << beklenen.toStdString() << "\n" << metin.toStdString();
            // A note of another kind must not appear in the printout.
            EXPECT_FALSE(metin.contains(QStringLiteral("Dentin Sol"))) << metin.toStdString();
            EXPECT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join('\n').toStdString();
            // Only when the variable names a folder are the pages also saved there as PNG files at
            // 80 dpi.
            const QString klasor = qEnvironmentVariable("KAVELMONT_RAPOR_RESIMLERI");
            if (!klasor.isEmpty())
                raportest::Calistir(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                                 QStringLiteral("80"), pdf,
                                                                 QDir(klasor).filePath(QStringLiteral("DisAciklama"))});
        }
        DisAciklamaOnEki() = QString();
        // Both databases are disconnected before the temporary folder holding them is removed.
        resim.Dosya_DBKes();
        genel.Dental_DBKes();
    }
    ProgramDiziniAyarla(QString());
}
