// The Firebird wrapper against the real engine: embedded for the data paths,
// the loopback test server for authentication and services.
#include "support/FbTest.h"

#include "platform/firebird/FbEvents.h"
#include "platform/firebird/Firebird.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

using namespace fb;

namespace {

// Each test gets an embedded database file in its own temporary directory, holding table T with
// one column per type under test plus generator T_GEN. db is declared after dir, so it is
// destroyed first, before the directory is removed.
class FirebirdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("t.fdb"));
        db.create(kvtest::embedded(path));
        Transaction tr(db);
        execSql(tr, QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, AD VARCHAR(30), "
                                   "TUTAR DOUBLE PRECISION, TARIH DATE, SAAT TIME, NOTU BLOB SUB_TYPE 1, "
                                   "VERI BLOB SUB_TYPE 0, MIKTAR FLOAT, FIYAT NUMERIC(15,2))"));
        execSql(tr, QStringLiteral("CREATE GENERATOR T_GEN"));
        // The DDL is committed so that the test's own transactions can see the table and the
        // generator.
        tr.commit();
    }

    QTemporaryDir dir;
    QString path;
    Database db;
};

TEST_F(FirebirdTest, ValuesOfEveryTypeRoundTrip)
{
    const QString turkce = QStringLiteral("ÇçĞğİıÖöŞşÜü € Ahmet'ten");
    // The explicit length of 8 keeps the embedded zero byte, which the const char* form alone
    // would treat as the end.
    const QByteArray bytes("\x00\x01\xff\x80zlib", 8);
    Transaction tr(db);
    // Nine parameters, one per column of T in declaration order.
    execSql(tr, QStringLiteral("INSERT INTO T VALUES (?,?,?,?,?,?,?,?,?)"),
            {1, turkce, 1234.5, QDate(2026, 2, 28), QTime(13, 45, 7), turkce.repeated(5000), bytes, 0.1, 12.34});
    // commitRetaining commits the insert but keeps tr open for the following select.
    tr.commitRetaining();
    // HAM casts AD to OCTETS, so the raw stored bytes are read without any character set
    // conversion.
    Statement s(tr, QStringLiteral("SELECT AD, TUTAR, TARIH, SAAT, NOTU, VERI, MIKTAR, FIYAT, "
                                   "CAST(AD AS VARCHAR(30) CHARACTER SET OCTETS) AS HAM FROM T"));
    s.execute();
    ASSERT_TRUE(s.fetch());
    EXPECT_EQ(s.value(QStringLiteral("AD")).toString(), turkce);
    EXPECT_EQ(s.value(1).toDouble(), 1234.5);
    EXPECT_EQ(s.value(2).toDate(), QDate(2026, 2, 28));
    EXPECT_EQ(s.value(3).toTime(), QTime(13, 45, 7));
    EXPECT_EQ(s.value(4).toString(), turkce.repeated(5000));
    EXPECT_EQ(s.value(5).toByteArray(), bytes);
    // MIKTAR is FLOAT. 0.1 is stored in single precision and reads back as double(0.1f), not as
    // 0.1.
    EXPECT_EQ(s.value(6).toDouble(), double(0.1f));  // single precision kept
    EXPECT_DOUBLE_EQ(s.value(7).toDouble(), 12.34);
    // The stored bytes are code page 1254.
    EXPECT_EQ(s.value(QStringLiteral("HAM")).toByteArray(),
              QByteArray("\xC7\xE7\xD0\xF0\xDD\xFD\xD6\xF6\xDE\xFE\xDC\xFC \x80 Ahmet'ten"));
    // charLength is in characters, matching VARCHAR(30).
    EXPECT_EQ(s.column(0).charLength, 30);
    EXPECT_EQ(s.column(0).type, ColumnType::Text);
    EXPECT_FALSE(s.fetch());
}

TEST_F(FirebirdTest, NullsAndMissingRows)
{
    Transaction tr(db);
    // An invalid QVariant parameter binds SQL NULL.
    execSql(tr, QStringLiteral("INSERT INTO T (ID, AD) VALUES (?, ?)"), {2, QVariant()});
    Statement s(tr, QStringLiteral("SELECT AD, TUTAR FROM T WHERE ID = ?"));
    s.setParam(0, 2);
    s.execute();
    ASSERT_TRUE(s.fetch());
    EXPECT_TRUE(s.isNull(0));
    // A NULL column reads as an invalid QVariant.
    EXPECT_FALSE(s.value(1).isValid());
    // When no row is found, scalar also returns an invalid QVariant.
    EXPECT_FALSE(scalar(tr, QStringLiteral("SELECT AD FROM T WHERE ID = 99")).isValid());
}

