// The schema upgrade at login: an old database reaches exactly the schema of a
// new one, a current one only answers the probes, and failures are logged and
// repaired by the next run.

#include "EskiVeritabani.h"
#include "QtYazdir.h"
#include "SemaOkuyucu.h"
#include "data/Dizinler.h"
#include "data/HataLogu.h"
#include "data/UpdateKontrol.h"
#include "data/VeritabaniSemasi.h"
#include "platform/text/Cp1254.h"
#include "support/FbTest.h"
#include "support/LabVeritabani.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

#define EXPECT_LINES(gercek, beklenen)                                      \
    do {                                                                   \
        std::string fark_;                                                 \
        EXPECT_TRUE(sematest::ayni((beklenen), (gercek), &fark_)) << fark_; \
    } while (0)

QStringList satirlar(fb::Transaction& tr, const QString& sql)
{
    fb::Statement st(tr, sql);
    st.execute();
    QStringList s;
    while (st.fetch()) {
        QStringList degerler;
        for (int i = 0; i < st.columnCount(); ++i)
            degerler << st.value(i).toString();
        s << degerler.join(QLatin1Char(' '));
    }
    return s;
}

// Everything the upgrade has to get right, one line per fact: columns with
// types, widths and collations; each table's column order (programs read
// "SELECT *" by position); keys, unique names, the index, generators and their
// values (UPDATEGEN001's value is the probe's business, not the schema's);
// functions with their source and grants.
QStringList sema(fb::Database& db)
{
    fb::Transaction tr(db);
    QStringList s = sematest::kolonlar(tr);
    for (const QString& k : sematest::kisitlar(tr, QStringLiteral("PRIMARY KEY")))
        s << QStringLiteral("PRIMARY KEY ") + k;
    for (const QString& k : sematest::kisitlar(tr, QStringLiteral("UNIQUE")))
        s << QStringLiteral("UNIQUE ") + k;
    for (const QString& i : sematest::indeksler(tr))
        s << QStringLiteral("INDEX ") + i;
    const QMap<QString, qint64> uretecler = sematest::uretecler(tr);
    for (auto it = uretecler.cbegin(); it != uretecler.cend(); ++it)
        s << QStringLiteral("GENERATOR %1%2").arg(it.key(), it.key() == QLatin1String("UPDATEGEN001")
                                                                ? QString()
                                                                : QStringLiteral(" = %1").arg(*it));
    QMap<QString, QStringList> sira;
    for (const QString& satir : satirlar(tr, QStringLiteral(
             "SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME)\n"
             "FROM RDB$RELATION_FIELDS RF\n"
             "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME\n"
             "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0\n"
             "ORDER BY RF.RDB$RELATION_NAME, RF.RDB$FIELD_POSITION")))
        sira[satir.section(QLatin1Char(' '), 0, 0)] << satir.section(QLatin1Char(' '), 1);
    for (auto it = sira.cbegin(); it != sira.cend(); ++it)
        s << QStringLiteral("ORDER %1: %2").arg(it.key(), it->join(QLatin1Char(' ')));
    s << satirlar(tr, QStringLiteral(
        "SELECT 'FUNCTION ' || TRIM(RDB$FUNCTION_NAME), COALESCE(RDB$MODULE_NAME, 'PSQL'), RDB$FUNCTION_SOURCE\n"
        "FROM RDB$FUNCTIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    s << satirlar(tr, QStringLiteral(
        "SELECT 'GRANT ' || TRIM(RDB$PRIVILEGE) || ' ON ' || TRIM(RDB$RELATION_NAME) || ' TO ' || TRIM(RDB$USER)\n"
        "FROM RDB$USER_PRIVILEGES WHERE RDB$OBJECT_TYPE = 15"));
    // Triggers and procedures with their source, and what they were granted.
    s << satirlar(tr, QStringLiteral(
        "SELECT 'TRIGGER ' || TRIM(RDB$TRIGGER_NAME) || ' ON ' || TRIM(RDB$RELATION_NAME) || ' ' || RDB$TRIGGER_TYPE\n"
        "  || ' ' || COALESCE(RDB$TRIGGER_INACTIVE, 0), RDB$TRIGGER_SOURCE\n"
        "FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    s << satirlar(tr, QStringLiteral(
        "SELECT 'PROCEDURE ' || TRIM(RDB$PROCEDURE_NAME), RDB$PROCEDURE_SOURCE\n"
        "FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    s << satirlar(tr, QStringLiteral(
        "SELECT 'GRANT ' || TRIM(RDB$PRIVILEGE) || ' ON ' || TRIM(RDB$RELATION_NAME) || ' TO ' || RDB$USER_TYPE\n"
        "  || ' ' || TRIM(RDB$USER)\n"
        "FROM RDB$USER_PRIVILEGES WHERE RDB$USER_TYPE IN (2, 5) OR (RDB$USER = 'PUBLIC' AND RDB$OBJECT_TYPE = 5)"));
    s.sort();
    return s;
}

QStringList adlar(const QList<UpdateScript>& scriptler)
{
    QStringList s;
    for (const UpdateScript& u : scriptler)
        s << u.ad;
    return s;
}

