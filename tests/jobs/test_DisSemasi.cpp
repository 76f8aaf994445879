// The tooth chart drawn offscreen and bound to the job's tooth columns.
#include "IslemFixture.h"

#include "components/edits/OvDisSemasi.h"

#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

TEST(DisSemasi, FdiSirasiVeKolonlar)
{
    const QVector<int>& s = TOvDisSemasi::FdiSirasi();
    ASSERT_EQ(s.size(), 32);
    EXPECT_EQ(s.mid(0, 16), (QVector<int>{18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28}));
    EXPECT_EQ(s.mid(16), (QVector<int>{48, 47, 46, 45, 44, 43, 42, 41, 31, 32, 33, 34, 35, 36, 37, 38}));
    const std::pair<const char*, int> kolonlar[] = {
        {"SOLUST8", 18}, {"SAGUST1", 21}, {"SOLALT8", 48}, {"SAGALT1", 31}, {"SAGALT4", 34}};
    for (const auto& [kok, fdi] : kolonlar) {
        EXPECT_EQ(TOvDisSemasi::DisKoku(fdi), QLatin1String(kok));
        EXPECT_EQ(TOvDisSemasi::FdiNumarasi(QStringLiteral("ISKELET"), QStringLiteral("ISKELET") + QLatin1String(kok)), fdi);
    }
    EXPECT_EQ(TOvDisSemasi::FdiNumarasi(QStringLiteral("CEKIM"), QStringLiteral("SAGALT4")), 0);
    EXPECT_EQ(TOvDisSemasi::FdiNumarasi(QString(), QStringLiteral("CEKIMSAGALT4")), 0);
    EXPECT_TRUE(TOvDisSemasi::DisKoku(19).isEmpty());
    // Drawn left to right in that order, the upper jaw above the lower.
    TOvDisSemasi sema;
    sema.resize(sema.sizeHint());
    EXPECT_LT(sema.disAlani(18).left(), sema.disAlani(11).left());
    EXPECT_LT(sema.disAlani(11).left(), sema.disAlani(21).left());
    EXPECT_LT(sema.disAlani(18).bottom(), sema.disAlani(48).top());
    EXPECT_EQ(sema.disAlani(48).left(), sema.disAlani(18).left());
}

// Click toggles and puts the job into edit; Ctrl+click asks for the note and
// changes nothing; the keyboard moves and toggles; the note is the tool tip.
TEST_F(IslemTest, DisSemasiIsiDuzenler)
{
    yeniIs(QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
    TOvDisSemasi sema;
    sema.setOnek(QStringLiteral("CEKIM"));
    new DisSemasiBaglayici(genel->Islem_Ds, sema);
    sema.resize(sema.sizeHint());
    sema.show();
    QSignalSpy notlar(&sema, &TOvDisSemasi::notIstendi);

    QTest::mouseClick(&sema, Qt::LeftButton, Qt::NoModifier, sema.disAlani(34).center());
    EXPECT_EQ(genel->Islem_Ds.state(), DatasetBase::State::Edit);
    EXPECT_EQ(is("CEKIMSAGALT4").asString(), QStringLiteral("1"));
    EXPECT_TRUE(sema.isaretli(34));

    QTest::mouseClick(&sema, Qt::LeftButton, Qt::ControlModifier, sema.disAlani(18).center());
    ASSERT_EQ(notlar.count(), 1);
    EXPECT_EQ(notlar.at(0).at(0).toInt(), 18);
    EXPECT_EQ(is("CEKIMSOLUST8").asString(), QStringLiteral("0"));

    // From 18: right twice is 16, down is 46.
    sema.setFocus();
    QTest::keyClick(&sema, Qt::Key_Right);
    QTest::keyClick(&sema, Qt::Key_Right);
    QTest::keyClick(&sema, Qt::Key_Down);
    EXPECT_EQ(sema.secili(), 46);
    QTest::keyClick(&sema, Qt::Key_Space);
    EXPECT_EQ(is("CEKIMSOLALT6").asString(), QStringLiteral("1"));
    QTest::keyClick(&sema, Qt::Key_Space);
    EXPECT_EQ(is("CEKIMSOLALT6").asString(), QStringLiteral("0"));

    genel->Islem_Ds.post();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT CEKIMSAGALT4 || CEKIMSOLUST8 || SOLUST8 FROM ISLEM")).toString(),
              QStringLiteral("100"));
    // The row shown changes: the chart follows.
    genel->Islem_Ds.append();
    EXPECT_FALSE(sema.isaretli(34));
    genel->Islem_Ds.cancel();
    EXPECT_EQ(is("CEKIMSAGALT4").asString(), QStringLiteral("1"));
    EXPECT_EQ(genel->Islem_Ds.recordCount(), 1);
    EXPECT_TRUE(sema.isaretli(34));

    sema.setDisNotu(34, QStringLiteral("Kök kanal tedavili"));
    QHelpEvent ipucu(QEvent::ToolTip, sema.disAlani(34).center(), sema.mapToGlobal(sema.disAlani(34).center()));
    QApplication::sendEvent(&sema, &ipucu);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Kök kanal tedavili"));
    // Read-only (the card shows no doctor yet): a click changes nothing.
    sema.setSaltOkunur(true);
    QTest::mouseClick(&sema, Qt::LeftButton, Qt::NoModifier, sema.disAlani(21).center());
    EXPECT_EQ(genel->Islem_Ds.state(), DatasetBase::State::Browse);
}
