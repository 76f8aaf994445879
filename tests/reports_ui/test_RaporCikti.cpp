// The report component's output paths, driven like the user drives them:
// preview window, printer, e-mail, PDF, and the "Rapor Ayarlari" dialog.
#include "reports/RaporFixture.h"

#include "data/Dizinler.h"
#include "data/MesajServisi.h"
#include "reports/MetinMotoru.h"
#include "reports/RaporSlotlari.h"
#include "components/window/DialogCercevesi.h"
#include "reports/ui/DizaynPreviewU.h"
#include "reports/ui/K_EtiketU.h"
#include "reports/ui/OvRapor.h"
#include "reports/ui/RaporSecU.h"
#include "reports/ui/RaporYazici.h"
#include "support/PencereBekle.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

using namespace raportest;

namespace {

struct KayitliYazici : RaporYazicisi {
    std::vector<std::pair<int, YaziciIstegi>> sayfaIstekleri;  // page count, request
    QList<QByteArray> hamlar;
    bool sayfalariYazdir(const std::vector<CiktiSayfasi>& s, const YaziciIstegi& istek, QString*, QString*) override
    {
        // Only the page count and the request are kept, not the pages themselves, which is enough
        // for the tests to check how many pages went out and with which printer settings.
        sayfaIstekleri.emplace_back(int(s.size()), istek);
        // Reports success so the report goes on as if the pages had been printed; the two QString*
        // out-parameters are left untouched.
        return true;
    }
    bool hamYazdir(const QByteArray& bayt, const YaziciIstegi&, QString*, QString*) override
    {
        // Raw output is stored byte for byte so the text-report test can compare it against an
        // exact expected sequence.
        hamlar << bayt;
        return true;
    }
};

// Each test gets a fresh temporary program folder, a recording message service and a recording
// printer; a report object hangs under a hidden parent widget.
class RaporCiktiTest : public ::testing::Test {
protected:
    // gecici is built from mesajlar, which works only because mesajlar is declared before gecici;
    // reordering the members would hand it an unconstructed service.
    RaporCiktiTest() : gecici(mesajlar)
    {
        // Report files written by yaz() go into this temporary folder; the destructor calls
        // ProgramDiziniAyarla again when the test ends.
        ProgramDiziniAyarla(program.path());
        // From here on every page and raw print goes to the recorder; the destructor installs
        // nullptr before the fixture's yazici member is destroyed.
        RaporYazicisi::degistir(&yazici);
        // The requested name is upper-cased before the lookup, so keys in veriler.tablolar must be
        // stored in upper case ("LISTE"); an unknown name yields the value type's default, which
        // is what the missing-dataset test relies on.
        rapor.OnGetDataSet = [this](const QString& ad) { return veriler.tablolar.value(ad.toUpper()); };
        satirlar = Tablo({{"ADI", FieldType::String}}, {{QStringLiteral("Ayşe")}, {QStringLiteral("Can")}, {QStringLiteral("Şule")}});
        // veriler keeps only the raw pointer; the table itself is owned by satirlar, so the two
        // must stay in step when a test swaps in another table.
        veriler.tablolar[QStringLiteral("LISTE")] = satirlar.get();
    }
    ~RaporCiktiTest() override
    {
        RaporYazicisi::degistir(nullptr);
        ProgramDiziniAyarla(QString());
    }
    // Returns the path even when writing failed; the failure shows up as a failed expectation, not
    // as an early return.
    QString yaz(const RaporTanimi& r, const QString& ad)
    {
        const QString yol = program.filePath(ad);
        EXPECT_TRUE(RaporDosyasiYaz(r, yol));
        return yol;
    }
    // One detail band of the given height holding a single LISTE.ADI field; the height sets how
    // many rows fit on a page (8 keeps all three on one page, 150 puts one per page).
    QString bantRaporu(double detay = 8)
    {
        return yaz(Rapor(Sayfa(QStringLiteral("LISTE"), {Bant(BantTuru::Detay, detay, {Veri(0, QStringLiteral("LISTE"), QStringLiteral("ADI"))})})),
                   QStringLiteral("liste.orp"));
    }
    QString metinRaporu()
    {
        // Built as a band report first, then switched below to a text page: the field becomes a
        // text field, the page 80 characters wide and 2 lines high, with no margins.
        RaporSayfasi s = Sayfa(QStringLiteral("LISTE"), {Bant(BantTuru::Detay, 1, {Veri(0, QStringLiteral("LISTE"), QStringLiteral("ADI"))})});
        s.bantlar[0].kalemler[0].tur = KalemTuru::MetinAlani;
        s.metin = true;
        s.genislik = 80;
        s.yukseklik = 2;
        s.solBosluk = s.ustBosluk = s.sagBosluk = s.altBosluk = 0;
        return yaz(Rapor(s), QStringLiteral("metin.orp"));
    }