QStringList basliyanlar(const QStringList& liste, const QString& onEk)
{
    QStringList s;
    for (const QString& l : liste)
        if (l.startsWith(onEk))
            s << l;
    return s;
}

QStringList tumKolonAdlari(const QString& onEk)
{
    QStringList k;
    for (const char* kok : {"SOLUST", "SOLALT", "SAGUST", "SAGALT"})
        for (int i = 1; i <= 8; ++i)
            k << onEk + QLatin1String(kok) + QString::number(i);
    return k;
}

class UpdateKontrolTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    kvtest::LabVeritabani yeni;   // what `kavelmont-db create` makes
    fb::Database yeniDb;
    fb::Database db;              // the database being upgraded

    // The error log goes to this test's own program folder.
    void SetUp() override { ProgramDiziniAyarla(dir.path()); }
    void TearDown() override { ProgramDiziniAyarla(QString()); }

    static QString hataIni() { return HataIniYolu(); }

    UpdateSonucu guncelle() { return UpdateKontrol(db); }

    QStringList yeniSema()
    {
        if (!yeniDb.isAttached())
            yeniDb.attach(yeni.dental());
        return sema(yeniDb);
    }

    // The oldest schema with a settings row, an account movement posted by a
    // job, and two jobs: one with an extraction marked and a description.
    void enEskiKur(const QStringList& ekler = {})
    {
        QStringList k = kvtest::EnEskiDentalSemasi();
        k << QStringLiteral("INSERT INTO AYAR (BLAYARKODU, PARASIMGE) VALUES (1, 'TL')")
          << QStringLiteral("INSERT INTO CARIHR (BLCHKODU, ENTEGRASYON) VALUES (1, 'IS_1')")
          << QStringLiteral("INSERT INTO ISLEM (BLKODU, CEKIMSOLUST1, ACIKLAMA) VALUES (1, '1', 'Köprü, üç üye')")
          << QStringLiteral("INSERT INTO ISLEM (BLKODU) VALUES (2)")
          // A cash payment mirrored into the cash book as earlier builds left it.
          << QStringLiteral("INSERT INTO KASAHR (BLKHKODU, BLCHKODU, TUTAR_TURU, TUTARI) VALUES (1, 2, '2', 75)")
          << ekler;
        kvtest::VeritabaniKur(db, kvtest::embedded(dir.filePath(QStringLiteral("ESKI.FDB"))), k);
    }

    QString hataIniMetni() const
    {
        QFile f(hataIni());
        return f.open(QIODevice::ReadOnly) ? Cp1254::toUnicode(f.readAll()) : QString();
    }
};

TEST_F(UpdateKontrolTest, OldestDatabaseGetsExactlyTheSchemaOfANewOne)
{
    enEskiKur();
    const UpdateSonucu s = guncelle();
    EXPECT_EQ(s.hatalar, QStringList());
    EXPECT_EQ(s.yoklama, int(UpdateScriptleri().size()));
    EXPECT_EQ(s.eksikler, adlar(UpdateScriptleri()));
    EXPECT_LINES(sema(db), yeniSema());
    EXPECT_FALSE(QFile::exists(hataIni()));

    // Both databases compute the same periods.
    const QString analiz = QStringLiteral(
        "SELECT ANALIZGUNBUL(K, DATE '2024-12-30') || '|' || ANALIZGUNBULSIRA(K, DATE '2024-12-30')\n"
        "FROM (SELECT 0 K FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE\n"
        "      UNION ALL SELECT 2 FROM RDB$DATABASE UNION ALL SELECT 5 FROM RDB$DATABASE) ORDER BY K");
    fb::Transaction tr(db);
    fb::Transaction yeniTr(yeniDb);
    EXPECT_EQ(satirlar(tr, analiz), satirlar(yeniTr, analiz));

    // The settings row got the starting values of its new settings.
    EXPECT_EQ(satirlar(tr, QStringLiteral("SELECT PARASIMGE, FTKDV, STOKALISFATURASI, TCKIMLIKKONTROL, SATISEK\n"
                                          "FROM AYAR")),
              QStringList{QStringLiteral("TL 1 0 1 1")});
    // Script 8 sets the new tooth charts and stage flags of existing jobs to
    // "0" after its commit point; what the jobs held stays.
    QStringList sifirlar = tumKolonAdlari(QStringLiteral("ISKELET")) + tumKolonAdlari(QStringLiteral("DIS"));
    sifirlar << QStringLiteral("ISGELETGITTI") << QStringLiteral("DISGITTI");
    const QString birlesik = QStringLiteral("SELECT BLKODU, %1, CEKIMSOLUST1, ACIKLAMA FROM ISLEM ORDER BY BLKODU")
                                 .arg(sifirlar.join(QStringLiteral(" || ")));
    const QString sifir = QString(sifirlar.size(), QLatin1Char('0'));
    EXPECT_EQ(satirlar(tr, birlesik),
              (QStringList{QStringLiteral("1 %1 1 Köprü, üç üye").arg(sifir), QStringLiteral("2 %1  ").arg(sifir)}));

    // The job posting link is wide enough for eight-digit job keys now.
    EXPECT_NO_THROW(fb::execSql(tr, QStringLiteral("INSERT INTO CARIHR (BLCHKODU, ENTEGRASYON) VALUES (2, ?)"),
                                {QStringLiteral("IS_10000000")}));
    EXPECT_EQ(satirlar(tr, QStringLiteral("SELECT ENTEGRASYON FROM CARIHR ORDER BY 1")),
              (QStringList{QStringLiteral("IS_1"), QStringLiteral("IS_10000000")}));
}

