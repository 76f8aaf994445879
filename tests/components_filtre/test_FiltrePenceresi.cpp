// A list window that filters through filter inputs: collecting, applying and
// resetting its inputs, its keys, and the wait panel of a filter run.
#include "components/filter/FiltreKlavyesi.h"
#include "components/filter/FiltreRutinleri.h"
#include "components/filter/OvFiltreEdit.h"
#include "components/filter/PanelFiltre.h"

#include "platform/dataset/Query.h"
#include "support/LabVeritabani.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The deletion log list in small: the inputs sit in a group box, as they sit
// on a tab page in the program.
class OrnekListe : public QWidget {
public:
    // tr is declared before liste, so it is built first and exists when liste is constructed on
    // it.
    explicit OrnekListe(fb::Database& db) : tr(db), liste(tr)
    {
        auto* sayfa = new QGroupBox(QStringLiteral("Filtreleme"), this);
        auto* y = new QVBoxLayout(sayfa);
        kodBas = new TOvFiltreEdit(sayfa);
        kodBas->F_FieldName = QStringLiteral("BLKODU");
        kodBas->F_FieldType = TFieldType::ftInteger;
        kodBas->F_FilterType = TFilterType::ftBuyukEsit;
        adi = new TOvFiltreEdit(sayfa);
        adi->F_FieldName = QStringLiteral("ADI");
        adi->F_FilterType = TFilterType::ftLike1;
        adi->F_Collate = QStringLiteral("PXW_TURK");
        adi->F_Customized = true;
        kullanici = new TOvFiltreComboBox(sayfa);
        kullanici->F_FieldName = QStringLiteral("USERNAME");
        kullanici->addItems({QStringLiteral(" "), QStringLiteral("SYSDBA"), QStringLiteral("AYSE")});
        islem = new TOvFiltreRadioGroup(sayfa);
        islem->setItems({QStringLiteral("Cari Hareket"), QStringLiteral("Kasa Hareket"), QStringLiteral("Fatura"),
                         QStringLiteral("Hepsi")});
        islem->F_SQLValues = QStringList{QStringLiteral("ISLEM='CARIHR'"), QStringLiteral("ISLEM='KASAHR'"),
                                         QStringLiteral("ISLEM='FATURA'")};
        // This index is larger than the item count. Resetting then selects the last item, "Hepsi",
        // which has no SQL value.
        islem->F_DefaultIndex = 10;
        tarih = new TOvFiltreDateEdit(sayfa);
        tarih->F_FieldName = QStringLiteral("TARIHI");
        tarih->F_FilterType = TDateFilterType::dftBuyukEsit;
        saat = new TOvFiltreTimeEdit(sayfa);
        saat->F_FieldName = QStringLiteral("SAATI");
        // Tying the time edit makes the date condition use its time. The time edit alone then adds
        // no condition.
        tarih->setF_OvFltTimeEdit(saat);
        baskaGrup = new TOvFiltreEdit(sayfa);
        baskaGrup->F_FieldName = QStringLiteral("KODU");
        // An input of the "Rapor" group is skipped by the window's default collection. It answers
        // only when asked for that group.
        baskaGrup->F_FiltreGrubu = QStringLiteral("Rapor");
        baskaGrup->setText(QStringLiteral("X"));
        for (QWidget* w : std::initializer_list<QWidget*>{kodBas, adi, kullanici, islem, tarih, saat, baskaGrup})
            y->addWidget(w);
        auto* dis = new QVBoxLayout(this);
        dis->addWidget(sayfa);
        yazdir = new QAction(QStringLiteral("Yazdır"), this);
        addAction(yazdir);
        // The returned actions are kept so tests can check that the filter action is disabled
        // during a run. F2 runs the filter and F3 resets the inputs.
        eylemler = FiltreEylemleriKur(this, [this] { filtrele(); });
        FiltreEnterKur(this, FiltreEnter::Filtrele, [this] { filtrele(); });
        // Resetting at start puts the radio group on "Hepsi" and the combo on its blank, so an
        // untouched window adds no condition.
        FiltreTemizle(this);
        resize(600, 400);
    }

