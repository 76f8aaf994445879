// The query and dataset routines on a real laboratory database.
#include "components/edits/GenelListe.h"
#include "data/DmGenelU.h"

#include "platform/text/TurkceMetin.h"
#include "support/LabVeritabani.h"

#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTime>

#include <gtest/gtest.h>

#include <map>

namespace {

// Each test attaches to a fresh laboratory database and registers the transactions, the deletion
// log and the session through DmGenelBaglamAta; TearDown registers an empty context again, the
// state in which the routines give -1.
class DmGenelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.attach(lab.dental());
        // The deletion log dataset with the rules the shared data module gives it.
        silmeLogu.setUpdateTable(QStringLiteral("DELETE_LOG"), {QStringLiteral("BLKODU")});
        // A row posted without a key gets the next DELETE_LOG_GEN value, one step on.
        silmeLogu.beforePost = [](DatasetBase& ds) {
            if (ds.field(QStringLiteral("BLKODU")).isNull())
                ds.field(QStringLiteral("BLKODU")).setValue(GenDeger(1, QStringLiteral("DELETE_LOG_GEN")));
        };
        // commitRetaining commits each log row at once and keeps delLogTr open, so other
        // transactions see the row right after it is posted.
        silmeLogu.afterPost = [this](DatasetBase&) { delLogTr.commitRetaining(); };

        DmGenelBaglam b;
        b.yeniKoduTr = &yeniKoduTr;
        b.genelTr = &dentalTr;
        b.silmeLogu = &silmeLogu;
        // A fixed machine name and user, the values later read back from the log row.
        b.makinaAdi = [] { return QStringLiteral("LAB-PC-3"); };
        b.oturum = [] { return OturumKimligi{QStringLiteral("AYSE"), QStringLiteral("Ayşe"), QStringLiteral("Yılmaz")}; };
        DmGenelBaglamAta(b);
        // KaydirmaSessiz is global, so it is cleared at both ends; a test failing while it is set
        // would otherwise switch off the after-scroll rules for the tests after it.
        KaydirmaSessiz = false;
    }

    void TearDown() override
    {
        DmGenelBaglamAta({});
        KaydirmaSessiz = false;
    }

    // Rows through plain SQL, committed, so that every transaction sees them.
    void logEkle(double anahtar, const QString& kodu, const QString& kullanici, const QString& aciklama)
    {
        // Each row goes in through its own committed transaction, so datasets on dentalTr or
        // yeniKoduTr see it when they open.
        fb::Transaction t(db);
        fb::execSql(t,
                    QStringLiteral("INSERT INTO DELETE_LOG (BLKODU, KODU, USERNAME, ACIKLAMA, TARIHI) "
                                   "VALUES (?, ?, ?, ?, CURRENT_DATE)"),
                    {anahtar, kodu, kullanici, aciklama});
        t.commit();
    }

    void ucLog()
    {
        // Written out of key order, so that only an ORDER BY puts 10 first.
        logEkle(30, QStringLiteral("K30"), QStringLiteral("AYSE"), QStringLiteral("Kasa iadesi"));
        logEkle(10, QStringLiteral("K10"), QStringLiteral("MEHMET"), QStringLiteral("Fatura iptali"));
        logEkle(20, QStringLiteral("K20"), QStringLiteral("AYSE"), QStringLiteral("Hatalı tahsilat"));
    }

    // Reads through a new transaction, so it shows only what was committed and never what dentalTr
    // holds uncommitted.
    QVariant oku(const QString& sql, const QVariantList& parametreler = {})
    {
        fb::Transaction t(db);
        return fb::scalar(t, sql, parametreler);
    }

    // Counts the after-scroll rule the way the program's rules run it: not
    // while KaydirmaSessiz is set.
    void kaydirmaSay(DatasetBase& ds)
    {
        // Counts after-scroll calls and keeps the key of the row scrolled to, skipping them while
        // KaydirmaSessiz is set.
        ds.afterScroll = [this](DatasetBase& d) {
            if (KaydirmaSessiz)
                return;
            ++kaydirmaSayisi;
            kaydirmaAnahtari = d.field(QStringLiteral("BLKODU")).asDouble();
        };
    }

    // Members are built in declaration order and destroyed in reverse: the database before its
    // transactions, the transactions before the log dataset, and the dataset is gone before its
    // transaction and the database.
    kvtest::LabVeritabani lab;
    fb::Database db;
    fb::Transaction dentalTr{db};
    fb::Transaction yeniKoduTr{db};
    fb::Transaction delLogTr{db};
    Dataset silmeLogu{delLogTr};
    int kaydirmaSayisi = 0;
    double kaydirmaAnahtari = -1;
};