// The statements of the account card, the job card, the stock movement list
// and the attachments read through an index after the upgrade, not by
// scanning the whole table.
TEST_F(UpdateKontrolTest, OldDatabasesGetTheIndexesTheCardsReadBy)
{
    enEskiKur();
    const auto plan = [](fb::Database& d, const QString& sql) {
        fb::Transaction tr(d);
        return fb::Statement(tr, sql).plan();
    };
    const QString hareketler = QStringLiteral("SELECT * FROM CARIHR WHERE BLCRKODU = ?");
    EXPECT_THAT(plan(db, hareketler).toStdString(), ::testing::HasSubstr("NATURAL"));
    ASSERT_EQ(guncelle().hatalar, QStringList());
    const struct {
        const char* sql;
        const char* indeks;
    } durumlar[] = {
        {"SELECT * FROM CARIHR WHERE BLCRKODU = ?", "IX_CARIHR_BLCRKODU"},
        {"SELECT PARABIRIMI, SUM(TUTAR_BRC) FROM CARIHR WHERE BLCRKODU = ? GROUP BY PARABIRIMI",
         "IX_CARIHR_BLCRKODU"},
        {"SELECT * FROM ISLEM_DETAY WHERE BLISLEMKODU = ?", "IX_ISLEM_DETAY_BLISLEMKODU"},
        {"SELECT * FROM ISLEM WHERE KAYITTARIHI BETWEEN ? AND ?", "IX_ISLEM_KAYITTARIHI"},
        {"SELECT * FROM KASAHR WHERE BLCHKODU = ?", "IX_KASAHR_BLCHKODU"},
        // One doctor's rows in date order, from either end.
        {"SELECT * FROM ISLEM WHERE BLCRKODU = ? ORDER BY KAYITTARIHI DESC", "IX_ISLEM_HEKIM_TARIH_D"},
        {"SELECT * FROM CARIHR WHERE BLCRKODU = ? ORDER BY TARIHI, BLCHKODU", "IX_CARIHR_HEKIM_TARIH"},
        {"SELECT * FROM CARIHR WHERE BLCRKODU = ? ORDER BY TARIHI DESC, BLCHKODU DESC", "IX_CARIHR_HEKIM_TARIH_D"},
        {"SELECT * FROM CARI_BAKIYE WHERE BLCRKODU = ?", "IX_CARI_BAKIYE_BLCRKODU"},
        {"SELECT * FROM STOK_HR WHERE BLSTKODU = ? ORDER BY BLSTKODU, KAYIT_TARIHI", "IX_STOK_HR_KART_TARIH"},
    };
    for (const auto& d : durumlar)
        EXPECT_THAT(plan(db, QString::fromLatin1(d.sql)).toStdString(), ::testing::HasSubstr(d.indeks)) << d.sql;

    // The attachments database of an older program: the same at the login.
    fb::Database dosya;
    QStringList eski = VeritabaniSemasi::DosyaSemasi();
    for (const QString& i : VeritabaniSemasi::DosyaIndeksleri())
        eski.removeAll(i);
    kvtest::VeritabaniKur(dosya, kvtest::embedded(dir.filePath(QStringLiteral("ESKIDOSYA.FDB"))), eski);
    const UpdateSonucu s = DosyaUpdateKontrol(dosya);
    EXPECT_EQ(s.hatalar, QStringList());
    EXPECT_EQ(s.eksikler, QStringList{QStringLiteral("Dosya01")});
    EXPECT_THAT(plan(dosya, QStringLiteral("SELECT * FROM DOSYA WHERE BAGKODU = ?")).toStdString(),
                ::testing::HasSubstr("IX_DOSYA_BAGKODU"));
    EXPECT_EQ(DosyaUpdateKontrol(dosya).komutlar, QStringList());
}

// An old database's movements are summed into the kept balances by the
// upgrade, and later writes keep them (the trigger is in place).
TEST_F(UpdateKontrolTest, OldDatabaseGetsTheBalancesOfItsMovements)
{
    enEskiKur({QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC) "
                              "VALUES (10, 5, 'TL', 120.5, 0)"),
               QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC) "
                              "VALUES (11, 5, 'TL', 0, 20)"),
               QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC) "
                              "VALUES (12, 5, '$', 7, 0)")});
    ASSERT_EQ(guncelle().hatalar, QStringList());
    const QString bakiye = QStringLiteral("SELECT PARABIRIMI || ' ' || CAST(TUTAR_BRC AS NUMERIC(18, 2)) || ' '\n"
                                          "  || CAST(TUTAR_ALC AS NUMERIC(18, 2))\n"
                                          "FROM CARI_BAKIYESI(5) ORDER BY PARABIRIMI");
    {
        fb::Transaction tr(db);
        EXPECT_EQ(satirlar(tr, bakiye),
                  (QStringList{QStringLiteral("$ 7.00 0.00"), QStringLiteral("TL 120.50 20.00")}));
        fb::execSql(tr, QStringLiteral("DELETE FROM CARIHR WHERE BLCHKODU = 12"));
        tr.commit();
    }
    fb::Transaction tr(db);
    EXPECT_EQ(satirlar(tr, bakiye), QStringList{QStringLiteral("TL 120.50 20.00")});
}

