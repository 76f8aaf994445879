// The invoice lists on a small demo laboratory: the purchase invoices the
// demo writes (with their stock rows) and a few sales invoices added here
// open the lists filled, and each list's print slot renders its default
// design over the listed rows. With KAVELMONT_EKRAN_RESIMLERI=folder both
// lists and the printed pages are also saved there as pictures.

#include "support/EkranResmi.h"
#include "data/D_GenelU.h"
#include "data/Dizinler.h"
#include "data/MesajServisi.h"
#include "data/VeritabaniSemasi.h"
#include "data_genel/GenelFixture.h"
#include "invoicing/ui/F_AlisFaturasiU.h"
#include "invoicing/ui/F_FaturaU.h"
#include "jobs/D_ResimU.h"
#include "jobs/DemoLaboratuvari.h"
#include "support/DemoProgrami.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "reports/RaporFixture.h"
#include "reports/ui/OvRapor.h"
#include "shell/AnaFormU.h"
#include "stock/StokKurallari.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// The comma expression runs StokKurallariniEkle once during static initialization, before the test
// body runs; the test names the flag only so that it stays used.
const bool StokKurallariHazir = (StokKurallariniEkle(), true);

// Sales invoices of the first doctors, as a save of the invoice window leaves them.
void satisFaturalariYaz(fb::Database& db)
{
    fb::Transaction tr(db);
    // New keys continue from the highest BLKODU already in FATURA, so they cannot clash with the
    // demo's invoices; COALESCE makes an empty table start at 0, so the first key written is 1.
    qint64 anahtar = fb::scalar(tr, QStringLiteral("SELECT COALESCE(MAX(BLKODU), 0) FROM FATURA")).toLongLong();
    // Only accounts with a positive BLCRKODU, at most eight of them, get an invoice, one each, in
    // key order.
    fb::Statement cari(tr, QStringLiteral("SELECT FIRST 8 BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI FROM CARI "
                                          "WHERE BLCRKODU > 0 ORDER BY BLCRKODU"));
    cari.execute();
    // The rows are gathered first and inserted only after the cursor is closed, so the select has
    // finished before the inserts run in the same transaction.
    QList<QVariantList> satirlar;
    int n = 0;
    while (cari.fetch()) {
        // Even rows include VAT (KDVDURUM "1") and odd rows exclude it ("2"); for n=0, ara 500
        // gives kdv 500-500/1.18≈76.27 and genel 500; for n=1, ara 625 gives kdv 112.5 and genel
        // 737.5.
        const double ara = 500.0 + 125 * n;
        const bool dahil = n % 2 == 0;
        const double kdv = dahil ? ara - ara / 1.18 : ara * 0.18;
        const double genel = dahil ? ara : ara + kdv;
        // Values follow the placeholder order, with ALISFATURASI fixed to '0' for sales; numbers
        // run STS-2025-0001 upward, dates step back 9 days each, and OTOFATURA is 1 for n=0, 3 and
        // 6.
        satirlar << QVariantList{double(++anahtar),
                                 cari.value(0),
                                 cari.value(1),
                                 cari.value(2),
                                 cari.value(3).toString() + QLatin1Char(' ') + cari.value(4).toString(),
                                 QStringLiteral("STS-2025-%1").arg(n + 1, 4, 10, QLatin1Char('0')),
                                 QDate::currentDate().addDays(-9 * n),
                                 dahil ? QStringLiteral("1") : QStringLiteral("2"),
                                 genel - kdv,
                                 kdv,
                                 genel,
                                 n % 3 == 0 ? 1 : 0};
        ++n;
    }
    cari.close();
    for (const QVariantList& s : satirlar)
        fb::execSql(tr,
                    QStringLiteral("INSERT INTO FATURA (BLKODU, BLCRKODU, CARIKODU, TICARI_UNVANI, ADI_SOYADI, "
                                   "FATURA_NO, TARIHI, KDVDURUM, ALISFATURASI, ARATOPLAM, TOPLAM_KDV, TOPLAM_GENEL, "
                                   "OTOFATURA, KAYDEDEN, DOLARKUR, EUROKUR) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '0', ?, ?, ?, ?, 'Yetkili', 32.15, 35.4)"),
                    s);
    tr.commit();
}