// ---- counting and generators ------------------------------------------------

TEST_F(DmGenelTest, KayitSayisiSorguListeninFiltreliSatirlariniSayar)
{
    ucLog();
    logEkle(40, QStringLiteral("K40"), QStringLiteral("AYSE"), QStringLiteral("DESCO cihaz iadesi"));
    logEkle(50, QStringLiteral("K50"), QStringLiteral("MEHMET"), QStringLiteral("Descolu fatura"));

    Query liste(dentalTr);
    liste.sql() = QStringList{"SELECT * FROM DELETE_LOG"};
    // All five rows are counted when the list has neither a WHERE nor an ORDER BY.
    EXPECT_EQ(KayitSayisiSorgu(liste, yeniKoduTr, "DELETE_LOG", "BLKODU"), 5);

    // A typed value holding DESC is a filter: it counts; the DESC of the sort
    // order goes with its ORDER BY.
    liste.sql() = QStringList{"SELECT * FROM DELETE_LOG", "WHERE BLKODU > 0",
                              " AND UPPER(ACIKLAMA) LIKE UPPER('%DESCO%' )", "ORDER BY TARIHI", " DESC, BLKODU DESC"};
    // Only keys 40 and 50 match, since UPPER("Descolu fatura") contains DESCO; the open list
    // agrees with the count.
    EXPECT_EQ(KayitSayisiSorgu(liste, yeniKoduTr, "DELETE_LOG", "BLKODU"), 2);
    liste.open();
    EXPECT_EQ(liste.recordCount(), 2);
    liste.close();

    // Parameters of the list are parameters of the count.
    liste.sql() = QStringList{"SELECT * FROM DELETE_LOG", "WHERE USERNAME = :KULLANICI", "ORDER BY BLKODU"};
    liste.setParam("KULLANICI", "AYSE");
    // Keys 30, 20 and 40 belong to AYSE, so the bound parameter gives 3.
    EXPECT_EQ(KayitSayisiSorgu(liste, yeniKoduTr, "DELETE_LOG", "BLKODU"), 3);

    // The numbering transaction is left as it was found.
    EXPECT_FALSE(yeniKoduTr.isActive());
    // A transaction that was already running is still running after the count, and the test
    // commits it itself.
    yeniKoduTr.start();
    EXPECT_EQ(KayitSayisiSorgu(liste, yeniKoduTr, "DELETE_LOG", "BLKODU"), 3);
    EXPECT_TRUE(yeniKoduTr.isActive());
    yeniKoduTr.commit();

    // Errors give -1 and leave no transaction behind.
    EXPECT_EQ(KayitSayisiSorgu(liste, yeniKoduTr, "DELETE_LOG", "YOK_KOLON"), -1);
    EXPECT_FALSE(yeniKoduTr.isActive());
}

