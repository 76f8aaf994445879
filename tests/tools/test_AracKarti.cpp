// The tools on a real laboratory database: the Firebird version the about
// window names, and F12 opening the calculator from a card.
#include "accounts/CariFixture.h"

#include "accounts/K_CariHrkU.h"
#include "accounts/K_CariU.h"
#include "data/PencereKaydi.h"
#include "tools/AracPencereleri.h"
#include "tools/OvCalcMainU.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

class AracKartiTest : public CariTest {};

TEST_F(AracKartiTest, FirebirdSurumuSunucudanGelir)
{
    const QString surum = FirebirdSurumu(*genel);
    EXPECT_TRUE(surum.startsWith(QStringLiteral("Firebird 3.0."))) << surum.toStdString();
    EXPECT_TRUE(surum.endsWith(QStringLiteral("(sunucu)"))) << surum.toStdString();
}

TEST_F(AracKartiTest, KarttaF12HesapMakinesiniAcar)
{
    AracPencereleriniKaydet();
    AracPencereleriniKaydet();  // a second installation adds no second key handler
    ASSERT_TRUE(Pencereler().varMi(PencereAdi::HesapMakinesi));
    fb::Database dosyaDb;
    dosyaDb.attach(lab.dosya());
    // The account card and the movement card alike.
    for (int hangisi = 0; hangisi < 2; ++hangisi) {
        std::unique_ptr<TKartPenceresi> kart;
        if (hangisi == 0)
            kart = std::make_unique<TK_CariF>(*genel, &dosyaDb);
        else
            kart = std::make_unique<TK_CariHrkF>(*genel);
        kart->show();
        QApplication::processEvents();
        QWidget* odak = kart->focusWidget() ? kart->focusWidget() : kart.get();
        QTest::keyClick(odak, Qt::Key_F12);
        TOvCalcMainF* calc = ProgramHesapMakinesi().pencere();
        ASSERT_TRUE(calc) << kart->metaObject()->className();
        EXPECT_TRUE(calc->isVisible()) << kart->metaObject()->className();
        EXPECT_EQ(calc->BaslikLabel->text(), QStringLiteral("VELMORIX"));
        QTest::keyClick(odak, Qt::Key_F12);
        EXPECT_EQ(ProgramHesapMakinesi().pencere(), calc) << "one calculator";
        calc->close();
        kart->close();
    }
    genel->Cari_Ds.close();
}

}  // namespace
