// Time edits and buttoned edits as the user types into them.
#include "components/edits/OvBtnEdit.h"
#include "components/edits/OvDBBtnEdit.h"
#include "components/edits/OvDBTimeEdit.h"
#include "components/edits/OvTimeEdit.h"

#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The expectations show the rules. Blanks in a part become zeros before or after a digit ("
// 2"→"02", "5 "→"50"). A part out of range becomes 00 by itself (hours 90 in "9 :  :5 ", seconds
// 99 in "12:3 :99"). Blank hours are left blank.
TEST(OvTimeEdit, CikistaTamamlama)
{
    const struct {
        const char* metin;
        bool saniyeli;
        const char* beklenen;
    } durumlar[] = {
        {"1 :  ", false, "10:00"},   {" 2:5 ", false, "02:50"}, {"25:61", false, "00:00"},
        {"23:59", false, "23:59"},   {"  :7 ", false, "  :70"}, {"  :  ", false, "  :  "},
        {"9 :  :5 ", true, "00:00:50"}, {"12:3 :99", true, "12:30:00"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(SaatNormallestir(QString::fromLatin1(d.metin), QLatin1Char(':'), d.saniyeli),
                  QString::fromLatin1(d.beklenen))
            << d.metin;
    // SaatOku treats 00:00 as a real time, but gives an invalid QTime when the hours are blank.
    EXPECT_EQ(SaatOku(QStringLiteral("14:05")), QTime(14, 5));
    EXPECT_EQ(SaatOku(QStringLiteral("00:00")), QTime(0, 0));  // midnight is a time
    EXPECT_FALSE(SaatOku(QStringLiteral("  :30")).isValid());  // blank hours: no time
    EXPECT_EQ(SaatOku(QStringLiteral("14:05:09")), QTime(14, 5, 9));
}

// Fixture with a shown, active window, so that moving focus really triggers each edit's leave
// handling; errors the UI reports are collected in hatalar.
class Odakli : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The layout is parented to the window and owned by it; ekle relies on it existing.
        new QVBoxLayout(&pencere);
        // The handler rethrows the stored exception to read its message; the data-bound time case
        // expects exactly one entry here.
        arayuzHataIsleyiciAta([this](std::exception_ptr h) {
            try {
                std::rethrow_exception(h);
            } catch (const std::exception& e) {
                hatalar << QString::fromUtf8(e.what());
            }
        });
    }
    // Clears the handler so that later tests do not call into this fixture's list after it is
    // gone.
    void TearDown() override { arayuzHataIsleyiciAta({}); }

    template <class W>
    W* ekle(W* w)
    {
        // Adding to the layout reparents the widget to the window, which then deletes it.
        pencere.layout()->addWidget(w);
        return w;
    }
    void goster()
    {
        // Focus calls only take effect in an active window; the helper stops if activation does
        // not happen.
        pencere.show();
        QApplication::setActiveWindow(&pencere);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    }

    QWidget pencere;
    QStringList hatalar;
};

TEST_F(Odakli, SaatYazmaVeCikis)
{
    // Typing "1" at position 0 and then leaving completes the time to 10:00 by the same rules as
    // SaatNormallestir; the letter is dropped.
    auto* saat = ekle(new TOvTimeEdit);
    auto* sonraki = ekle(new QLineEdit);
    goster();
    EXPECT_FALSE(saat->saatVar());
    saat->setFocus();
    saat->setCursorPosition(0);
    QTest::keyClicks(saat, QStringLiteral("1a"));  // letters are not taken
    sonraki->setFocus();
    EXPECT_EQ(saat->text(), QStringLiteral("10:00"));
    EXPECT_EQ(saat->time(), QTime(10, 0));

    saat->setTime(QTime(7, 5));
    EXPECT_EQ(saat->text(), QStringLiteral("07:05"));
    // An invalid QTime empties the edit, so it reports no time.
    saat->setTime(QTime());
    EXPECT_FALSE(saat->saatVar());
    // With the seconds format, setTime writes all three parts.
    saat->setTimeFormat(TOvTimeFormat::OtfSSDDSS);
    saat->setTime(QTime(7, 5, 3));
    EXPECT_EQ(saat->text(), QStringLiteral("07:05:03"));
}

