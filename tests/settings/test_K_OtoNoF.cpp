// The next-number window of a numbering series.
#include "data_ayar/AyarFixture.h"

#include "data/Numaralama.h"
#include "settings/K_OtoNoU.h"

#include "components/edits/OvWinButton.h"
#include <QLabel>
#include <QLineEdit>
#include <QTest>

class SonrakiNumaraTest : public AyarTest {
protected:
    // Every test here starts from a saved settings row.
    void SetUp() override { ayarKaydet(); }
};

TEST_F(SonrakiNumaraTest, PencereIsNumarasiniTamAyarlar)
{
    genel->Ayar_Ds.open();
    modalPencereyle([](QWidget* w) {
        auto* p = qobject_cast<TK_OtoNoF*>(w);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Label1->text(), QStringLiteral("Verilmeye Hazır İşlem No"));
        EXPECT_EQ(p->Edit1->text(), QStringLiteral("1"));
        p->Edit1->clear();
        // Letters, minus signs and spaces are dropped as they are typed, so "1a0-0 " becomes
        // "100".
        QTest::keyClicks(p->Edit1, QStringLiteral("1a0-0 "));
        EXPECT_EQ(p->Edit1->text(), QStringLiteral("100"));
        QTest::keyClick(p->Edit1, Qt::Key_Backspace);
        QTest::keyClicks(p->Edit1, QStringLiteral("0"));
        // Backspace and "0" bring the text back to 100; Enter accepts, the same as the apply
        // button.
        QTest::keyClick(p->Edit1, Qt::Key_Return);  // Enter confirms
    });
    EXPECT_TRUE(GeneratorSet(*genel, NumaraSerisiBul(QStringLiteral("ISLEMNO")),
                             QStringLiteral("Verilmeye Hazır İşlem No")));
    // The setting and the generator both move: the next document gets 100, padded to IS00100.
    EXPECT_EQ(ayar(QStringLiteral("ISLEMNO")).toDouble(), 100.0);
    yeniBelge(*genel, NumaraSerisiBul(QStringLiteral("ISLEMNO")));
    genel->Islem_Ds.post();
    EXPECT_EQ(genel->Islem_Ds.field(QStringLiteral("ISLEMKODU")).asString(), QStringLiteral("IS00100"));
    EXPECT_TRUE(mesajlar.mesajlar().isEmpty());
}

TEST_F(SonrakiNumaraTest, SifirBosVeIptalHicbirSeyDegistirmez)
{
    genel->Ayar_Ds.open();
    const qint64 once = uretecDegeri(QStringLiteral("ISLEMNO_GEN"));
    // Zero, empty and "00" each get the minimum-1 message once and change nothing.
    for (const QString& yazilan : {QStringLiteral("0"), QString(), QStringLiteral("00")}) {
        mesajlar.temizle();
        EXPECT_FALSE(SonrakiNumaraUygula(*genel, NumaraSerisiBul(QStringLiteral("ISLEMNO")), yazilan));
        ASSERT_EQ(mesajlar.mesajlar().size(), 1) << yazilan.toStdString();
        EXPECT_EQ(mesajlar.mesajlar()[0].metin, QStringLiteral("Minimum sayı olarak 1 değerini girebilirsiniz..."));
    }
    modalPencereyle([](QWidget* w) {
        auto* p = qobject_cast<TK_OtoNoF*>(w);
        ASSERT_NE(p, nullptr);
        p->Edit1->setText(QStringLiteral("500"));
        // Cancel discards the 500 typed: GeneratorSet returns false, the generator and the setting
        // keep their old values and the row is left in Browse.
        p->IptalBtn->click();
    });
    EXPECT_FALSE(GeneratorSet(*genel, NumaraSerisiBul(QStringLiteral("ISLEMNO")), QStringLiteral("x")));
    EXPECT_EQ(uretecDegeri(QStringLiteral("ISLEMNO_GEN")), once);
    EXPECT_EQ(ayar(QStringLiteral("ISLEMNO")).toDouble(), 1.0);
    EXPECT_EQ(genel->Ayar_Ds.state(), DatasetBase::State::Browse);
}