    QTemporaryDir program;
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi gecici;
    KayitliYazici yazici;
    QWidget ana;
    TOvRapor rapor{&ana};
    Veriler veriler;
    std::unique_ptr<MemTable> satirlar;
};

}  // namespace

// A file that cannot be read and a dataset that cannot be found each produce one message, in call
// order, and neither reaches the printer.
TEST_F(RaporCiktiTest, UnreadableFileAndMissingDatasetAreReported)
{
    const QString yok = program.filePath(QStringLiteral("yok.orp"));
    rapor.RaporCikti(yok, TOvRapor::Mod::Print);
    // Emptying the tables only after the first call keeps that call's failure down to the
    // unreadable file.
    veriler.tablolar.clear();
    rapor.RaporCikti(bantRaporu(), TOvRapor::Mod::Print);
    EXPECT_EQ(mesajlar.metinler(), (QStringList{yok + QStringLiteral(" can not be read"),
                                                 QStringLiteral("Bu raporu yazdirmak icin uygun raporlama formunda degilsiniz")}));
    EXPECT_TRUE(yazici.sayfaIstekleri.empty());
}

TEST_F(RaporCiktiTest, PreviewPagesThroughAndPrintsWithTheSlotsPrinter)
{
    // Three rows at 150 each give three pages, so the preview has room to move between pages.
    const QString dosya = bantRaporu(150);  // one row per page
    SlotAyarlari ayar;
    ayar.yazici = QStringLiteral("Laboratuvar Lazer");
    ayar.kopya = 2;
    bool goruldu = false;
    // The handler drives the preview while it is open: page label, last page, next page, zoom,
    // print and close.
    pencereGelince<TDizaynPreviewF>([&](TDizaynPreviewF* p) {
        goruldu = true;
        EXPECT_EQ(p->sayfaEtiketi()->text(), QStringLiteral("Sayfa 1 / 3"));
        p->findChild<QToolButton*>(QStringLiteral("SonSayfa"))->click();
        EXPECT_EQ(p->sayfaEtiketi()->text(), QStringLiteral("Sayfa 3 / 3"));
        p->findChild<QToolButton*>(QStringLiteral("SonrakiSayfa"))->click();
        // Next on the last page does not go past it; sayfa() gives 2 for the third of three pages,
        // so it counts from zero.
        EXPECT_EQ(p->sayfa(), 2);
        const int genislik = p->resim()->pixmap().width();
        p->findChild<QToolButton*>(QStringLiteral("Buyut"))->click();
        EXPECT_GT(p->resim()->pixmap().width(), genislik);
        // Printing from the preview has to use the slot's printer name and copy count, as the
        // checks on the recorded request show.
        p->findChild<QToolButton*>(QStringLiteral("Yazdir"))->click();
        p->findChild<QToolButton*>(QStringLiteral("Kapat"))->click();
    });
    rapor.RaporCikti(dosya, TOvRapor::Mod::Preview, &ayar);
    EXPECT_TRUE(goruldu);
    // One request for the whole report: the three pages go out together, not one request per page.
    ASSERT_EQ(yazici.sayfaIstekleri.size(), 1u);
    EXPECT_EQ(yazici.sayfaIstekleri[0].first, 3);
    EXPECT_EQ(yazici.sayfaIstekleri[0].second.yazici, QStringLiteral("Laboratuvar Lazer"));
    EXPECT_EQ(yazici.sayfaIstekleri[0].second.kopya, 2);
}

