// List fillers and the five sort fields on a real laboratory database.
#include "ProgramKlasoru.h"
#include "data/DmGenelU.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/edits/GenelListe.h"
#include "components/filter/GenelSiraAlanlari.h"
#include "platform/binders/Binders.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "support/LabVeritabani.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <gtest/gtest.h>

namespace {

// Reads each item's display text in list order, so a test can compare a combo's whole list in one
// step.
QStringList ogeler(const QComboBox& c)
{
    QStringList l;
    for (int i = 0; i < c.count(); ++i)
        l << c.itemText(i);
    return l;
}

// Reads each item's data as a string, in the same order as ogeler, so captions and the values
// behind them can be checked apart.
QStringList degerler(const QComboBox& c)
{
    QStringList l;
    for (int i = 0; i < c.count(); ++i)
        l << c.itemData(i).toString();
    return l;
}

// Each test gets a fresh laboratory database. The constructor sets the general data context to
// this fixture's transaction, so the list fillers work on tr. The destructor body runs before the
// members are destroyed, so the context is cleared while tr still exists.
class ListeTest : public ::testing::Test {
protected:
    ListeTest()
    {
        db.attach(lab.dental());
        DmGenelBaglam b;
        b.genelTr = &tr;
        DmGenelBaglamAta(b);
    }
    ~ListeTest() override { DmGenelBaglamAta({}); }

    // Runs the statement in a transaction of its own and commits it at once, apart from tr.
    void yaz(const QString& sql, const QVariantList& p = {})
    {
        fb::Transaction t(db);
        fb::execSql(t, sql, p);
        t.commit();
    }
    void islemSabit(int kodu, const QString& grup)
    {
        yaz(QStringLiteral("INSERT INTO ISLEMSABIT (BLKODU, ISLEMTANIMI, GRUP) VALUES (?, ?, ?)"),
            {kodu, QStringLiteral("İşlem %1").arg(kodu), grup});
    }
    void silmeLogu(int kodu, const QString& kullanici, const QDate& tarih, const QString& tablo)
    {
        yaz(QStringLiteral("INSERT INTO DELETE_LOG (BLKODU, USERNAME, TARIHI, TABLO, ISLEM) VALUES (?, ?, ?, ?, ?)"),
            {kodu, kullanici, tarih, tablo, QStringLiteral("Silme")});
    }

    kvtest::LabVeritabani lab;
    fb::Database db;
    fb::Transaction tr{db};
};

}  // namespace

// The old "eski" item is dropped and the list becomes the given currency followed by "$" and "€".
// The text that was selected, "$", stays selected.
TEST_F(ListeTest, ParaBirimleri)
{
    QComboBox c;
    c.addItems({QStringLiteral("eski"), QStringLiteral("$")});
    c.setCurrentIndex(1);
    ParaBirimleriDoldur(c, QStringLiteral("TL"));
    EXPECT_EQ(ogeler(c), (QStringList{QStringLiteral("TL"), QStringLiteral("$"), QStringLiteral("€")}));
    EXPECT_EQ(c.currentText(), QStringLiteral("$"));
}

TEST_F(ListeTest, DegerListesiGruplarVeKosul)
{
    islemSabit(1, QStringLiteral("Zirkonyum"));
    islemSabit(2, QStringLiteral("Metal"));
    islemSabit(3, QStringLiteral("Zirkonyum"));
    islemSabit(4, QStringLiteral("Porselen"));

    QComboBox grup;
    grup.setEditable(true);
    grup.addItem(QStringLiteral("eski"));
    grup.setEditText(QStringLiteral("Yeni grup"));
    // Clearing is on, so "eski" goes away. The four rows give three distinct groups, listed
    // sorted.
    DegerListesiDoldur(QStringLiteral("ISLEMSABIT"), QStringLiteral("GRUP"), QString(), true, grup,
                       QStringLiteral("GRUP"));
    EXPECT_EQ(ogeler(grup),
              (QStringList{QStringLiteral("Metal"), QStringLiteral("Porselen"), QStringLiteral("Zirkonyum")}));
    EXPECT_EQ(grup.currentText(), QStringLiteral("Yeni grup"));  // what the user typed stays

    // Without clearing, with a bound value in the condition.
    DegerListesiDoldur(QStringLiteral("ISLEMSABIT"), QStringLiteral("ISLEMTANIMI"), QStringLiteral("GRUP = ?"), false,
                       grup, QString(), {QStringLiteral("Metal")});
    // Clearing is off, so the one row whose group is Metal (code 2) is added after the three
    // groups: 3 + 1 = 4 items.
    EXPECT_EQ(ogeler(grup).size(), 4);
    EXPECT_EQ(ogeler(grup).last(), QStringLiteral("İşlem 2"));

    // A failing statement leaves the list as it was and reaches the caller.
    EXPECT_THROW(DegerListesiDoldur(QStringLiteral("YOK_TABLO"), QStringLiteral("GRUP"), QString(), true, grup),
                 fb::FbError);
    // The count is still 4, so the failing fill removed nothing from the list.
    EXPECT_EQ(ogeler(grup).size(), 4);
}