// On a current database, upgraded or new, the run executes nothing but the
// probes; the only trace is the marker generator set to 1.
TEST_F(UpdateKontrolTest, CurrentDatabaseOnlyAnswersTheProbes)
{
    for (const bool yukseltilmis : {true, false}) {
        SCOPED_TRACE(yukseltilmis ? "upgraded" : "created");
        if (yukseltilmis) {
            enEskiKur();
            ASSERT_EQ(guncelle().hatalar, QStringList());
        } else {
            db.detach();
            db.attach(yeni.dental());
        }
        const QStringList once = sema(db);
        const QString veri = QStringLiteral("SELECT * FROM AYAR");
        QStringList ayarOnce;
        {
            fb::Transaction tr(db);
            ayarOnce = satirlar(tr, veri);
        }
        const UpdateSonucu s = guncelle();
        EXPECT_EQ(s.yoklama, int(UpdateScriptleri().size()));
        EXPECT_EQ(s.eksikler, QStringList());
        EXPECT_EQ(s.komutlar, QStringList());
        EXPECT_EQ(s.hatalar, QStringList());
        EXPECT_LINES(sema(db), once);
        fb::Transaction tr(db);
        EXPECT_EQ(satirlar(tr, veri), ayarOnce);
        EXPECT_EQ(fb::generatorValue(tr, QStringLiteral("UPDATEGEN001"), 0), 1);
        tr.commit();
        db.detach();
    }
}

// A database whose staff still hold what earlier versions gave them: the
// upgrade closes the staff table to them, gives them the names' view and
// lets them list and add to the deletion log, nothing more (an earlier
// upgrade took listing away); their rights on other tables stay.
TEST_F(UpdateKontrolTest, StaffReadNamesThroughTheViewAndListTheDeletionLog)
{
    db.attach(yeni.dental());
    {
        fb::Transaction tr(db);
        fb::execSql(tr, QStringLiteral("DROP VIEW PERSONEL_ADLARI"));
        tr.commit();
    }
    {
        fb::Transaction tr(db);
        // A staff member with the insert right after Update06, one with
        // reading only (Update06 left him nothing on the log), one of an
        // older version with everything on both tables.
        for (const char* g : {"GRANT SELECT ON PERSONEL TO \"AYSE\"", "GRANT INSERT ON DELETE_LOG TO \"AYSE\"",
                              "GRANT SELECT ON PERSONEL TO \"OKUR\"",
                              "GRANT ALL ON PERSONEL TO \"ESKI\"", "GRANT ALL ON DELETE_LOG TO \"ESKI\"",
                              "GRANT SELECT ON CARI TO \"OKUR\""})
            fb::execSql(tr, QString::fromLatin1(g));
        tr.commit();
    }
    const UpdateSonucu s = guncelle();
    EXPECT_EQ(s.hatalar, QStringList());
    EXPECT_EQ(s.eksikler, QStringList{QStringLiteral("Update07")});
    fb::Transaction tr(db);
    EXPECT_EQ(satirlar(tr, QStringLiteral("SELECT TRIM(RDB$USER), TRIM(RDB$RELATION_NAME), LIST(TRIM(RDB$PRIVILEGE), '')\n"
                                          "FROM (SELECT * FROM RDB$USER_PRIVILEGES ORDER BY RDB$PRIVILEGE)\n"
                                          "WHERE RDB$USER_TYPE = 8 AND RDB$USER IN ('AYSE', 'OKUR', 'ESKI')\n"
                                          "GROUP BY 1, 2 ORDER BY 1, 2")),
              (QStringList{QStringLiteral("AYSE DELETE_LOG IS"), QStringLiteral("AYSE PERSONEL_ADLARI S"),
                           QStringLiteral("ESKI DELETE_LOG IS"), QStringLiteral("ESKI PERSONEL_ADLARI S"),
                           QStringLiteral("OKUR CARI S"), QStringLiteral("OKUR DELETE_LOG IS"),
                           QStringLiteral("OKUR PERSONEL_ADLARI S")}));
    EXPECT_EQ(satirlar(tr, QStringLiteral("SELECT COUNT(*) FROM PERSONEL_ADLARI")), QStringList{QStringLiteral("0")});
    tr.commit();
}