TEST_F(DmGenelTest, KayitSayisiVeUreteclerHataVermezEksiBirDoner)
{
    ucLog();
    // With the context registered, the count runs on its transactions; an unknown table gives -1
    // instead of an error.
    EXPECT_EQ(KayitSayisi("DELETE_LOG", "BLKODU"), 3);
    EXPECT_EQ(KayitSayisi("YOK_TABLO", "BLKODU"), -1);

    // The generator steps from 0 to 1, then by 5 to 6; an unknown name, or one followed by more
    // SQL, gives -1, and no transaction stays active.
    EXPECT_EQ(GenDeger(1, "CARI_GEN"), 1);
    EXPECT_EQ(GenDeger(5, "CARI_GEN"), 6);
    EXPECT_EQ(GenDeger(1, "YOK_GEN"), -1);
    EXPECT_EQ(GenDeger(1, "CARI_GEN; DROP TABLE CARI"), -1);
    EXPECT_FALSE(yeniKoduTr.isActive());

    // The attachments database has generators of its own.
    fb::Database dosya;
    dosya.attach(lab.dosya());
    fb::Transaction dosyaTr(dosya);
    // DOSYA_GEN exists only in the attachments database and CARI_GEN only in the dental one, so
    // the same call gives 1 and -1.
    EXPECT_EQ(GenDegerDB(dosyaTr, 1, "DOSYA_GEN"), 1);
    EXPECT_EQ(GenDegerDB(dosyaTr, 1, "CARI_GEN"), -1);
    EXPECT_FALSE(dosyaTr.isActive());

    // Before the data module registers its transactions.
    DmGenelBaglamAta({});
    // With the empty context, the routines have no transaction to run on and give -1.
    EXPECT_EQ(GenDeger(1, "CARI_GEN"), -1);
    EXPECT_EQ(KayitSayisi("DELETE_LOG", "BLKODU"), -1);
}

// ---- single values ------------------------------------------------------------

TEST_F(DmGenelTest, TekDegerSorguVeSqlCalistirInt)
{
    ucLog();
    fb::execSql(dentalTr, "UPDATE DELETE_LOG SET ACIKLAMA = NULL WHERE BLKODU = 30");

    // Key 20 gives its description; the NULL of key 30 and the missing key 99 both give the
    // default "yok".
    EXPECT_EQ(TekDegerSorgu(dentalTr, "SELECT ACIKLAMA FROM DELETE_LOG WHERE BLKODU = ?", "yok", false, {20}),
              QVariant(QStringLiteral("Hatalı tahsilat")));
    EXPECT_EQ(TekDegerSorgu(dentalTr, "SELECT ACIKLAMA FROM DELETE_LOG WHERE BLKODU = ?", "yok", false, {30}),
              QVariant(QStringLiteral("yok")));
    EXPECT_EQ(TekDegerSorgu(dentalTr, "SELECT ACIKLAMA FROM DELETE_LOG WHERE BLKODU = ?", "yok", false, {99}),
              QVariant(QStringLiteral("yok")));
    // A statement that returns no column gives "-1" as text, not the default; a wrong column is
    // not swallowed and throws FbError.
    EXPECT_EQ(TekDegerSorgu(dentalTr, "UPDATE DELETE_LOG SET KODU = KODU", "yok", false), QVariant(QStringLiteral("-1")));
    EXPECT_THROW(TekDegerSorgu(dentalTr, "SELECT YOK FROM DELETE_LOG", "yok", false), fb::FbError);

    // Committed on request, keeping the transaction: another one sees the change.
    EXPECT_EQ(TekDegerSorgu(dentalTr, "UPDATE DELETE_LOG SET KODU = 'K99' WHERE BLKODU = ? RETURNING BLKODU", -5, true,
                            {10})
                  .toInt(),
              10);
    // With the commit flag the RETURNING value 10 comes back, dentalTr stays active, and a
    // separate transaction already reads K99.
    EXPECT_TRUE(dentalTr.isActive());
    EXPECT_EQ(oku("SELECT KODU FROM DELETE_LOG WHERE BLKODU = 10").toString(), QStringLiteral("K99"));

    // SqlCalistirInt gives 3 for the count and 0 when no row comes back; a text value that is not
    // a number throws VeriSetiHatasi.
    EXPECT_EQ(SqlCalistirInt("SELECT COUNT(*) FROM DELETE_LOG", dentalTr, false), 3);
    EXPECT_EQ(SqlCalistirInt("SELECT BLKODU FROM DELETE_LOG WHERE BLKODU < 0", dentalTr, false), 0);
    EXPECT_THROW(SqlCalistirInt("SELECT ACIKLAMA FROM DELETE_LOG WHERE BLKODU = 20", dentalTr, false), VeriSetiHatasi);
}

