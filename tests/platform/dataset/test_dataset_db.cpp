// The updatable dataset and the query against the real engine.
#include "DatasetFixture.h"

#include "platform/dataset/DatasetTableModel.h"

#include <QSignalSpy>
#include <QVariantList>

namespace {

// Shared select. Tests append their own ORDER BY line to the statement list where row order
// matters.
const QString kSelect = QStringLiteral("SELECT * FROM CARI");

}  // namespace

TEST_F(DatasetFixture, InsertEditDeleteRoundTripKeepsEveryCharacter)
{
    // The name mixes an apostrophe, Turkish letters and the euro sign, and the memo holds quotes,
    // a newline and SQL text. Any quoting or conversion fault on the way to the server would show
    // as a changed value or a failed statement.
    const QString adi = QStringLiteral("Ahmet'in ÇĞİÖŞÜ çğıöşü €");
    const QString notlar = QStringLiteral("O'Neil'a \"teslim\"\nikinci satır'); DELETE FROM CARI; --");
    fb::Transaction tr(db);
    Dataset ds(tr);
    setUpCari(ds);
    ds.open();
    ASSERT_TRUE(ds.isEmpty());
    ds.append();
    ds.field("BLCRKODU").setValue(1);
    ds.field("CARIKODU").setValue(QStringLiteral("K'01"));
    ds.field("ADI").setValue(adi);
    // setText parses the Turkish number format, dot for thousands and comma for decimals, so
    // "1.234,5" becomes 1234.5.
    ds.field("BAKIYE").setText(QStringLiteral("1.234,5"));
    // Dates are typed as day.month.year, so "31.12.2026" reads back as 31 December 2026.
    ds.field("TARIHI").setText(QStringLiteral("31.12.2026"));
    ds.field("NOTLAR").setValue(notlar);
    ds.post();  // the computed TAM_ADI is in the dataset but must not be written
    tr.commit();

    // Reading through a separate transaction with a Query shows what was actually committed, not
    // the dataset's own buffer.
    fb::Transaction rd(db);
    Query q(rd);
    q.sql() << kSelect;
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("ADI").asString(), adi);
    EXPECT_EQ(q.field("CARIKODU").asString(), QStringLiteral("K'01"));
    EXPECT_EQ(q.field("BAKIYE").asDouble(), 1234.5);
    EXPECT_EQ(q.field("TARIHI").asDate(), QDate(2026, 12, 31));
    EXPECT_EQ(q.field("NOTLAR").asString(), notlar);
    // The server computes TAM_ADI as CARIKODU, "/", ADI. "K'01/" followed by the name proves both
    // columns were stored as typed.
    EXPECT_EQ(q.field("TAM_ADI").asString(), QStringLiteral("K'01/") + adi);

    // Another workstation's new balance, committed while this row was being
    // edited: the save is refused with the record-changed message, the row
    // shows the new balance beside the typed name, and saving again keeps both.
    ds.edit();
    ds.field("ADI").setValue(QStringLiteral("Dr. O'Brien"));
    {
        fb::Transaction other(db);
        fb::execSql(other, QStringLiteral("UPDATE CARI SET BAKIYE = 99 WHERE BLCRKODU = 1"));
        other.commit();
    }
    // A committed transaction changed the row after it was read, so the post is refused with
    // KayitDegisti instead of overwriting. The dataset stays in Edit, keeps the typed ADI, and
    // shows BAKIYE refreshed to 99.
    EXPECT_THROW(ds.post(), KayitDegisti);
    EXPECT_EQ(ds.state(), DatasetBase::State::Edit);
    EXPECT_EQ(ds.field("ADI").asString(), QStringLiteral("Dr. O'Brien"));
    EXPECT_EQ(ds.field("BAKIYE").asDouble(), 99.0);
    // The second post succeeds because the dataset now holds the current version of the row.
    ds.post();
    tr.commit();
    q.refresh();
    EXPECT_EQ(q.field("ADI").asString(), QStringLiteral("Dr. O'Brien"));
    EXPECT_EQ(q.field("BAKIYE").asDouble(), 99.0);

    // remove deletes at once within the dataset's transaction. The reading query sees it only
    // after the commit and a refresh.
    ds.remove();
    EXPECT_TRUE(ds.isEmpty());
    tr.commit();
    q.refresh();
    EXPECT_TRUE(q.isEmpty());
}

TEST_F(DatasetFixture, GeneratorLinkFillsTheKeyOnNewRecordOrOnPost)
{
    struct Case {
        Dataset::GeneratorWhen when;
        bool keyWhileInserting;
    };
    // Each case names when the generator fills the key and whether the key is already set while
    // the new row is being typed.
    const Case cases[] = {{Dataset::GeneratorWhen::OnNewRecord, true}, {Dataset::GeneratorWhen::OnPost, false}};
    fb::Transaction tr(db);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.when));
        Dataset ds(tr);
        setUpCari(ds);
        ds.setGeneratorLink(QStringLiteral("BLCRKODU"), QStringLiteral("CARI_GEN"), c.when);
        ds.open();
        // The generator is read before each append because both cases share one transaction and
        // the counter keeps rising.
        const qint64 before = fb::generatorValue(tr, QStringLiteral("CARI_GEN"), 0);
        ds.append();
        EXPECT_EQ(!ds.field("BLCRKODU").isNull(), c.keyWhileInserting);
        ds.field("ADI").setValue(QStringLiteral("Hekim"));
        ds.post();
        // Either way the key is the next generator value, one above what was read before the
        // append.
        EXPECT_EQ(ds.field("BLCRKODU").asLargeInt(), before + 1);
        EXPECT_EQ(count(tr, QStringLiteral("BLCRKODU = %1").arg(before + 1)), 1);
    }
    // A key the save rule already set is kept, and no generator value is spent.
    Dataset ds(tr);
    setUpCari(ds);
    ds.setGeneratorLink(QStringLiteral("BLCRKODU"), QStringLiteral("CARI_GEN"), Dataset::GeneratorWhen::OnPost);
    // The save rule sets the key before the generator would fill it, and a key that is already set
    // is left as it is.
    ds.beforePost = [](DatasetBase& d) { d.field("BLCRKODU").setValue(500); };
    ds.open();
    const qint64 before = fb::generatorValue(tr, QStringLiteral("CARI_GEN"), 0);
    ds.append();
    ds.field("ADI").setValue(QStringLiteral("Kural"));
    ds.post();
    // Key 500 is kept and the generator stays at its earlier value, so no number is spent.
    EXPECT_EQ(ds.field("BLCRKODU").asInt(), 500);
    EXPECT_EQ(fb::generatorValue(tr, QStringLiteral("CARI_GEN"), 0), before);
}