// A database from before the stage history: the step adds the history, its
// generator and the event triggers once, and every staff member who works on
// jobs may list and add to the history, nothing more; the next run only
// answers the probe.
TEST_F(UpdateKontrolTest, StageHistoryAndJobEventsAreAddedOnce)
{
    db.attach(yeni.dental());
    const QStringList yeniHali = sema(db);
    {
        fb::Transaction tr(db);
        for (const char* d : {"DROP TRIGGER ISLEM_DEGISTI", "DROP TRIGGER ISLEM_ASAMA_DEGISTI",
                              "DROP TRIGGER ISLEM_ASAMA_ANAHTAR", "DROP TABLE ISLEM_ASAMA",
                              "DROP GENERATOR ISLEM_ASAMA_GEN"})
            fb::execSql(tr, QString::fromLatin1(d));
        tr.commit();
    }
    {
        fb::Transaction tr(db);
        for (const char* g : {"GRANT SELECT, UPDATE ON ISLEM TO \"AYSE\"", "GRANT SELECT ON ISLEM TO \"OKUR\"",
                              "GRANT SELECT ON CARI TO \"KASA\""})
            fb::execSql(tr, QString::fromLatin1(g));
        tr.commit();
    }
    const UpdateSonucu s = guncelle();
    EXPECT_EQ(s.hatalar, QStringList());
    EXPECT_EQ(s.eksikler, QStringList{QStringLiteral("Update12")});
    {
        fb::Transaction tr(db);
        EXPECT_EQ(satirlar(tr, QStringLiteral(
                      "SELECT TRIM(RDB$USER), LIST(TRIM(RDB$PRIVILEGE), '')\n"
                      "FROM (SELECT * FROM RDB$USER_PRIVILEGES ORDER BY RDB$PRIVILEGE)\n"
                      "WHERE RDB$USER_TYPE = 8 AND RDB$RELATION_NAME = 'ISLEM_ASAMA'\n"
                      "AND RDB$USER IN ('AYSE', 'OKUR', 'KASA')\n"
                      "GROUP BY 1 ORDER BY 1")),
                  (QStringList{QStringLiteral("AYSE IS"), QStringLiteral("OKUR IS")}));
        tr.commit();
    }
    // The staff grants aside, the database is now what a new one is.
    QStringList simdi = sema(db);
    EXPECT_LINES(simdi, yeniHali);
    const UpdateSonucu ikinci = guncelle();
    EXPECT_EQ(ikinci.eksikler, QStringList());
    EXPECT_EQ(ikinci.komutlar, QStringList());
    EXPECT_LINES(sema(db), simdi);
}

// A database from before the job board: the step adds the two indexes of its
// open jobs once, the database is then what a new one is, and the next run
// only answers the probe.
TEST_F(UpdateKontrolTest, JobBoardIndexesAreAddedOnce)
{
    db.attach(yeni.dental());
    const QStringList yeniHali = sema(db);
    {
        fb::Transaction tr(db);
        for (const char* d : {"DROP INDEX IX_ISLEM_ISLEMBITISTARIHI", "DROP INDEX IX_ISLEM_FATURALANDI"})
            fb::execSql(tr, QString::fromLatin1(d));
        tr.commit();
    }
    ASSERT_NE(sema(db), yeniHali);
    const UpdateSonucu s = guncelle();
    EXPECT_EQ(s.hatalar, QStringList());
    EXPECT_EQ(s.eksikler, QStringList{QStringLiteral("Update14")});
    QStringList simdi = sema(db);
    EXPECT_LINES(simdi, yeniHali);
    const UpdateSonucu ikinci = guncelle();
    EXPECT_EQ(ikinci.eksikler, QStringList());
    EXPECT_EQ(ikinci.komutlar, QStringList());
    EXPECT_LINES(sema(db), simdi);
}

TEST_F(UpdateKontrolTest, DatabaseWithDollarRateButNoVatModeSkipsScriptTwo)
{
    enEskiKur();
    const QList<UpdateScript> ilkUc = UpdateScriptleri().mid(0, 3);
    ASSERT_EQ(UpdateKontrolIc::calistir(db, ilkUc, {}).hatalar, QStringList());

    const UpdateSonucu s = guncelle();
    EXPECT_EQ(s.hatalar, QStringList());
    EXPECT_EQ(s.eksikler, adlar(UpdateScriptleri().mid(3)));
    for (const QString& ad : adlar(ilkUc))
        EXPECT_EQ(basliyanlar(s.komutlar, ad + QStringLiteral(": ")), QStringList()) << ad.toStdString();
    EXPECT_EQ(basliyanlar(s.komutlar, QStringLiteral("Memo30304: ")),
              (QStringList{QStringLiteral("Memo30304: ALTER TABLE FATURA ADD KDVDURUM VARCHAR(1) CHARACTER SET "
                                          "WIN1254 COLLATE PXW_TURK"),
                           QStringLiteral("Memo30304: ALTER TABLE AYAR ADD FTKDV VARCHAR(1) CHARACTER SET WIN1254 "
                                          "COLLATE PXW_TURK"),
                           QStringLiteral("Memo30304: ALTER TABLE ISLEM_DETAY ADD TARIH DATE"),
                           QStringLiteral("Memo30304: UPDATE FATURA SET KDVDURUM=1 WHERE KDVDURUM IS NULL"),
                           QStringLiteral("Memo30304: UPDATE AYAR SET FTKDV=1 WHERE FTKDV IS NULL")}));
    EXPECT_LINES(sema(db), yeniSema());
}