    // A slot must not let an error out: it goes to the error handler.
    void filtrele()
    {
        // Counted so the key tests can tell that a key press reached filtrele.
        ++calisma;
        try {
            // The wait panel lives only for the try block. It is removed before the catch runs,
            // whether open succeeds or throws.
            PanelFiltreBekle bekle(this, actions());
            // The query is closed before its statement lines are replaced.
            liste.close();
            liste.sql() = {QStringLiteral("SELECT * FROM DELETE_LOG"), QStringLiteral("WHERE BLKODU > 0")};
            // FiltreUygula adds one line per condition after the two base lines. Three conditions
            // plus ORDER BY give six lines, and no conditions give three.
            FiltreUygula(liste, this);
            liste.sql() << QStringLiteral("ORDER BY BLKODU");
            if (acilmadan)
                acilmadan();
            liste.open();
        } catch (...) {
            // Every error goes to the handler the fixture installs, which records it in hatalar.
            arayuzHatasiBildir(std::current_exception());
        }
    }

    QList<int> anahtarlar()
    {
        QList<int> a;
        // Walks the open result from first to eof and collects BLKODU in result order.
        for (liste.first(); !liste.eof(); liste.next())
            a << liste.field(QStringLiteral("BLKODU")).asInt();
        return a;
    }

    fb::Transaction tr;
    Query liste;
    TOvFiltreEdit* kodBas;
    TOvFiltreEdit* adi;
    TOvFiltreComboBox* kullanici;
    TOvFiltreRadioGroup* islem;
    TOvFiltreDateEdit* tarih;
    TOvFiltreTimeEdit* saat;
    TOvFiltreEdit* baskaGrup;
    QAction* yazdir;
    FiltreEylemleri eylemler;
    std::function<void()> acilmadan;
    int calisma = 0;
};

// Attaches the lab database and inserts three DELETE_LOG rows. It routes interface errors into
// hatalar, then shows the window and waits until it is active so focus and key clicks reach it.
class FiltrePenceresi : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.attach(lab.dental());
        fb::Transaction t(db);
        const QVariantList satirlar[] = {
            {10, "Ali", "SYSDBA", "FATURA", QDate(2010, 1, 4), QTime(9, 0)},
            {11, "Şükrü", "AYSE", "KASAHR", QDate(2010, 1, 5), QTime(14, 5)},
            {12, "İsmail", "AYSE", "CARIHR", QDate(2010, 1, 5), QTime(13, 0)},
        };
        for (const QVariantList& s : satirlar)
            fb::execSql(t,
                        QStringLiteral("INSERT INTO DELETE_LOG (BLKODU, ADI, USERNAME, ISLEM, TARIHI, SAATI) "
                                       "VALUES (?, ?, ?, ?, ?, ?)"),
                        s);
        t.commit();
        // Rethrowing separates data set errors, read through mesaj(), from other standard
        // exceptions, read through what().
        arayuzHataIsleyiciAta([this](std::exception_ptr h) {
            try {
                std::rethrow_exception(h);
            } catch (const VeriSetiHatasi& e) {
                hatalar << e.mesaj();
            } catch (const std::exception& e) {
                hatalar << QString::fromUtf8(e.what());
            }
        });
        pencere = std::make_unique<OrnekListe>(db);
        pencere->show();
        QApplication::setActiveWindow(pencere.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(pencere.get()));
    }

    // The window goes first. The handler is then cleared so no later error reaches hatalar through
    // this fixture's captured this.
    void TearDown() override
    {
        pencere.reset();
        arayuzHataIsleyiciAta({});
    }

    kvtest::LabVeritabani lab;
    fb::Database db;
    std::unique_ptr<OrnekListe> pencere;
    QStringList hatalar;
};

