// The grid itself: columns over the dataset, keys, titles, selection, row
// colouring, fixed columns and the in-cell editors.
#include "GridFixture.h"

#include "platform/dataset/Query.h"
#include "support/FbTest.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Adds 30 rows. Every third row has a negative TUTAR; for example, row index 2 (i=3) has -4.5. The
// date day is i%28+1, so row 2 falls on the 4th. Odd i have ONAY "1". The window is shown so that
// clicks and cell geometry are real.
class GridDavranisi : public GridFixture {
protected:
    GridDavranisi()
    {
        for (int i = 1; i <= 30; ++i)
            ekle({i, QStringLiteral("Hekim %1").arg(i), i % 3 == 0 ? -i * 1.5 : i * 10.0, QDate(2026, 1, i % 28 + 1),
                  i % 2 ? QStringLiteral("1") : QStringLiteral("0"), QString()});
        // Each test starts with the dataset on its first row.
        tablo.first();
        pencere.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    }
    // The centre is in viewport coordinates, which are the coordinates the mouse clicks on the
    // viewport use.
    QPoint hucreMerkezi(int satir, int kolon) { return grid->visualRect(grid->model()->index(satir, kolon)).center(); }
    void tikla(int satir, int kolon, Qt::KeyboardModifiers tuslar = {})
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, tuslar, hucreMerkezi(satir, kolon));
    }
};

}  // namespace

// A grid with no columns of its own builds them from the visible fields. Titles and alignment come
// from the fields, and the numeric TUTAR is right-aligned.
TEST_F(GridFixture, WithoutColumnsOfItsOwnTheGridShowsTheVisibleFields)
{
    TOVRXDBGrid g;
    tablo.field("NOTU").setVisible(false);
    g.setDataSet(&tablo);
    EXPECT_EQ(alanSirasi(g), (QStringList{"NO", "ADI", "TUTAR", "TARIHI", "ONAY"}));
    EXPECT_EQ(g.kolonBasligi(1), QStringLiteral("Adı"));
    EXPECT_EQ(g.kolonHizasi(2), Qt::AlignRight);
    EXPECT_EQ(g.kolonHizasi(1), Qt::AlignLeft);
    tablo.close();
    tablo.field("NOTU").setVisible(true);
    // Reopening the table with NOTU visible again rebuilds the field-made columns in both the list
    // and the model.
    tablo.open();
    EXPECT_EQ(g.kolonSayisi(), 6);
    EXPECT_EQ(g.model()->columnCount(), 6);
}

TEST_F(GridDavranisi, ColumnsFollowTheListAndTheUsersHands)
{
    TOvGridKolon adi = grid->kolon(1);
    adi.gorunur = false;
    grid->setKolon(1, adi);
    EXPECT_TRUE(grid->isColumnHidden(1));
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Tutar"));
    // Dragging a title reorders the list; the header keeps showing it in order.
    grid->horizontalHeader()->moveSection(0, 4);
    // NO goes from place 0 to place 4. The loop checks that no header section stays moved;
    // instead, the list itself is reordered. ADI, now at 0, keeps its hidden flag.
    EXPECT_EQ(alanSirasi(*grid), (QStringList{"ADI", "TUTAR", "TARIHI", "ONAY", "NO", "NOTU"}));
    for (int i = 0; i < grid->kolonSayisi(); ++i)
        EXPECT_EQ(grid->horizontalHeader()->visualIndex(i), i);
    EXPECT_EQ(grid->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("No"));
    EXPECT_TRUE(grid->isColumnHidden(0));
    // Resizing by hand is kept in the list (and so in a saved layout).
    grid->horizontalHeader()->resizeSection(2, 133);
    // Section 2 is TARIHI after the move.
    EXPECT_EQ(grid->kolon(2).genislik, 133);
    // The model and the dataset: a refresh of the rows keeps the columns.
    tablo.close();
    // A close and reopen keeps the order, the hidden column and the width by hand.
    tablo.open();
    EXPECT_EQ(alanSirasi(*grid)[4], QStringLiteral("NO"));
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_EQ(grid->columnWidth(2), 133);
}

