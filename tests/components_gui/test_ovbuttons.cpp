/*
 * Drives the custom buttons with simulated mouse and keyboard events and checks the effects: click
 * counts, the pressed state, focus, drop-down and right-click menus, the modal result handed to a
 * dialog, hover and disabled drawing, and where the picture sits next to the caption. Drawing is
 * checked by grabbing a widget into an image and counting pixels near a colour, using the grab,
 * colour-match and plain-icon helpers from the shared GUI header. The mouse and keyboard tests
 * share a fixture that shows one button in an active window and counts its clicked signals.
 */
#include "GuiYardim.h"
#include "components/edits/OvBitBtn.h"
#include "components/edits/OvSpeedButton.h"
#include "components/edits/OvWinButton.h"
#include "components/edits/ResimListesi.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A shown, active window holding one button, as the buttons live in the program.
struct DugmeliPencere {
    // Members are built in declaration order, so the window must come first (the button is its
    // child) and the spy after the button it listens to.
    QWidget pencere;
    TOvWinButton* dugme = new TOvWinButton(QStringLiteral("&Kaydet"), &pencere);
    // Each clicked emission adds one entry, so tests compare tik.count() against the number of
    // clicks expected so far.
    QSignalSpy tik{dugme, &TOvWinButton::clicked};

    DugmeliPencere()
    {
        pencere.resize(300, 200);
        dugme->move(10, 10);
        pencere.show();
        pencere.activateWindow();
        // Focus, key presses and the Alt shortcut in the tests below depend on the window being
        // active, not just visible.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&pencere));
    }
};

// RenkYakin's true or false adds as 1 or 0, so n is the number of pixels the helper counts as
// close to renk; the default tolerance is 40.
int renkliPikselSayisi(const QImage& g, const QColor& renk, int tolerans = 40)
{
    int n = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            n += RenkYakin(g.pixel(x, y), renk, tolerans);
    return n;
}

}  // namespace