// With kodBas ">= 11", ADI starting with i or ş under PXW_TURK, and ISLEM='KASAHR', only row 11
// (Şükrü) passes. Row 12 fails on ISLEM.
TEST_F(FiltrePenceresi, TopluKosulVeUygulama)
{
    OrnekListe& p = *pencere;
    // Nothing filled (the combo's blank, "Hepsi" after the reset) but an input
    // of another filter group: no line is added.
    p.baskaGrup->setText(QStringLiteral("X"));
    EXPECT_EQ(FiltreKoduTopla(&p), QString());
    EXPECT_EQ(p.baskaGrup->GetFilterCode({}, QStringLiteral("Rapor")), QStringLiteral(" AND UPPER(KODU)=UPPER('X' )"));
    EXPECT_EQ(p.baskaGrup->GetFilterCode(QStringLiteral("DELETE_LOG.KODU"), QStringLiteral("Rapor")),
              QStringLiteral(" AND UPPER(DELETE_LOG.KODU)=UPPER('X' )"));
    p.filtrele();
    EXPECT_EQ(p.liste.sql().size(), 3);
    EXPECT_EQ(p.anahtarlar(), (QList<int>{10, 11, 12}));

    p.kodBas->setText(QStringLiteral("11"));
    p.adi->setText(QStringLiteral("i,ş"));
    p.islem->setItemIndex(1);
    EXPECT_EQ(FiltreKoduTopla(&p),
              QStringLiteral(" AND BLKODU>=11\r\n"
                             " AND (UPPER(ADI) LIKE UPPER('i%'  COLLATE PXW_TURK) OR "
                             "UPPER(ADI) LIKE UPPER('ş%'  COLLATE PXW_TURK))\r\n"
                             " AND ISLEM='KASAHR'"));
    p.filtrele();
    // One condition per line, before the sort order.
    EXPECT_EQ(p.liste.sql().size(), 6);
    EXPECT_EQ(p.liste.sql().last(), QStringLiteral("ORDER BY BLKODU"));
    EXPECT_EQ(p.anahtarlar(), (QList<int>{11}));

    // Date and tied time; the time edit itself adds nothing of its own.
    FiltreTemizle(&p);
    p.tarih->setTarih(QDate(2010, 1, 5));
    p.saat->setTime(QTime(14, 0));
    p.filtrele();
    EXPECT_EQ(p.anahtarlar(), (QList<int>{11}));
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(QLatin1Char('\n')).toStdString();
}

// F3 must reset every filter input, so the collected code comes back empty.
TEST_F(FiltrePenceresi, TemizlemeHerGirdiyiBosaltir)
{
    OrnekListe& p = *pencere;
    p.kodBas->setText(QStringLiteral("5"));
    p.kullanici->setCurrentIndex(2);
    p.islem->setItemIndex(0);
    p.tarih->setTarih(QDate(2020, 3, 1));
    p.saat->setTime(QTime(10, 30));
    QTest::keyClick(&p, Qt::Key_F3);
    EXPECT_EQ(p.kodBas->text(), QString());
    EXPECT_EQ(p.kullanici->currentText(), QStringLiteral(" "));
    EXPECT_EQ(p.islem->itemIndex(), 3);  // F_DefaultIndex 10 on four items: the last
    EXPECT_FALSE(p.tarih->tarih().isValid());
    EXPECT_EQ(p.saat->time(), QTime(10, 30));  // time edits keep their text
    EXPECT_EQ(p.baskaGrup->text(), QString());  // resetting does not look at groups
    EXPECT_EQ(FiltreKoduTopla(&p), QString());
}

