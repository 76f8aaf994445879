// Window openers, the next-field key, pictures, files and programs, the
// selection page and row copies, offscreen.
#include "ProgramKlasoru.h"
#include "components/window/OVFormHeader.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/Sabitler.h"
#include "data/GenelKopya.h"
#include "components/window/GenelPencere.h"
#include "components/edits/GenelResim.h"
#include "components/grid/GenelSecim.h"
#include "data/GenelSistem.h"
#include "platform/dataset/DatasetTableModel.h"
#include "platform/dataset/MemTable.h"
#include "platform/desktop/DosyaAcici.h"
#include "data/MesajServisi.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A window that runs a check once it is on screen and then closes itself.
template <class Taban>
class KendiniKapatan : public Taban {
public:
    // Counts living instances. Being a static member of a template, each of DenemeDialog and
    // DenemePencere keeps its own count; the tests use it to see whether an opener deleted its
    // window.
    static inline int yasayan = 0;
    // A hook shared by every instance of one window type. A test that sets it must reset it to
    // nullptr, because its lambda captures locals that do not outlive the test.
    static inline std::function<void(Taban&)> gosterilince;

    // A non-empty heading adds a form header child under the dialog-heading object name, and
    // eylemli adds one action. The caption and help-action checks below depend on these two
    // arguments.
    explicit KendiniKapatan(const QString& baslik = {}, bool eylemli = false)
    {
        ++yasayan;
        if (!baslik.isEmpty()) {
            auto* bas = new TOVFormHeader(this);
            bas->setObjectName(QString::fromLatin1(TOVFormHeader::kDialogBaslikAdi));
            bas->setTitle(baslik);
        }
        if (eylemli)
            this->addAction(new QAction(QStringLiteral("Kaydet"), this));
    }
    ~KendiniKapatan() override { --yasayan; }

protected:
    // The check and the close are queued with a zero timer, so they run only after showing has
    // finished, inside whatever event loop the opener runs. Closing then ends that loop, and the
    // opener returns.
    void showEvent(QShowEvent* olay) override
    {
        Taban::showEvent(olay);
        // Passing this as the context drops the queued call if the window is destroyed before it
        // runs.
        QTimer::singleShot(0, this, [this] {
            if (gosterilince)
                gosterilince(*this);
            this->close();
        });
    }
};
using DenemeDialog = KendiniKapatan<QDialog>;
using DenemePencere = KendiniKapatan<QWidget>;

// Messages are recorded, files are opened through a recording opener, and a temporary program
// folder stands in for the real one. Each installer is declared after what it installs, so it is
// undone before that object is destroyed.
class PencereTest : public ::testing::Test {
protected:
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi mesajKurulu{mesajlar};
    KayitliDosyaAcici acici;
    GeciciDosyaAcici aciciKurulu{acici};
    GeciciProgramKlasoru klasor;

    // An ASSERT in a void helper returns only from the helper; the calling test continues.
    void dosyaYaz(const QString& yol, const QByteArray& icerik)
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
};

}  // namespace