// ---- reopening -----------------------------------------------------------------

TEST_F(DmGenelTest, TabloAcKosulVeSiralamaSatirlariniKurar)
{
    // The deletion log opened empty, ready to append, ordered by its key even
    // before it was ever opened.
    EXPECT_FALSE(TabloAc(silmeLogu, "DELETE_LOG", "BLKODU<0"));
    EXPECT_TRUE(silmeLogu.isOpen());
    EXPECT_TRUE(silmeLogu.isEmpty());
    // TabloAc gives false when the condition finds no row, yet the dataset is open and empty; the
    // key order is added even for a dataset never opened before.
    EXPECT_EQ(silmeLogu.sql(), (QStringList{"SELECT * FROM DELETE_LOG", "WHERE BLKODU<0", "ORDER BY BLKODU"}));

    ucLog();
    Dataset ds(dentalTr);
    EXPECT_TRUE(TabloAc(ds, "DELETE_LOG"));
    EXPECT_EQ(ds.sql(), (QStringList{"SELECT * FROM DELETE_LOG", "ORDER BY BLKODU"}));
    // ORDER BY BLKODU puts key 10 first, although ucLog wrote it second.
    EXPECT_EQ(ds.field("BLKODU").asInt(), 10);
    EXPECT_EQ(ds.recordCount(), 3);

    // A given order replaces the key order: AYSE's rows 30 and 20, with 30 first.
    EXPECT_TRUE(TabloAc(ds, "DELETE_LOG", "USERNAME='AYSE'", "BLKODU DESC"));
    EXPECT_EQ(ds.field("BLKODU").asInt(), 30);
    EXPECT_EQ(ds.recordCount(), 2);

    // A read-only query gets no order it was not given.
    Query q(dentalTr);
    EXPECT_TRUE(TabloAc(q, "DELETE_LOG", "BLKODU>15"));
    EXPECT_EQ(q.sql(), (QStringList{"SELECT * FROM DELETE_LOG", "WHERE BLKODU>15"}));
}

// The list keeps keys 1, 2 and 4, since key 3 does not start with DESC and the parameter HARIC
// excludes EUR; the totals query takes the list's WHERE lines and parameter and groups them,
// giving TL 100 income and 30 expense, and dollars 50 and 0.
TEST_F(DmGenelTest, SecimSatiriDegistirFiltreliSatirlarinToplamlari)
{
    fb::Transaction t(db);
    const QString ekle = QStringLiteral("INSERT INTO KASAHR (BLKHKODU, ACIKLAMA, TUTAR_GELIR, TUTAR_GIDER, PARABIRIMI, "
                                        "TARIHI) VALUES (?, ?, ?, ?, ?, CURRENT_DATE)");
    fb::execSql(t, ekle, {1, "DESC iade", 100.0, 0.0, "TL"});
    fb::execSql(t, ekle, {2, "DESCO tahsilat", 50.0, 0.0, "$"});
    fb::execSql(t, ekle, {3, "Kira", 0.0, 70.0, "TL"});
    fb::execSql(t, ekle, {4, "DESC ödeme", 0.0, 30.0, "TL"});
    fb::execSql(t, ekle, {5, "DESC avro", 9.0, 0.0, "EUR"});
    t.commit();

    Query liste(dentalTr);
    liste.sql() = QStringList{"SELECT * FROM KASAHR", "WHERE BLKHKODU>0", " AND UPPER(ACIKLAMA) LIKE UPPER('DESC%' )",
                              " AND PARABIRIMI <> :HARIC", "ORDER BY TARIHI DESC"};
    liste.setParam("HARIC", "EUR");
    liste.open();
    ASSERT_EQ(liste.recordCount(), 3);

    Query toplam(dentalTr);
    SecimSatiriDegistir(toplam, liste, "SELECT SUM(TUTAR_GELIR), SUM(TUTAR_GIDER), PARABIRIMI FROM KASAHR",
                        "GROUP BY PARABIRIMI");
    std::map<QString, std::pair<double, double>> kur;
    for (toplam.first(); !toplam.eof(); toplam.next())
        kur[toplam.fieldAt(2).asString()] = {toplam.fieldAt(0).asDouble(), toplam.fieldAt(1).asDouble()};
    EXPECT_EQ(kur.size(), 2u);
    EXPECT_EQ(kur["TL"], std::make_pair(100.0, 30.0));
    EXPECT_EQ(kur["$"], std::make_pair(50.0, 0.0));
}