TEST_F(FiltrePenceresi, TuslarFiltreler)
{
    OrnekListe& p = *pencere;
    p.adi->setFocus();
    p.adi->setText(QStringLiteral("ş"));
    // "ş" matches only Şükrü, since both sides are upper-cased. Clearing it and pressing F2 brings
    // all three rows back.
    QTest::keyClick(p.adi, Qt::Key_Return);  // Enter in an input runs the filter
    EXPECT_EQ(p.calisma, 1);
    EXPECT_EQ(p.anahtarlar(), (QList<int>{11}));
    p.adi->clear();
    QTest::keyClick(&p, Qt::Key_F2);
    EXPECT_EQ(p.calisma, 2);
    EXPECT_EQ(p.anahtarlar(), (QList<int>{10, 11, 12}));

    // A number input takes digits only from the keyboard.
    p.kodBas->setFocus();
    // Typed letters, the apostrophe and the minus are refused for an integer field.
    QTest::keyClicks(p.kodBas, QStringLiteral("1a2'-"));
    EXPECT_EQ(p.kodBas->text(), QStringLiteral("12"));
}

TEST_F(FiltrePenceresi, YapistirilanHarfliSayiReddedilir)
{
    OrnekListe& p = *pencere;
    p.kodBas->setFocus();
    // Pasting bypasses the key check. Filtering then throws in FiltreUygula after liste.close(),
    // so the query stays closed and one error is recorded.
    QApplication::clipboard()->setText(QStringLiteral("1 OR 1=1\r\n"));
    QTest::keyClick(p.kodBas, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(p.kodBas->text(), QStringLiteral("1 OR 1=1"));  // pasted without the line break
    p.adi->setFocus();
    QTest::keyClick(&p, Qt::Key_F2);
    ASSERT_EQ(hatalar.size(), 1);
    EXPECT_TRUE(hatalar[0].contains(QStringLiteral("\"1 OR 1=1\" bir tam sayı değil"))) << hatalar[0].toStdString();
    EXPECT_FALSE(p.liste.isOpen());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), p.kodBas);  // the user corrects it where it stands
    EXPECT_TRUE(p.isEnabled());
}

