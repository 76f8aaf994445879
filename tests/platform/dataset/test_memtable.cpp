// The shared state machine, shown on the memory table (no database needed).
#include "platform/dataset/MemTable.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh open table with three stored fields and one calculated field. Every event
// handler appends its own name to log, so a test can clear log, act, and compare the exact
// sequence of events.
struct Fixture {
    MemTable t;
    QStringList log;
    Fixture()
    {
        t.addField(QStringLiteral("NO"), FieldType::Integer);
        t.addField(QStringLiteral("ADI"), FieldType::String, 20);
        t.addField(QStringLiteral("TUTAR"), FieldType::Float);
        t.addCalcField(QStringLiteral("KDVLI"), FieldType::Float);
        // The calculated field is refreshed from TUTAR. For example, TUTAR 20 gives 24 and TUTAR
        // 15.5 gives 18.6, which later checks depend on.
        t.onCalcFields = [](DatasetBase& d) { d.field("KDVLI").setValue(d.field("TUTAR").asDouble() * 1.2); };
        // ev builds one handler per event. The captured name is a string literal, so the pointer
        // stays valid for as long as the handler lives.
        auto ev = [this](const char* name) { return [this, name](DatasetBase&) { log << QLatin1String(name); }; };
        t.beforeInsert = ev("beforeInsert");
        // Besides logging, this sets TUTAR to 0. The untouched-append case relies on a row that
        // holds only these defaults being dropped when the cursor leaves it.
        t.onNewRecord = [this](DatasetBase& d) {
            log << QStringLiteral("onNewRecord");
            d.field("TUTAR").setValue(0);
        };
        t.afterInsert = ev("afterInsert");
        t.beforeEdit = ev("beforeEdit");
        t.afterEdit = ev("afterEdit");
        t.beforePost = ev("beforePost");
        t.afterPost = ev("afterPost");
        t.beforeCancel = ev("beforeCancel");
        t.afterCancel = ev("afterCancel");
        t.beforeDelete = ev("beforeDelete");
        t.afterDelete = ev("afterDelete");
        t.beforeScroll = ev("beforeScroll");
        t.afterScroll = ev("afterScroll");
        t.afterOpen = ev("afterOpen");
        // open runs after every handler is assigned, so afterOpen is logged; it is the only entry
        // the first check expects.
        t.open();
    }
    // append followed by post, so each call produces one full insert-scroll-post sequence in log.
    void add(int no, const QString& adi, double tutar)
    {
        t.append();
        t.field("NO").setValue(no);
        t.field("ADI").setValue(adi);
        t.field("TUTAR").setValue(tutar);
        t.post();
    }
    // Reads NO from each row in cursor order. Afterwards eof is true, and later checks rely on
    // where the cursor was left.
    QList<int> walk()
    {
        QList<int> nos;
        for (t.first(); !t.eof(); t.next())
            nos << t.field("NO").asInt();
        return nos;
    }
};

}  // namespace

TEST(MemTable, EventsRunInTheOrderRulesExpect)
{
    Fixture f;
    EXPECT_EQ(f.log, QStringList{QStringLiteral("afterOpen")});  // empty: no row to scroll to
    f.log.clear();
    f.add(1, QStringLiteral("Bir"), 10);
    // beforeScroll fires after beforeInsert but before onNewRecord; afterScroll follows
    // afterInsert.
    EXPECT_EQ(f.log, (QStringList{"beforeInsert", "beforeScroll", "onNewRecord", "afterInsert", "afterScroll",
                                  "beforePost", "afterPost"}));
    f.log.clear();
    f.t.edit();
    f.t.field("ADI").setValue(QStringLiteral("Değişti"));
    f.t.cancel();
    EXPECT_EQ(f.log, (QStringList{"beforeEdit", "afterEdit", "beforeCancel", "afterCancel"}));
    EXPECT_EQ(f.t.field("ADI").asString(), QStringLiteral("Bir"));
    f.log.clear();
    f.t.remove();
    // Removing the only row still produces a scroll pair around afterDelete, even though no row is
    // left to show.
    EXPECT_EQ(f.log, (QStringList{"beforeDelete", "beforeScroll", "afterDelete", "afterScroll"}));
    EXPECT_TRUE(f.t.isEmpty());
}