// ModalAc must show the window modally, delete it once it closes and set the caller's pointer back
// to nullptr. The pointer is compared inside the hook, and the instance count is checked
// afterwards.
TEST_F(PencereTest, ModalAcGosterirSonraSilerVeReferansiTemizler)
{
    DenemeDialog* dialog = nullptr;
    bool gorundu = false;
    DenemeDialog::gosterilince = [&](QDialog& p) {
        gorundu = true;
        EXPECT_EQ(dialog, &p);  // the reference names the window while it is open
        EXPECT_TRUE(p.isModal());
        EXPECT_FALSE(p.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(p.windowFlags().testFlag(Qt::CustomizeWindowHint));
    };
    ModalAc(dialog, QStringLiteral("Başlık"));
    EXPECT_TRUE(gorundu);
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(DenemeDialog::yasayan, 0);

    // A plain window gets a modal loop of its own.
    DenemePencere* pencere = nullptr;
    gorundu = false;
    DenemePencere::gosterilince = [&](QWidget& p) {
        gorundu = true;
        EXPECT_EQ(pencere, &p);
        EXPECT_EQ(p.windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(p.isWindow());
        EXPECT_FALSE(p.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    };
    ModalAc(pencere);
    EXPECT_TRUE(gorundu);
    EXPECT_EQ(pencere, nullptr);
    EXPECT_EQ(DenemePencere::yasayan, 0);
    // Both static hooks are reset, because their lambdas refer to locals of this test.
    DenemeDialog::gosterilince = nullptr;
    DenemePencere::gosterilince = nullptr;
}

TEST_F(PencereTest, DialogAcBaslikCerceveVeF1Yardim)
{
    DenemeDialog* dialog = nullptr;
    // Passed false, DialogAc builds the dialog without showing it, so the test owns it and frees
    // it through unique_ptr.
    DialogAc(dialog, false, QStringLiteral("Filtre Düzenle"), true);
    ASSERT_NE(dialog, nullptr);
    std::unique_ptr<DenemeDialog> sahip(dialog);
    EXPECT_EQ(dialog->windowTitle(), AnaPencereBasligi() + QStringLiteral(" - Filtre Düzenle"));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());  // a dialog frame does not resize
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    auto* yardim = dialog->findChild<QAction*>(QStringLiteral("Yardim1"));
    ASSERT_NE(yardim, nullptr);
    EXPECT_TRUE(dialog->actions().contains(yardim));
    EXPECT_EQ(yardim->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(yardim->toolTip(), QStringLiteral("Yardım"));
    // The help action shows only a tooltip and has no text.
    EXPECT_TRUE(yardim->text().isEmpty());

    // F1 opens the help file, or says it is missing.
    yardim->trigger();
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_EQ(mesajlar.metinler()[0], klasor.yol() + QStringLiteral("yardim.chm dosyası bulunamadı...\r\n"
                                                                    "Yetkili satıcınızla irtibat kurunuz..."));
    dosyaYaz(klasor.yol() + QStringLiteral("yardim.chm"), "help");
    yardim->trigger();
    EXPECT_EQ(acici.acilanlar, QStringList{klasor.yol() + QStringLiteral("yardim.chm")});

    // Without a heading the caption is the main window's; without actions no help action.
    DenemeDialog* sade = nullptr;
    DialogAc(sade, false);
    std::unique_ptr<DenemeDialog> sadeSahip(sade);
    EXPECT_EQ(sade->windowTitle(), AnaPencereBasligi());
    EXPECT_EQ(sade->findChild<QAction*>(QStringLiteral("Yardim1")), nullptr);

    // Shown at once: modal, then freed.
    DenemeDialog* hemen = nullptr;
    bool gorundu = false;
    DenemeDialog::gosterilince = [&](QDialog& p) {
        gorundu = true;
        EXPECT_EQ(hemen, &p);
        EXPECT_TRUE(p.isModal());
    };
    // Passed true, DialogAc shows the dialog modally, deletes it and clears the pointer. Only the
    // two dialogs owned above remain alive.
    DialogAc(hemen, true, QStringLiteral("Rapor"));
    DenemeDialog::gosterilince = nullptr;
    EXPECT_TRUE(gorundu);
    EXPECT_EQ(hemen, nullptr);
    EXPECT_EQ(DenemeDialog::yasayan, 2);  // the two kept above
}

TEST_F(PencereTest, SonrakiAlanOdagiBirSonrakiAlanaTasir)
{
    QWidget kart;
    auto* duzen = new QVBoxLayout(&kart);
    auto* adi = new QLineEdit(&kart);
    auto* soyadi = new QLineEdit(&kart);
    duzen->addWidget(adi);
    duzen->addWidget(soyadi);
    kart.show();
    // Focus moves only inside the active window, so the window is activated and awaited before
    // setFocus.
    QApplication::setActiveWindow(&kart);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kart));
    adi->setFocus();
    ASSERT_TRUE(adi->hasFocus());
    SonrakiAlan(kart);
    EXPECT_TRUE(soyadi->hasFocus());
}

// A known extension in any case is loaded. A PNG is refused by its extension even though the file
// is valid, and a .jpg holding no picture gets the same message. A missing file is reported after
// its path.
TEST_F(PencereTest, ResimDosyasiYukleUzantiyaGore)
{
    const QString k = klasor.yol();
    QImage ornek(40, 20, QImage::Format_RGB32);
    ornek.fill(Qt::blue);
    ASSERT_TRUE(ornek.save(k + QStringLiteral("a.JPG"), "JPG"));
    ASSERT_TRUE(ornek.save(k + QStringLiteral("b.jpeg"), "JPG"));
    ASSERT_TRUE(ornek.save(k + QStringLiteral("d.bmp"), "BMP"));
    ASSERT_TRUE(ornek.save(k + QStringLiteral("e.png"), "PNG"));
    // A one-pixel red GIF (Qt reads GIF but does not write it).
    dosyaYaz(k + QStringLiteral("c.gif"), QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                                                     "!\xf9\x04\x00\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00"
                                                     "\x00\x02\x02\x44\x01\x00;",
                                                     43));
    dosyaYaz(k + QStringLiteral("g.jpg"), "not a picture");

    struct Vaka {
        const char* ad;
        QSize boy;
        const char* mesaj;  // nullptr: no message
    };
    const Vaka vakalar[] = {
        {"a.JPG", {40, 20}, nullptr},
        {"b.jpeg", {40, 20}, nullptr},
        {"c.gif", {1, 1}, nullptr},
        {"d.bmp", {40, 20}, nullptr},
        {"e.png", {}, "Geçersiz resim formatı..."},
        {"g.jpg", {}, "Geçersiz resim formatı..."},
        {"yok.jpg", {}, " Resim dosyası bulunamadı..."},
    };
    for (const auto& v : vakalar) {
        mesajlar.temizle();
        const QString yol = k + QLatin1String(v.ad);
        const QImage resim = ResimDosyasiYukle(yol);
        if (!v.mesaj) {
            EXPECT_EQ(resim.size(), v.boy) << v.ad;
            EXPECT_TRUE(mesajlar.mesajlar().isEmpty()) << v.ad;
            continue;
        }
        EXPECT_TRUE(resim.isNull()) << v.ad;
        const QString beklenen = QString::fromUtf8(v.mesaj);
        ASSERT_EQ(mesajlar.metinler().size(), 1) << v.ad;
        // A message expected with a leading space follows the file's path: for yok.jpg it reads
        // yol + " Resim dosyası bulunamadı...".
        EXPECT_EQ(mesajlar.metinler()[0], beklenen.startsWith(QLatin1Char(' ')) ? yol + beklenen : beklenen);
    }
    // Checks the decoded pixel, not only the size.
    EXPECT_EQ(ResimDosyasiYukle(k + QStringLiteral("c.gif")).pixelColor(0, 0), QColor(Qt::red));
}

