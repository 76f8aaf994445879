// The tools on a real laboratory database: the Firebird version the about
// window names, and F12 opening the calculator from a card.
#include "accounts/CariFixture.h"

#include "accounts/K_CariU.h"
#include "data/PencereKaydi.h"
#include "tools/AracPencereleri.h"
#include "tools/OvCalcMainU.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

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
    {
        TK_CariF kart(*genel, &dosyaDb);
        kart.show();
        QApplication::processEvents();
        QWidget* odak = kart.focusWidget() ? kart.focusWidget() : &kart;
        QTest::keyClick(odak, Qt::Key_F12);
        TOvCalcMainF* calc = ProgramHesapMakinesi().pencere();
        ASSERT_TRUE(calc);
        EXPECT_TRUE(calc->isVisible());
        EXPECT_EQ(calc->BaslikLabel->text(), QStringLiteral("VELMORIX"));
        QTest::keyClick(odak, Qt::Key_F12);
        EXPECT_EQ(ProgramHesapMakinesi().pencere(), calc) << "one calculator";
        calc->close();
        kart.close();
    }
    genel->Cari_Ds.close();
}

}  // namespace