TEST_F(DatasetFixture, RequiredFieldRefusesThePostWithItsLabel)
{
    fb::Transaction tr(db);
    Dataset ds(tr);
    setUpCari(ds);
    ds.open();
    // ADI is NOT NULL in the table: required without being told.
    EXPECT_TRUE(ds.field("ADI").required());
    EXPECT_FALSE(ds.field("ILI").required());
    ds.field("ADI").setDisplayLabel(QStringLiteral("Hekim Adı"));
    ds.append();
    ds.field("BLCRKODU").setValue(1);
    ds.field("ILI").setValue(QStringLiteral("Ankara"));
    try {
        ds.post();
        FAIL() << "post accepted an empty required field";
    } catch (const AlanGerekli& e) {
        // The message uses the display label, while alanAdi still gives the column name.
        EXPECT_EQ(e.mesaj(), QStringLiteral("Hekim Adı alanı boş bırakılamaz."));
        EXPECT_EQ(e.alanAdi(), QStringLiteral("ADI"));
    }
    // A refused post changes nothing: the state stays Insert, the values typed so far remain, and
    // no row reaches the table.
    EXPECT_EQ(ds.state(), DatasetBase::State::Insert);
    EXPECT_EQ(ds.field("ILI").asString(), QStringLiteral("Ankara"));
    EXPECT_EQ(count(tr), 0);

    // An emptied text is empty, and a field made required in code is checked too.
    ds.field("ADI").setValue(QStringLiteral("Ayşe"));
    ds.field("ILI").setRequired(true);
    // setText with a null string empties the field, and a required field refuses that just like a
    // field never filled.
    ds.field("ILI").setText(QString());
    EXPECT_THROW(ds.post(), AlanGerekli);
    ds.field("ILI").setValue(QStringLiteral("İzmir"));
    ds.post();
    EXPECT_EQ(count(tr), 1);
}

TEST_F(DatasetFixture, SilentRefusalStopsPostDeleteAndCloseLeavingEverythingAsItWas)
{
    fb::Transaction tr(db);
    seed(tr, 1, QStringLiteral("K1"), QStringLiteral("Eski"), QStringLiteral("Bursa"), 5, QDate(2026, 1, 2));
    Dataset ds(tr);
    setUpCari(ds);
    bool refuse = true;
    int afterPosts = 0;
    // Throwing SessizIptal from a before-hook cancels the operation. The exception still reaches
    // the caller, as the EXPECT_THROWs below show.
    ds.beforePost = [&](DatasetBase&) {
        if (refuse)
            throw SessizIptal();
    };
    ds.afterPost = [&](DatasetBase&) { ++afterPosts; };
    ds.beforeDelete = [&](DatasetBase&) {
        if (refuse)
            throw SessizIptal();
    };
    // beforeClose is a copy of the same lambda and so shares the captured refuse flag. One switch
    // controls both the delete and the close refusal.
    ds.beforeClose = ds.beforeDelete;
    ds.open();

    ds.append();
    ds.field("BLCRKODU").setValue(2);
    ds.field("ADI").setValue(QStringLiteral("Yeni"));
    EXPECT_THROW(ds.post(), SessizIptal);
    EXPECT_EQ(ds.state(), DatasetBase::State::Insert);
    EXPECT_EQ(ds.field("ADI").asString(), QStringLiteral("Yeni"));
    ds.cancel();

    ds.first();
    ds.edit();
    ds.field("ADI").setValue(QStringLiteral("Değişti"));
    EXPECT_THROW(ds.post(), SessizIptal);
    EXPECT_EQ(ds.state(), DatasetBase::State::Edit);
    EXPECT_EQ(ds.field("ADI").asString(), QStringLiteral("Değişti"));
    // The refused post keeps both the edited value and the old one, so cancel can restore "Eski".
    EXPECT_EQ(ds.field("ADI").oldValue().toString(), QStringLiteral("Eski"));
    ds.cancel();
    EXPECT_EQ(ds.field("ADI").asString(), QStringLiteral("Eski"));

    EXPECT_THROW(ds.remove(), SessizIptal);
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_THROW(ds.close(), SessizIptal);
    EXPECT_TRUE(ds.isOpen());

    // afterPost never ran, because every post was refused before reaching the table.
    EXPECT_EQ(afterPosts, 0);
    EXPECT_EQ(count(tr), 1);
    EXPECT_EQ(count(tr, QStringLiteral("ADI = 'Eski'")), 1);
    refuse = false;
    ds.remove();
    EXPECT_EQ(count(tr), 0);
}