TEST_F(FirebirdTest, GeneratorsAndOds)
{
    Transaction tr(db);
    // The default step is 1, so the generator goes from 0 to 1. A step of 5 gives 6, and a step of
    // 0 reads 6 without changing it.
    EXPECT_EQ(generatorValue(tr, QStringLiteral("T_GEN")), 1);
    EXPECT_EQ(generatorValue(tr, QStringLiteral("T_GEN"), 5), 6);
    EXPECT_EQ(generatorValue(tr, QStringLiteral("T_GEN"), 0), 6);
    // A generator name carrying extra SQL is rejected with FbError instead of being run.
    EXPECT_THROW(generatorValue(tr, QStringLiteral("T_GEN; DROP TABLE T")), FbError);
    EXPECT_EQ(db.odsMajor(), 12);
    EXPECT_GE(db.odsMinor(), 0);
    EXPECT_TRUE(clientVersion().contains(QStringLiteral("3.0")));
}

TEST_F(FirebirdTest, ErrorsCarryGdscodes)
{
    Transaction tr(db);
    execSql(tr, QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    try {
        execSql(tr, QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
        FAIL() << "duplicate key accepted";
    } catch (const FbError& e) {
        // has() looks up a gdscode in the error; the message text is printed only when the check
        // fails.
        EXPECT_TRUE(e.has(gds::unique_key_violation)) << e.text().toStdString();
    }
    try {
        // 31 characters into VARCHAR(30) must fail as truncation.
        execSql(tr, QStringLiteral("INSERT INTO T (ID, AD) VALUES (3, ?)"), {QString(31, QLatin1Char('x'))});
        FAIL() << "over-long text accepted";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.has(gds::string_truncation)) << e.text().toStdString();
    }
    // The Statement constructor prepares the text, so a syntax error throws at construction time.
    EXPECT_THROW(Statement(tr, QStringLiteral("SELEC * FROM T")), FbError);
    Database other;
    try {
        // Attaching to a file that does not exist reports io_error.
        other.attach(kvtest::embedded(dir.filePath(QStringLiteral("yok.fdb"))));
        FAIL() << "attached a missing file";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.has(gds::io_error)) << e.text().toStdString();
    }
}

TEST_F(FirebirdTest, NowaitConflictAndCommitRetainingVisibility)
{
    {
        Transaction tr(db);
        execSql(tr, QStringLiteral("INSERT INTO T (ID, AD) VALUES (1, 'ilk')"));
        tr.commit();
    }
    Database second;
    // A second attachment to the same file stands in for another connection to this database.
    second.attach(kvtest::embedded(path));
    Transaction a(db), b(second);
    Transaction reader(second);

    execSql(a, QStringLiteral("UPDATE T SET AD = 'A' WHERE ID = 1"));
    try {
        execSql(b, QStringLiteral("UPDATE T SET AD = 'B' WHERE ID = 1"));
        FAIL() << "no conflict";
    } catch (const FbError& e) {
        // b cannot update the row a changed and has not committed; the conflict is reported
        // immediately with the deadlock code.
        EXPECT_TRUE(e.has(gds::deadlock)) << e.text().toStdString();
    }
    // reader sees only committed data, so the uncommitted 'A' is invisible to it.
    EXPECT_EQ(scalar(reader, QStringLiteral("SELECT AD FROM T WHERE ID = 1")).toString(), QStringLiteral("ilk"));
    a.commitRetaining();
    EXPECT_TRUE(a.isActive());
    // After commitRetaining, reader sees 'A' without being restarted, and a stays active.
    EXPECT_EQ(scalar(reader, QStringLiteral("SELECT AD FROM T WHERE ID = 1")).toString(), QStringLiteral("A"));
    // Rolling back a only undoes work done after commitRetaining, so 'A' stays committed.
    a.rollback();
    b.rollback();
}

