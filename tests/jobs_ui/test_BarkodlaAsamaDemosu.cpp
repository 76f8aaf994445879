// "Barkodla Aşama" on a small demo laboratory: an unknown code, a finished
// job and an open job scanned one after the other, then the open job
// finished in the "İşi Bitir" mode; its card then shows the recorded stages. With KAVELMONT_EKRAN_RESIMLERI=folder the window
// after each scan and the card are saved there as pictures.

#include "support/DemoProgrami.h"
#include "support/EkranResmi.h"
#include "data/D_GenelU.h"
#include "data/Dizinler.h"
#include "data/MesajServisi.h"
#include "data/AktarimAnahtarlari.h"
#include "data/VeritabaniSemasi.h"
#include "jobs/DemoLaboratuvari.h"
#include "jobs/IslemKurallari.h"
#include "jobs/ui/BarkodlaAsamaU.h"
#include "jobs/ui/K_IslemU.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/Query.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const bool KurallarHazir = (IslemKurallariniEkle(), true);

QVariant deger(fb::Database& db, const QString& sql)
{
    fb::Transaction tr(db);
    const QVariant v = fb::scalar(tr, sql);
    tr.commit();
    return v;
}

}  // namespace

TEST(BarkodlaAsamaDemosu, DemoIsleriOkutulur)
{
    (void)KurallarHazir;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // Enough jobs over two years that some are still in work today.
    const kvtest::DemoProgrami demo(20, 600);

    KayitliMesajServisi mesajlar;
    GeciciMesajServisi kurulum(mesajlar);
    QStringList hatalar;
    arayuzHataIsleyiciAta([&](std::exception_ptr h) {
        try {
            std::rethrow_exception(h);
        } catch (const std::exception& e) {
            hatalar << QString::fromUtf8(e.what());
        }
    });
    TD_Genel genel([] { return OturumKimligi{QStringLiteral("Yetkili"), {}, {}}; });
    genel.Dental_DBBaglan(demo.dental());

    // A job in work (not finished, its tooth try-in not back), and a finished one.
    const QString acik = deger(genel.Dental_DB, QStringLiteral("SELECT FIRST 1 ISLEMKODU FROM ISLEM "
                                                               "WHERE ISLEMBITISTARIHI IS NULL AND DISGELISTARIHI IS NULL "
                                                               "ORDER BY KAYITTARIHI DESC"))
                             .toString();
    const QString bitmis = deger(genel.Dental_DB, QStringLiteral("SELECT FIRST 1 ISLEMKODU FROM ISLEM "
                                                                 "WHERE ISLEMBITISTARIHI < CURRENT_DATE "
                                                                 "ORDER BY KAYITTARIHI DESC"))
                               .toString();
    ASSERT_FALSE(acik.isEmpty());
    ASSERT_FALSE(bitmis.isEmpty());

    QString kayit;
    {
        TBarkodlaAsamaF w(genel);
        w.uyariSesi = [] {};
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        for (const QString& kod : {QStringLiteral("LAB-0000"), bitmis}) {
            QTest::keyClicks(w.kodSatiri(), kod);
            QTest::keyClick(w.kodSatiri(), Qt::Key_Return);
            EXPECT_TRUE(w.sonSonuc().hataMi()) << kod.toStdString();
        }
        kvtest::EkranResmiSakla(w, "barkodla-asama-bitmis-is.png");
        QTest::keyClicks(w.kodSatiri(), acik);
        QTest::keyClick(w.kodSatiri(), Qt::Key_Return);
        EXPECT_EQ(w.sonSonuc().durum, TaramaSonucu::Kaydedildi) << w.sonucMetni().toStdString();
        EXPECT_EQ(w.taramalar()->rowCount(), 3);
        kvtest::EkranResmiSakla(w, "barkodla-asama.png");
        // The same job finished at once: the repeat is asked about first.
        w.kipSec(TaramaKipi::IsiBitir);
        mesajlar.cevapEkle(Dugme::Evet);
        QTest::keyClicks(w.kodSatiri(), acik);
        QTest::keyClick(w.kodSatiri(), Qt::Key_Return);
        EXPECT_EQ(mesajlar.kalanCevap(), 0);
        EXPECT_EQ(w.sonSonuc().asamaKodu, BittiKodu) << w.sonucMetni().toStdString();
        kayit = w.sonSonuc().kayit;
        kvtest::EkranResmiSakla(w, "barkodla-asama-isi-bitir.png");
    }

    // The card on that job shows the stage just recorded.
    OpenKey = deger(genel.Dental_DB,
                    QStringLiteral("SELECT BLCRKODU FROM ISLEM WHERE ISLEMKODU = '%1'").arg(acik))
                  .toLongLong();
    LocateKey = deger(genel.Dental_DB, QStringLiteral("SELECT BLKODU FROM ISLEM WHERE ISLEMKODU = '%1'").arg(acik))
                    .toLongLong();
    {
        TK_IslemF kart(genel);
        kart.show();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        Query& gecmis = kart.asamaGecmisi();
        ASSERT_TRUE(gecmis.isOpen());
        gecmis.last();
        EXPECT_EQ(gecmis.field(QStringLiteral("ASAMA_METNI")).asString(), kayit);
        EXPECT_EQ(gecmis.field(QStringLiteral("PERSONEL_KODU")).asString(), QStringLiteral("Yetkili"));
        kvtest::EkranResmiSakla(kart, "is-karti-asama-gecmisi.png");
    }
    OpenKey = LocateKey = -1;
    arayuzHataIsleyiciAta(nullptr);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
    genel.Dental_DBKes();
}