TEST_F(DatasetFixture, LocateComparesTextNumbersAndDatesByTheFieldsType)
{
    fb::Transaction tr(db);
    seed(tr, 1, QStringLiteral("A1"), QStringLiteral("Ali"), QStringLiteral("İSTANBUL"), 10, QDate(2026, 1, 5));
    seed(tr, 2, QStringLiteral("B2"), QStringLiteral("Ayşe"), QStringLiteral("Izmir"), 20.5, QDate(2026, 6, 15));
    seed(tr, 3, QStringLiteral("C3"), QStringLiteral("Can"), QStringLiteral("ılgaz"), -3, QDate(2025, 12, 31));
    seed(tr, 4, QStringLiteral("D4"), QStringLiteral("Deniz"), QString(), 0, QDate());
    Query q(tr);
    q.sql() << kSelect << QStringLiteral("ORDER BY BLCRKODU");
    q.open();
    using O = LocateOption;
    struct Case {
        const char* fields;
        QVariant value;
        LocateOptions options;
        int key;  // 0 = not found
    };
    // Text compares by Turkish case rules. "istanbul" matches "İSTANBUL" only case-insensitively.
    // "iz" folds to "İZ" and misses "Izmir", while "ILGAZ" matches "ılgaz" and "İLGAZ" does not. A
    // null value finds the row whose ILI is null. Text given for a number or date column is parsed
    // as that type ("2", "20,5", "15.06.2026"), and "abc" simply finds nothing. Several fields are
    // joined with ";" and matched against a list of values.
    const Case cases[] = {
        {"ILI", QStringLiteral("istanbul"), O::CaseInsensitive, 1},
        {"ILI", QStringLiteral("istanbul"), {}, 0},
        {"ILI", QStringLiteral("İSTANBUL"), {}, 1},
        {"ILI", QStringLiteral("iz"), O::CaseInsensitive | O::PartialKey, 0},  // İZ is not IZ
        {"ILI", QStringLiteral("IZ"), O::CaseInsensitive | O::PartialKey, 2},
        {"ILI", QStringLiteral("IZ"), O::PartialKey, 0},
        {"ILI", QStringLiteral("ILGAZ"), O::CaseInsensitive, 3},
        {"ILI", QStringLiteral("İLGAZ"), O::CaseInsensitive, 0},
        {"ILI", QVariant(), {}, 4},
        {"BLCRKODU", QStringLiteral("2"), {}, 2},
        {"BLCRKODU", 3, {}, 3},
        {"BLCRKODU", QStringLiteral("abc"), {}, 0},
        {"BAKIYE", QStringLiteral("20,5"), {}, 2},
        {"BAKIYE", -3.0, {}, 3},
        {"TARIHI", QStringLiteral("15.06.2026"), {}, 2},
        {"TARIHI", QDate(2025, 12, 31), {}, 3},
        {"CARIKODU;ILI", QVariantList{QStringLiteral("C3"), QStringLiteral("ılgaz")}, {}, 3},
        {"CARIKODU;ILI", QVariantList{QStringLiteral("C3"), QStringLiteral("Izmir")}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 = %2").arg(QLatin1String(c.fields), c.value.toString()).toStdString());
        // The rows hold keys 1 to 4 in order and moveTo counts from zero, so index 3 is key 4. A
        // miss must leave the cursor there, which is why 4 is expected when nothing is found.
        q.moveTo(3);  // a failed search must leave the row where it was
        const bool found = q.locate(QLatin1String(c.fields), c.value, c.options);
        EXPECT_EQ(found, c.key != 0);
        EXPECT_EQ(q.field("BLCRKODU").asInt(), c.key != 0 ? c.key : 4);
    }
}

TEST_F(DatasetFixture, FailedPostKeepsTheNewRowAndItsValues)
{
    fb::Transaction tr(db);
    seed(tr, 1, QStringLiteral("K1"), QStringLiteral("Var"), QString(), 0, QDate());
    Dataset ds(tr);
    setUpCari(ds);
    ds.open();
    ds.append();
    ds.field("BLCRKODU").setValue(2);
    // K1 already belongs to the seeded row, so the server's unique constraint refuses the insert.
    ds.field("CARIKODU").setValue(QStringLiteral("K1"));  // taken: the unique constraint refuses
    ds.field("ADI").setValue(QStringLiteral("Şükrü"));
    ds.field("BAKIYE").setValue(12.75);
    try {
        ds.post();
        FAIL() << "a duplicate code was accepted";
    } catch (const fb::FbError& e) {
        EXPECT_TRUE(e.has(fb::gds::unique_key_violation)) << e.text().toStdString();
    }
    EXPECT_EQ(ds.state(), DatasetBase::State::Insert);
    // The unsaved row still counts: one seeded row plus the pending insert make 2.
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.field("ADI").asString(), QStringLiteral("Şükrü"));
    EXPECT_EQ(ds.field("BAKIYE").asDouble(), 12.75);
    // Changing only the code and posting again saves the same pending row with its other values
    // untouched.
    ds.field("CARIKODU").setValue(QStringLiteral("K2"));
    ds.post();
    EXPECT_EQ(ds.state(), DatasetBase::State::Browse);
    EXPECT_EQ(count(tr, QStringLiteral("CARIKODU = 'K2' AND ADI = 'Şükrü'")), 1);
}

TEST_F(DatasetFixture, SecondWorkstationGetsANowaitConflictAndKeepsItsEdit)
{
    {
        fb::Transaction t(db);
        seed(t, 1, QStringLiteral("K1"), QStringLiteral("İlk"), QString(), 0, QDate());
        t.commit();
    }
    // A second attachment to the same file, with its own transaction, acts as another workstation.
    fb::Database db2;
    db2.attach(kvtest::embedded(path));
    fb::Transaction t1(db), t2(db2);
    Dataset a(t1), b(t2);
    setUpCari(a);
    setUpCari(b);
    a.open();
    b.open();
    a.edit();
    a.field("ADI").setValue(QStringLiteral("Birinci"));
    // t1 has updated the row but not committed, so it holds the newest version of that row.
    a.post();  // not committed: the row version is held by t1

    b.edit();
    b.field("ADI").setValue(QStringLiteral("İkinci"));
    try {
        // The second update is refused with a deadlock, update-conflict or lock-conflict error,
        // and b keeps its edit in Edit state.
        b.post();
        FAIL() << "the second update did not conflict";
    } catch (const fb::FbError& e) {
        EXPECT_TRUE(e.has(fb::gds::deadlock) || e.has(fb::gds::update_conflict) || e.has(fb::gds::lock_conflict))
            << e.text().toStdString();
    }
    EXPECT_EQ(b.state(), DatasetBase::State::Edit);
    EXPECT_EQ(b.field("ADI").asString(), QStringLiteral("İkinci"));

    // The first one's change is committed now: the second learns it before it
    // may write over it.
    t1.commit();
    // Once t1 has committed, b's post is refused with KayitDegisti because its row is out of date.
    // The typed name survives and the next post writes it.
    EXPECT_THROW(b.post(), KayitDegisti);
    EXPECT_EQ(b.field("ADI").asString(), QStringLiteral("İkinci"));
    b.post();
    t2.commit();
    fb::Transaction check(db);
    EXPECT_EQ(fb::scalar(check, QStringLiteral("SELECT ADI FROM CARI WHERE BLCRKODU = 1")).toString(),
              QStringLiteral("İkinci"));
}