TEST_F(GridDavranisi, CurrentRowKeysAndSelection)
{
    // The link works both ways: a click moves the dataset's record, and a dataset move moves the
    // grid's current row.
    tikla(4, 1);
    EXPECT_EQ(tablo.recNo(), 4);
    tablo.moveTo(7);
    EXPECT_EQ(grid->currentIndex().row(), 7);

    grid->setFocus();
    // Ctrl+End goes to the last record, 29. Once setKeyVK_END(false) is called, the same key
    // leaves the dataset on row 0.
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(tablo.recNo(), 29);
    tablo.first();
    grid->setKeyVK_END(false);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(tablo.recNo(), 0);

    grid->setMultiSelect(true);
    tikla(5, 1);
    tikla(2, 2, Qt::ControlModifier);
    tikla(9, 0, Qt::ControlModifier);
    // Rows are clicked as 5, 2, 9 and come back in ascending order.
    EXPECT_EQ(grid->selectedRows(), (QList<int>{2, 5, 9}));
    tablo.moveTo(20);  // a move of the dataset keeps the selection
    EXPECT_EQ(grid->selectedRows(), (QList<int>{2, 5, 9}));
}

TEST_F(GridDavranisi, TitleClicksOnlyWithTitleButtons)
{
    QSignalSpy tiklamalar(grid, &TOVRXDBGrid::titleClick);
    QHeaderView* baslik = grid->horizontalHeader();
    // The point is 10 pixels inside the title of column 2, at half the header's height.
    const QPoint ikinci(baslik->sectionViewportPosition(2) + 10, baslik->height() / 2);
    QTest::mouseClick(baslik->viewport(), Qt::LeftButton, {}, ikinci);
    EXPECT_EQ(tiklamalar.count(), 0);
    grid->setTitleButtons(true);
    QTest::mouseClick(baslik->viewport(), Qt::LeftButton, {}, ikinci);
    ASSERT_EQ(tiklamalar.count(), 1);
    EXPECT_EQ(tiklamalar[0][0].toInt(), 2);
}

// Only a column set to Elips gets an editor with the ElipsDugmesi action. Triggering that action
// emits editButtonClick with the column.
TEST_F(GridDavranisi, EllipsisColumnsEditWithAButton)
{
    QSignalSpy dugme(grid, &TOVRXDBGrid::editButtonClick);
    TOvGridKolon notu = grid->kolon(5);
    notu.dugmeStili = TOvGridKolon::Elips;
    grid->setKolon(5, notu);
    grid->edit(grid->model()->index(0, 1));
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->findChild<QAction*>(QStringLiteral("ElipsDugmesi")), nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    grid->edit(grid->model()->index(0, 5));
    QAction* elips = nullptr;
    // The editor closed by Escape can still be a child of the viewport, so only a visible editor
    // is searched.
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (!elips && e->isVisible())
            elips = e->findChild<QAction*>(QStringLiteral("ElipsDugmesi"));
    ASSERT_NE(elips, nullptr);
    elips->trigger();
    ASSERT_EQ(dugme.count(), 1);
    EXPECT_EQ(dugme[0][0].toInt(), 5);
}

TEST_F(GridDavranisi, WindowColoursRowsThroughTheCellEvent)
{
    // The callback is asked for every cell; it paints the whole row red when TUTAR is negative and
    // the row is not selected.
    grid->OnGetCellParams = [this](const TOVRXDBGrid&, TOvHucreParametreleri& p) {
        if (tablo.rowValue(p.satir, tablo.field("TUTAR").index()).toDouble() < 0 && !p.secili)
            p.arkaPlan = QColor(255, 0, 0);
    };
    TOvGridKolon tutar = grid->kolon(2);
    tutar.renk = Renk::clBlue;  // the column's own colour where the window says nothing
    grid->setKolon(2, tutar);
    // Row 0 is current, so rows 2 and 3 are painted unselected.
    tablo.moveTo(0);
    const QImage resim = grid->viewport()->grab().toImage();
    auto renk = [&](int satir, int kolon) {
        const QRect r = grid->visualRect(grid->model()->index(satir, kolon));
        // The sample point is just inside the top-right corner, clear of the left-aligned text.
        return resim.pixelColor(r.right() - 2, r.top() + 2);
    };
    EXPECT_EQ(renk(2, 1), QColor(255, 0, 0));  // 3 * -1.5: negative
    // Row 3 is i=4 with TUTAR 40, so column 1 keeps the window colour and column 2 shows its own
    // blue.
    EXPECT_EQ(renk(3, 1), RenkQColor(Renk::clWindow));
    EXPECT_EQ(renk(3, 2), QColor(0, 0, 255));
    // Row 5 is i=6 with TUTAR -9; the parameters are asked for directly, as unselected.
    EXPECT_EQ(grid->hucreParametreleri(5, 3, false).arkaPlan, QColor(255, 0, 0));
}