TEST_F(ListeTest, ComboListesiDuzListeyeBosOgeVerir)
{
    silmeLogu(2, QStringLiteral("AHMET"), QDate(2024, 3, 1), QStringLiteral("CARIHR"));
    silmeLogu(3, QStringLiteral("ZEYNEP"), QDate(2024, 3, 2), QStringLiteral("KASAHR"));
    silmeLogu(4, QStringLiteral("BERK"), QDate(2024, 3, 3), QStringLiteral("CARIHR"));

    MemTable filtre;
    filtre.addField(QStringLiteral("USERNAME"), FieldType::String, 30);
    filtre.open();
    QComboBox duz, bagli;
    new ComboBoxBinder(filtre, QStringLiteral("USERNAME"), &bagli);
    duz.addItem(QStringLiteral("eski"));

    Query q(tr);
    // Only the CARIHR rows match the condition, so the two users AHMET and BERK remain, in sorted
    // order.
    ComboListesiDoldur(q, QStringLiteral("DELETE_LOG"), QStringLiteral("USERNAME"), QStringLiteral("TABLO = 'CARIHR'"),
                       {&duz, &bagli}, QStringLiteral("USERNAME"));
    EXPECT_EQ(q.sql(), (QStringList{QStringLiteral("SELECT USERNAME FROM DELETE_LOG"),
                                    QStringLiteral("WHERE  TABLO = 'CARIHR'"), QStringLiteral("ORDER BY USERNAME")}));
    // The filler leaves the query closed after reading it.
    EXPECT_FALSE(q.isOpen());
    // The plain combo gets a leading " " item to allow no choice. The combo tied to a binder does
    // not get one.
    EXPECT_EQ(ogeler(duz), (QStringList{QStringLiteral(" "), QStringLiteral("AHMET"), QStringLiteral("BERK")}));
    EXPECT_EQ(ogeler(bagli), (QStringList{QStringLiteral("AHMET"), QStringLiteral("BERK")}));

    EXPECT_THROW(ComboListesiDoldur(q, QStringLiteral("YOK_TABLO"), QStringLiteral("A"), QString(), {&duz}),
                 fb::FbError);
    // The plain combo was cleared and given its blank item before the statement failed, so only "
    // " is left.
    EXPECT_EQ(ogeler(duz), QStringList{QStringLiteral(" ")});
}