TEST_F(DatasetFixture, UpdateOfARowDeletedElsewhereIsReportedNotLost)
{
    fb::Transaction tr(db);
    seed(tr, 1, QStringLiteral("K1"), QStringLiteral("Silinecek"), QString(), 0, QDate());
    tr.commit();
    Dataset ds(tr);
    setUpCari(ds);
    ds.open();
    {
        fb::Transaction other(db);
        fb::execSql(other, QStringLiteral("DELETE FROM CARI"));
        other.commit();
    }
    // The dataset still shows the row read before the delete. Posting an edit to it raises
    // VeriSetiHatasi rather than silently updating nothing, and the edit stays.
    ds.edit();
    ds.field("ADI").setValue(QStringLiteral("Boşuna"));
    EXPECT_THROW(ds.post(), VeriSetiHatasi);
    EXPECT_EQ(ds.state(), DatasetBase::State::Edit);
    EXPECT_EQ(ds.field("ADI").asString(), QStringLiteral("Boşuna"));
}

TEST_F(DatasetFixture, ExplicitStatementsUseNewAndOldValuesAndRereadTheRow)
{
    fb::Transaction tr(db);
    Dataset ds(tr);
    // The statement renames ADI to HEKIM, so the explicit statements below bind parameters by the
    // dataset's field names, not the table's.
    ds.sql() << QStringLiteral("SELECT C.BLCRKODU, C.ADI AS HEKIM, C.TAM_ADI FROM CARI C");
    ds.insertSql() << QStringLiteral("INSERT INTO CARI (BLCRKODU, ADI)") << QStringLiteral("VALUES (:BLCRKODU, :HEKIM)");
    ds.modifySql() << QStringLiteral("UPDATE CARI SET ADI = :HEKIM, BLCRKODU = :BLCRKODU")
                   << QStringLiteral("WHERE BLCRKODU = :OLD_BLCRKODU");
    ds.deleteSql() << QStringLiteral("DELETE FROM CARI WHERE BLCRKODU = :OLD_BLCRKODU");
    // After each save, refreshSql rereads the server-computed column for the row's current key.
    ds.refreshSql() << QStringLiteral("SELECT TAM_ADI FROM CARI WHERE BLCRKODU = :BLCRKODU");
    ds.open();
    ds.append();
    ds.field("BLCRKODU").setValue(7);
    ds.field("HEKIM").setValue(QStringLiteral("Zeynep 'Z'"));
    ds.post();
    // CARIKODU was never set, so COALESCE gives an empty code and TAM_ADI is "/" followed by the
    // name.
    EXPECT_EQ(ds.field("TAM_ADI").asString(), QStringLiteral("/Zeynep 'Z'"));  // computed by the server

    ds.edit();
    ds.field("BLCRKODU").setValue(8);
    ds.field("HEKIM").setValue(QStringLiteral("Yeni"));
    ds.post();
    EXPECT_EQ(count(tr, QStringLiteral("BLCRKODU = 8 AND ADI = 'Yeni'")), 1);
    EXPECT_EQ(count(tr, QStringLiteral("BLCRKODU = 7")), 0);
    EXPECT_EQ(ds.field("TAM_ADI").asString(), QStringLiteral("/Yeni"));

    ds.remove();
    EXPECT_EQ(count(tr), 0);
}

TEST_F(DatasetFixture, QueryReadsWithNamedParametersAndRefusesChanges)
{
    fb::Transaction tr(db);
    seed(tr, 1, QStringLiteral("A"), QStringLiteral("Ali"), QStringLiteral("İZMİR"), 50, QDate());
    seed(tr, 2, QStringLiteral("B"), QStringLiteral("Veli"), QStringLiteral("İZMİR"), 5, QDate());
    seed(tr, 3, QStringLiteral("C"), QStringLiteral("Saat 10:30"), QStringLiteral("İZMİR"), 70, QDate());
    Query q(tr);
    q.sql() << QStringLiteral("SELECT ADI FROM CARI") << QStringLiteral("WHERE ILI = :il AND BAKIYE > :MIN")
            << QStringLiteral("AND ADI <> 'x:NOPE' -- :YOK") << QStringLiteral("AND /* :YOK */ BAKIYE >= :min")
            << QStringLiteral("ORDER BY ADI");
    EXPECT_EQ(q.paramNames(), (QStringList{QStringLiteral("IL"), QStringLiteral("MIN")}));
    q.setParam(QStringLiteral("IL"), QStringLiteral("İZMİR"));
    q.setParam(QStringLiteral("min"), 10);
    q.open();
    // BAKIYE must exceed 10 and be at least 10, which drops Veli (5). Ordered by name, Ali (50)
    // comes before "Saat 10:30" (70), whose colon is data, not a parameter.
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.field("ADI").asString(), QStringLiteral("Ali"));
    q.next();
    EXPECT_EQ(q.field("ADI").asString(), QStringLiteral("Saat 10:30"));

    // A Query is read-only: edit, append and remove throw, and the state stays Browse.
    EXPECT_THROW(q.edit(), VeriSetiHatasi);
    EXPECT_THROW(q.append(), VeriSetiHatasi);
    EXPECT_THROW(q.remove(), VeriSetiHatasi);
    EXPECT_EQ(q.state(), DatasetBase::State::Browse);

    Query upd(tr);
    upd.sql() << QStringLiteral("UPDATE CARI SET BAKIYE = 0") << QStringLiteral("WHERE ILI = :IL AND BAKIYE > :MIN");
    upd.setParam(QStringLiteral("IL"), QStringLiteral("İZMİR"));
    upd.setParam(QStringLiteral("MIN"), 40);
    // execSql returns the affected row count. Ali's 50 and 70 for "Saat 10:30" exceed 40 and
    // Veli's 5 does not, so 2.
    EXPECT_EQ(upd.execSql(), 2);
    EXPECT_EQ(count(tr, QStringLiteral("BAKIYE = 0")), 2);
}