TEST_F(RaporCiktiTest, EmailHandsPagePicturesToTheMailClientOrSaysWhereTheyAre)
{
    const QString dosya = bantRaporu();
    QString adres;
    QStringList ekler;
    bool cevap = true;
    // OnGetMailAdress supplies the suggested address and epostaAdresiSor plays the user accepting
    // it unchanged; postaGonder records what would be sent and answers with cevap.
    rapor.OnGetMailAdress = [] { return QStringLiteral("hekim@ornek.com"); };
    rapor.epostaAdresiSor = [](const QString& ilk) { return ilk; };
    rapor.postaGonder = [&](const QString& a, const QStringList& d) {
        adres = a;
        ekler = d;
        return cevap;
    };
    rapor.RaporCikti(dosya, TOvRapor::Mod::EMail);
    EXPECT_EQ(adres, QStringLiteral("hekim@ornek.com"));
    // At detail height 8 all three rows fit on one page, so there is exactly one attachment,
    // Temp1.png, in the temporary folder.
    EXPECT_EQ(ekler, QStringList{TempDizini() + QStringLiteral("Temp1.png")});
    EXPECT_FALSE(QImage(ekler.value(0)).isNull());
    EXPECT_TRUE(mesajlar.metinler().isEmpty());

    // When postaGonder answers false, the user gets one message whose text starts with the
    // mail-program notice, and the picture stays on disk.
    cevap = false;
    rapor.RaporCikti(dosya, TOvRapor::Mod::EMail);
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler()[0].startsWith(QStringLiteral("E-posta programı bulunamadı"))) << mesajlar.metinler()[0].toStdString();
    EXPECT_TRUE(QFile::exists(TempDizini() + QStringLiteral("Temp1.png")));

    // Cancelling the address box sends nothing.
    adres.clear();
    // An empty answer from the address box stops the send before postaGonder is reached, so adres
    // stays empty.
    rapor.epostaAdresiSor = [](const QString&) { return QString(); };
    rapor.RaporCikti(dosya, TOvRapor::Mod::EMail);
    EXPECT_TRUE(adres.isEmpty());
}

TEST_F(RaporCiktiTest, TextReportsArePrintedRawNeverMailedOrSavedAsPdf)
{
    const QString dosya = metinRaporu();
    bool pdfSoruldu = false;
    // Records whether the PDF path was ever requested; text reports are turned away before that
    // question is asked.
    rapor.pdfDosyasiSor = [&] {
        pdfSoruldu = true;
        return program.filePath(QStringLiteral("x.pdf"));
    };
    rapor.RaporCikti(dosya, TOvRapor::Mod::PDF);
    rapor.RaporCikti(dosya, TOvRapor::Mod::EMail);
    EXPECT_FALSE(pdfSoruldu);
    // PDF and e-mail each produce a single refusal message, in call order.
    EXPECT_EQ(mesajlar.metinler(), (QStringList{MetinRaporuPdfMesaji, QStringLiteral("Dot Matrix raporlar icin email gonderilemez")}));
    rapor.RaporCikti(dosya, TOvRapor::Mod::Print);
    ASSERT_EQ(yazici.hamlar.size(), 1);
    // With two lines a page, Ayşe and Can fill page one and Şule starts page two; the Turkish
    // letters come out as their plain ASCII look-alikes.
    EXPECT_EQ(yazici.hamlar[0], QByteArray("\x1b@\x1b" "C\x02" "Ayse\r\nCan\x0cSule\x0c"));
}