// A statement refused by the server ends its script's schema changes; the run
// goes on, the failure is logged with script, statement and server message,
// and the next login completes the script although its probe succeeds then.
TEST_F(UpdateKontrolTest, FailedStatementIsLoggedAndTheNextRunCompletesTheScript)
{
    enEskiKur({QStringLiteral("CREATE EXCEPTION YASAK 'Bu tablo şimdi oluşturulamaz'"),
               QStringLiteral("CREATE TRIGGER YASAK_TR BEFORE CREATE TABLE AS\n"
                              "BEGIN\n"
                              "  IF (RDB$GET_CONTEXT('DDL_TRIGGER', 'OBJECT_NAME') = 'ISLEMDISACIKLAMA') THEN\n"
                              "    EXCEPTION YASAK;\n"
                              "END")});
    const UpdateSonucu ilk = guncelle();
    ASSERT_EQ(ilk.hatalar.size(), 1) << ilk.hatalar.join(QLatin1Char('\n')).toStdString();
    const QString kayit = hataIniMetni();
    for (const QString& parca : {QStringLiteral("Memo3031201"), QStringLiteral("CREATE TABLE ISLEMDISACIKLAMA"),
                                 QStringLiteral("Bu tablo şimdi oluşturulamaz")}) {
        EXPECT_TRUE(ilk.hatalar.first().contains(parca)) << parca.toStdString();
        EXPECT_TRUE(kayit.contains(parca)) << parca.toStdString();
    }
    {
        fb::Transaction tr(db);
        auto var = [&](const QString& tablo, const QString& kolon) {
            return fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS\n"
                                                 "WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?"),
                              {tablo, kolon})
                       .toInt()
                == 1;
        };
        // Before the failure: kept, and started at its value; after it: not run.
        EXPECT_TRUE(var(QStringLiteral("STOK"), QStringLiteral("BLSKKODU")));
        EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT STOKALISFATURASI FROM AYAR")).toString(), QStringLiteral("0"));
        EXPECT_FALSE(var(QStringLiteral("ISLEM"), QStringLiteral("ISKELETSOLUST1")));
        // The scripts after it ran.
        EXPECT_TRUE(var(QStringLiteral("FATURA"), QStringLiteral("OTOFATURA")));
        EXPECT_TRUE(var(QStringLiteral("YETKILI_SIFRE"), QStringLiteral("BLKODU")));
        fb::execSql(tr, QStringLiteral("DROP TRIGGER YASAK_TR"));
        tr.commit();
        fb::Transaction tr2(db);
        fb::execSql(tr2, QStringLiteral("DROP EXCEPTION YASAK"));
        tr2.commit();
    }

    const UpdateSonucu ikinci = guncelle();
    EXPECT_EQ(ikinci.hatalar, QStringList());
    EXPECT_EQ(ikinci.eksikler, QStringList());
    EXPECT_TRUE(ikinci.komutlar.contains(QStringLiteral("Memo3031201: CREATE TABLE ISLEMDISACIKLAMA (BLKODU DOUBLE "
                                                        "PRECISION NOT NULL PRIMARY KEY, BLISKODU DOUBLE PRECISION, "
                                                        "ISLEMDIS VARCHAR(20) CHARACTER SET WIN1254 COLLATE "
                                                        "PXW_TURK, ACIKLAMA VARCHAR(300) CHARACTER SET WIN1254 "
                                                        "COLLATE PXW_TURK)")));
    // Only what was missing: the statements that ran before the failure are not repeated.
    EXPECT_EQ(basliyanlar(ikinci.komutlar, QStringLiteral("Memo3031201: CREATE TABLE STOK")), QStringList());
    EXPECT_EQ(basliyanlar(ikinci.komutlar, QStringLiteral("Memo3031201: UPDATE AYAR")), QStringList());
    EXPECT_LINES(sema(db), yeniSema());
    EXPECT_EQ(hataIniMetni(), kayit);

    fb::Transaction tr(db);
    EXPECT_EQ(satirlar(tr, QStringLiteral("SELECT DISTINCT ISKELETSOLUST1 || DISSAGALT8 || ISGELETGITTI || DISGITTI "
                                          "FROM ISLEM")),
              QStringList{QStringLiteral("0000")});
}