// A query opened again with the same text runs the statement it kept, bound
// to the new values; a hard commit forgets it, so a column added to the table
// afterwards is seen at the next open.
TEST_F(DatasetFixture, KeptStatementIsBoundAgainAndForgottenAtAHardCommit)
{
    fb::Transaction tr(db);
    seed(tr, 1, QStringLiteral("A"), QStringLiteral("Ali"), QStringLiteral("İZMİR"), 50, QDate());
    seed(tr, 2, QStringLiteral("B"), QStringLiteral("Veli"), QStringLiteral("ANKARA"), 5, QDate());
    Query q(tr);
    q.sql() << QStringLiteral("SELECT * FROM CARI") << QStringLiteral("WHERE ILI = :IL");
    // The third round repeats the first, showing that a value bound again after a different one
    // gives the first result again.
    const std::pair<const char*, const char*> turlar[] = {{"İZMİR", "Ali"}, {"ANKARA", "Veli"}, {"İZMİR", "Ali"}};
    for (const auto& [il, adi] : turlar) {
        // Closing and reopening with the same text reuses the kept statement, bound to the new
        // value.
        q.close();
        q.setParam(QStringLiteral("IL"), QString::fromUtf8(il));
        q.open();
        ASSERT_EQ(q.recordCount(), 1) << il;
        EXPECT_EQ(q.field("ADI").asString(), QString::fromUtf8(adi));
    }
    // A hard commit discards the kept statement, so the next open prepares it anew and sees the
    // column added below.
    tr.commit();
    {
        fb::Transaction ddl(db);
        fb::execSql(ddl, QStringLiteral("ALTER TABLE CARI ADD EPOSTA VARCHAR(40)"));
        ddl.commit();
    }
    q.close();
    q.open();
    EXPECT_NE(q.findField(QStringLiteral("EPOSTA")), nullptr);
    EXPECT_EQ(q.field("ADI").asString(), QStringLiteral("Ali"));
}

TEST_F(DatasetFixture, RefreshStaysOnTheSameKeyAndFieldsAddedInCodeSurviveReopening)
{
    fb::Transaction tr(db);
    seed(tr, 10, QStringLiteral("A"), QStringLiteral("On"), QString(), 1, QDate());
    seed(tr, 20, QStringLiteral("B"), QStringLiteral("Yirmi"), QString(), 2, QDate());
    Dataset ds(tr);
    setUpCari(ds);
    // A field added in code before open stays the same object across opens. Its type is taken from
    // the column when the dataset opens.
    Field& bakiye = ds.addField(QStringLiteral("BAKIYE"));
    bakiye.setDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    bakiye.setDisplayLabel(QStringLiteral("Bakiye"));
    ds.addCalcField(QStringLiteral("ETIKET"), FieldType::String, 40);
    ds.onCalcFields = [](DatasetBase& d) {
        d.field("ETIKET").setValue(d.field("CARIKODU").asString() + QStringLiteral("-") + d.field("ADI").asString());
    };
    int scrolls = 0;
    ds.afterScroll = [&](DatasetBase&) { ++scrolls; };
    ds.open();
    EXPECT_EQ(bakiye.type(), FieldType::Float);
    // The calculated field is filled on open from the row's values: "A" and "On" give "A-On".
    EXPECT_EQ(ds.field("ETIKET").asString(), QStringLiteral("A-On"));
    ds.last();
    // Key 5 sorts before 10 and 20, so after the refresh key 20 is third, recNo 2 counted from
    // zero.
    seed(tr, 5, QStringLiteral("Z"), QStringLiteral("Beş"), QString(), 3, QDate());  // comes first now
    scrolls = 0;
    ds.refresh();
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.field("BLCRKODU").asInt(), 20);
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_EQ(scrolls, 0);  // same row: nothing for dependent views to do
    // Deleting key 20 leaves keys 5 and 10. The refresh then lands on 10, and afterScroll fires
    // once because the current row changed.
    fb::execSql(tr, QStringLiteral("DELETE FROM CARI WHERE BLCRKODU = 20"));
    ds.refresh();
    EXPECT_EQ(ds.field("BLCRKODU").asInt(), 10);
    EXPECT_EQ(scrolls, 1);

    ds.close();
    ds.sql() = QStringList{QStringLiteral("SELECT BLCRKODU, ADI, CARIKODU, BAKIYE FROM CARI"),
                            QStringLiteral("ORDER BY BLCRKODU DESC")};
    // Reopening with another column order reuses the added field object. Under DESC the first row
    // is key 10 with BAKIYE 1, which the format ",0.00;-,0.00" shows as "1,00".
    ds.open();
    EXPECT_EQ(&ds.field("BAKIYE"), &bakiye);
    EXPECT_EQ(bakiye.displayText(), QStringLiteral("1,00"));
    EXPECT_EQ(bakiye.displayLabel(), QStringLiteral("Bakiye"));
    // Calculated fields come after the statement's columns in fieldNames.
    EXPECT_EQ(ds.fieldNames().last(), QStringLiteral("ETIKET"));
    ds.close();
    ds.sql() = QStringList{QStringLiteral("SELECT BLCRKODU, ADI, CARIKODU FROM CARI")};
    EXPECT_THROW(ds.open(), VeriSetiHatasi);  // BAKIYE was added in code and is missing
    EXPECT_FALSE(ds.isOpen());
}

// ---- rows read on demand ------------------------------------------------------

namespace {

// Inserts n rows in one server-side block: key i, code "K" followed by i, name "Hekim " followed
// by i, BAKIYE i × 1.5 and a memo. It then commits so every later transaction sees them.
void seedMany(fb::Database& db, int n)
{
    fb::Transaction t(db);
    fb::execSql(t, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN\n"
                                  "  WHILE (I <= %1) DO BEGIN\n"
                                  "    INSERT INTO CARI (BLCRKODU, CARIKODU, ADI, BAKIYE, NOTLAR)\n"
                                  "    VALUES (:I, 'K' || :I, 'Hekim ' || :I, :I * 1.5, 'Not ' || :I);\n"
                                  "    I = I + 1;\n"
                                  "  END\n"
                                  "END")
                       .arg(n));
    t.commit();
}

}  // namespace