TEST_F(FirebirdTest, RollbackRetainingDropsWorkKeepsTransaction)
{
    Transaction tr(db);
    execSql(tr, QStringLiteral("INSERT INTO T (ID) VALUES (7)"));
    // The insert is undone but tr stays usable for the count.
    tr.rollbackRetaining();
    EXPECT_TRUE(tr.isActive());
    EXPECT_EQ(scalar(tr, QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 0);
}

// Kept statements: one prepared statement per text, never handed to a second
// caller while the first still reads its cursor, and never used across a
// hard commit that may have changed the schema.
TEST_F(FirebirdTest, KeptStatements)
{
    // execPrepared reuses one kept statement for all three inserts.
    Transaction tr(db);
    for (int i = 1; i <= 3; ++i)
        execPrepared(tr, QStringLiteral("INSERT INTO T (ID, AD) VALUES (?, ?)"), {i, QStringLiteral("ad %1").arg(i)});
    const QString sec = QStringLiteral("SELECT ID FROM T WHERE ID >= ? ORDER BY ID");
    {
        // dis is held while its cursor is open, so the kept statement counts as busy.
        const std::shared_ptr<Statement> dis = tr.prepared(sec);
        dis->setParam(0, 1);
        dis->execute();
        ASSERT_TRUE(dis->fetch());
        // The same text while the outer cursor is being read: a statement of
        // its own, and the outer cursor goes on where it was.
        const std::shared_ptr<Statement> ic = tr.prepared(sec);
        EXPECT_NE(ic.get(), dis.get());
        ic->setParam(0, 3);
        ic->execute();
        ASSERT_TRUE(ic->fetch());
        EXPECT_EQ(ic->value(0).toInt(), 3);
        ASSERT_TRUE(dis->fetch());
        EXPECT_EQ(dis->value(0).toInt(), 2);
    }
    // Once both holders are released, two calls return the same statement.
    const Statement* ilk = tr.prepared(sec).get();
    EXPECT_EQ(tr.prepared(sec).get(), ilk);  // released by its callers: the kept one again
    EXPECT_EQ(scalarPrepared(tr, QStringLiteral("SELECT COUNT(*) FROM T WHERE ID > ?"), {1}).toInt(), 2);
    const QString hepsi = QStringLiteral("SELECT * FROM T");
    EXPECT_EQ(tr.prepared(hepsi)->columnCount(), 9);
    tr.commit();

    {
        Transaction ddl(db);
        execSql(ddl, QStringLiteral("ALTER TABLE T ADD EK INTEGER"));
        ddl.commit();
    }
    // The hard commit and the DDL mean the old statement for hepsi is not reused. It is prepared
    // again and sees the tenth column, EK.
    EXPECT_EQ(tr.prepared(hepsi)->columnCount(), 10);
    tr.commit();
}

TEST(TransactionParamsTest, FromNames)
{
    // Each name sets one member of the parameters; lock_timeout takes its value after '='.
    const auto p = TransactionParams::fromNames({"read_committed", "rec_version", "nowait"});
    EXPECT_EQ(p.isolation, TransactionParams::Isolation::ReadCommitted);
    EXPECT_TRUE(p.recVersion);
    EXPECT_FALSE(p.wait);
    const auto q = TransactionParams::fromNames({"concurrency", "wait", "lock_timeout=5", "read"});
    EXPECT_EQ(q.isolation, TransactionParams::Isolation::Concurrency);
    EXPECT_TRUE(q.wait);
    EXPECT_EQ(q.lockTimeout, 5);
    EXPECT_TRUE(q.readOnly);
    // A misspelled name is refused rather than ignored.
    EXPECT_THROW(TransactionParams::fromNames({"read_commited"}), FbError);
}

// --- against the loopback server -------------------------------------------

TEST(FirebirdServerTest, LoginIsChecked)
{
    KV_REQUIRE_TEST_SERVER(srv);
    const QString file = srv.dataDir + QStringLiteral("/login.fdb");
    // Removes a file left over from an earlier run, so create does not fail.
    QFile::remove(file);
    {
        // The creating connection is scoped, so it closes before the login checks.
        Database db;
        db.create(srv.params(file));
    }
    Database db;
    auto wrong = srv.params(file);
    wrong.password = QStringLiteral("yanlis");
    try {
        db.attach(wrong);
        FAIL() << "wrong password accepted";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.has(gds::login)) << e.text().toStdString();
    }
    db.attach(srv.params(file));
    // drop deletes the file from the server.
    db.drop();
}

