// The bulk SMS window on the demo laboratory: every demo doctor is a
// recipient with a valid mobile number, and the demo's templates load. With
// KAVELMONT_EKRAN_RESIMLERI=folder the window is saved as a picture there.
#include "data/D_GenelU.h"
#include "data/Dizinler.h"
#include "data/MesajServisi.h"
#include "data/VeritabaniSemasi.h"
#include "jobs/DemoLaboratuvari.h"
#include "support/DemoProgrami.h"
#include "messaging/TopluSms.h"
#include "messaging/ui/K_MesajSablonU.h"
#include "messaging/ui/TopluMesaj_U.h"
#include "components/window/OvDurumCubugu.h"
#include "platform/dataset/MemTable.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TopluSmsDemosu, HekimlerVeSablonlar)
{
    // Supplies the Dental connection and the demo counts the checks compare against.
    const kvtest::DemoProgrami demo(14, 20);
    const DemoSonucu& sonuc = demo.sonuc();

    KayitliMesajServisi mesajlar;
    // mesajlar collects the messages shown while kurulum lives, and the final check requires there
    // were none.
    GeciciMesajServisi kurulum(mesajlar);
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    const fb::ConnectParams p = demo.dental();
    genel.Dental_DBBaglan(p);
    genel.CariGrup_Ds.open();
    {
        // The block destroys the windows before the message check and the disconnect.
        TTopluMesaj_F f(genel);
        f.resize(1366, 720);
        f.show();
        // Hepsi lists every account, not only doctors, so the list is compared with all CARI rows
        // that have a positive BLCRKODU.
        f.HepsiBtn->click();
        MemTable& liste = f.RxSms_Ds();
        fb::Transaction tr(genel.Dental_DB);
        // Counted in its own transaction, which is committed before the comparison.
        const int cariSayisi = fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM CARI WHERE BLCRKODU>0")).toInt();
        tr.commit();
        EXPECT_EQ(liste.recordCount(), cariSayisi);
        // Every doctor has a mobile number in a form the gateway takes (other
        // accounts, the suppliers, may have none).
        int gecerli = 0;
        for (int i = 0; i < liste.recordCount(); ++i) {
            const QString gsm = liste.rowValue(i, liste.field(QStringLiteral("GSM")).index()).toString();
            const QString duzgun = liste.rowValue(i, liste.field(QStringLiteral("DUZGUNCEPTEL")).index()).toString();
            // An account with a GSM must have a corrected number; only an empty GSM may stay
            // invalid.
            EXPECT_TRUE(gsm.isEmpty() || duzgun != GecersizCepTel) << gsm.toStdString();
            gecerli += duzgun != GecersizCepTel;
        }
        // There must be at least as many valid numbers as demo doctors.
        EXPECT_GE(gecerli, sonuc.hekim);
        // Status bar panel 1 shows the same account count.
        EXPECT_EQ(f.Durum->panelMetni(1), QString::number(cariSayisi));

        TK_MesajSablonF s([&](const QString& m) { f.MesajAta(m); });
        // The demo provides four templates, and the first is transferred.
        EXPECT_EQ(s.RxMesajSablon_Ds().recordCount(), 4);
        s.show();
        s.AktarBtn->click();
        EXPECT_TRUE(f.MesajMetni->toPlainText().startsWith(QStringLiteral("SAYIN #1 #2, ISINIZ HAZIRDIR.")));
        EXPECT_TRUE(f.OrnekMesaj->toPlainText().startsWith(QStringLiteral("SAYIN ")));
        // The sample must have its placeholders filled.
        EXPECT_FALSE(f.OrnekMesaj->toPlainText().contains(QStringLiteral("#1")));
        const QString klasor = qEnvironmentVariable("KAVELMONT_EKRAN_RESIMLERI");
        if (!klasor.isEmpty()) {
            // Lets pending layout and paint events run so the picture shows the filled window.
            QApplication::processEvents();
            f.grab().save(QDir(klasor).filePath(QStringLiteral("toplu-sms.png")));
        }
    }
    EXPECT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join('\n').toStdString();
    genel.Dental_DBKes();
}