TEST_F(GridDavranisi, FixedColumnsStayAtTheLeft)
{
    grid->setFixedCols(2);
    // The fixed columns are a child table whose width is the sum of the first two widths. It hides
    // every column from 2 on and follows the grid's vertical scroll.
    auto* sabit = grid->findChild<QTableView*>(QStringLiteral("SabitKolonlar"));
    ASSERT_NE(sabit, nullptr);
    EXPECT_TRUE(sabit->isVisible());
    EXPECT_EQ(sabit->width(), grid->kolon(0).genislik + grid->kolon(1).genislik);
    EXPECT_FALSE(sabit->isColumnHidden(1));
    EXPECT_TRUE(sabit->isColumnHidden(2));
    grid->verticalScrollBar()->setValue(10);
    EXPECT_EQ(sabit->verticalScrollBar()->value(), 10);
    grid->setFixedCols(0);
    EXPECT_FALSE(sabit->isVisible());
}

TEST_F(GridDavranisi, DateEditorOverDateCells)
{
    auto* tarih = new QDateEdit(&pencere);
    // The date editor belongs to the window, not the grid. It is placed only over the TARIHI
    // column (3), so a click on column 1 leaves it hidden.
    grid->setContDateEdit(tarih);
    grid->setFocus();
    tikla(2, 1);
    EXPECT_FALSE(tarih->isVisible());
    tikla(2, 3);
    ASSERT_TRUE(tarih->isVisible());
    const QRect hucre = grid->visualRect(grid->model()->index(2, 3));
    // The cell's top-left corner is mapped from viewport to window coordinates, because the editor
    // is the window's child.
    EXPECT_EQ(tarih->geometry(), QRect(grid->viewport()->mapTo(&pencere, hucre.topLeft()), hucre.size()));
    EXPECT_EQ(tarih->parentWidget(), &pencere);  // still the window's
    EXPECT_EQ(tarih->date(), QDate(2026, 1, 4));

    // A typed character goes to the editor; Enter returns to the grid, next column.
    QTest::keyClick(grid, Qt::Key_1);
    // A typed character sends focus to the editor. Return writes the date to the field, hands
    // focus back to the grid on the next column (4), and hides the editor.
    EXPECT_TRUE(tarih->hasFocus());
    tarih->setDate(QDate(2026, 5, 6));
    QTest::keyClick(tarih, Qt::Key_Return);
    EXPECT_EQ(tablo.field("TARIHI").asDate(), QDate(2026, 5, 6));
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->currentIndex().column(), 4);
    EXPECT_FALSE(tarih->isVisible());

    // F2 focuses it; Down goes back to the grid a row further.
    tikla(2, 3);
    // Down moves to row 3 (i=4), and the editor takes that row's date, the 5th.
    QTest::keyClick(grid, Qt::Key_F2);
    EXPECT_TRUE(tarih->hasFocus());
    QTest::keyClick(tarih, Qt::Key_Down);
    EXPECT_EQ(tablo.recNo(), 3);
    EXPECT_EQ(tarih->date(), QDate(2026, 1, 5));

    delete tarih;
    // Deleting the editor clears the grid's pointer, so the next click on a date cell places
    // nothing.
    EXPECT_EQ(grid->contDateEdit(), nullptr);
    tikla(5, 3);  // nothing left to place
}