TEST(FirebirdServerTest, UsersAddModifyDelete)
{
    KV_REQUIRE_TEST_SERVER(srv);
    Service svc;
    svc.attach(srv.host, QStringLiteral("SYSDBA"), srv.password);
    EXPECT_TRUE(svc.serverVersion().contains(QStringLiteral("3.0")));
    EXPECT_FALSE(svc.serverRootDirectory().isEmpty());

    const QString name = QStringLiteral("KV_TEKNISYEN");
    try {
        // Clears a user left over from an earlier run so that addUser starts clean.
        svc.deleteUser(name);
    } catch (const FbError&) {
        // left over from an earlier run or not there: either is fine
    }
    svc.addUser({name, QStringLiteral("ilk1"), QStringLiteral("Ayşe"), {}, QStringLiteral("Yılmaz"), false});
    auto find = [&]() -> std::optional<UserInfo> {
        for (const auto& u : svc.listUsers())
            if (u.userName.compare(name, Qt::CaseInsensitive) == 0)
                return u;
        return std::nullopt;
    };
    auto u = find();
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(u->firstName, QStringLiteral("Ayşe"));

    // The new user can log in, and after a password change only with the new one.
    const QString file = srv.dataDir + QStringLiteral("/users.fdb");
    QFile::remove(file);
    {
        Database db;
        db.create(srv.params(file));
    }
    auto as = [&](const QString& pw) {
        auto p = srv.params(file);
        p.user = name;
        p.password = pw;
        return p;
    };
    {
        // Attaching with the first password must succeed before it is changed.
        Database db;
        db.attach(as(QStringLiteral("ilk1")));
    }
    svc.changePassword(name, QStringLiteral("ikinci2"));
    {
        Database db;
        EXPECT_THROW(db.attach(as(QStringLiteral("ilk1"))), FbError);
        db.attach(as(QStringLiteral("ikinci2")));
    }
    // Only the last name differs from what was stored, and that is what is then checked.
    svc.modifyUser({name, {}, QStringLiteral("Ayşe"), {}, QStringLiteral("Demir"), false});
    EXPECT_EQ(find()->lastName, QStringLiteral("Demir"));
    svc.deleteUser(name);
    EXPECT_FALSE(find().has_value());
    // Actions follow each other on one connection without "service is busy".
    for (int i = 0; i < 3; ++i) {
        svc.addUser({name, QStringLiteral("tekrar1"), {}, {}, {}, false});
        svc.deleteUser(name);
    }
    EXPECT_FALSE(find().has_value());
    Database db;
    db.attach(srv.params(file));
    db.drop();
}

TEST(FirebirdServerTest, BackupStreamsLinesAndRestores)
{
    KV_REQUIRE_TEST_SERVER(srv);
    const QString file = srv.dataDir + QStringLiteral("/yedek.fdb");
    const QString fbk = srv.dataDir + QStringLiteral("/yedek.fbk");
    const QString restored = srv.dataDir + QStringLiteral("/geri.fdb");
    // Removes leftovers of all three files so backup and restore start from nothing.
    for (const auto& f : {file, fbk, restored})
        QFile::remove(f);
    {
        Database db;
        db.create(srv.params(file));
        Transaction tr(db);
        execSql(tr, QStringLiteral("CREATE TABLE HASTA (AD VARCHAR(20))"));
        // commitRetaining commits the new table so the insert can use it in the same transaction.
        tr.commitRetaining();
        execSql(tr, QStringLiteral("INSERT INTO HASTA VALUES (?)"), {QStringLiteral("Şükrü")});
        tr.commit();
    }
    Service svc;
    svc.attach(srv.host, QStringLiteral("SYSDBA"), srv.password);
    QStringList lines;
    // The callback receives each line of backup output; the table name must appear in those lines.
    svc.backup(file, fbk, [&](const QString& l) { lines << l; });
    EXPECT_GT(lines.size(), 5);
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("HASTA")));
    EXPECT_TRUE(QFile::exists(fbk));

    QStringList restoreLines;
    // The false argument means no replace, so the second restore onto this existing file must
    // fail.
    svc.restore(fbk, restored, false, [&](const QString& l) { restoreLines << l; });
    EXPECT_GT(restoreLines.size(), 5);
    // Restoring onto an existing file without replace is refused.
    EXPECT_THROW(svc.restore(fbk, restored, false), FbError);
    {
        Database db;
        db.attach(srv.params(restored));
        Transaction tr(db);
        EXPECT_EQ(scalar(tr, QStringLiteral("SELECT AD FROM HASTA")).toString(), QStringLiteral("Şükrü"));
        tr.commit();
        db.drop();
    }
    // A failing backup reports its error instead of ending quietly.
    EXPECT_THROW(svc.backup(srv.dataDir + QStringLiteral("/yok.fdb"), fbk + QStringLiteral("2")), FbError);
    Database db;
    db.attach(srv.params(file));
    db.drop();
    QFile::remove(fbk);
}