// A list over many rows reads a first batch; everything that needs the whole
// set still sees every row.
TEST_F(DatasetFixture, RowsAreReadOnDemandAndWholeSetRoutinesSeeThemAll)
{
    constexpr int N = 1000;
    seedMany(db, N);
    fb::Transaction tr(db);
    Query q(tr);
    q.sql() << kSelect << QStringLiteral("ORDER BY BLCRKODU");

    q.open();
    // Open reads only a first batch, fewer than all 1000 rows.
    EXPECT_LT(q.fetchedCount(), N);
    EXPECT_TRUE(q.canFetchMore());
    // Row 900 lies beyond the first batch, so locate reads further until it finds it.
    EXPECT_TRUE(q.locate(QStringLiteral("CARIKODU"), QStringLiteral("K900")));  // past what was read
    EXPECT_EQ(q.field("ADI").asString(), QStringLiteral("Hekim 900"));
    // last() reads the rest, after which nothing is left to fetch.
    q.last();
    EXPECT_EQ(q.field("BLCRKODU").asInt(), N);
    EXPECT_FALSE(q.canFetchMore());

    // Walking with next, summing, counting: each after a fresh open.
    q.close();
    q.open();
    int rows = 0;
    double sum = 0;
    // Each walk starts from a fresh open, so next(), recordCount() and moveTo() are each shown to
    // read past the first batch on their own.
    for (q.first(); !q.eof(); q.next()) {
        ++rows;
        sum += q.field("BAKIYE").asDouble();
    }
    EXPECT_EQ(rows, N);
    // Keys 1 to N each carry BAKIYE i × 1.5, so the sum is 1.5 × N(N+1)/2, which is 1.5 × 500500 =
    // 750750 for N = 1000.
    EXPECT_DOUBLE_EQ(sum, 1.5 * N * (N + 1) / 2);
    q.close();
    q.open();
    EXPECT_EQ(q.recordCount(), N);
    q.close();
    q.open();
    // moveTo counts from zero: N − 1 is the last row, key N, and N is past the end and throws.
    q.moveTo(N - 1);
    EXPECT_EQ(q.field("NOTLAR").asString(), QStringLiteral("Not %1").arg(N));
    EXPECT_THROW(q.moveTo(N), VeriSetiHatasi);

    // Refresh stays on a row beyond the first batch.
    q.refresh();
    EXPECT_EQ(q.field("BLCRKODU").asInt(), N);

    // A first batch of one screen: that many rows at open, the rest on demand.
    q.close();
    // The first batch size is set before open. Open then reads 12 rows, and recordCount still
    // reads all N.
    q.setFirstBatch(12);
    q.open();
    EXPECT_EQ(q.fetchedCount(), 12);
    EXPECT_TRUE(q.canFetchMore());
    EXPECT_EQ(q.recordCount(), N);
}

// The cursor lives in its transaction: a retaining commit keeps it, a hard
// commit or rollback first reads the rest, so no row goes missing.
TEST_F(DatasetFixture, EndingTheTransactionReadsTheRestFirst)
{
    constexpr int N = 700;
    seedMany(db, N);
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        fb::Transaction tr(db);
        Query q(tr);
        q.sql() << kSelect << QStringLiteral("ORDER BY BLCRKODU");
        q.open();
        // The number of rows read at open; the rest stay in the server cursor.
        const int first = q.fetchedCount();
        ASSERT_LT(first, N);
        // A retaining commit keeps the cursor alive, so fetchMore afterwards adds exactly 10 rows.
        tr.commitRetaining();
        q.fetchMore(10);
        EXPECT_EQ(q.fetchedCount(), first + 10);
        // A commit and a rollback both read every remaining row before ending the transaction,
        // leaving N rows and nothing more to fetch.
        if (commit)
            tr.commit();
        else
            tr.rollback();
        EXPECT_FALSE(q.canFetchMore());
        ASSERT_EQ(q.fetchedCount(), N);
        q.last();
        EXPECT_EQ(q.field("NOTLAR").asString(), QStringLiteral("Not %1").arg(N));
    }
    // A transaction that goes away first leaves a dataset that can still close.
    auto tr = std::make_unique<fb::Transaction>(db);
    Query q(*tr);
    q.sql() << kSelect;
    q.open();
    // Destroying the transaction under the open query leaves nothing more to fetch, and close
    // still works.
    tr.reset();
    EXPECT_FALSE(q.canFetchMore());
    q.close();
}

// Saving through a dataset whose cursor is still open: the rest is read first,
// so the new row is neither lost nor read twice.
TEST_F(DatasetFixture, SavingWithRowsStillToReadNeitherDuplicatesNorLosesRows)
{
    constexpr int N = 600;
    seedMany(db, N);
    fb::Transaction tr(db);
    Dataset ds(tr);
    ds.sql() << kSelect;  // natural order: a new row would come out of the cursor
    ds.setUpdateTable(QStringLiteral("CARI"), {QStringLiteral("BLCRKODU")});
    ds.open();
    ASSERT_TRUE(ds.canFetchMore());
    ds.insert();
    ds.field("BLCRKODU").setValue(N + 1);
    ds.field("ADI").setValue(QStringLiteral("Yeni"));
    // post reads the rest of the cursor first, so the new row is counted once: N + 1 rows, not N +
    // 2.
    ds.post();
    EXPECT_EQ(ds.recordCount(), N + 1);
    ds.edit();
    ds.field("ADI").setValue(QStringLiteral("Yeni 2"));
    ds.post();
    // Editing the new row leaves the count at N + 1, both in the dataset and in the table.
    EXPECT_EQ(ds.recordCount(), N + 1);
    EXPECT_EQ(count(tr), N + 1);
}