TEST_F(GridDavranisi, CheckBoxOverTaggedColumnsWritesOneAndZero)
{
    // The text holds the checked and the unchecked captions, split at ';'. The box follows the
    // ONAY cell and writes "1" or "0".
    auto* onay = new QCheckBox(QStringLiteral("Evet;Hayır"), &pencere);
    grid->setContCheckBox(onay);
    tikla(0, 4);  // row 1: "1"
    ASSERT_TRUE(onay->isVisible());
    EXPECT_TRUE(onay->isChecked());
    EXPECT_EQ(onay->text(), QStringLiteral("Evet"));
    // Space on the grid as well as on the box toggles the value and writes it to the field at
    // once.
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_FALSE(onay->isChecked());
    EXPECT_EQ(onay->text(), QStringLiteral("Hayır"));
    EXPECT_EQ(tablo.field("ONAY").asString(), QStringLiteral("0"));
    QTest::keyClick(onay, Qt::Key_Space);
    EXPECT_EQ(tablo.field("ONAY").asString(), QStringLiteral("1"));
    // Up from the box hands focus back to the grid.
    QTest::keyClick(onay, Qt::Key_Up);
    EXPECT_TRUE(grid->hasFocus());
    // A dataset move updates the box from the new row.
    tablo.moveTo(1);  // row 2: "0"
    EXPECT_FALSE(onay->isChecked());
    tikla(1, 5);
    // Column 5 is not the ONAY column, so the box hides.
    EXPECT_FALSE(onay->isVisible());
}

// A statement read from either end, sent to its last row: the grid shows the
// last rows; scrolled to its top it reads the rows before them and keeps
// showing the rows it showed.
TEST(GridUcOkuma, ScrolledToItsTopTheGridReadsTheRowsBefore)
{
    // 600 rows whose dates cycle over 40 days are read in keyset order by TARIHI and HRNO, so the
    // query can start from either end. After last(), fewer than 600 rows are read; scrolling to
    // the top must read the earlier ones.
    QTemporaryDir klasor;
    fb::Database db;
    // The embedded database lives in the temporary folder and goes with it.
    db.create(kvtest::embedded(klasor.filePath(QStringLiteral("grid.fdb"))));
    {
        fb::Transaction t(db);
        fb::execSql(t, QStringLiteral("CREATE TABLE HR (HRNO INTEGER NOT NULL PRIMARY KEY, TARIHI DATE)"));
        t.commit();
    }
    {
        fb::Transaction t(db);
        fb::execSql(t, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN\n"
                                      "  WHILE (I <= 600) DO BEGIN\n"
                                      "    INSERT INTO HR VALUES (:I, DATEADD(MOD(:I, 40) DAY TO DATE '2026-01-01'));\n"
                                      "    I = I + 1;\n"
                                      "  END\n"
                                      "END"));
        t.commit();
    }
    fb::Transaction tr(db);
    Query q(tr);
    q.sql() << QStringLiteral("SELECT HRNO, TARIHI FROM HR");
    q.setKeysetOrder({QStringLiteral("TARIHI"), QStringLiteral("HRNO")});
    q.open();
    QWidget pencere;
    pencere.resize(400, 300);
    auto* grid = new TOVRXDBGrid(&pencere);
    grid->resize(380, 280);
    grid->setDataSet(&q);
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
    q.last();
    QCoreApplication::processEvents();
    const int okunan = q.fetchedCount();
    ASSERT_LT(okunan, 600);
    EXPECT_EQ(grid->currentIndex().row(), q.recNo());
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->minimum());
    QCoreApplication::processEvents();
    EXPECT_GT(q.fetchedCount(), okunan);
    // The model grows with every row the query has read.
    EXPECT_EQ(grid->model()->rowCount(), q.fetchedCount());
    // The row at the top is the one that was first before.
    EXPECT_EQ(grid->rowAt(0), q.fetchedCount() - okunan);
    // The rows read later go above the old ones, so the old first row moves down by their count.
    // The current record stays on the last row read.
    EXPECT_EQ(q.field(QStringLiteral("HRNO")).asInt(), q.rowValue(q.fetchedCount() - 1, 0).toInt());
    // The grid is detached before the query closes and the transaction commits.
    grid->setDataSet(nullptr);
    q.close();
    tr.commit();
}