TEST_F(RaporCiktiTest, SettingsDialogKeepsOneTickedReportAndWritesTheSlotFile)
{
    const QString ayarDosyasi = IniDizini() + QStringLiteral("F_CariF_ToolButtonYazdir.ini");
    QStringList eklenecek{QStringLiteral("/r/birinci.orp"), QStringLiteral("/r/ikinci.orp")};
    {
        // Settings mode on a slot file that does not exist yet: the list starts with only the
        // default report row, ticked.
        TRaporSecF d(ayarDosyasi, QStringLiteral("/p/DefDizayn/cariliste.orp"), TRaporSecF::Kip::Ayarlar);
        // Each Ekle takes the next path from eklenecek, so the first call adds birinci.orp and the
        // second adds ikinci.orp.
        d.dosyaSor = [&] { return eklenecek.takeFirst(); };
        d.aciklamaSor = [](QString& a) {
            a = QStringLiteral("Etiket");
            return true;
        };
        d.Ekle();
        d.Ekle();
        QTreeWidget* l = d.liste();
        ASSERT_EQ(l->topLevelItemCount(), 3);
        EXPECT_EQ(l->topLevelItem(0)->text(0), QStringLiteral("Varsayilan"));
        EXPECT_EQ(l->topLevelItem(0)->checkState(0), Qt::Checked);
        // Only one row may be ticked: ticking the third row clears the tick on the default row.
        l->topLevelItem(2)->setCheckState(0, Qt::Checked);
        EXPECT_EQ(l->topLevelItem(0)->checkState(0), Qt::Unchecked);
        d.Aciklama();  // on the current row, the report added last
        EXPECT_EQ(l->topLevelItem(2)->text(0), QStringLiteral("Etiket"));
        l->setCurrentItem(l->topLevelItem(0));
        // Kaldir does nothing on the default row, so the count stays three.
        d.Kaldir();  // the default row stays
        EXPECT_EQ(l->topLevelItemCount(), 3);
        d.kopya()->setValue(2);
        d.secenekler()->setChecked(true);
        // The dialog goes out of scope before the file is read back.
        d.Kaydet();
    }
    QFile f(ayarDosyasi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each added report is written as path|description with CRLF endings, the ticked one prefixed
    // [def], and then the [*] option lines; the default row itself is not written.
    EXPECT_EQ(f.readAll(), QByteArray("/r/birinci.orp|\r\n[def]/r/ikinci.orp|Etiket\r\n[*]RAPORSECENEKLERINIGOSTER\r\n"
                                      "[*]PRINTER=\r\n[*]COPY=2\r\n"));
    f.close();
    {
        // Opened again it shows what was saved; removing the ticked row ticks the default.
        TRaporSecF d(ayarDosyasi, QStringLiteral("/p/DefDizayn/cariliste.orp"), TRaporSecF::Kip::Ayarlar);
        QTreeWidget* l = d.liste();
        ASSERT_EQ(l->topLevelItemCount(), 3);
        EXPECT_EQ(l->topLevelItem(2)->checkState(0), Qt::Checked);
        EXPECT_EQ(d.kopya()->value(), 2);
        EXPECT_TRUE(d.secenekler()->isChecked());
        // Removing the ticked row hands the tick back to the default row; this removal is never
        // saved, so the file still lists both reports.
        l->setCurrentItem(l->topLevelItem(2));
        d.Kaldir();
        EXPECT_EQ(l->topLevelItem(0)->checkState(0), Qt::Checked);
    }
    // Chosen once: "Rapor Seciniz" returns the selected row's file and writes nothing.
    TRaporSecF secim(ayarDosyasi, QStringLiteral("/p/DefDizayn/cariliste.orp"), TRaporSecF::Kip::Secim);
    EXPECT_EQ(secim.findChild<QPushButton*>(QStringLiteral("Kaydet")), nullptr);
    secim.liste()->setCurrentItem(secim.liste()->topLevelItem(1));
    secim.Tamam();
    EXPECT_EQ(secim.secilen(), QStringLiteral("/r/birinci.orp"));
}

// A machine without printers keeps the output as a file and says where.
TEST_F(RaporCiktiTest, WithoutPrintersTheOutputIsKeptAsAFile)
{
    // Runs only on a machine with no printers, so the real output path is used without anything
    // being printed.
    if (!YaziciAdlari().isEmpty())
        GTEST_SKIP() << "this machine has printers; nothing is sent to them from a test";
    // Removing the recorder sends the calls down the real printing path.
    RaporYazicisi::degistir(nullptr);
    rapor.RaporCikti(bantRaporu(), TOvRapor::Mod::Print);
    rapor.RaporCikti(metinRaporu(), TOvRapor::Mod::Print);
    ASSERT_EQ(mesajlar.metinler().size(), 2);
    // The band report ends up as Yazdir.pdf and its message ends with that path.
    EXPECT_TRUE(mesajlar.metinler()[0].endsWith(TempDizini() + QStringLiteral("Yazdir.pdf"))) << mesajlar.metinler()[0].toStdString();
    // Unlike the raw text output, the PDF keeps the Turkish letters, so pdftotext must find Şule.
    EXPECT_TRUE(Calistir(QStringLiteral("pdftotext"), {TempDizini() + QStringLiteral("Yazdir.pdf"), QStringLiteral("-")})
                    .contains(QStringLiteral("Şule")));
    QFile ham(TempDizini() + QStringLiteral("Yazdir.prn"));
    ASSERT_TRUE(ham.open(QIODevice::ReadOnly));
    // The text report ends up as raw bytes in Yazdir.prn.
    EXPECT_TRUE(ham.readAll().startsWith("\x1b@"));
}

// The preview and the PDF file dialog open over the window whose print button
// asked (a card over the main window), not over the main window; dialogs get
// a dialog's frame (no minimise or maximise buttons) as they are shown.
TEST_F(RaporCiktiTest, OutputWindowsAreChildrenOfTheWindowThatAsked)
{
    // Installs the dialog frame applied as dialogs are shown, which the flag checks further down
    // depend on.
    DialogCerceveleriniKur();
    ana.show();
    QDialog kart(&ana);
    auto* yazdir = new QPushButton(QStringLiteral("Yazdır"), &kart);
    kart.show();
    // Opening the menu from a button inside the card records the card as the asking window; the
    // popup is closed at once because only that record matters here.
    rapor.menuAc(yazdir, QStringLiteral("K_IslemF_ToolButtonYazdir"));
    rapor.PopupOzelRapor()->close();
    EXPECT_EQ(rapor.soranPencere(), &kart);

    QWidget* onizlemeEbeveyni = nullptr;
    Qt::WindowFlags onizlemeBayraklari;
    pencereGelince<TDizaynPreviewF>([&](TDizaynPreviewF* p) {
        onizlemeEbeveyni = p->parentWidget();
        onizlemeBayraklari = p->windowFlags();
        p->findChild<QToolButton*>(QStringLiteral("Kapat"))->click();
    });
    rapor.RaporCikti(bantRaporu(), TOvRapor::Mod::Preview);
    EXPECT_EQ(onizlemeEbeveyni, &kart);
    EXPECT_FALSE(onizlemeBayraklari & Qt::WindowMinimizeButtonHint);

    QWidget* dosyaEbeveyni = nullptr;
    Qt::WindowFlags dosyaBayraklari;
    // Queued before the call because pdfDosyasiSor blocks in its own modal loop; the zero-delay
    // timer fires inside that loop, reads the open dialog and closes it.
    QTimer::singleShot(0, [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        dosyaEbeveyni = d->parentWidget();
        dosyaBayraklari = d->windowFlags();
        d->close();
    });
    // Closing the file dialog gives an empty path.
    EXPECT_EQ(rapor.pdfDosyasiSor(), QString());
    EXPECT_EQ(dosyaEbeveyni, &kart);
    EXPECT_TRUE(dosyaBayraklari & Qt::CustomizeWindowHint);
    EXPECT_FALSE(dosyaBayraklari & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dosyaBayraklari & Qt::WindowCloseButtonHint);

    // Once the card is gone, the active window.
    kart.hide();
    // Once the card is hidden, soranPencere no longer returns it.
    EXPECT_NE(rapor.soranPencere(), &kart);
}

// The first fault fails the whole print; the second prints anyway and warns only once, not once
// per row.
TEST_F(RaporCiktiTest, DesignFaultsAreToldByNameAndEndlessExpressionsOnce)
{
    // A picture that is not one: nothing prints, the user hears the file and the item.
    KalemTanimi logo = Yazi(0, 0, {}, 10);
    logo.tur = KalemTuru::Resim;
    logo.ad = QStringLiteral("Logo");
    // Bytes that do not decode as an image: the report is refused before any page reaches the
    // printer.
    logo.resim = "GIF89a bozuk";
    rapor.RaporCikti(yaz(Rapor(Sayfa({}, {Bant(BantTuru::Baslik, 10, {logo})})), QStringLiteral("logolu.orp")), TOvRapor::Mod::Print);
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler()[0].startsWith(QStringLiteral("logolu.orp raporu yazdırılamıyor"))) << mesajlar.metinler()[0].toStdString();
    // The message names the report file and quotes the item's ad.
    EXPECT_TRUE(mesajlar.metinler()[0].contains(QStringLiteral("\"Logo\"")));
    EXPECT_TRUE(yazici.sayfaIstekleri.empty());

    // An expression that never ends: the rows print with "ERROR", the user is told once.
    KalemTanimi sonsuz = Yazi(60, 0, {});
    // An expression that never finishes on its own; each of the three rows still prints, with the
    // error text in that field.
    sonsuz.tur = KalemTuru::Ifade;
    sonsuz.ifade = QStringLiteral("for (;;) {}");
    const QString dosya = yaz(Rapor(Sayfa(QStringLiteral("LISTE"), {Bant(BantTuru::Detay, 8, {Veri(0, QStringLiteral("LISTE"), QStringLiteral("ADI")), sonsuz})})),
                              QStringLiteral("sonsuz.orp"));
    rapor.RaporCikti(dosya, TOvRapor::Mod::Print);
    // One message for the whole run, even though the expression is evaluated once per row.
    ASSERT_EQ(mesajlar.metinler().size(), 2);
    EXPECT_TRUE(mesajlar.metinler()[1].contains(QStringLiteral("for (;;) {}"))) << mesajlar.metinler()[1].toStdString();
    ASSERT_EQ(yazici.sayfaIstekleri.size(), 1u);
}