// Values come back from the compact rows exactly as the statement gives them,
// for every column type the program uses.
TEST_F(DatasetFixture, CompactRowsGiveBackEveryTypeExactly)
{
    fb::Transaction tr(db);
    fb::execSql(tr, QStringLiteral(
        "CREATE TABLE TUR (K INTEGER, S SMALLINT, B BIGINT, N NUMERIC(15,2), N4 NUMERIC(9,4), F FLOAT, "
        "D DOUBLE PRECISION, DT DATE, TM TIME, TS TIMESTAMP, BO BOOLEAN, C CHAR(5), V VARCHAR(400), "
        "M BLOB SUB_TYPE 1, BI BLOB SUB_TYPE 0, U VARCHAR(10) CHARACTER SET UTF8, O CHAR(4) CHARACTER SET OCTETS)"));
    // The new table is committed, retaining the transaction, before rows are inserted into it.
    tr.commitRetaining();
    const QString uzun = QString(300, QChar(0x15F)) + QStringLiteral("€");  // 301 characters
    fb::execSql(tr, QStringLiteral("INSERT INTO TUR VALUES (1, -7, 9000000000123, -12345.67, 1.2345, 0.5, "
                                   "3.25, '2026-02-28', '13:45:10.1230', '2026-02-28 23:59:58', TRUE, 'ab', ?, ?, ?, ?, ?)"),
                {uzun, QStringLiteral("Çok satırlı\nnot"), QByteArray("\x00\x01\xff", 3), QStringLiteral("Ćwikła"),
                 QByteArray("\x00ab\x00", 4)});
    // Row 2 holds nulls in every column but K, and row 3 holds empty CHAR and VARCHAR values, so
    // nulls and empty text must stay apart.
    fb::execSql(tr, QStringLiteral("INSERT INTO TUR (K) VALUES (2)"));
    fb::execSql(tr, QStringLiteral("INSERT INTO TUR (K, C, V) VALUES (3, '', '')"));
    const QString sql = QStringLiteral("SELECT * FROM TUR ORDER BY K");
    Query q(tr);
    q.sql() << sql;
    q.open();
    // A plain statement over the same SQL gives the reference values, read row by row beside the
    // query.
    fb::Statement st(tr, sql);
    st.execute();
    int rows = 0;
    for (q.first(); !q.eof(); q.next()) {
        ASSERT_TRUE(st.fetch());
        ++rows;
        for (int i = 0; i < st.columnCount(); ++i) {
            const QVariant want = st.value(i);
            const QVariant have = q.fieldAt(i).value();
            // Nullness is compared on its own as well as the value, and the row number and column
            // alias mark any mismatch.
            EXPECT_EQ(have.isNull(), want.isNull()) << rows << " " << st.column(i).alias.toStdString();
            EXPECT_EQ(have, want) << rows << " " << st.column(i).alias.toStdString();
        }
    }
    EXPECT_EQ(rows, 3);
}

// The grid's model shows the rows read so far and asks for more as the view
// scrolls; rows a routine reads reach the grid as well.
TEST_F(DatasetFixture, GridModelFollowsTheRowsAsTheyAreRead)
{
    constexpr int N = 1000;
    seedMany(db, N);
    fb::Transaction tr(db);
    Query q(tr);
    q.sql() << kSelect << QStringLiteral("ORDER BY BLCRKODU");
    q.open();
    DatasetTableModel m(&q);
    QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
    // The model's row count follows what the query has read, not the whole set.
    const int first = m.rowCount();
    EXPECT_EQ(first, q.fetchedCount());
    ASSERT_TRUE(m.canFetchMore({}));
    m.fetchMore({});
    EXPECT_GT(m.rowCount(), first);
    EXPECT_EQ(m.rowCount(), q.fetchedCount());
    // Keys run 1 to N in order, so the last row's key equals the row count.
    EXPECT_EQ(q.rowValue(m.rowCount() - 1, 0).toInt(), m.rowCount());
    q.last();
    EXPECT_EQ(m.rowCount(), N);
    EXPECT_FALSE(m.canFetchMore({}));
    // Two insertions happen: one from the model's fetchMore and one from last() reading the rest
    // directly on the query.
    EXPECT_EQ(inserted.count(), 2);

    // Reopened with the columns in another order, every column still shows its own field.
    const QStringList kolonlar = m.columns();
    // A model over chosen columns, ADI then BLCRKODU, shows them in that order whatever the
    // statement's order.
    DatasetTableModel secili(&q, {QStringLiteral("ADI"), QStringLiteral("BLCRKODU")});
    EXPECT_EQ(secili.data(secili.index(0, 0)).toString(), QStringLiteral("Hekim 1"));
    q.close();
    q.sql().clear();
    q.sql() << QStringLiteral("SELECT ADI, BLCRKODU, CARIKODU FROM CARI ORDER BY BLCRKODU");
    q.open();
    // After reopening with ADI first and one column fewer, each model still finds its columns by
    // name.
    EXPECT_EQ(secili.data(secili.index(0, 0)).toString(), QStringLiteral("Hekim 1"));
    EXPECT_EQ(secili.data(secili.index(0, 1)), m.data(m.index(0, m.columns().indexOf(QStringLiteral("BLCRKODU")))));
    EXPECT_EQ(m.data(m.index(0, m.columns().indexOf(QStringLiteral("CARIKODU")))).toString(), QStringLiteral("K1"));
    EXPECT_EQ(m.data(m.index(1, m.columns().indexOf(QStringLiteral("ADI")))).toString(), QStringLiteral("Hekim 2"));
    // The model over all columns picks up the reopened statement's column list.
    EXPECT_NE(m.columns(), kolonlar);
}