// Some changes are only checked by the server at commit: a primary key over
// repeated keys, left behind by a half-applied older upgrade. The refused
// commit undoes that one script, is logged, and the scripts after it still run.
TEST_F(UpdateKontrolTest, CommitRefusedByTheServerUndoesOnlyItsScript)
{
    enEskiKur({QStringLiteral("CREATE TABLE CARIGRUP_ALT (BLKODU DOUBLE PRECISION NOT NULL,\n"
                              "  GRUP_ADI VARCHAR(25) CHARACTER SET WIN1254 COLLATE PXW_TURK,\n"
                              "  ANAGRUP_ADI VARCHAR(25) CHARACTER SET WIN1254 COLLATE PXW_TURK,\n"
                              "  ACIKLAMA VARCHAR(100) CHARACTER SET WIN1254 COLLATE PXW_TURK)"),
               QStringLiteral("INSERT INTO CARIGRUP_ALT (BLKODU, GRUP_ADI, ANAGRUP_ADI) VALUES (1, 'Ankara', 'Ortodonti')"),
               QStringLiteral("INSERT INTO CARIGRUP_ALT (BLKODU, GRUP_ADI, ANAGRUP_ADI) VALUES (1, 'İzmir', 'Ortodonti')")});
    const UpdateSonucu ilk = guncelle();
    ASSERT_EQ(ilk.hatalar.size(), 1) << ilk.hatalar.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ilk.hatalar.first().startsWith(
        QStringLiteral("Veritabanı güncellemesi Memo030306: değişiklikler kaydedilemedi ve geri alındı.")))
        << ilk.hatalar.first().toStdString();
    EXPECT_TRUE(hataIniMetni().contains(QStringLiteral("Memo030306")));
    {
        fb::Transaction tr(db);
        const QString sayi = QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS\n"
                                            "WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?");
        EXPECT_EQ(fb::scalar(tr, sayi, {QStringLiteral("CARI"), QStringLiteral("ALT_GRUBU")}).toInt(), 0);
        EXPECT_EQ(fb::scalar(tr, sayi, {QStringLiteral("ISLEM_DETAY"), QStringLiteral("ISLEMKODU")}).toInt(), 1);
        EXPECT_EQ(fb::scalar(tr, sayi, {QStringLiteral("YETKILI_SIFRE"), QStringLiteral("BLKODU")}).toInt(), 1);
        fb::execSql(tr, QStringLiteral("UPDATE CARIGRUP_ALT SET BLKODU = 2 WHERE GRUP_ADI = 'İzmir'"));
        tr.commit();
    }
    const UpdateSonucu ikinci = guncelle();
    EXPECT_EQ(ikinci.hatalar, QStringList());
    EXPECT_EQ(ikinci.eksikler, QStringList{QStringLiteral("Memo030306")});
    EXPECT_LINES(sema(db), yeniSema());
}

// Unique names that existing rows already repeat cannot be declared: the run
// logs the repeated values, declares the other names and goes on; once the
// rows are cleared up a later login declares it.
TEST_F(UpdateKontrolTest, RepeatedNamesLeaveOutTheirUniqueKeyUntilCleared)
{
    enEskiKur({QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU) VALUES (1, 'CR0001')"),
               QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU) VALUES (2, 'CR0001')"),
               QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU) VALUES (3, NULL)"),
               QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU) VALUES (4, NULL)"),
               QStringLiteral("INSERT INTO KASAGRUP (BLKGKODU, GRUP_ADI) VALUES (1, 'Kira')"),
               QStringLiteral("INSERT INTO KASAGRUP (BLKGKODU, GRUP_ADI) VALUES (2, 'Kira')")});
    const UpdateSonucu s = guncelle();
    ASSERT_EQ(s.hatalar.size(), 2) << s.hatalar.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(s.hatalar[0].contains(QStringLiteral("CARI tablosunda CARIKODU tekil yapılamadı")));
    EXPECT_TRUE(s.hatalar[0].contains(QStringLiteral("\"CR0001\"")));
    EXPECT_TRUE(s.hatalar[1].contains(QStringLiteral("KASAGRUP tablosunda GRUP_ADI")));
    EXPECT_TRUE(hataIniMetni().contains(QStringLiteral("\"Kira\"")));

    QStringList beklenen = yeniSema();
    beklenen.removeOne(QStringLiteral("UNIQUE CARI(CARIKODU)"));
    beklenen.removeOne(QStringLiteral("UNIQUE KASAGRUP(GRUP_ADI)"));
    EXPECT_LINES(sema(db), beklenen);

    {
        fb::Transaction tr(db);
        fb::execSql(tr, QStringLiteral("UPDATE CARI SET CARIKODU = 'CR0002' WHERE BLCRKODU = 2"));
        fb::execSql(tr, QStringLiteral("DELETE FROM KASAGRUP WHERE BLKGKODU = 2"));
        tr.commit();
    }
    const UpdateSonucu sonra = guncelle();
    EXPECT_EQ(sonra.hatalar, QStringList());
    EXPECT_EQ(sonra.komutlar, (QStringList{QStringLiteral("Update04: ALTER TABLE CARI ADD UNIQUE (CARIKODU)"),
                                           QStringLiteral("Update04: ALTER TABLE KASAGRUP ADD UNIQUE (GRUP_ADI)")}));
    EXPECT_LINES(sema(db), yeniSema());
}