TEST_F(RaporCiktiTest, LabelSheetDialogShowsAndWritesThePagesGeometry)
{
    // A label sheet of three columns, 2.5 mm apart, with labels 30 tall and an 8 mm left margin.
    RaporSayfasi s = Sayfa(QStringLiteral("LISTE"), {Bant(BantTuru::Detay, 30, {Veri(0, QStringLiteral("LISTE"), QStringLiteral("ADI"), 40)})});
    s.sutunSayisi = 3;
    s.sutunAraligi = 2.5;
    s.solBosluk = 8;
    {
        TK_EtiketF d(s);
        EXPECT_DOUBLE_EQ(d.alan(QStringLiteral("SolBosluk"))->value(), 8);
        // The width comes from the page's default paper, which is A4 and so 210 wide.
        EXPECT_DOUBLE_EQ(d.alan(QStringLiteral("SayfaGenisligi"))->value(), 210);
        EXPECT_DOUBLE_EQ(d.alan(QStringLiteral("EtiketYatayAralik"))->value(), 2.5);
        // The label height shown is the detail band's height.
        EXPECT_DOUBLE_EQ(d.alan(QStringLiteral("EtiketYuksekligi"))->value(), 30);
        EXPECT_EQ(d.SutunSayisi->value(), 3);
        EXPECT_EQ(d.alan(QStringLiteral("UstBosluk"))->decimals(), 4);
        d.alan(QStringLiteral("EtiketYuksekligi"))->setValue(99);
        // Vazgec closes without writing anything back, so the change to 99 is lost.
        d.findChild<QPushButton*>(QStringLiteral("Vazgec"))->click();
    }
    EXPECT_EQ(s.bantlar[0].yukseklik, 30);  // "&Vazgec" changes nothing

    {
        TK_EtiketF d(s);
        d.alan(QStringLiteral("SayfaGenisligi"))->setValue(100);
        d.alan(QStringLiteral("SayfaYuksekligi"))->setValue(60);
        d.alan(QStringLiteral("SolBosluk"))->setValue(4);
        d.alan(QStringLiteral("SagBosluk"))->setValue(4);
        d.alan(QStringLiteral("UstBosluk"))->setValue(5);
        d.alan(QStringLiteral("AltBosluk"))->setValue(5);
        d.alan(QStringLiteral("EtiketYatayAralik"))->setValue(2);
        d.alan(QStringLiteral("EtiketYuksekligi"))->setValue(25);
        d.SutunSayisi->setValue(2);
        // Tamam writes the geometry back: the paper becomes Custom, 100 wide, with two columns,
        // and the detail band 25 tall.
        d.findChild<QPushButton*>(QStringLiteral("Tamam"))->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(s.kagitBoyutu, QStringLiteral("Custom"));
    EXPECT_EQ(s.genislik, 100);
    EXPECT_EQ(s.sutunSayisi, 2);
    EXPECT_EQ(s.bantlar[0].yukseklik, 25);
    // Three rows on the 100 x 60 sheet: two labels across, two rows of labels per sheet.
    const auto sayfalar = BantRaporuHazirla(Rapor(s), veriler.sorular());
    ASSERT_EQ(sayfalar.size(), 1u);
    EXPECT_EQ(sayfalar[0].genislik, 100);
    std::vector<QPointF> yerler;
    for (const auto& o : sayfalar[0].ogeler)
        if (const auto* m = std::get_if<CizilenMetin>(&o))
            yerler.push_back(m->kutu.topLeft());
    ASSERT_EQ(yerler.size(), 3u);
    EXPECT_DOUBLE_EQ(yerler[0].x(), 4);
    // Usable width is 100 - 4 - 4 = 92; two columns with a 2 mm gap are (92 - 2) / 2 = 45 wide, so
    // the second starts at 4 + 45 + 2 = 51.
    EXPECT_DOUBLE_EQ(yerler[1].x(), 4 + 45 + 2);  // (92 - 2) / 2 wide labels, 2 mm apart
    // The third row wraps to the first column, one label height (25) lower.
    EXPECT_DOUBLE_EQ(yerler[2].y(), yerler[0].y() + 25);

    // A page without a detail band gets one, as tall as the label.
    RaporSayfasi bos = Sayfa({}, {});
    TK_EtiketF d(bos);
    d.alan(QStringLiteral("EtiketYuksekligi"))->setValue(20);
    // Tamam on a page with no detail band adds one, using the label height entered.
    d.findChild<QPushButton*>(QStringLiteral("Tamam"))->click();
    ASSERT_NE(bos.bant(BantTuru::Detay), nullptr);
    EXPECT_EQ(bos.bant(BantTuru::Detay)->yukseklik, 20);
    // Paper width and height were left alone, so the paper size is not switched to Custom.
    EXPECT_EQ(bos.kagitBoyutu, QStringLiteral("A4"));  // the paper untouched stays A4
}

TEST_F(RaporCiktiTest, LongReportShowsItsPagesAndStopsWithoutAHalfWrittenPdf)
{
    QList<QVariantList> satirlar;
    for (int i = 1; i <= 40; ++i)
        satirlar << QVariantList{QStringLiteral("Satır %1").arg(i)};
    auto uzun = Tablo({{"ADI", FieldType::String}}, satirlar);
    veriler.tablolar[QStringLiteral("LISTE")] = uzun.get();
    // Forty rows at four a page make ten pages.
    const QString dosya = bantRaporu(60);  // four rows a page, ten pages
    const QString hedef = program.filePath(QStringLiteral("liste.pdf"));
    {
        // An existing file at the target, so the test can tell a cancelled run from one that
        // overwrote it.
        QFile eski(hedef);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        eski.write("eski rapor");
    }
    rapor.pdfDosyasiSor = [hedef] { return hedef; };
    // A zero delay makes the progress window appear at once, so the handler can cancel on the
    // first page.
    rapor.IlerlemeGecikmesiMs = 0;
    QString gorulen;
    pencereGelince<QProgressDialog>([&](QProgressDialog* p) {
        gorulen = p->labelText();
        EXPECT_EQ(p->objectName(), QStringLiteral("RaporIlerlemeF"));
        p->findChild<QPushButton*>()->click();  // "Vazgeç"
    });
    rapor.RaporCikti(dosya, TOvRapor::Mod::PDF);
    EXPECT_EQ(gorulen, QStringLiteral("1. sayfa"));
    QFile eski(hedef);
    ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
    // Cancelling leaves the earlier file as it was.
    EXPECT_EQ(eski.readAll(), QByteArray("eski rapor"));  // the earlier file untouched, nothing half-written
    eski.close();
    // No partial or temporary *.pdf* file is left beside the target after the cancel.
    EXPECT_EQ(QDir(program.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files), QStringList{QStringLiteral("liste.pdf")});
    // A cancel by the user produces no message.
    EXPECT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join('\n').toStdString();

    // Left to run, every page goes into the file.
    rapor.IlerlemeGecikmesiMs = 60000;
    rapor.RaporCikti(dosya, TOvRapor::Mod::PDF);
    // With the delay raised to 60000 ms and no cancel, the run finishes and all ten pages are in
    // the file.
    EXPECT_EQ(PdfMetni::sayfaSayisiOku(hedef), 10);
}