// ---- relocating -------------------------------------------------------------------

TEST_F(DmGenelTest, YenileKonumlaAyniSatiraDonerKaydirmayiBirKezCalistirir)
{
    ucLog();
    Dataset ds(dentalTr);
    TabloAc(ds, "DELETE_LOG");
    ASSERT_TRUE(ds.locate("BLKODU", 20));
    kaydirmaSay(ds);

    // Another workstation adds a row before the current one.
    logEkle(15, QStringLiteral("K15"), QStringLiteral("AYSE"), QStringLiteral("Yeni"));
    // After key 15 is inserted before it, the dataset reopens on key 20, now the third row, recNo
    // 2; the after-scroll rule runs once, on that row, and the flag is cleared again.
    YenileKonumla(ds);
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(ds.field("BLKODU").asInt(), 20);
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_EQ(kaydirmaSayisi, 1);
    EXPECT_EQ(kaydirmaAnahtari, 20);
    EXPECT_FALSE(KaydirmaSessiz);

    // Inside an outer relocation: the flag stays set and the after-scroll is
    // left to the outer routine.
    kaydirmaSayisi = 0;
    // With the flag set from outside, the routine leaves it set and runs no after-scroll of its
    // own.
    KaydirmaSessiz = true;
    YenileKonumla(ds);
    EXPECT_TRUE(KaydirmaSessiz);
    EXPECT_EQ(kaydirmaSayisi, 0);
    EXPECT_EQ(ds.field("BLKODU").asInt(), 20);
    KaydirmaSessiz = false;

    // A closed dataset is opened first.
    ds.close();
    // A closed dataset is opened first and then relocated, with one after-scroll.
    YenileKonumla(ds);
    EXPECT_TRUE(ds.isOpen());
    EXPECT_EQ(kaydirmaSayisi, 1);

    // A failing reopen must not leave every after-scroll rule of the program
    // switched off.
    ds.sql() = QStringList{"SELECT * FROM YOK_TABLO"};
    // The reopen throws FbError, but KaydirmaSessiz is still cleared on the way out.
    EXPECT_THROW(YenileKonumla(ds), fb::FbError);
    EXPECT_FALSE(KaydirmaSessiz);
}