// What one attachment posts and commits reaches a listener on another (as on
// another workstation), on the listener's thread, once the posting
// transaction commits: a rolled-back post and a name nobody listens for are
// not heard; a listener that is gone hears nothing and breaks nothing.
TEST(FirebirdServerTest, EventsReachAnotherAttachmentWhenCommitted)
{
    KV_REQUIRE_TEST_SERVER(srv);
    const QString file = srv.dataDir + QStringLiteral("/olay.fdb");
    QFile::remove(file);
    // yazan posts events and dinleyen listens; both are attachments to the same server file.
    Database yazan;
    yazan.create(srv.params(file));
    Database dinleyen;
    dinleyen.attach(srv.params(file));
    std::map<QString, unsigned> duyulan;
    int cagri = 0;
    bool baskaIsParcacigi = false;
    // The callback receives counts per event name and adds them to duyulan. It also records
    // whether any call ran off the main thread.
    auto dinleyici = std::make_unique<EventListener>(
        dinleyen, QStringList{QStringLiteral("ISLEM_DEGISTI"), QStringLiteral("STOK")},
        [&](const std::map<QString, unsigned>& atesleyen) {
            ++cagri;
            baskaIsParcacigi |= QThread::currentThread() != QCoreApplication::instance()->thread();
            for (const auto& [ad, kac] : atesleyen)
                duyulan[ad] += kac;
        });
    auto gonder = [&](const QString& ad, bool onayla) {
        Transaction tr(yazan);
        // POST_EVENT runs inside tr, so the event is only sent if tr commits.
        execSql(tr, QStringLiteral("EXECUTE BLOCK AS BEGIN POST_EVENT '%1'; END").arg(ad));
        onayla ? tr.commit() : tr.rollback();
    };
    // bekle processes queued events in 20 ms slices until duyulan matches the expected counts or
    // 5000 ms pass. It then keeps processing for about 300 ms more so that any extra delivery
    // would be caught.
    auto bekle = [&](const std::map<QString, unsigned>& beklenen) {
        QElapsedTimer t;
        t.start();
        while (duyulan != beklenen && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // a little longer: nothing more may come
        for (QElapsedTimer ek; !ek.isValid() || ek.elapsed() < 300;) {
            if (!ek.isValid())
                ek.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    };
    bekle({});
    EXPECT_EQ(cagri, 0);  // the engine's first answer is not an event

    gonder(QStringLiteral("ISLEM_DEGISTI"), true);
    gonder(QStringLiteral("ISLEM_DEGISTI"), true);
    bekle({{QStringLiteral("ISLEM_DEGISTI"), 2}});
    EXPECT_EQ(duyulan, (std::map<QString, unsigned>{{QStringLiteral("ISLEM_DEGISTI"), 2}}));

    // The rolled-back STOK and the unregistered BASKA must not be heard; only the committed STOK
    // adds 1.
    gonder(QStringLiteral("STOK"), false);
    gonder(QStringLiteral("BASKA"), true);
    gonder(QStringLiteral("STOK"), true);
    bekle({{QStringLiteral("ISLEM_DEGISTI"), 2}, {QStringLiteral("STOK"), 1}});
    EXPECT_EQ(duyulan,
              (std::map<QString, unsigned>{{QStringLiteral("ISLEM_DEGISTI"), 2}, {QStringLiteral("STOK"), 1}}));
    // Every callback ran on the main thread.
    EXPECT_FALSE(baskaIsParcacigi);

    const int onceki = cagri;
    // Destroying the listener stops deliveries, so a later STOK leaves cagri unchanged.
    dinleyici.reset();
    gonder(QStringLiteral("STOK"), true);
    bekle({});
    EXPECT_EQ(cagri, onceki);

    // Names the engine cannot take are refused before anything is queued.
    EXPECT_THROW(EventListener(dinleyen, {}, {}), FbError);
    EXPECT_THROW(EventListener(dinleyen, {QString(128, QLatin1Char('A'))}, {}), FbError);
    dinleyen.detach();
    yazan.drop();
}

}  // namespace