// The window is never smaller than 300 x 300 and never larger than the work area. It is centred on
// that area and fixed in size, and a picture too big for it is scaled down keeping its
// proportions.
TEST_F(PencereTest, ResimPenceresiBoyutlariVeEsc)
{
    const QRect alan = QGuiApplication::primaryScreen()->availableGeometry();

    QImage kucuk(100, 50, QImage::Format_RGB32);
    kucuk.fill(Qt::green);
    std::unique_ptr<QDialog> p(ResimPenceresi(kucuk));
    EXPECT_EQ(p->windowTitle(), AnaPencereBasligi());
    EXPECT_EQ(p->size(), QSize(300, 300));  // never smaller than 300 x 300
    EXPECT_EQ(p->minimumSize(), p->maximumSize());
    EXPECT_FALSE(p->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(p->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(p->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(p->findChild<QLabel*>()->pixmap().size(), QSize(100, 50));  // shown as it is
    EXPECT_EQ(QRect(p->pos(), p->size()).center(), alan.center());

    // For a work area of width W and height H, a 3W x H picture is scaled by one third to W x H/3;
    // the height is compared within one pixel because of rounding.
    QImage buyuk(alan.width() * 3, alan.height(), QImage::Format_RGB32);
    buyuk.fill(Qt::red);
    std::unique_ptr<QDialog> b(ResimPenceresi(buyuk));
    EXPECT_EQ(b->size(), alan.size());  // at most the work area
    const QSize goruntu = b->findChild<QLabel*>()->pixmap().size();
    EXPECT_EQ(goruntu.width(), alan.width());  // scaled down keeping its proportions
    EXPECT_NEAR(goruntu.height(), alan.height() / 3.0, 1.0);

    p->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
    // Escape closes the dialog, so it is no longer visible.
    QTest::keyClick(p.get(), Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible());
}

// Opening a missing file gives a message and never reaches the opener. Once the file exists, the
// opener gets its path and nothing is reported.
TEST_F(PencereTest, DosyaAcVeProgramCalistir)
{
    const QString yok = klasor.yol() + QStringLiteral("KURULUM.TXT");
    DosyaAc(yok);
    EXPECT_EQ(mesajlar.metinler(),
              QStringList{yok +
                          QStringLiteral(" dosyası bulunamadı...\r\nYetkili satıcınızla irtibat kurunuz...")});
    EXPECT_TRUE(acici.acilanlar.isEmpty());

    dosyaYaz(yok, "kurulum");
    mesajlar.temizle();
    DosyaAc(yok);
    EXPECT_EQ(acici.acilanlar, QStringList{yok});
    EXPECT_TRUE(mesajlar.mesajlar().isEmpty());

    // A file no program opens is reported, not passed over in silence.
    acici.sonuc = false;
    DosyaAc(yok);
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler()[0].startsWith(yok + QStringLiteral(" dosyası açılamadı...")));
    acici.sonuc = true;

    // A program gets its parameters split as a command line and is not waited for.
    const QString betik = klasor.yol() + QStringLiteral("smsgecit");
    const QString cikti = klasor.yol() + QStringLiteral("cikti.txt");
    // The script writes each argument followed by '|' to a temporary file and then renames it, so
    // the test never reads a half-written output. QTRY polls for up to 10 s because
    // ProgramCalistir does not wait for the program.
    dosyaYaz(betik, "#!/bin/sh\nprintf '%s|' \"$@\" > \"" + cikti.toUtf8() + ".tmp\" && mv \"" + cikti.toUtf8() +
                        ".tmp\" \"" + cikti.toUtf8() + "\"\n");
    QFile::setPermissions(betik, QFile::permissions(betik) | QFileDevice::ExeOwner);
    // The quoted name must arrive as a single argument, "Ayşe Kaya".
    EXPECT_TRUE(ProgramCalistir(betik, QStringLiteral("-g \"Ayşe Kaya\" 905551112233")));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(cikti), 10000);
    QFile f(cikti);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("-g|Ayşe Kaya|905551112233|"));

    mesajlar.temizle();
    // A program that does not exist returns false with one message.
    EXPECT_FALSE(ProgramCalistir(klasor.yol() + QStringLiteral("yok"), QString()));
    EXPECT_EQ(mesajlar.metinler().size(), 1);
}