TEST_F(DmGenelTest, TabloAcKonumlaVeSessizKonumla)
{
    ucLog();
    Dataset ds(dentalTr);
    kaydirmaSay(ds);

    // Opens the table in key order, moves to key 20 and runs the after-scroll once, leaving
    // neither the flag nor an override cursor behind.
    EXPECT_TRUE(TabloAcKonumla(ds, "DELETE_LOG", "BLKODU", 20));
    EXPECT_EQ(ds.sql(), (QStringList{"SELECT * FROM DELETE_LOG", "ORDER BY BLKODU"}));
    EXPECT_EQ(ds.field("BLKODU").asInt(), 20);
    EXPECT_EQ(kaydirmaSayisi, 1);
    EXPECT_EQ(kaydirmaAnahtari, 20);
    EXPECT_FALSE(KaydirmaSessiz);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    kaydirmaSayisi = 0;
    // A missing key gives false and leaves the dataset on its first row, 10; the after-scroll
    // still runs once.
    EXPECT_FALSE(TabloAcKonumla(ds, "DELETE_LOG", "BLKODU", 99));
    EXPECT_EQ(ds.field("BLKODU").asInt(), 10);
    EXPECT_EQ(kaydirmaSayisi, 1);

    kaydirmaSayisi = 0;
    // SessizKonumla searches any field and runs one after-scroll on the row found.
    EXPECT_TRUE(SessizKonumla(ds, "KODU", "K30"));
    EXPECT_EQ(ds.field("BLKODU").asInt(), 30);
    EXPECT_EQ(kaydirmaSayisi, 1);
    EXPECT_EQ(kaydirmaAnahtari, 30);

    kaydirmaSayisi = 0;
    // A missing value keeps the current row, 30, and still counts one after-scroll.
    EXPECT_FALSE(SessizKonumla(ds, "KODU", "K77"));
    EXPECT_EQ(ds.field("BLKODU").asInt(), 30);
    EXPECT_EQ(kaydirmaSayisi, 1);
    EXPECT_FALSE(KaydirmaSessiz);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // An unknown field throws VeriSetiHatasi, yet the flag and the cursor are both restored.
    EXPECT_THROW(SessizKonumla(ds, "YOK_ALAN", 1), VeriSetiHatasi);
    EXPECT_FALSE(KaydirmaSessiz);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// ---- writing -------------------------------------------------------------------------

TEST_F(DmGenelTest, KolonGuncelleApostrofluDegerleSatiriKilitler)
{
    {
        // Row 7 holds an apostrophe in its value and row 8 is a neighbour that must stay unlocked;
        // both are committed first.
        fb::Transaction t(db);
        fb::execSql(t, "INSERT INTO CARIHR (BLCHKODU, ACIKLAMA) VALUES (7, ?)", {QStringLiteral("Ahmet'ten tahsilat")});
        fb::execSql(t, "INSERT INTO CARIHR (BLCHKODU, ACIKLAMA) VALUES (8, 'Diğer')");
        t.commit();
    }
    Dataset cariHr(dentalTr);
    TabloAc(cariHr, "CARIHR");
    ASSERT_TRUE(cariHr.locate("BLCHKODU", 7));

    fb::Transaction kilitTr(db);
    // KolonGuncelle writes the column of the current row, key 7, in kilitTr and leaves that
    // transaction active, so it holds the row lock.
    KolonGuncelle("CARIHR", "ACIKLAMA", "BLCHKODU", cariHr, kilitTr);
    EXPECT_TRUE(kilitTr.isActive());

    // A second workstation cannot touch the locked row, and gets the conflict
    // at once; the other rows stay free.
    fb::Database ikinci;
    ikinci.attach(lab.dental());
    fb::Transaction ikinciTr(ikinci);
    try {
        fb::execSql(ikinciTr, "UPDATE CARIHR SET ACIKLAMA = 'x' WHERE BLCHKODU = 7");
        ADD_FAILURE() << "the locked row was updated";
    } catch (const fb::FbError& e) {
        EXPECT_TRUE(e.has(fb::gds::deadlock) || e.has(fb::gds::lock_conflict)) << e.text().toStdString();
    }
    fb::execSql(ikinciTr, "UPDATE CARIHR SET ACIKLAMA = 'serbest' WHERE BLCHKODU = 8");

    // Releasing the lock frees the row and leaves its value as it was.
    kilitTr.rollback();
    fb::execSql(ikinciTr, "UPDATE CARIHR SET ACIKLAMA = 'x' WHERE BLCHKODU = 7");
    ikinciTr.rollback();
    EXPECT_EQ(oku("SELECT ACIKLAMA FROM CARIHR WHERE BLCHKODU = 7").toString(), QStringLiteral("Ahmet'ten tahsilat"));

    // Names are program constants; anything else is refused before it runs.
    EXPECT_THROW(KolonGuncelle("CARIHR", "ACIKLAMA='' --", "BLCHKODU", cariHr, kilitTr), VeriSetiHatasi);
    EXPECT_FALSE(kilitTr.isActive());
}

TEST_F(DmGenelTest, SilmeLoguYazHerKolonuKendiIslemindeYazar)
{
    // Taken a second before the call, as the lower bound of the SAATI check.
    const QTime once = QTime::currentTime().addSecs(-1);
    // The description is passed with spaces on both ends, which the stored ACIKLAMA no longer has.
    SilmeLoguYaz("CARIHR", "CARIHR", "EVR-7", "  Islem Tarihi : 05.01.2026 Ahmet'ten tahsilat  ");
    // The log dataset is closed again and dentalTr was never started: the row is written only
    // through delLogTr.
    EXPECT_FALSE(silmeLogu.isOpen());
    EXPECT_FALSE(dentalTr.isActive());

    // Seen from another transaction: the log row is committed on its own.
    fb::Transaction t(db);
    fb::Statement st(t, "SELECT * FROM DELETE_LOG");
    st.execute();
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.value("BLKODU").toInt(), 2);  // DELETE_LOG_GEN starts at 1
    EXPECT_EQ(st.value("ISLEM").toString(), QStringLiteral("CARIHR"));
    EXPECT_EQ(st.value("TABLO").toString(), QStringLiteral("CARIHR"));
    EXPECT_EQ(st.value("KODU").toString(), QStringLiteral("EVR-7"));
    EXPECT_EQ(st.value("USERNAME").toString(), QStringLiteral("AYSE"));
    EXPECT_EQ(st.value("ADI").toString(), QStringLiteral("Ayşe"));
    EXPECT_EQ(st.value("SOYADI").toString(), QStringLiteral("Yılmaz"));
    EXPECT_EQ(st.value("MAKINA_ADI").toString(), QStringLiteral("LAB-PC-3"));
    EXPECT_EQ(st.value("ACIKLAMA").toString(), QStringLiteral("Islem Tarihi : 05.01.2026 Ahmet'ten tahsilat"));
    EXPECT_EQ(st.value("TARIHI").toDate(), QDate::currentDate());
    const QTime saat = st.value("SAATI").toTime();
    EXPECT_TRUE(saat >= once && saat <= QTime::currentTime()) << saat.toString().toStdString();
    EXPECT_FALSE(st.fetch());
    st.close();
    t.commit();

    // A long description is kept to the column's width; the next key follows.
    SilmeLoguYaz("KASAHR", "KASAHR", "K-1", QString(200, QLatin1Char('a')));
    EXPECT_EQ(oku("SELECT CHAR_LENGTH(ACIKLAMA) FROM DELETE_LOG WHERE BLKODU = 3").toInt(), 150);
}

