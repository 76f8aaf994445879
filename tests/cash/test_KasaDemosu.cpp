// The cash book of a small demo laboratory: cash groups and two years of
// movements, the mirrors of its cash payments each once; the general report
// opens filled with totals per currency (dollars with expenses only) and its
// print slot renders the default design. With KAVELMONT_EKRAN_RESIMLERI=folder
// the report and the first printed page are saved there as pictures.

#include "support/EkranResmi.h"
#include "cash/KasaKurallari.h"
#include "cash/ui/F_KasaU.h"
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

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// Registers the cash rules during static initialisation. The test names the constant only to
// silence the unused warning.
const bool KasaKurallariHazir = (KasaKurallariniEkle(), true);

// Runs one scalar query in its own transaction, commits it, and returns the value. Each check
// therefore reads committed data.
QVariant deger(fb::Database& db, const QString& sql)
{
    fb::Transaction tr(db);
    const QVariant v = fb::scalar(tr, sql);
    tr.commit();
    return v;
}

}  // namespace

TEST(KasaDemosu, KasaDefteriVeRaporu)
{
    (void)KasaKurallariHazir;
    // Makes Turkish the default locale, which the report's dates and amounts format with.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const kvtest::DemoProgrami demo(20, 150, {"kasaraporu.orp"});
    const DemoSonucu& sonuc = demo.sonuc();
    // The demo creates ten cash groups and more than a thousand cash movements.
    EXPECT_EQ(sonuc.kasaGrubu, 10);
    EXPECT_GT(sonuc.kasaHareketi, 1000);

    KayitliMesajServisi mesajlar;
    GeciciMesajServisi kurulum(mesajlar);
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    const fb::ConnectParams p = demo.dental();
    genel.Dental_DBBaglan(p);
    fb::Database& db = genel.Dental_DB;

    // Two years of cash rows; every cash payment has its mirror, once, with
    // the income column filled as the cash rules fill it.
    const QDate ilk = deger(db, QStringLiteral("SELECT MIN(TARIHI) FROM KASAHR WHERE BLCHKODU=0")).toDate();
    // The earliest row not tied to an account movement must fall within a week after the date two
    // years before "today".
    EXPECT_LE(ilk, demo.secenek().bugun.addYears(-2).addDays(7));
    const qint64 nakit = deger(db, QStringLiteral("SELECT COUNT(*) FROM CARIHR WHERE ISLEM_TURU='Nakit'")).toLongLong();
    EXPECT_GT(nakit, 0);
    // Each cash payment must have a cash row that joins to it, with income equal to its amount and
    // no expense.
    EXPECT_EQ(deger(db, QStringLiteral("SELECT COUNT(*) FROM KASAHR K JOIN CARIHR C ON C.BLCHKODU=K.BLCHKODU "
                                       "WHERE C.ISLEM_TURU='Nakit' AND K.TUTAR_GELIR=C.TUTARI AND K.TUTAR_GIDER IS NULL"))
                  .toLongLong(),
              nakit);
    // The number of rows tied to any account movement equals the number of cash payments. Together
    // with the check above, each payment has exactly one mirror.
    EXPECT_EQ(deger(db, QStringLiteral("SELECT COUNT(*) FROM KASAHR WHERE BLCHKODU>0")).toLongLong(), nakit);
    // No cash row fills both the income and the expense column.
    EXPECT_EQ(deger(db, QStringLiteral("SELECT COUNT(*) FROM KASAHR WHERE TUTAR_GELIR IS NOT NULL AND "
                                       "TUTAR_GIDER IS NOT NULL")).toLongLong(),
              0);

    {
        TD_Resim resim;
        ProgramModulleri moduller{&genel, &resim, {}};
        TAnaF ana(moduller, false);
        TF_KasaF rapor(genel, false);
        // The same 1366 x 720 size the window-size test allows.
        rapor.resize(1366, 720);
        rapor.show();
        // The general report from the first of this month, with the carry-over.
        QDateEdit* ilkTarih = rapor.filtre(QStringLiteral("TarihIlk"))->findChild<QDateEdit*>();
        if (!ilkTarih)
            ilkTarih = qobject_cast<QDateEdit*>(rapor.filtre(QStringLiteral("TarihIlk")));
        ASSERT_TRUE(ilkTarih);
        ilkTarih->setDate(QDate(demo.secenek().bugun.year(), demo.secenek().bugun.month(), 1));
        rapor.Filtrele();
        QApplication::processEvents();
        EXPECT_GT(rapor.liste().recordCount(), 10);
        // Holds one totals row per currency. The TL row comes first and has a carry-over, because
        // the period starts on the first of the month.
        MemTable& alt = rapor.raporToplamlari();
        ASSERT_GE(alt.recordCount(), 2);
        alt.first();
        EXPECT_EQ(alt.field(QStringLiteral("HESAP")).asString(), QStringLiteral("TL"));
        EXPECT_NE(alt.field(QStringLiteral("DEVIR")).asDouble(), 0.0);
        ASSERT_TRUE(alt.locate(QStringLiteral("HESAP"), QStringLiteral("$")));
        // Dollars: expenses only, so no income and a negative balance.
        EXPECT_EQ(alt.field(QStringLiteral("GELIR")).asDouble(), 0.0);
        EXPECT_LT(alt.field(QStringLiteral("BAKIYE")).asDouble(), 0.0);
        // With no dollar income, the balance is the carry-over minus the expenses. For example, a
        // carry-over of -50 with 30 of expenses gives -80.
        EXPECT_DOUBLE_EQ(alt.field(QStringLiteral("BAKIYE")).asDouble(),
                         alt.field(QStringLiteral("DEVIR")).asDouble() - alt.field(QStringLiteral("GIDER")).asDouble());
        // Returns to the first totals row before the screenshot.
        alt.first();
        kvtest::EkranResmiSakla(rapor, "kasa-raporu.png");

        const QString pdf = demo.yol(QStringLiteral("kasa.pdf"));
        ana.OvRapor->pdfDosyasiSor = [pdf] { return pdf; };
        auto* yazdir = rapor.findChild<QAbstractButton*>(QStringLiteral("ToolButtonYazdir"));
        ASSERT_TRUE(yazdir && yazdir->isEnabled());
        // Printing runs the same way as in the try-in report test. The popup's Pdf action writes
        // to the fixed path.
        yazdir->click();
        QMenu* menu = ana.OvRapor->PopupOzelRapor();
        menu->findChild<QAction*>(QStringLiteral("Pdf"))->trigger();
        menu->hide();
        const QString metin = raportest::Calistir(QStringLiteral("pdftotext"),
                                                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // These are texts from the first page, the summary line, the totals page and the day's
        // total.
        EXPECT_TRUE(metin.contains(QStringLiteral("Kasa Raporu"))) << metin.left(400).toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("kasa hareketi"))) << "the summary line";
        EXPECT_TRUE(metin.contains(QStringLiteral("Kasa Toplamları"))) << "the totals page";
        EXPECT_TRUE(metin.contains(QStringLiteral("Bugünkü Kasa Toplamı")));
        const QString klasorResim = qEnvironmentVariable("KAVELMONT_EKRAN_RESIMLERI");
        if (!klasorResim.isEmpty())
            raportest::Calistir(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
                                 QDir(klasorResim).filePath(QStringLiteral("kasaraporu.orp"))});
    }
    // Disconnects before the demo's temporary files are removed.
    genel.Dental_DBKes();
}