// A set read from either end: last() reads only the last rows (a date order
// with ties and empty dates, the key breaking ties); the rows before them come
// in front as the grid scrolls up or prior() walks back, and the whole-set
// routines and first() still see every row in the same order.
TEST_F(DatasetFixture, LastOfASetReadFromEitherEndReadsOnlyItsTail)
{
    constexpr int N = 1000;
    seedMany(db, N);
    {
        fb::Transaction t(db);
        // Every 97th key gets a null date and the rest fall on 50 days. Many rows therefore share
        // a date, and the key decides their order.
        fb::execSql(t, QStringLiteral("UPDATE CARI SET TARIHI = CASE WHEN MOD(BLCRKODU, 97) = 0 THEN NULL\n"
                                      "  ELSE DATEADD(MOD(BLCRKODU * 37, 50) DAY TO DATE '2026-01-01') END"));
        t.commit();
    }
    fb::Transaction tr(db);
    QList<int> sira;
    {
        Query tum(tr);
        // The whole set, read plainly in date-then-key order, is the reference that the reading
        // from either end must match.
        tum.sql() << kSelect << QStringLiteral("WHERE BLCRKODU > :ALT") << QStringLiteral("ORDER BY TARIHI, BLCRKODU");
        tum.setParam(QStringLiteral("ALT"), 0);
        tum.open();
        for (tum.first(); !tum.eof(); tum.next())
            sira << tum.field("BLCRKODU").asInt();
    }
    ASSERT_EQ(sira.size(), N);
    // Lists the keys of the rows read so far, in the order they are held.
    const auto yuklenen = [](const Query& q) {
        QList<int> k;
        for (int r = 0; r < q.fetchedCount(); ++r)
            k << q.rowValue(r, 0).toInt();
        return k;
    };

    Query q(tr);
    q.sql() << kSelect << QStringLiteral("WHERE BLCRKODU > :ALT");
    q.setParam(QStringLiteral("ALT"), 0);
    // Naming the order columns lets the query read from either end; the statement itself carries
    // no ORDER BY.
    q.setKeysetOrder({QStringLiteral("TARIHI"), QStringLiteral("BLCRKODU")});
    q.open();
    // Opened normally, the first batch matches the start of the reference order.
    EXPECT_EQ(yuklenen(q), sira.mid(0, q.fetchedCount()));
    DatasetTableModel m(&q);
    // last() reads only one batch from the end. fetchedCount is then FetchBatch, and the rows held
    // are the last FetchBatch of the reference.
    q.last();
    EXPECT_EQ(q.fetchedCount(), DatasetBase::FetchBatch);
    EXPECT_EQ(q.field("BLCRKODU").asInt(), sira.last());
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(yuklenen(q), sira.mid(N - DatasetBase::FetchBatch));
    EXPECT_EQ(m.rowCount(), DatasetBase::FetchBatch);

    // The grid at its top asks for the rows before; the current row stays.
    QSignalSpy eklenen(&m, &QAbstractItemModel::rowsInserted);
    ASSERT_TRUE(m.canFetchEarlier());
    // The rows before the tail arrive as one insertion of one batch at row 0, while the current
    // row stays on the last.
    m.fetchEarlier();
    ASSERT_EQ(eklenen.count(), 1);
    EXPECT_EQ(eklenen.first().at(1).toInt(), 0);
    EXPECT_EQ(m.rowCount(), 2 * DatasetBase::FetchBatch);
    EXPECT_EQ(yuklenen(q), sira.mid(N - 2 * DatasetBase::FetchBatch));
    EXPECT_EQ(q.field("BLCRKODU").asInt(), sira.last());
    EXPECT_EQ(m.data(m.index(0, 0)).toInt(), sira[N - 2 * DatasetBase::FetchBatch]);

    // Walking back from the end meets every row once, in reverse order.
    QList<int> geri;
    // prior() reads earlier batches as it walks back, so the collected keys match the reference
    // with no gap or repeat.
    for (q.last(); !q.bof(); q.prior())
        geri.prepend(q.field("BLCRKODU").asInt());
    EXPECT_EQ(geri, sira);
    EXPECT_FALSE(q.canFetchEarlier());

    // first(), locate() and recordCount() see the whole set.
    const auto yeniden = [&] {
        q.close();
        q.open();
        q.last();
        ASSERT_TRUE(q.canFetchEarlier());
    };
    yeniden();
    // first() after a tail read gets the start of the set, and the rows held again match the
    // reference from row 0.
    q.first();
    EXPECT_EQ(q.field("BLCRKODU").asInt(), sira.first());
    EXPECT_FALSE(q.canFetchEarlier());
    EXPECT_EQ(yuklenen(q), sira.mid(0, q.fetchedCount()));
    yeniden();
    // locate reads the whole set, so the fourth key is found at recNo 3 and every row is held.
    EXPECT_TRUE(q.locate(QStringLiteral("BLCRKODU"), sira[3]));
    EXPECT_EQ(q.recNo(), 3);
    EXPECT_EQ(yuklenen(q), sira);
    yeniden();
    // recordCount counts all N without moving off the last row.
    EXPECT_EQ(q.recordCount(), N);
    EXPECT_EQ(q.field("BLCRKODU").asInt(), sira.last());

    // A hard commit reads the rest before it, the rows before the tail too.
    yeniden();
    // A hard commit reads everything still unread, both before and after the tail, and keeps the
    // current row.
    tr.commit();
    EXPECT_EQ(yuklenen(q), sira);
    EXPECT_EQ(q.field("BLCRKODU").asInt(), sira.last());

    // A statement with an order of its own is read as written.
    q.close();
    // Appending an ORDER BY gives the statement its own order. last() then reads all N rows and,
    // descending, ends on key 1.
    q.sql() << QStringLiteral("ORDER BY BLCRKODU DESC");
    q.open();
    q.last();
    EXPECT_EQ(q.fetchedCount(), N);
    EXPECT_EQ(q.field("BLCRKODU").asInt(), 1);
}

// Typed text the column cannot hold never reaches the server: a character
// outside code page 1254 is refused naming it, a text longer than the column
// is refused with its width; the row keeps what it had.
TEST_F(DatasetFixture, TextTheColumnCannotHoldIsRefusedInTurkish)
{
    fb::Transaction tr(db);
    seed(tr, 1, QStringLiteral("K1"), QStringLiteral("Ayşe"), QString(), 0, QDate());
    Dataset ds(tr);
    setUpCari(ds);
    ds.open();
    ds.edit();
    // Each case names the field, the refused text and part of the message. The message quotes the
    // first character outside code page 1254 with its code point, as in "U+1F600", or gives the
    // column width when the text is too long.
    const struct {
        const char* alan;
        QString metin;
        QString beklenen;  // part of the message
    } durumlar[] = {
        {"ADI", QStringLiteral("Ayşe 😀"), QStringLiteral("\"😀\" (U+1F600)")},
        {"ADI", QStringLiteral("技工所"), QStringLiteral("\"技\"")},
        {"ILI", QStringLiteral("Ćwikła"), QStringLiteral("\"Ć\"")},
        {"NOTLAR", QStringLiteral("not 🦷"), QStringLiteral("\"🦷\"")},
        {"ADI", QString(31, QChar(u'ş')), QStringLiteral("en fazla 30 karakter")},
        {"ILI", QString(100000, QLatin1Char('x')), QStringLiteral("en fazla 20 karakter")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.alan);
        try {
            // The check happens in setValue itself, so refused text never reaches the row or the
            // server.
            ds.field(QString::fromLatin1(d.alan)).setValue(d.metin);
            ADD_FAILURE() << "accepted";
        } catch (const VeriSetiHatasi& h) {
            EXPECT_TRUE(h.mesaj().contains(d.beklenen)) << h.mesaj().toStdString();
        }
    }
    // After six refusals, ADI still holds the value it was read with.
    EXPECT_EQ(ds.field("ADI").asString(), QStringLiteral("Ayşe"));
    // Thirty characters fill VARCHAR(30) exactly and are accepted, so the width is counted in
    // characters.
    ds.field("ADI").setValue(QString(30, QChar(u'ş')) );  // exactly the width, every letter Turkish
    ds.post();
    EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT ADI FROM CARI")).toString(), QString(30, QChar(u'ş')));
}