// A column the database lacks makes open throw. The hook checks that while running, the panel
// stands, clicks and typing do not reach inputs, the filter action is off and the wait cursor
// shows. Afterwards all of it is undone and focus returns to adi.
TEST_F(FiltrePenceresi, BeklemePaneliHerYoldaKalkar)
{
    OrnekListe& p = *pencere;
    p.yazdir->setEnabled(false);
    auto* gizli = new QAction(QStringLiteral("Gizli"), &p);
    gizli->setVisible(false);
    gizli->setEnabled(false);
    p.addAction(gizli);

    bool panelVardi = false, girdiKapaliydi = false, eylemKapaliydi = false, imlecBeklemedeydi = false;
    p.acilmadan = [&] {
        panelVardi = p.findChild<TPanelFiltre*>(QStringLiteral("PanelFILTRE")) != nullptr;
        QTest::mouseClick(p.kodBas, Qt::LeftButton);
        QTest::keyClicks(p.kodBas, QStringLiteral("99"));
        girdiKapaliydi = p.kodBas->text().isEmpty();
        eylemKapaliydi = !p.eylemler.filtrele->isEnabled();
        imlecBeklemedeydi = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    };
    // A condition the database cannot read: the query fails to open.
    p.islem->F_SQLValues[0] = QStringLiteral("OLMAYAN_KOLON=1");
    p.islem->setItemIndex(0);
    p.adi->setFocus();
    p.filtrele();

    EXPECT_TRUE(panelVardi);
    EXPECT_TRUE(girdiKapaliydi);
    EXPECT_TRUE(eylemKapaliydi);
    EXPECT_TRUE(imlecBeklemedeydi);
    ASSERT_EQ(hatalar.size(), 1);
    EXPECT_TRUE(hatalar[0].contains(QStringLiteral("OLMAYAN_KOLON"))) << hatalar[0].toStdString();
    EXPECT_FALSE(p.liste.isOpen());
    EXPECT_EQ(p.findChild<TPanelFiltre*>(), nullptr);
    EXPECT_TRUE(p.isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(p.eylemler.filtrele->isEnabled());
    EXPECT_TRUE(p.yazdir->isEnabled());  // every visible action comes back enabled
    EXPECT_FALSE(gizli->isEnabled());    // hidden ones are not touched
    EXPECT_EQ(QApplication::focusWidget(), p.adi);
    QTest::keyClicks(p.kodBas, QStringLiteral("10"));  // input reaches the window again
    EXPECT_EQ(p.kodBas->text(), QStringLiteral("10"));
    p.kodBas->clear();

    // The window works again: the next run succeeds.
    p.islem->setItemIndex(3);
    p.filtrele();
    EXPECT_EQ(p.anahtarlar(), (QList<int>{10, 11, 12}));
}

// The tied edit receives each new text. Deleting it clears the link, so a later setText finds
// nothing to copy to.
TEST(OvFiltreEdit, EsEditKopyaAlirVeSilininceUnutulur)
{
    TOvFiltreEdit kaynak;
    auto* es = new TOvFiltreEdit;
    kaynak.setSyncEdit(es);
    kaynak.setText(QStringLiteral("Ayşe"));
    EXPECT_EQ(es->text(), QStringLiteral("Ayşe"));
    delete es;
    EXPECT_EQ(kaynak.SyncEdit(), nullptr);
    kaynak.setText(QStringLiteral("Ali"));  // nothing left to copy to

    TOvFiltreDateEdit tarih;
    auto* saat = new TOvFiltreTimeEdit;
    tarih.F_FieldName = QStringLiteral("TARIHI");
    tarih.setTarih(QDate(2010, 1, 5));
    tarih.setF_OvFltTimeEdit(saat);
    saat->F_FieldName = QStringLiteral("SAATI");
    saat->setTime(QTime(8, 0));
    // Once the time edit is deleted, the date condition holds the date alone.
    EXPECT_EQ(saat->GetFilterCode(), QString());  // a tied time edit only lends its time
    delete saat;
    EXPECT_EQ(tarih.GetFilterCode(), QStringLiteral(" AND TARIHI='5.Jan.2010'"));
}

// The 300×74 panel is centred in 800×600: (800-300)/2 = 250 and (600-74)/2 = 263. Key input is
// blocked only for this window and the given actions, and closing restores them.
TEST(PanelFiltre, PanelTekKezKurulurVeOrtalanir)
{
    QWidget pencere;
    pencere.resize(800, 600);
    auto* kutu = new QLineEdit(&pencere);
    QLineEdit baska;  // another window keeps its input
    QAction eylem(QStringLiteral("Filtrele"), &pencere);
    PanelFiltreGoster(&pencere, {&eylem});
    PanelFiltreGoster(&pencere, {&eylem});  // a second call keeps the one panel
    const auto paneller = pencere.findChildren<TPanelFiltre*>(QStringLiteral("PanelFILTRE"));
    ASSERT_EQ(paneller.size(), 1);
    EXPECT_EQ(paneller[0]->geometry(), QRect(250, 263, 300, 74));
    const auto* etiket = paneller[0]->findChild<QLabel*>();
    ASSERT_NE(etiket, nullptr);
    EXPECT_EQ(etiket->text(), QStringLiteral("Lütfen Bekleyiniz."));
    // The window is not disabled (no repaint of every widget), its input is off.
    EXPECT_TRUE(pencere.isEnabled());
    QTest::keyClicks(kutu, QStringLiteral("ab"));
    QTest::keyClicks(&baska, QStringLiteral("cd"));
    EXPECT_EQ(kutu->text(), QString());
    EXPECT_EQ(baska.text(), QStringLiteral("cd"));
    EXPECT_FALSE(eylem.isEnabled());
    PanelFiltreKapat(&pencere, {&eylem});
    QTest::keyClicks(kutu, QStringLiteral("ab"));
    EXPECT_EQ(kutu->text(), QStringLiteral("ab"));
    EXPECT_TRUE(pencere.findChildren<TPanelFiltre*>().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(eylem.isEnabled());
    // Closing with no window and no actions is a no-op and throws nothing.
    PanelFiltreKapat(nullptr, {});  // nothing to do, nothing thrown
}

}  // namespace