TEST_F(Odakli, VeriyeBagliSaat)
{
    // A one-row in-memory table with a 09:30 time, posted so that the edit starts outside editing.
    MemTable t;
    t.addField(QStringLiteral("SAATI"), FieldType::Time);
    t.open();
    t.append();
    t.field(QStringLiteral("SAATI")).setValue(QTime(9, 30));
    t.post();
    auto* saat = ekle(new TOvDBTimeEdit);
    auto* sonraki = ekle(new QLineEdit);
    saat->baglan(t, QStringLiteral("SAATI"));
    goster();
    EXPECT_EQ(saat->text(), QStringLiteral("09:30"));
    // Bound and not being edited, the edit is read-only until a key starts an edit.
    EXPECT_TRUE(saat->isReadOnly());

    // Typing a digit starts the edit; leaving writes the completed time.
    saat->setFocus();
    // At position 0, "1" overwrites the first digit of "09:30", so leaving writes 19:30 and proves
    // the dataset was put into edit mode.
    saat->setCursorPosition(0);
    QTest::keyClicks(saat, QStringLiteral("1"));
    EXPECT_TRUE(t.isEditing());
    sonraki->setFocus();
    EXPECT_EQ(t.field(QStringLiteral("SAATI")).asTime(), QTime(19, 30));
    t.post();
    EXPECT_TRUE(saat->isReadOnly());

    // Emptied: the field becomes NULL.
    saat->setFocus();
    // After the text is deleted and focus leaves, the field is written as NULL, not as midnight.
    saat->selectAll();
    QTest::keyClick(saat, Qt::Key_Delete);
    sonraki->setFocus();
    EXPECT_TRUE(t.field(QStringLiteral("SAATI")).isNull());
    t.post();
    EXPECT_FALSE(saat->saatVar());

    // A value the dataset refuses: reported, the edit keeps the focus.
    t.field(QStringLiteral("SAATI")).onChange = [](Field&) { throw VeriSetiHatasi(QStringLiteral("Saat kabul edilmedi")); };
    saat->setFocus();
    saat->setCursorPosition(0);
    QTest::keyClicks(saat, QStringLiteral("08"));
    sonraki->setFocus();
    ASSERT_EQ(hatalar.size(), 1);
    EXPECT_EQ(hatalar[0], QStringLiteral("Saat kabul edilmedi"));
    EXPECT_EQ(QApplication::focusWidget(), saat);
    EXPECT_EQ(saat->selectedText(), saat->text());
}

TEST_F(Odakli, DugmeliEdit)
{
    auto* edit = ekle(new TOvBtnEdit);
    auto* onceki = ekle(new QLineEdit);
    goster();
    edit->resize(200, 24);
    // The button sits flush right (200-21 gives x=179), and the text margin is two pixels more
    // than the button's width.
    EXPECT_EQ(edit->ButtonWidht(), 21);
    EXPECT_EQ(edit->dugme()->geometry(), QRect(179, 0, 21, 24));
    EXPECT_EQ(edit->textMargins().right(), 23);
    QSignalSpy tiklama(edit, &TOvBtnEdit::OnBtnClick);
    QTest::mouseClick(edit->dugme(), Qt::LeftButton);
    EXPECT_EQ(tiklama.size(), 1);
    // A width of 1 is expected to hide the button and drop the right margin to zero.
    edit->setButtonWidht(1);
    EXPECT_FALSE(edit->dugme()->isVisible());
    EXPECT_EQ(edit->textMargins().right(), 0);

    // The default glyph kind must still produce an image.
    edit->dugme()->setGlyphKind(TOvEditButton::gkDefault);
    EXPECT_FALSE(edit->dugme()->gosterilenResim().isNull());

    // Line breaks never stay in the text; pastes keep the text around the selection.
    edit->setText(QStringLiteral("ab\r\ncd"));
    // Both CR and LF are removed, not just the pair.
    EXPECT_EQ(edit->text(), QStringLiteral("abcd"));
    onceki->setFocus();
    // Focus that arrives by keyboard selects all the text.
    QTest::keyClick(onceki, Qt::Key_Tab);  // entered by the keyboard: all selected
    ASSERT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("abcd"));
    // Selects "bc"; the paste drops its line breaks, so "XY" replaces them, and the cursor lands
    // after the pasted text at 3.
    edit->setSelection(1, 2);
    QApplication::clipboard()->setText(QStringLiteral("X\nY\r\n"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("aXYd"));
    EXPECT_EQ(edit->cursorPosition(), 3);

    // Enter is left to the window.
    QSignalSpy bitti(edit, &QLineEdit::returnPressed);
    // Return must not emit returnPressed, so a window default action is not cut off.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(bitti.size(), 0);
}

TEST_F(Odakli, VeriyeBagliDugmeliEdit)
{
    MemTable t;
    t.addField(QStringLiteral("CARIKODU"), FieldType::String, 20);
    t.open();
    t.append();
    t.field(QStringLiteral("CARIKODU")).setValue(QStringLiteral("C-1"));
    t.post();
    auto* edit = ekle(new TOvDBBtnEdit);
    edit->baglan(t, QStringLiteral("CARIKODU"));
    goster();
    EXPECT_EQ(edit->text(), QStringLiteral("C-1"));
    // The bound edit's button width is read through ButtonWidth, not the ButtonWidht of the
    // unbound edit.
    EXPECT_EQ(edit->ButtonWidth(), 21);
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("C-2\r\n"));
    // Pasting into the read-only bound edit starts the edit; the trailing CR LF is stripped before
    // "C-2" is stored.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(t.isEditing());
    t.post();
    EXPECT_EQ(t.field(QStringLiteral("CARIKODU")).asString(), QStringLiteral("C-2"));
}

}  // namespace
