/*
 * Tests the two-column custom menu. OzelMenuGezin works out a 1-based selection from the two
 * column sizes, the current selection and a key; 0 means nothing is selected, and second-column
 * entries are numbered after the first column. TOVOzelMenu builds a label for each usable item of
 * a QMenu tree, putting report-tagged items in a second column. The tests then check the labels'
 * order, positions, colours and sizes, keyboard and mouse selection through the menu's edit, and
 * the drawing of selected and disabled entries.
 */
#include "GuiYardim.h"
#include "components/menu/MenuEtiketi.h"
#include "components/menu/OVOzelEdit.h"
#include "components/menu/OVOzelLabel.h"
#include "components/menu/OVOzelMenu.h"
#include "components/menu/OzelMenuGezinme.h"

#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(OzelMenuGezin, TuslarVeSutunlar)
{
    // One navigation case: the entry counts of the first and second columns, the current
    // selection, the key, whether Ctrl is held, and the selection expected.
    struct Durum {
        int ilk, ikinci, secili;
        Qt::Key tus;
        bool ctrl;
        int beklenen;
    };
    using Q = Qt::Key;
    // For example, with 3+2 entries and entry 2 selected, Right goes to the same row of the second
    // column, 3 + 2 = 5. From entry 3 Right gives 4, because the second column has no third row.
    // Home and End go to the ends of the current column, or of the whole menu with Ctrl.
    const Durum durumlar[] = {
        {3, 2, 1, Q::Key_Down, false, 2},
        {3, 2, 5, Q::Key_Down, false, 1},  // after the last: the first
        {3, 2, 1, Q::Key_Up, false, 5},    // before the first: the last
        {3, 2, 4, Q::Key_Up, false, 3},
        {3, 2, 2, Q::Key_Right, false, 5},  // same row of the second column
        {3, 2, 3, Q::Key_Right, false, 4},  // no such row there: its first entry
        {3, 2, 4, Q::Key_Right, false, 4},
        {3, 2, 5, Q::Key_Left, false, 2},
        {1, 3, 4, Q::Key_Left, false, 1},  // first column shorter: its last entry
        {3, 2, 2, Q::Key_Left, false, 2},
        {3, 0, 2, Q::Key_Right, false, 2},
        {0, 2, 2, Q::Key_Left, false, 2},
        {3, 2, 2, Q::Key_Home, false, 1},
        {3, 2, 5, Q::Key_Home, false, 4},
        {3, 2, 5, Q::Key_Home, true, 1},
        {3, 2, 1, Q::Key_End, false, 3},
        {3, 2, 4, Q::Key_End, false, 5},
        {3, 2, 1, Q::Key_End, true, 5},
        {3, 2, 0, Q::Key_Down, false, 1},  // nothing selected yet
        {3, 2, 2, Q::Key_A, false, 2},
        {0, 0, 0, Q::Key_Down, false, 0},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(OzelMenuGezin(d.ilk, d.ikinci, d.secili, d.tus, d.ctrl), d.beklenen)
            << d.ilk << "+" << d.ikinci << " from " << d.secili << " key " << std::hex << d.tus;
}

namespace {

// A top-level menu shaped like the program's: plain items, a hidden one, a
// separator, an item kept off (-1), a group sub-menu, the report sub-menu
// marked 65 and a childless report item.
struct OrnekMenu {
    // ust's title is the only text of the top-level menu; the entries come from the actions added
    // to it in the constructor.
    QMenu ust{QStringLiteral("Hekim / Cari")};
    QAction* kart;
    QAction* arama;

    // Tags an action and returns it so tagging can be chained onto addAction.
    static QAction* etiketli(QAction* a, int etiket)
    {
        MenuEtiketiAta(a, etiket);
        return a;
    }

    // Only items that are not hidden, not separators, not the "-" item and not tagged hidden
    // become entries. The hidden "Yedekleme" sub-menu contributes nothing, while "Diğer" still
    // contributes its child although its own action is tagged hidden.
    OrnekMenu()
    {
        kart = ust.addAction(DuzSimge(Qt::red, {32, 32}), QStringLiteral("Hekim / Cari &Kart Kaydı"));
        ust.addAction(QStringLiteral("Gizli"))->setVisible(false);
        ust.addSeparator();
        etiketli(ust.addAction(QStringLiteral("Oturumu Kapat")), MenuEtiketiGizli);

        QMenu* gruplar = ust.addMenu(QStringLiteral("Grup Girişleri"));
        gruplar->addAction(QStringLiteral("Cari Grupları"));
        gruplar->addAction(QStringLiteral("-"));
        gruplar->addAction(QStringLiteral("Kasa Grupları"));
        QMenu* icRapor = gruplar->addMenu(QStringLiteral("İç Raporlar"));
        etiketli(icRapor->menuAction(), MenuEtiketiRapor);
        icRapor->addAction(QStringLiteral("İç Öğe"));
        etiketli(icRapor->addAction(QStringLiteral("İç Rapor")), MenuEtiketiRapor);
        QMenu* gizliAlt = gruplar->addMenu(QStringLiteral("Yedekleme"));
        gizliAlt->menuAction()->setVisible(false);
        etiketli(gizliAlt->menuAction(), MenuEtiketiGizli);
        gizliAlt->addAction(QStringLiteral("Geri Yükleme"));

        QMenu* raporlar = ust.addMenu(QStringLiteral("&Raporlar"));
        etiketli(raporlar->menuAction(), MenuEtiketiRapor);
        arama = etiketli(raporlar->addAction(QStringLiteral("İşlem Arama")), MenuEtiketiRapor);
        etiketli(raporlar->addAction(QStringLiteral("Bakiyeler Listesi")), MenuEtiketiRapor)->setVisible(false);
        QMenu* derin = raporlar->addMenu(QStringLiteral("Diğer"));
        etiketli(derin->menuAction(), MenuEtiketiGizli);
        etiketli(derin->addAction(QStringLiteral("Cari Hareket Analizi")), MenuEtiketiRapor);

        ust.addAction(QStringLiteral("Son Öğe"));
        etiketli(ust.addAction(QStringLiteral("Tek Rapor")), MenuEtiketiRapor);
    }
};

// Collects captions in entry order, which is first column then second.
QStringList basliklar(const TOVOzelMenu& m)
{
    QStringList sonuc;
    for (const TOVOzelLabel* g : m.girisler())
        sonuc << g->caption();
    return sonuc;
}

}  // namespace

TEST(TOVOzelMenu, MenudenSutunlar)
{
    OrnekMenu om;
    TOVOzelMenu m;
    m.MenuOlustur(&om.ust);
    // The captions have the & markers removed. "İç Rapor", a report-tagged item inside the group
    // sub-menu, is not among them.
    EXPECT_EQ(basliklar(m), (QStringList{"Hekim / Cari Kart Kaydı", "Cari Grupları", "Kasa Grupları",
                                         "İç Öğe", "Son Öğe", "İşlem Arama", "Cari Hareket Analizi",
                                         "Tek Rapor"}));
    ASSERT_EQ(m.ilkSutunSayisi(), 5);
    ASSERT_EQ(m.ikinciSutunSayisi(), 3);

    for (int i = 0; i < 8; ++i) {
        const TOVOzelLabel* g = m.girisler().at(i);
        const bool rapor = i >= 5;
        // Entries sit 33 pixels apart from y 10. The first column is at x 10 and the second at x
        // 300, so entry 6 (i = 6) lands at (300, 43).
        EXPECT_EQ(g->pos(), QPoint(rapor ? 300 : 10, 10 + (rapor ? i - 5 : i) * 33)) << i;
        EXPECT_EQ(g->renk(), rapor ? QColor(0, 0, 128) : QColor(128, 0, 0)) << i;
    }
    // An entry with an icon: icon height + 2 high, icon + caption + 12 wide;
    // without one, the caption and two pixels each way.
    const QFontMetrics fm(m.menuFont());
    const TOVOzelLabel* kart = m.girisler().at(0);
    EXPECT_EQ(kart->size(), QSize(32 + fm.horizontalAdvance(kart->caption()) + 12, 34));
    const TOVOzelLabel* son = m.girisler().at(4);
    EXPECT_EQ(son->size(), QSize(fm.horizontalAdvance(son->caption()) + 2, fm.height() + 2));

    m.MenuTemizle();
    EXPECT_TRUE(m.girisler().isEmpty());
    EXPECT_EQ(m.ilkSutunSayisi(), 0);
    // The cast picks the QAction* form of MenuOlustur; called with null, it builds no entries.
    m.MenuOlustur(static_cast<QAction*>(nullptr));
    EXPECT_TRUE(m.girisler().isEmpty());
}

TEST(TOVOzelMenu, KlavyeVeFare)
{
    OrnekMenu om;
    QSignalSpy kartAcildi(om.kart, &QAction::triggered);
    QSignalSpy aramaAcildi(om.arama, &QAction::triggered);

    QWidget pencere;
    auto* duzen = new QVBoxLayout(&pencere);
    auto* baska = new QLineEdit(&pencere);
    auto* m = new TOVOzelMenu(&pencere);
    duzen->addWidget(baska);
    duzen->addWidget(m);
    pencere.resize(700, 400);
    m->MenuOlustur(&om.ust);
    pencere.show();
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    baska->setFocus();
    EXPECT_EQ(m->secili(), 0);

    // Tabbing into the menu selects the first entry.
    QTest::keyClick(baska, Qt::Key_Tab);
    TOVOzelEdit* edit = m->ovOzelEdit();
    ASSERT_TRUE(edit->hasFocus());
    // secili is 1-based: tabbing in selects entry 1. Up then wraps to 8, Home goes to 6 (the top
    // of the second column), and Left goes to row 1 of the first column.
    EXPECT_EQ(m->secili(), 1);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(m->secili(), 8);
    QTest::keyClick(edit, Qt::Key_Home);
    EXPECT_EQ(m->secili(), 6);
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(m->secili(), 1);
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(m->secili(), 8);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    // Ctrl+Home selects entry 1 and Return triggers its action, the card item.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(kartAcildi.count(), 1);

    // A press on an entry selects it (and takes the focus); the release clicks it.
    baska->setFocus();
    // Index 5 of girisler is selection 6, the first report entry "İşlem Arama".
    TOVOzelLabel* arama = m->girisler().at(5);
    QTest::mousePress(arama, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(m->secili(), 6);
    EXPECT_EQ(aramaAcildi.count(), 0);
    QTest::mouseRelease(arama, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(aramaAcildi.count(), 1);

    // Coming back to the window keeps the selection.
    QWidget digerPencere;
    digerPencere.show();
    digerPencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&digerPencere));
    pencere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(m->secili(), 6);
}

TEST(TOVOzelMenu, SeciliGirisRenkleri)
{
    OrnekMenu om;
    TOVOzelMenu m;
    m.setSelectedColor(QColor(0, 200, 0));
    m.MenuOlustur(&om.ust);
    TOVOzelLabel* son = m.girisler().at(4);
    EXPECT_FALSE(RenkYakin(Goruntu(*son).pixel(0, 0), QColor(0, 200, 0)));
    // setSecili(5) selects the fifth entry, "Son Öğe", whose corner pixel then shows the selected
    // colour (0, 200, 0).
    m.setSecili(5);
    EXPECT_TRUE(son->secili());
    EXPECT_TRUE(RenkYakin(Goruntu(*son).pixel(0, 0), QColor(0, 200, 0)));
    m.setSecili(2);
    EXPECT_FALSE(son->secili());
    // Any number beyond the 8 entries clears the selection to 0 instead of keeping the previous
    // one.
    m.setSecili(99);  // out of range: no selection
    EXPECT_EQ(m.secili(), 0);
}

// An item that cannot be used is drawn grey instead of in its column's colour,
// and follows the item.
TEST(TOVOzelMenu, KullanilamayanGirisGri)
{
    OrnekMenu om;
    TOVOzelMenu m;
    m.MenuOlustur(&om.ust);
    TOVOzelLabel* giris = m.girisler().at(0);
    const QImage acik = Goruntu(*giris);
    giris->menuItem()->setEnabled(false);
    const QImage kapali = Goruntu(*giris);
    EXPECT_NE(acik, kapali);
    giris->menuItem()->setEnabled(true);
    EXPECT_EQ(Goruntu(*giris), acik);
}

// An icon drawn only small is shown in the column's size, so entries line up.
TEST(TOVOzelMenu, KucukSimgeSutunBoyunda)
{
    QMenu ust{QStringLiteral("Yetkili Kişi")};
    ust.addAction(DuzSimge(Qt::blue, {16, 16}), QStringLiteral("Personel Kayıt"));
    TOVOzelMenu m;
    m.setIconSize({32, 32});
    m.MenuOlustur(&ust);
    ASSERT_EQ(m.girisler().size(), 1);
    // The icon was made at 16x16, but the entry reports it at the menu's 32x32 icon size.
    EXPECT_EQ(m.girisler().at(0)->simge().deviceIndependentSize().toSize(), QSize(32, 32));
}