// Prints the list through its slot to a PDF and returns the text.
QString yazdir(TAnaF& ana, QWidget& liste, const QString& pdf, const char* resim)
{
    // The callback replaces the file question, so the PDF is written to the given path without a
    // dialog.
    ana.OvRapor->pdfDosyasiSor = [pdf] { return pdf; };
    auto* dugme = liste.findChild<QAbstractButton*>(QStringLiteral("ToolButtonYazdir"));
    // A missing or disabled print button yields empty text, and the caller's contains checks then
    // fail.
    if (!dugme || !dugme->isEnabled())
        return {};
    dugme->click();
    // The click opens the custom report popup, and its "Pdf" action renders the list's design; the
    // menu is hidden afterwards so it does not stay open over the next list.
    QMenu* menu = ana.OvRapor->PopupOzelRapor();
    menu->findChild<QAction*>(QStringLiteral("Pdf"))->trigger();
    menu->hide();
    const QString klasor = qEnvironmentVariable("KAVELMONT_EKRAN_RESIMLERI");
    // Only with the folder variable set is the first page (-l 1) also turned into a PNG at 80 dpi,
    // named after the design.
    if (!klasor.isEmpty())
        raportest::Calistir(QStringLiteral("pdftoppm"),
                            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-l"),
                             QStringLiteral("1"), pdf, QDir(klasor).filePath(QLatin1String(resim))});
    // With -layout the columns stay on their lines, and "-" sends the text to standard output,
    // which Calistir returns.
    return raportest::Calistir(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

}  // namespace

TEST(FaturaListeDemosu, ListelerDoluAcilirVeYazdirilir)
{
    (void)StokKurallariHazir;
    // The Turkish locale makes amounts show with comma decimals, so the grid's totals text matches
    // what the printed page shows.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const kvtest::DemoProgrami demo(20, 60, {"FaturaList.orp", "StokAlisFaturaListesi.orp"});

    KayitliMesajServisi mesajlar;
    GeciciMesajServisi kurulum(mesajlar);
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    const fb::ConnectParams p = demo.dental();
    {
        // The sales invoices go in over a connection of their own that is detached before the data
        // module connects to the same database.
        fb::Database db;
        db.attach(p);
        satisFaturalariYaz(db);
        db.detach();
    }
    genel.Dental_DBBaglan(p);
    TD_Resim resim;
    const fb::ConnectParams d = demo.dosya();
    resim.Dosya_DBBaglan(d);
    {
        ProgramModulleri moduller{&genel, &resim, {}};
        TAnaF ana(moduller, false);
        {
            TF_FaturaF liste(genel);
            liste.resize(1366, 720);
            liste.show();
            liste.Hepsi();
            // Processing events lets the shown window finish loading the listed rows before they
            // are counted.
            QApplication::processEvents();
            // The demo's own sales invoices (when it writes them) are listed too.
            const int adet = liste.liste().recordCount();
            EXPECT_GE(adet, 8);
            EXPECT_GT(liste.toplamlar().field(QStringLiteral("TOPLAM_GENEL")).asDouble(), 0);
            kvtest::EkranResmiSakla(liste, "satis-fatura-listesi.png");
            const QString metin = yazdir(ana, liste, demo.yol(QStringLiteral("satis.pdf")), "FaturaList.orp");
            EXPECT_TRUE(metin.contains(QStringLiteral("Satış Fatura Listesi"))) << metin.left(400).toStdString();
            EXPECT_TRUE(metin.contains(QStringLiteral("STS-2025-0001")));
            EXPECT_TRUE(metin.contains(QStringLiteral("Toplam %1 fatura").arg(adet)));
            // Comparing displayText, rather than the raw double, checks that the printed totals
            // row is formatted the same way as the window's totals.
            const QString genelToplam = liste.toplamlar().field(QStringLiteral("TOPLAM_GENEL")).displayText();
            EXPECT_TRUE(metin.contains(genelToplam)) << "the totals row, printed: " << genelToplam.toStdString();
        }
        {
            TF_AlisFaturasiF liste(genel);
            liste.resize(1366, 720);
            liste.show();
            liste.Hepsi();
            QApplication::processEvents();
            EXPECT_GT(liste.liste().recordCount(), 3);
            EXPECT_GT(liste.stokSatirlari().recordCount(), 0) << "the demo's purchase invoices wrote stock rows";
            kvtest::EkranResmiSakla(liste, "alis-fatura-listesi.png");
            const QString metin =
                yazdir(ana, liste, demo.yol(QStringLiteral("alis.pdf")), "StokAlisFaturaListesi.orp");
            EXPECT_TRUE(metin.contains(QStringLiteral("Alış Fatura Listesi"))) << metin.left(400).toStdString();
            EXPECT_TRUE(metin.contains(QStringLiteral("ALS-"))) << "the demo's purchase invoice numbers";
            const QString genelToplam = liste.toplamlar().field(QStringLiteral("TOPLAM_GENEL")).displayText();
            EXPECT_TRUE(metin.contains(genelToplam)) << "the listed invoices' sum: " << genelToplam.toStdString();
        }
    }
    // Disconnecting comes after the scope above has destroyed both windows and the main form, so
    // none of them still uses the connections.
    genel.Dental_DBKes();
    resim.Dosya_DBKes();
}