TEST_F(ListeTest, SiraAlanlariIndeksliKolonlarSonraDigerleri)
{
    // The object lives until the end of the test, so the program folder stays in the temporary
    // directory while the choices are saved and loaded.
    GeciciProgramKlasoru klasor;
    yaz(QStringLiteral("CREATE INDEX DELETE_LOG_KT ON DELETE_LOG (USERNAME, TARIHI)"));
    silmeLogu(2, QStringLiteral("AHMET"), QDate(2024, 3, 1), QStringLiteral("CARIHR"));
    silmeLogu(3, QStringLiteral("ZEYNEP"), QDate(2024, 3, 2), QStringLiteral("KASAHR"));
    silmeLogu(4, QStringLiteral("AHMET"), QDate(2024, 3, 3), QStringLiteral("FATURA"));

    // The deletion log list: its query, a grid over it, the five sort fields.
    QWidget pencere;
    pencere.setObjectName(QStringLiteral("F_DeleteLogF"));
    Query liste(tr);
    liste.sql() << QStringLiteral("SELECT BLKODU, USERNAME, TARIHI, TABLO, ISLEM, UPPER(ADI) AS BUYUK")
                << QStringLiteral("FROM DELETE_LOG") << QStringLiteral("WHERE 1=1");
    liste.open();
    liste.field(QStringLiteral("TARIHI")).setDisplayLabel(QStringLiteral("Tarih"));
    // The window owns the grid, which supplies the captions: USERNAME has its own caption, and
    // TARIHI has none, so it takes the field's label "Tarih".
    auto* grid = new TOVRXDBGrid(&pencere);
    grid->setDataSet(&liste);
    // Captions of the grid's own, or the field's label.
    grid->setColumns({TOvGridKolon(QStringLiteral("USERNAME"), QStringLiteral("Kullanıcı")),
                      TOvGridKolon(QStringLiteral("TARIHI")),
                      TOvGridKolon(QStringLiteral("TABLO"), QStringLiteral("Tablo"))});
    // SiraAlanlariBul finds the five sort pairs on the window by these object names.
    for (int i = 1; i <= 5; ++i) {
        (new QComboBox(&pencere))->setObjectName(QStringLiteral("ComboSIRA%1").arg(i));
        (new QCheckBox(&pencere))->setObjectName(QStringLiteral("CheckDESC%1").arg(i));
    }
    const SiraAlanlari a = SiraAlanlariBul(pencere);

    Query sistem(tr);
    SiraAlanlariDoldur(sistem, liste, QStringLiteral("DELETE_LOG"), a.alanlar);

    // Field 1: the indexed columns the grid shows (the key is not in the grid).
    QStringList birinci = ogeler(*a.alanlar[0]);
    ASSERT_FALSE(birinci.isEmpty());
    // "Yok" (none) always comes first, and its data is the same text. BLKODU is not shown in the
    // grid, so it is left out of field 1.
    EXPECT_EQ(birinci.takeFirst(), QStringLiteral("Yok"));
    birinci.sort();
    EXPECT_EQ(birinci, (QStringList{QStringLiteral("Kullanıcı"), QStringLiteral("Tarih")}));
    const int tarihSirasi = a.alanlar[0]->findText(QStringLiteral("Tarih"));
    EXPECT_EQ(a.alanlar[0]->itemData(tarihSirasi).toString(), QStringLiteral("DELETE_LOG.TARIHI"));
    EXPECT_EQ(a.alanlar[0]->itemData(0).toString(), QStringLiteral("Yok"));

    // Field 2: field 1, then the other columns by origin; an expression has none.
    const QStringList ikinci = degerler(*a.alanlar[1]);
    // 6 items = field 1's three items + BLKODU, ISLEM and TABLO. BUYUK is an expression with no
    // source column, so it never appears.
    ASSERT_EQ(ikinci.size(), 6);
    EXPECT_EQ(ikinci.mid(0, 3), degerler(*a.alanlar[0]));
    EXPECT_EQ(ikinci.mid(3), (QStringList{QStringLiteral("DELETE_LOG.BLKODU"), QStringLiteral("DELETE_LOG.ISLEM"),
                                          QStringLiteral("DELETE_LOG.TABLO")}));
    // Columns without a grid caption show their name, while TABLO shows the grid's "Tablo".
    EXPECT_EQ(ogeler(*a.alanlar[1]).mid(3),
              (QStringList{QStringLiteral("BLKODU"), QStringLiteral("ISLEM"), QStringLiteral("Tablo")}));
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(degerler(*a.alanlar[size_t(i)]), ikinci) << i;
        EXPECT_EQ(ogeler(*a.alanlar[size_t(i)]), ogeler(*a.alanlar[1])) << i;
    }

    // Chosen, saved, loaded into a fresh window and turned into the statement's order.
    a.alanlar[0]->setCurrentIndex(a.alanlar[0]->findData(QStringLiteral("DELETE_LOG.USERNAME")));
    a.alanlar[1]->setCurrentIndex(a.alanlar[1]->findData(QStringLiteral("DELETE_LOG.TARIHI")));
    a.azalan[1]->setChecked(true);
    SiraAlanlariKaydet(pencere, a);
    // Every choice is reset before loading, so the expected order can only come from what was
    // saved.
    for (int i = 0; i < 5; ++i) {
        a.alanlar[size_t(i)]->setCurrentIndex(0);
        a.azalan[size_t(i)]->setChecked(false);
    }
    SiraAlanlariYukle(pencere, a);
    SiralamaSqlEkle(pencere, liste);
    // The saved choices come back as USERNAME ascending, then TARIHI descending.
    EXPECT_EQ(liste.sql().last(), QStringLiteral("ORDER BY  DELETE_LOG.USERNAME, DELETE_LOG.TARIHI DESC"));
    // The query is reopened so that the new ORDER BY takes effect.
    liste.close();
    liste.open();
    QList<int> sira;
    for (liste.first(); !liste.eof(); liste.next())
        sira << liste.field(QStringLiteral("BLKODU")).asInt();
    // AHMET has rows 4 (3 March) and 2 (1 March), which are placed newest first by descending
    // date. ZEYNEP's row 3 comes after them.
    EXPECT_EQ(sira, (QList<int>{4, 2, 3}));

    // Without a grid the columns themselves are the captions.
    QWidget gridsiz;
    // The combos are declared after gridsiz, so they are destroyed first and take themselves out
    // of their parent before it is destroyed.
    QComboBox alanlar[5];
    for (auto& c : alanlar)
        c.setParent(&gridsiz);
    SiraAlanlariDoldur(sistem, liste, QStringLiteral("DELETE_LOG"),
                       {&alanlar[0], &alanlar[1], &alanlar[2], &alanlar[3], &alanlar[4]});
    QStringList gridsizBirinci = ogeler(alanlar[0]);
    EXPECT_EQ(gridsizBirinci.takeFirst(), QStringLiteral("Yok"));
    gridsizBirinci.sort();
    EXPECT_EQ(gridsizBirinci, (QStringList{QStringLiteral("DELETE_LOG.BLKODU"), QStringLiteral("DELETE_LOG.TARIHI"),
                                           QStringLiteral("DELETE_LOG.USERNAME")}));
    // Without a grid, each caption is the qualified column name, so every text equals its data,
    // "Yok" included.
    EXPECT_EQ(degerler(alanlar[0]), ogeler(alanlar[0]));
}