// A database restored from the older program declares the analysis functions
// from an external library that this build does not have; the upgrade puts
// the stored functions in their place even though its probe succeeds.
TEST_F(UpdateKontrolTest, ExternalAnalysisFunctionsAreReplacedByStoredOnes)
{
    db.attach(yeni.dental());
    {
        fb::Transaction tr(db);
        fb::execSql(tr, QStringLiteral("DROP FUNCTION ANALIZGUNBUL"));
        fb::execSql(tr, QStringLiteral("DROP FUNCTION ANALIZGUNBULSIRA"));
        tr.commit();
        fb::Transaction tr2(db);
        fb::execSql(tr2, QStringLiteral("DECLARE EXTERNAL FUNCTION ANALIZGUNBUL INTEGER, DATE RETURNS CSTRING(25)\n"
                                        "ENTRY_POINT '_ANALIZGUNBUL' MODULE_NAME 'DIZIVOV.DLL'"));
        fb::execSql(tr2, QStringLiteral("DECLARE EXTERNAL FUNCTION ANALIZGUNBULSIRA INTEGER, DATE\n"
                                        "RETURNS INTEGER BY VALUE ENTRY_POINT '_ANALIZGUNBULSIRA' MODULE_NAME 'DIZIVOV.DLL'"));
        tr2.commit();
    }
    const UpdateSonucu s = guncelle();
    EXPECT_EQ(s.hatalar, QStringList());
    EXPECT_EQ(s.eksikler, QStringList());
    EXPECT_EQ(s.komutlar.size(), 4) << s.komutlar.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(basliyanlar(s.komutlar, QStringLiteral("Memo1: ")).size(), 4);
    EXPECT_LINES(sema(db), yeniSema());
    fb::Transaction tr(db);
    EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT ANALIZGUNBULSIRA(2, DATE '2024-03-05') FROM RDB$DATABASE")).toInt(),
              202403);
}

// Nothing of the upgrade may stop the login.
TEST_F(UpdateKontrolTest, RunWithoutAConnectionIsLoggedNotThrown)
{
    UpdateSonucu s;
    EXPECT_NO_THROW(s = guncelle());
    ASSERT_EQ(s.hatalar.size(), 1);
    EXPECT_TRUE(hataIniMetni().contains(QStringLiteral("Veritabanı güncellemesi yarıda kaldı")));
}

}  // namespace

// Cash rows mirrored by earlier builds lack the income and expense columns
// the cash report adds up: the upgrade fills them from the amount and its
// side, once; a filled row, a row without an amount and a second run stay
// as they are.
TEST_F(UpdateKontrolTest, MirroredCashRowsGetTheirIncomeAndExpense)
{
    db.attach(yeni.dental());
    const QString kasa = QStringLiteral(
        "SELECT CAST(BLKHKODU AS INTEGER) || ' ' || COALESCE(CAST(CAST(TUTAR_GELIR AS NUMERIC(18, 2)) AS VARCHAR(20)), '-')\n"
        "  || ' ' || COALESCE(CAST(CAST(TUTAR_GIDER AS NUMERIC(18, 2)) AS VARCHAR(20)), '-')\n"
        "FROM KASAHR ORDER BY BLKHKODU");
    QStringList dogru;
    {
        // As the cash rules write them today ...
        fb::Transaction tr(db);
        for (const char* satir :
             {"INSERT INTO KASAHR (BLKHKODU, BLCHKODU, TUTAR_TURU, TUTARI, TUTAR_GELIR) VALUES (1, 10, '2', 150.25, 150.25)",
              "INSERT INTO KASAHR (BLKHKODU, BLCHKODU, TUTAR_TURU, TUTARI, TUTAR_GIDER) VALUES (2, 11, '1', 20, 20)",
              "INSERT INTO KASAHR (BLKHKODU, BLCHKODU, TUTAR_TURU, TUTARI, TUTAR_GELIR) VALUES (3, 0, '2', 5, 7)",
              "INSERT INTO KASAHR (BLKHKODU, BLCHKODU, TUTAR_TURU) VALUES (4, 12, '2')"})
            fb::execSql(tr, QLatin1String(satir));
        dogru = satirlar(tr, kasa);
        // ... then the mirrors blanked as the earlier builds left them.
        fb::execSql(tr, QStringLiteral("UPDATE KASAHR SET TUTAR_GELIR = NULL, TUTAR_GIDER = NULL WHERE BLCHKODU > 0"));
        tr.commit();
    }
    EXPECT_EQ(dogru, (QStringList{QStringLiteral("1 150.25 -"), QStringLiteral("2 - 20.00"), QStringLiteral("3 7.00 -"),
                                  QStringLiteral("4 - -")}));
    const UpdateSonucu ilk = guncelle();
    EXPECT_EQ(ilk.hatalar, QStringList());
    EXPECT_EQ(ilk.eksikler, QStringList{QStringLiteral("Update10")});
    EXPECT_EQ(ilk.komutlar.size(), 1);
    {
        fb::Transaction tr(db);
        EXPECT_EQ(satirlar(tr, kasa), dogru);
        tr.commit();
    }
    const UpdateSonucu ikinci = guncelle();
    EXPECT_EQ(ikinci.eksikler, QStringList());
    EXPECT_EQ(ikinci.komutlar, QStringList());
    fb::Transaction tr(db);
    EXPECT_EQ(satirlar(tr, kasa), dogru);
}