// The key list always starts with "0" and then gives the BLKODU values of the selected rows in
// dataset order. Several selected rows also get a "Seçilen Kayıtlar" tab that lists the chosen
// columns of each row.
TEST_F(PencereTest, SecilenKayitlarSayfasiVeAnahtarListesi)
{
    MemTable t;
    t.addField(QStringLiteral("BLKODU"), FieldType::Float);
    t.addField(QStringLiteral("ADI"), FieldType::String, 30);
    t.addField(QStringLiteral("SEHIR"), FieldType::String, 30);
    t.open();
    const char* adlar[] = {"Ayşe", "Ali", "Veli", "Can", "Ece"};
    for (int i = 0; i < 5; ++i) {
        t.append();
        t.field(QStringLiteral("BLKODU")).setValue(double(10 + i));
        t.field(QStringLiteral("ADI")).setValue(QString::fromUtf8(adlar[i]));
        t.field(QStringLiteral("SEHIR")).setValue(i == 3 ? QString() : QStringLiteral("İzmir"));
        t.post();
    }
    t.moveTo(1);

    // The program's data grid, and a plain view over the dataset's table model.
    TOVRXDBGrid ovGrid;
    ovGrid.setDataSet(&t);
    ovGrid.setMultiSelect(true);
    DatasetTableModel model(&t);
    QTableView duzGrid;
    duzGrid.setModel(&model);
    duzGrid.setSelectionMode(QAbstractItemView::MultiSelection);

    // The same checks run on the program's grid and on a plain QTableView, so SecilenKayitlar must
    // work through any item view over the dataset's model.
    const QList<QAbstractItemView*> gridler{&ovGrid, &duzGrid};
    for (QAbstractItemView* grid : gridler) {
        SCOPED_TRACE(grid->metaObject()->className());
        QTabWidget sayfalar;
        sayfalar.addTab(new QWidget, QStringLiteral("Liste"));
        const QStringList kolonlar{QStringLiteral("ADI"), QStringLiteral("SEHIR")};
        // Clears the selection, then selects each listed row as a whole row.
        auto sec = [&](std::initializer_list<int> satirlar) {
            grid->selectionModel()->clearSelection();
            for (int s : satirlar)
                grid->selectionModel()->select(grid->model()->index(s, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        };
        auto secimSayfalari = [&] {
            QList<QWidget*> l;
            for (int i = 0; i < sayfalar.count(); ++i)
                if (sayfalar.widget(i)->objectName() == SecimSayfasiAdi)
                    l << sayfalar.widget(i);
            return l;
        };
        auto anahtarlar = [&] { return SecilenKayitlar(*grid, &sayfalar, kolonlar, QStringLiteral("BLKODU")); };

        sec({2});
        // A single selected row with no selection page yet restricts nothing: the list is just "0"
        // and no page is added.
        EXPECT_EQ(anahtarlar(), QStringLiteral("0"));
        EXPECT_TRUE(secimSayfalari().isEmpty());

        // Three rows, selected out of order: the list follows the dataset's order.
        sec({4, 0, 3});
        // Rows 4, 0 and 3 carry BLKODU 14, 10 and 13, listed in dataset order as 10, 13, 14 after
        // the leading "0".
        EXPECT_EQ(anahtarlar(), QStringLiteral("0, 10, 13, 14"));
        ASSERT_EQ(secimSayfalari().size(), 1);
        QWidget* sayfa = secimSayfalari()[0];
        EXPECT_EQ(sayfalar.currentWidget(), sayfa);
        EXPECT_EQ(sayfalar.tabText(sayfalar.indexOf(sayfa)), QStringLiteral("Seçilen Kayıtlar"));
        EXPECT_TRUE(sayfa->toolTip().isEmpty());
        auto* liste = sayfa->findChild<QListWidget*>();
        ASSERT_NE(liste, nullptr);
        ASSERT_EQ(liste->count(), 3);
        EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Ayşe İzmir"));
        // Can's empty SEHIR is left out, so the line is the name alone, with no trailing space.
        EXPECT_EQ(liste->item(1)->text(), QStringLiteral("Can"));
        EXPECT_EQ(liste->item(2)->text(), QStringLiteral("Ece İzmir"));
        EXPECT_EQ(t.recNo(), 1);  // the list stays where it was

        // One row selected, filtering again: the restriction stays in force.
        sec({1});
        // Once a selection page exists, selecting one row returns the earlier list and keeps the
        // same page.
        EXPECT_EQ(anahtarlar(), QStringLiteral("0, 10, 13, 14"));
        EXPECT_EQ(secimSayfalari(), QList<QWidget*>{sayfa});

        // A new selection replaces the page.
        sec({1, 2});
        // Rows 1 and 2 give 11 and 12. The old page is replaced rather than added to, so the tabs
        // stay at two: Liste and one selection page.
        EXPECT_EQ(anahtarlar(), QStringLiteral("0, 11, 12"));
        ASSERT_EQ(secimSayfalari().size(), 1);
        EXPECT_EQ(secimSayfalari()[0]->findChild<QListWidget*>()->count(), 2);
        EXPECT_EQ(sayfalar.count(), 2);
    }
}

// TumKayitlariKopyala copies by field name. A field missing from the target is skipped, a
// calculated target field is not written, and a null date stays null.
TEST(KayitKopyala, AyniAdliAlanlarKopyalanir)
{
    MemTable kaynak;
    kaynak.addField(QStringLiteral("NO"), FieldType::Integer);
    kaynak.addField(QStringLiteral("ADI"), FieldType::String, 20);
    kaynak.addField(QStringLiteral("TUTAR"), FieldType::Float);
    kaynak.addField(QStringLiteral("TARIHI"), FieldType::Date);
    kaynak.addField(QStringLiteral("YALNIZ_KAYNAK"), FieldType::String, 5);
    kaynak.addField(QStringLiteral("HESAP"), FieldType::Float);
    kaynak.open();
    for (int i = 1; i <= 3; ++i) {
        kaynak.append();
        kaynak.field(QStringLiteral("NO")).setValue(i);
        kaynak.field(QStringLiteral("ADI")).setValue(QStringLiteral("Satır %1").arg(i));
        kaynak.field(QStringLiteral("TUTAR")).setValue(1234.56 * i);
        if (i != 2)
            kaynak.field(QStringLiteral("TARIHI")).setValue(QDate(2024, 3, i));
        kaynak.field(QStringLiteral("YALNIZ_KAYNAK")).setValue(QStringLiteral("x"));
        kaynak.field(QStringLiteral("HESAP")).setValue(9.0);
        kaynak.post();
    }

    MemTable hedef;
    hedef.addField(QStringLiteral("NO"), FieldType::String, 10);  // another type: as text
    hedef.addField(QStringLiteral("ADI"), FieldType::String, 20);
    hedef.addField(QStringLiteral("TUTAR"), FieldType::Float);
    hedef.addField(QStringLiteral("TARIHI"), FieldType::Date);
    hedef.addCalcField(QStringLiteral("HESAP"), FieldType::Float);  // computed here, not copied
    hedef.open();

    TumKayitlariKopyala(kaynak, hedef);
    ASSERT_EQ(hedef.recordCount(), 3);
    hedef.first();
    for (int i = 1; i <= 3; ++i, hedef.next()) {
        EXPECT_EQ(hedef.field(QStringLiteral("NO")).asString(), QString::number(i));
        EXPECT_EQ(hedef.field(QStringLiteral("ADI")).asString(), QStringLiteral("Satır %1").arg(i));
        EXPECT_DOUBLE_EQ(hedef.field(QStringLiteral("TUTAR")).asDouble(), 1234.56 * i);
        // Row 2 never set TARIHI, and the copy keeps it null.
        EXPECT_EQ(hedef.field(QStringLiteral("TARIHI")).isNull(), i == 2);
    }
    // Copying must not add fields that only the source has.
    EXPECT_FALSE(hedef.findField(QStringLiteral("YALNIZ_KAYNAK")));

    // A refused save leaves no half-copied row behind.
    hedef.beforePost = [](DatasetBase&) { throw SessizIptal(); };
    kaynak.first();
    EXPECT_THROW(KayitKopyala(kaynak, hedef), SessizIptal);
    EXPECT_FALSE(hedef.isEditing());
    EXPECT_EQ(hedef.recordCount(), 3);
}