// ---- combo boxes and grids -------------------------------------------------------------------

TEST_F(DmGenelTest, ComboDoldurOgeleriDegistirirMetniKorur)
{
    {
        fb::Transaction t(db);
        const QString ekle = QStringLiteral("INSERT INTO CARIGRUP_ALT (BLKODU, GRUP_ADI, ANAGRUP_ADI) VALUES (?, ?, ?)");
        fb::execSql(t, ekle, {1, "Kadıköy", "İstanbul'un"});
        fb::execSql(t, ekle, {2, "Beşiktaş", "İstanbul'un"});
        fb::execSql(t, ekle, {3, "Çankaya", "Ankara"});
        t.commit();
    }

    // An editable combo with old items and typed text: the refill replaces the items but keeps the
    // text and emits no currentTextChanged.
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({"eski 1", "eski 2"});
    combo.setEditText(QStringLiteral("Yazılan"));
    QSignalSpy degisti(&combo, &QComboBox::currentTextChanged);
    // A group name with an apostrophe goes in as a parameter.
    ComboDoldur("CARIGRUP_ALT", "GRUP_ADI", combo, "UPPER(ANAGRUP_ADI)=? ORDER BY GRUP_ADI",
                {TurkceBuyuk(QStringLiteral("istanbul'un"))});
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Beşiktaş"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Kadıköy"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Yazılan"));
    EXPECT_EQ(degisti.count(), 0);

    QComboBox liste;
    ComboDoldur("CARIGRUP_ALT", "GRUP_ADI", liste);
    EXPECT_EQ(liste.count(), 3);
    liste.setCurrentText(QStringLiteral("Kadıköy"));
    // In a plain combo, the chosen text is kept when it is still among the new items; when the new
    // items lack it, as with only Çankaya, the combo has no current item, index -1.
    ComboDoldur("CARIGRUP_ALT", "GRUP_ADI", liste, "BLKODU<>2 ORDER BY BLKODU DESC");
    EXPECT_EQ(liste.itemText(0), QStringLiteral("Çankaya"));
    EXPECT_EQ(liste.currentText(), QStringLiteral("Kadıköy"));
    ComboDoldur("CARIGRUP_ALT", "GRUP_ADI", liste, "BLKODU=3");
    EXPECT_EQ(liste.currentIndex(), -1);
}