TEST(TOvWinButton, Varsayilanlar)
{
    TOvWinButton b;
    EXPECT_EQ(b.size(), QSize(100, 30));
    EXPECT_EQ(b.font().pointSize(), 8);
    EXPECT_TRUE(b.font().bold());
    EXPECT_EQ(b.cursor().shape(), Qt::PointingHandCursor);
    // Only the tab bit of the focus policy is required, so a stronger policy that includes it also
    // passes.
    EXPECT_TRUE(b.focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(b.showCaption());
    EXPECT_EQ(b.imageIndex(), -1);
    EXPECT_EQ(b.raiseCol(), QColor(Qt::white));
    EXPECT_EQ(b.overCol(), QColor(Qt::blue));
    EXPECT_EQ(b.grayedFont().pointSize(), 8);
    EXPECT_TRUE(b.grayedFont().bold());
}

TEST(TOvWinButton, FareIleTiklama)
{
    DugmeliPencere p;
    // (20, 10) lies inside the default 100x30 button. The press alone sets the pressed flag and
    // takes focus; the click waits for the release.
    QTest::mousePress(p.dugme, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(p.dugme->basili());
    EXPECT_TRUE(p.dugme->hasFocus());
    EXPECT_EQ(p.tik.count(), 0);
    QTest::mouseRelease(p.dugme, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_FALSE(p.dugme->basili());
    EXPECT_EQ(p.tik.count(), 1);

    // Released away from the button: no click.
    QTest::mousePress(p.dugme, Qt::LeftButton, {}, QPoint(20, 10));
    // (150, 150) is outside the 100x30 button, so this release ends the press without a click even
    // though the button still receives the event.
    QTest::mouseRelease(p.dugme, Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_EQ(p.tik.count(), 1);

    // A right press without a pop-up menu, or any press on a disabled button, does nothing.
    QTest::mouseClick(p.dugme, Qt::RightButton);
    p.dugme->setEnabled(false);
    QTest::mouseClick(p.dugme, Qt::LeftButton);
    // A programmatic click() is ignored on a disabled button as well, which keeps the count at 1.
    p.dugme->click();
    EXPECT_EQ(p.tik.count(), 1);
}

TEST(TOvWinButton, KlavyeIleTiklama)
{
    DugmeliPencere p;
    p.dugme->setFocus();
    // Return and Enter each click on the press itself, giving two clicks.
    QTest::keyClick(p.dugme, Qt::Key_Return);
    QTest::keyClick(p.dugme, Qt::Key_Enter);
    EXPECT_EQ(p.tik.count(), 2);

    QTest::keyPress(p.dugme, Qt::Key_Space);
    EXPECT_TRUE(p.dugme->basili());
    EXPECT_EQ(p.tik.count(), 2);  // Space clicks on release
    QTest::keyRelease(p.dugme, Qt::Key_Space);
    EXPECT_FALSE(p.dugme->basili());
    EXPECT_EQ(p.tik.count(), 3);

    // Keys other than Return, Enter and Space produce no click.
    QTest::keyClick(p.dugme, Qt::Key_A);
    EXPECT_EQ(p.tik.count(), 3);

    // Alt with the marked letter clicks from anywhere in the window.
    auto* baska = new QWidget(&p.pencere);
    baska->setFocusPolicy(Qt::StrongFocus);
    baska->show();
    baska->setFocus();
    // The caption "&Kaydet" marks K, so Alt+K sent to a different widget in the same window still
    // clicks the button and moves focus to it.
    QTest::keyClick(baska, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(p.tik.count(), 4);
    EXPECT_TRUE(p.dugme->hasFocus());
}

TEST(TOvWinButton, AcilirVeSagTikMenusu)
{
    DugmeliPencere p;
    QMenu acilir, sagTik;
    acilir.addAction(QStringLiteral("Yazdır"));
    sagTik.addAction(QStringLiteral("Ayarlar"));
    p.dugme->setDropDownMenu(&acilir);
    p.dugme->setPopupMenu(&sagTik);

    // With a drop-down menu set, a left press opens it at the button's bottom-left corner (x 1, y
    // the button's height) in screen coordinates instead of starting a click.
    QTest::mousePress(p.dugme, Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_TRUE(acilir.isVisible());
    EXPECT_EQ(acilir.pos(), p.dugme->mapToGlobal(QPoint(1, p.dugme->height())));
    acilir.close();
    QTest::mouseRelease(p.dugme, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(p.tik.count(), 0);  // the menu replaces the click

    // Return and Space also open the drop-down menu rather than clicking.
    for (Qt::Key tus : {Qt::Key_Return, Qt::Key_Space}) {
        QTest::keyClick(p.dugme, tus);
        EXPECT_TRUE(acilir.isVisible());
        acilir.close();
    }
    EXPECT_EQ(p.tik.count(), 0);

    // A right press opens the pop-up menu at the pointer's own position, here (30, 12) mapped to
    // the screen.
    QTest::mousePress(p.dugme, Qt::RightButton, {}, QPoint(30, 12));
    EXPECT_TRUE(sagTik.isVisible());
    EXPECT_EQ(sagTik.pos(), p.dugme->mapToGlobal(QPoint(30, 12)));
    sagTik.close();
    QTest::mouseRelease(p.dugme, Qt::RightButton, {}, QPoint(30, 12));
}

TEST(TOvWinButton, ModalSonucDialogaGecer)
{
    QDialog d;
    auto* tamam = new TOvWinButton(QStringLiteral("Tamam"), &d);
    tamam->setModalResult(QDialog::Accepted);
    int tiklamadakiSonuc = -1;
    QObject::connect(tamam, &TOvWinButton::clicked, &d, [&] { tiklamadakiSonuc = d.result(); });
    d.open();
    tamam->click();
    // The handler read Accepted (1), so the result must already be set when clicked is emitted;
    // the dialog closes only after the handler has run.
    EXPECT_EQ(tiklamadakiSonuc, 1);  // the result is in place before the handler runs
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), 1);

    // A handler that takes the result back keeps the dialog open.
    auto* kontrol = new TOvWinButton(QStringLiteral("Kaydet"), &d);
    kontrol->setModalResult(3);
    // Resetting the result to 0 inside the handler is expected to leave the dialog open, so the
    // close depends on the result after the handler, not the button's modal result.
    QObject::connect(kontrol, &TOvWinButton::clicked, &d, [&] { d.setResult(0); });
    d.open();
    kontrol->click();
    EXPECT_TRUE(d.isVisible());

    // A button without a modal result leaves the dialog open.
    auto* bos = new TOvWinButton(QStringLiteral("Ara"), &d);
    bos->click();
    EXPECT_TRUE(d.isVisible());
    d.close();
}

TEST(TOvWinButton, UzerindeVePasifRenkleri)
{
    DugmeliPencere p;
    p.dugme->setOverCol(QColor(0, 200, 0));
    p.dugme->setGrayedColor(QColor(200, 0, 200));
    const QColor yazi(0, 200, 0);
    // The over colour (0, 200, 0) must not appear at all before the pointer is over the button.
    EXPECT_EQ(renkliPikselSayisi(Goruntu(*p.dugme), yazi), 0);

    // A first move onto the window outside the button makes the next move an entry onto the
    // button.
    QTest::mouseMove(&p.pencere, QPoint(250, 150));  // the pointer comes in over the window
    QTest::mouseMove(p.dugme, QPoint(50, 15));
    ASSERT_TRUE(p.dugme->ustunde());
    // More than 5 near-green pixels means the caption is being drawn in the over colour.
    EXPECT_GT(renkliPikselSayisi(Goruntu(*p.dugme), yazi), 5);
    QTest::mouseMove(&p.pencere, QPoint(250, 150));
    EXPECT_FALSE(p.dugme->ustunde());
    EXPECT_EQ(renkliPikselSayisi(Goruntu(*p.dugme), yazi), 0);

    // Disabled: the caption in the grey font colour and the picture as a flat shadow.
    ResimListesi liste;
    liste.ekle(DuzSimge(Qt::red));
    p.dugme->setImages(&liste);
    p.dugme->setImageIndex(0);
    EXPECT_GT(renkliPikselSayisi(Goruntu(*p.dugme), Qt::red, 10), 100);
    p.dugme->setEnabled(false);
    const QImage g = Goruntu(*p.dugme);
    // When disabled, the red picture must vanish completely, the caption must show in the grey
    // font colour, and more than 100 pixels must match the palette's Dark colour within 3, which
    // is the flat shadow drawn in the picture's place.
    EXPECT_EQ(renkliPikselSayisi(g, Qt::red, 10), 0);
    EXPECT_GT(renkliPikselSayisi(g, QColor(200, 0, 200)), 5);
    EXPECT_GT(renkliPikselSayisi(g, p.dugme->palette().color(QPalette::Dark), 3), 100);
}

TEST(TOvWinButton, ResminYeriYaziyaGore)
{
    ResimListesi liste;
    liste.ekle(DuzSimge(Qt::red));
    struct Durum {
        TOvWinButton::GlyphKonumu konum;
        bool solda, sagda, ustte, altta;  // where the red picture is, against the centre
    };
    const Durum durumlar[] = {
        {TOvWinButton::poLeft, true, false, false, false},
        {TOvWinButton::poRight, false, true, false, false},
        {TOvWinButton::poTop, false, false, true, false},
        {TOvWinButton::poBottom, false, false, false, true},
    };
    for (const Durum& d : durumlar) {
        TOvWinButton b(QStringLiteral("Yazdır"));
        b.setImages(&liste);
        b.setImageIndex(0);
        b.setGlphyAlign(d.konum);
        b.resize(120, 60);
        const QImage g = Goruntu(b);
        // Summing the coordinates of the red pixels gives their centroid, which stands for the
        // picture's position.
        int xt = 0, yt = 0, n = 0;
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x)
                if (RenkYakin(g.pixel(x, y), Qt::red, 10)) {
                    xt += x;
                    yt += y;
                    ++n;
                }
        // 256 matching pixels means the 16x16 picture is drawn whole and unscaled for each
        // alignment.
        ASSERT_EQ(n, 256) << d.konum;
        // The button is 120x60, centred at (60, 30); the thresholds 50/70 and 25/35 leave a
        // 10-pixel band on each side, so a centred picture counts as neither side.
        const QPoint orta(xt / n, yt / n);
        EXPECT_EQ(orta.x() < 50, d.solda) << d.konum;
        EXPECT_EQ(orta.x() > 70, d.sagda) << d.konum;
        EXPECT_EQ(orta.y() < 25, d.ustte) << d.konum;
        EXPECT_EQ(orta.y() > 35, d.altta) << d.konum;
    }
    // Without the caption the picture stands alone in the middle.
    TOvWinButton b(QStringLiteral("Yazdır"));
    b.setImages(&liste);
    b.setImageIndex(0);
    b.setShowCaption(false);
    // (50, 15) is the middle of the default 100x30 button.
    EXPECT_TRUE(RenkYakin(Goruntu(b).pixel(50, 15), Qt::red, 10));
}

TEST(TOvSpeedButton, ResimListeyiVeSirayiIzler)
{
    ResimListesi liste(QSize(24, 24));
    liste.ekle(DuzSimge(Qt::red, {24, 24}));
    liste.ekle(DuzSimge(Qt::blue, {24, 24}));
    TOvSpeedButton b;
    auto renk = [&] { return QColor(b.icon().pixmap(24, 24).toImage().pixel(12, 12)); };
    b.setImageIndex(1);
    // An index set before any list gives no icon; once the list is attached, the stored index 1 is
    // used and the icon turns blue.
    EXPECT_TRUE(b.icon().isNull());  // no list yet
    b.setImageList(&liste);
    EXPECT_EQ(renk(), QColor(Qt::blue));
    EXPECT_EQ(b.iconSize(), QSize(24, 24));
    b.setImageIndex(0);
    EXPECT_EQ(renk(), QColor(Qt::red));
    // Replacing picture 0 in the list updates the button's icon without the index being set again.
    liste.degistir(0, DuzSimge(Qt::green, {24, 24}));
    EXPECT_EQ(renk(), QColor(Qt::green));
    b.setImageIndex(-1);
    EXPECT_TRUE(b.icon().isNull());
    b.setImageIndex(0);
    b.setImageList(nullptr);
    EXPECT_TRUE(b.icon().isNull());
}

TEST(TOvBitBtn, UzerindeykenKalin)
{
    QWidget pencere;
    pencere.resize(300, 100);
    auto* b = new TOvBitBtn(QStringLiteral("Tamam"), &pencere);
    b->move(10, 10);
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(b->font().bold());
    // The pointer first moves to a spot on the window outside the button, so the next move is an
    // entry onto it; the font is bold only while the pointer is over the button.
    QTest::mouseMove(&pencere, QPoint(280, 90));
    QTest::mouseMove(b, QPoint(5, 5));
    EXPECT_TRUE(b->font().bold());
    QTest::mouseMove(&pencere, QPoint(280, 90));
    EXPECT_FALSE(b->font().bold());
}