TEST(MemTable, NavigationBofEofAndBookmarks)
{
    Fixture f;
    EXPECT_TRUE(f.t.bof());
    EXPECT_TRUE(f.t.eof());
    f.t.first();  // harmless on an empty table
    for (int i = 1; i <= 3; ++i)
        f.add(i, QStringLiteral("S%1").arg(i), i * 10.0);
    EXPECT_EQ(f.walk(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(f.t.field("NO").asInt(), 3);  // next at the end stays on the last row
    f.t.prior();
    EXPECT_EQ(f.t.field("NO").asInt(), 2);
    f.t.first();
    f.t.prior();
    EXPECT_TRUE(f.t.bof());
    // prior on the first row sets bof but keeps the cursor on row 0 instead of moving it off the
    // table.
    EXPECT_EQ(f.t.recNo(), 0);

    // insert() puts the new row before the current one, append() at the end.
    f.t.moveTo(1);
    // The bookmark marks the row with NO 2. The insert pushes that row from index 1 to index 2,
    // yet gotoBookmark still finds it.
    const quint64 mark = f.t.bookmark();
    f.t.insert();
    f.t.field("NO").setValue(9);
    f.t.post();
    EXPECT_EQ(f.walk(), (QList<int>{1, 9, 2, 3}));
    EXPECT_TRUE(f.t.gotoBookmark(mark));
    EXPECT_EQ(f.t.field("NO").asInt(), 2);
    // 20 * 1.2 = 24: the calculated value follows the bookmarked row.
    EXPECT_EQ(f.t.field("KDVLI").asDouble(), 24.0);

    // Deleting the last row leaves the new last one current; deleting all ends empty.
    f.t.last();
    f.t.remove();
    EXPECT_EQ(f.t.field("NO").asInt(), 2);
    f.t.first();
    while (!f.t.eof())
        f.t.remove();
    EXPECT_TRUE(f.t.isEmpty());
    EXPECT_TRUE(f.t.bof());
    // Once the table is empty, remove has no current row and throws.
    EXPECT_THROW(f.t.remove(), VeriSetiHatasi);
}

TEST(MemTable, LeavingARowSavesItWhenChangedAndDropsAnUntouchedNewRow)
{
    Fixture f;
    f.add(1, QStringLiteral("Bir"), 10);
    f.add(2, QStringLiteral("İki"), 20);
    f.t.first();
    f.t.edit();
    // setText reads a comma as the decimal separator, so "15,5" is stored as 15.5.
    f.t.field("TUTAR").setText(QStringLiteral("15,5"));
    EXPECT_EQ(f.t.field("KDVLI").asDouble(), 15.5 * 1.2);  // recalculated while editing
    f.t.next();  // posts
    EXPECT_EQ(f.t.state(), DatasetBase::State::Browse);
    f.t.first();
    EXPECT_EQ(f.t.field("TUTAR").asDouble(), 15.5);

    f.t.append();  // only the defaults of onNewRecord: not worth keeping
    // The pending appended row already counts; moving away discards it because nothing beyond the
    // defaults changed.
    EXPECT_EQ(f.t.recordCount(), 3);
    f.t.first();
    EXPECT_EQ(f.t.recordCount(), 2);

    // A refused save stops the move.
    f.t.beforePost = [](DatasetBase&) { throw SessizIptal(); };
    f.t.edit();
    f.t.field("ADI").setValue(QStringLiteral("Kalır"));
    // last() first tries to post the edit. The throwing beforePost aborts the move, so the cursor
    // stays on row 0 and the edit stays open.
    EXPECT_THROW(f.t.last(), SessizIptal);
    EXPECT_EQ(f.t.recNo(), 0);
    EXPECT_EQ(f.t.state(), DatasetBase::State::Edit);
}

TEST(MemTable, FieldValuesAreCheckedAndFormatted)
{
    Fixture f;
    EXPECT_THROW(f.t.field("ADI").setValue(QStringLiteral("x")), VeriSetiHatasi);  // not editing
    f.t.append();
    struct Case {
        const char* field;
        QString text;
        QVariant stored;  // invalid = refused
    };
    // A dot groups thousands and a comma marks decimals: "1.000" becomes 1000, while "4,5" is
    // refused for an integer field because it has a fraction.
    const Case cases[] = {
        {"NO", QStringLiteral("42"), 42},
        {"NO", QStringLiteral("1.000"), 1000},
        {"NO", QStringLiteral("4,5"), {}},
        {"NO", QStringLiteral("abc"), {}},
        {"TUTAR", QStringLiteral("-1.234,56"), -1234.56},
        {"TUTAR", QStringLiteral("on"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Field& fl = f.t.field(QLatin1String(c.field));
        // The field is cleared first, so the isNull check shows that refused text stored nothing.
        fl.setValue(QVariant());
        if (c.stored.isValid()) {
            fl.setText(c.text);
            EXPECT_EQ(fl.value(), c.stored);
        } else {
            EXPECT_THROW(fl.setText(c.text), VeriSetiHatasi);
            EXPECT_TRUE(fl.isNull());
        }
    }
    Field& tutar = f.t.field("TUTAR");
    tutar.setValue(1234.5);
    EXPECT_EQ(tutar.displayText(), QStringLiteral("1234,5"));
    // The part before ';' formats positive values and the part after it formats negative ones. The
    // display format groups thousands, while the edit format does not.
    tutar.setDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    tutar.setEditFormat(QStringLiteral("0.00"));
    EXPECT_EQ(tutar.displayText(), QStringLiteral("1.234,50"));
    EXPECT_EQ(tutar.editText(), QStringLiteral("1234,50"));
    tutar.setText(tutar.displayText());  // what is shown can be typed back
    EXPECT_EQ(tutar.asDouble(), 1234.5);
    // A calculated field only takes values from onCalcFields, so setting it directly throws, even
    // while appending.
    EXPECT_THROW(f.t.field("KDVLI").setValue(1), VeriSetiHatasi);
    f.t.field("ADI").setReadOnly(true);
    EXPECT_THROW(f.t.field("ADI").setValue(QStringLiteral("x")), VeriSetiHatasi);
}