class OrnekGrid : public GridKolonKaynagi {
public:
    // ADI appears twice, at 1 and 3, to show which one is found.
    QStringList kolonAlanAdlari() const override { return {"TARIHI", "ADI", "SOYADI", "ADI"}; }
};

TEST(GridKolonBul, IlkTamEslesme)
{
    OrnekGrid grid;
    // Returns the first exactly matching column; the match is case-sensitive, so "adi" gives -1,
    // as does an absent field.
    EXPECT_EQ(GridKolonBul(grid, "ADI"), 1);
    EXPECT_EQ(GridKolonBul(grid, "SOYADI"), 2);
    EXPECT_EQ(GridKolonBul(grid, "adi"), -1);
    EXPECT_EQ(GridKolonBul(grid, "YOK"), -1);
}

// ---- small rules ---------------------------------------------------------------------------------

TEST(KucukKurallar, SifirDoldur)
{
    // The mask's leading digits give the width: "3..." pads "7" to "007" and an empty value to
    // "000"; a mask with no digits, or 0, leaves the value as it is, and longer values are never
    // cut.
    const struct {
        const char* deger;
        const char* maske;
        const char* beklenen;
    } durumlar[] = {
        {"7", "3...", "007"}, {"42", "6", "000042"}, {"7", "X", "7"},      {"5", "", "5"},
        {"12", "0", "12"},    {"", "3", "000"},      {"100001", "5", "100001"}, {"12345", "5", "12345"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(SifirDoldur(d.deger, d.maske), QString::fromUtf8(d.beklenen)) << d.deger << " / " << d.maske;
}

TEST(KucukKurallar, BakiyeYonu)
{
    // 0.1 + 0.2 is not exactly 0.3 in double arithmetic, yet the rounded comparison gives "Sıfır".
    const struct {
        double borc, alacak;
        const char* beklenen;
    } durumlar[] = {
        {100, 100, "Sıfır"},    {150, 100, "Borç"},      {100, 150, "Alacak"},
        {0.1 + 0.2, 0.3, "Sıfır"},
        // Decided at the money precision (2 decimals here): less than half a
        // cent is settled, a cent is not.
        {0.00001, 0, "Sıfır"}, {0, 0.004, "Sıfır"}, {0.01, 0, "Borç"}, {0, 0.01, "Alacak"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(BakiyeYonu("Borç", "Alacak", d.borc, d.alacak), QString::fromUtf8(d.beklenen))
            << d.borc << " / " << d.alacak;
}

TEST(KucukKurallar, FiyatSec)
{
    // Levels 2, 4 and 5 take their own price; level 3, whose price is 0, and the levels 0, 6 and
    // -1 outside 1 to 5 all give the first price, 10.
    const struct {
        int seviye;
        double beklenen;
    } durumlar[] = {{0, 10}, {1, 10}, {2, 20}, {3, 10}, {4, 40}, {5, 50}, {6, 10}, {-1, 10}};
    for (const auto& d : durumlar)
        EXPECT_EQ(FiyatSec(d.seviye, 10, 20, 0, 40, 50), d.beklenen) << d.seviye;
}

}  // namespace
