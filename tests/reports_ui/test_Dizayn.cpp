// The report designer driven as the user drives it: palette, surface, property
// list and its pickers, the save prompts, the invoice and label set-ups, and
// the saved file printed through the report component.
#include "reports/RaporFixture.h"

#include "data/Dizinler.h"
#include "data/MesajServisi.h"
#include "reports/ui/DizaynAnaU.h"
#include "reports/ui/DizaynDiyaloglari.h"
#include "reports/ui/K_EtiketU.h"
#include "reports/ui/OvRapor.h"
#include "reports/ui/RaporSecU.h"
#include "support/PencereBekle.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>

using namespace raportest;

namespace {

// Same path rule as in the rendering tests: the shipped design folder under the source tree's
// KAVELMONT_KAYNAK.
QString kaynak(const char* ad) { return QStringLiteral(KAVELMONT_KAYNAK "/assets/program/DefDizayn/") + QLatin1String(ad); }

// Fixture for driving a designer window against a report component whose dataset lookup is served
// from an in-memory table.
class DizaynTest : public ::testing::Test {
protected:
    // gecici is built from mesajlar, which works only because mesajlar is declared before it.
    // Reordering the members would hand it an unconstructed object.
    DizaynTest() : gecici(mesajlar)
    {
        // Points the program folder at a temporary directory for the test; the destructor clears
        // it again, so later tests do not inherit it.
        ProgramDiziniAyarla(program.path());
        // The name is upper-cased before the lookup, so "isLemDetay" and "ISLEMDETAY" find the
        // same table. An unknown name yields a null pointer from QHash::value.
        rapor.OnGetDataSet = [this](const QString& ad) { return veriler.tablolar.value(ad.toUpper()); };
        // Three detail rows. 1234.5 and 75.25 are the amounts later checked in money format in the
        // PDF.
        detay = Tablo({{"ISLEMTANIMI", FieldType::String}, {"TUTAR", FieldType::Float}},
                      {{QStringLiteral("Zirkonyum kron"), 1234.5}, {QStringLiteral("Metal destekli"), 980.0},
                       {QStringLiteral("Geçici köprü"), 75.25}});
        veriler.tablolar[QStringLiteral("ISLEMDETAY")] = detay.get();
    }
    ~DizaynTest() override { ProgramDiziniAyarla(QString()); }

    // A window shown as the user sees it, on a surface of real size.
    std::unique_ptr<TDizaynAnaF> pencere(const QString& dosya = {})
    {
        auto f = std::make_unique<TDizaynAnaF>(dosya);
        // The window asks the report component for datasets and hands it previews, so the hooks
        // tests set on rapor also apply to the designer.
        f->veriSetiVer = rapor.OnGetDataSet;
        f->onizle = [this](const QString& d) { rapor.RaporCikti(d, TOvRapor::Mod::Preview); };
        // A real size, and processing events after show, are needed so the scene and view have
        // geometry before any mouse point is mapped.
        f->resize(1300, 680);
        f->show();
        QCoreApplication::processEvents();
        return f;
    }
    static void bekle() { QCoreApplication::processEvents(); }

    // The mouse on the surface, at a point of the scene.
    static void fare(TDizaynAnaF& f, QEvent::Type tur, const QPointF& sahne, Qt::MouseButtons basili)
    {
        // Events go to the viewport, not the view, since that is where the view takes mouse input.
        // The scene point is mapped into viewport pixels first.
        QWidget* vp = f.gorunum()->viewport();
        const QPoint p = f.gorunum()->mapFromScene(sahne);
        // The button that changed is always Left; basili is the state after the event, so a
        // release passes NoButton.
        QMouseEvent olay(tur, p, vp->mapToGlobal(p), Qt::LeftButton, basili, Qt::NoModifier);
        QApplication::sendEvent(vp, &olay);
    }
    static void tikla(TDizaynAnaF& f, const QPointF& p)
    {
        fare(f, QEvent::MouseButtonPress, p, Qt::LeftButton);
        fare(f, QEvent::MouseButtonRelease, p, Qt::NoButton);
        bekle();
    }
    static void surukle(TDizaynAnaF& f, const QPointF& a, const QPointF& b)
    {
        // The drag has two moves, through the midpoint and then to the end point, before the
        // release.
        fare(f, QEvent::MouseButtonPress, a, Qt::LeftButton);
        fare(f, QEvent::MouseMove, (a + b) / 2, Qt::LeftButton);
        fare(f, QEvent::MouseMove, b, Qt::LeftButton);
        fare(f, QEvent::MouseButtonRelease, b, Qt::NoButton);
        bekle();
    }
    // Places a palette object with a click `ic` pixels inside band `bant`.
    static void yerlestir(TDizaynAnaF& f, const char* palet, int bant, QPointF ic)
    {
        // Arms the palette tool first; the following click on the surface places the object.
        f.eylem(QStringLiteral("Palet_") + QLatin1String(palet))->trigger();
        // ic is an offset from the band's top-left in scene pixels, so positions do not depend on
        // where the band sits on the page.
        tikla(f, f.sahne()->bantKutusu(bant).topLeft() + ic);
    }
    static void ayarla(TDizaynAnaF& f, const char* baslik, const QString& deger)
    {
        // Pending events are processed before the property is set, so the list shows the current
        // selection, and again afterwards so the change reaches the document.
        bekle();
        EXPECT_TRUE(f.ozellikler()->ayarla(QLatin1String(baslik), deger)) << baslik;
        bekle();
    }
    // Chooses an entry of the object list: the page (nothing selected) or a band.
    static void nesneSec(TDizaynAnaF& f, const QVariant& veri)
    {
        QComboBox* c = f.nesneListesi();
        // An invalid QVariant selects index 0, the page entry. Otherwise the entry whose data
        // equals veri; a missing one fails the ASSERT.
        const int i = veri.isValid() ? c->findData(veri) : 0;
        ASSERT_GE(i, 0);
        c->setCurrentIndex(i);
        // setCurrentIndex alone does not emit activated, and the window reacts to activated, so it
        // is emitted by hand.
        emit c->activated(i);
        bekle();
    }
    // The field picker in table mode: group, then dataset.
    static void tabloSec(TDizaynAnaF& f, const QString& grup, const QString& tablo)
    {
        bekle();
        // The handler is registered before the picker opens, because the picker is modal and ac()
        // returns only after it closes.
        pencereGelince<TDatabaseEditoruF>([=](TDatabaseEditoruF* d) {
            // The group is matched by its UserRole data and the table by its text. With no match,
            // the current cell is left unchanged.
            for (int r = 0; r < d->gruplar()->rowCount(); ++r)
                if (d->gruplar()->item(r, 0)->data(Qt::UserRole).toString() == grup)
                    d->gruplar()->setCurrentCell(r, 0);
            for (int r = 0; r < d->tablolar()->rowCount(); ++r)
                if (d->tablolar()->item(r, 0)->text() == tablo)
                    d->tablolar()->setCurrentCell(r, 0);
            d->findChild<QPushButton*>(QStringLiteral("Tamam"))->click();
        });
        // Opens the Tablo property's picker; if the property is missing, ac returns false.
        EXPECT_TRUE(f.ozellikler()->ac(QStringLiteral("Tablo")));
        bekle();
    }

    QString pdf(const QString& dosya)
    {
        // The PDF goes into the temporary folder, named after the design, for example yeni.orp
        // becomes yeni.pdf.
        const QString cikti = program.filePath(QFileInfo(dosya).baseName() + QStringLiteral(".pdf"));
        // Answers the output-file prompt without a dialog.
        rapor.pdfDosyasiSor = [cikti] { return cikti; };
        rapor.RaporCikti(dosya, TOvRapor::Mod::PDF);
        // On failure, the messages the component showed are printed with the assertion.
        EXPECT_TRUE(QFileInfo::exists(cikti)) << mesajlar.metinler().join(QLatin1Char('|')).toStdString();
        return cikti;
    }
    static QString pdfMetni(const QString& pdf)
    {
        // -layout keeps side-by-side text on one line, and "-" sends the text to standard output;
        // the label test depends on the first.
        return Calistir(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    }

    QTemporaryDir program;
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi gecici;
    QWidget ana;
    // rapor takes ana as its parent, so ana must be declared first.
    TOvRapor rapor{&ana};
    Veriler veriler;
    // Owns the detail table whose raw pointer sits in veriler.
    std::unique_ptr<MemTable> detay;
};

}  // namespace

TEST_F(DizaynTest, NewBandReportFromThePaletteSavesReopensPreviewsAndPrints)
{
    auto f = pencere();
    const QString dosya = program.filePath(QStringLiteral("yeni.orp"));
    // A band report offers the band palette: the text-report tool is off and the barcode tool is
    // on.
    EXPECT_FALSE(f->eylem(QStringLiteral("Palet_MetinAlani"))->isEnabled());
    EXPECT_TRUE(f->eylem(QStringLiteral("Palet_Barkod"))->isEnabled());

    // The page's dataset, then a taller detail band and a page footer.
    tabloSec(*f, QStringLiteral("ISLEMLER"), QStringLiteral("ISLEMDETAY"));
    EXPECT_EQ(f->belge().sayfa().veriSeti(), QStringLiteral("ISLEMDETAY"));
    // The entry whose data is QPoint(0, -1), band 0 itself rather than one of its items.
    nesneSec(*f, QPoint(0, -1));
    ayarla(*f, "Yukseklik", QStringLiteral("22"));
    nesneSec(*f, QVariant());
    // Turning the page footer on adds a second band.
    ayarla(*f, "Sayfa Alti", QStringLiteral("Var"));
    ASSERT_EQ(f->belge().sayfa().bantlar.size(), 2u);

    // A data field bound through the picker: dataset, then the field found by its description.
    yerlestir(*f, "VeriAlani", 0, {4, 4});
    tabloSec(*f, QStringLiteral("ISLEMLER"), QStringLiteral("ISLEMDETAY"));
    // The search text matches the field by its description, and pressing Enter picks the match.
    pencereGelince<TDatabaseEditoruF>([](TDatabaseEditoruF* d) {
        d->arama()->setText(QStringLiteral("işlem tan"));
        emit d->arama()->textEdited(d->arama()->text());
        emit d->arama()->returnPressed();
    });
    EXPECT_TRUE(f->ozellikler()->ac(QStringLiteral("Alan")));
    bekle();
    // {0, 0} is band 0, item 0: the first object placed.
    const KalemTanimi* veri = f->belge().kalem({0, 0});
    ASSERT_TRUE(veri);
    EXPECT_EQ(veri->tur, KalemTuru::VeriMetni);
    EXPECT_EQ(veri->veriAlani(), QStringLiteral("ISLEMTANIMI"));
    ayarla(*f, "Genislik", QStringLiteral("60"));

    // An expression with the money format, a barcode, "Sayfa N / M".
    yerlestir(*f, "Ifade", 0, {300, 4});
    ayarla(*f, "Expression", QStringLiteral("PARA(TUTAR)"));
    ayarla(*f, "Genislik", QStringLiteral("40"));
    yerlestir(*f, "Barkod", 0, {500, 8});
    ayarla(*f, "Barkod", QStringLiteral("KV-12345"));
    // Band 1 is the page footer added above.
    yerlestir(*f, "SistemBilgisi", 1, {500, 4});
    ayarla(*f, "Sistem Bilgisi", QStringLiteral("Sayfa N / M"));
    const auto& kalemler = f->belge().sayfa().bantlar[0].kalemler;
    ASSERT_EQ(kalemler.size(), 3u);
    EXPECT_EQ(kalemler[1].ifade, QStringLiteral("PARA(TUTAR)"));
    EXPECT_EQ(kalemler[2].barkod.kod, QStringLiteral("KV-12345"));
    EXPECT_EQ(f->belge().sayfa().bantlar[1].kalemler.at(0).sistem, SistemBilgisiTuru::SayfaNoToplam);
    // Placed on the 8-pixel grid.
    EXPECT_NEAR(kalemler[1].sol * YatayPiksel(f->belge().sayfa()), 304, 1e-3);

    // Preview refuses an unsaved design.
    f->eylem(QStringLiteral("Onizleme"))->trigger();
    // Preview shows this message and renders nothing while the design has no file.
    EXPECT_EQ(mesajlar.metinler().value(0), QStringLiteral("Oncelikle raporu kaydetmelisiniz."));
    // Replaces the save dialog with a fixed path.
    f->kayitDosyasi = [&](const QString&) { return dosya; };
    f->eylem(QStringLiteral("Kaydet"))->trigger();
    EXPECT_FALSE(f->belge().degisti());
    EXPECT_EQ(f->durum()->text(), dosya);

    // A second window opens the saved file; both its model and its serialised text have to match
    // the first window's.
    auto g = pencere(dosya);
    EXPECT_TRUE(g->belge().rapor() == f->belge().rapor());
    EXPECT_EQ(RaporYaz(g->belge().rapor()), RaporYaz(f->belge().rapor()));

    std::vector<CiktiSayfasi> gorulen;
    // Captures the pages instead of showing a preview window.
    rapor.onizleme = [&](std::vector<CiktiSayfasi>& s, std::function<void()>) {
        gorulen = s;
        return true;
    };
    f->eylem(QStringLiteral("Onizleme"))->trigger();
    ASSERT_EQ(gorulen.size(), 1u);
    EXPECT_TRUE(SayfaMetinleri(gorulen[0]).contains(QStringLiteral("Zirkonyum kron")));

    const QString cikti = pdf(dosya);
    const QString metin = pdfMetni(cikti);
    // 1234.5 shows as "1.234,50 TL" in the money format, with a dot for thousands and a comma for
    // decimals.
    for (const char* beklenen : {"Zirkonyum kron", "Geçici köprü", "1.234,50 TL", "75,25 TL", "Sayfa 1 / 1"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen << "\n" << metin.toStdString();
    const QString resim = program.filePath(QStringLiteral("sayfa"));
    // pdftoppm names the single page <root>-1.png, which is the file read next.
    Calistir(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"), cikti, resim});
    const QString png = program.filePath(QStringLiteral("sayfa-1.png"));
    const QStringList kodlar = Calistir(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // zbarimg reports the symbology, so this also checks that the barcode is Code 128.
    EXPECT_TRUE(kodlar.contains(QStringLiteral("CODE-128:KV-12345"))) << kodlar.join(QLatin1Char(',')).toStdString();
}

TEST_F(DizaynTest, MoveResizePropertyAndDeleteUndoAndRedo)
{
    RaporSayfasi s = Sayfa(QStringLiteral("ISLEMDETAY"), {Bant(BantTuru::Detay, 30, {Yazi(8.4667, 4.2333, QStringLiteral("Bir"), 20),
                                                                                      Yazi(42.3333, 4.2333, QStringLiteral("İki"), 20)})});
    const QString dosya = program.filePath(QStringLiteral("iki.orp"));
    ASSERT_TRUE(RaporDosyasiYaz(Rapor(s), dosya));
    auto f = pencere(dosya);
    const RaporTanimi ilk = f->belge().rapor();
    // px converts the model's units to scene pixels for the grid checks.
    const double px = YatayPiksel(f->belge().sayfa());

    // Move the first by dragging its middle 19 pixels right and 9 down: it snaps to 16 / 8.
    const QRectF kutu = f->sahne()->kalemKutusu({0, 0});
    // The first click selects the item, so the following drag moves it.
    tikla(*f, kutu.center());
    surukle(*f, kutu.center(), kutu.center() + QPointF(19, 9));
    // 19 px right snaps to 16 and 9 px down snaps to 8, measured from the original position.
    EXPECT_NEAR(f->belge().kalem({0, 0})->sol * px, kutu.left() - f->sahne()->bantKutusu(0).left() + 16, 1e-2);
    EXPECT_NEAR((f->belge().kalem({0, 0})->ust - 4.2333) * px, 8, 1e-2);
    const RaporTanimi tasindi = f->belge().rapor();

    // Resize by its bottom-right handle: the corner follows the mouse onto the grid.
    const QRectF k2 = f->sahne()->kalemKutusu({0, 0}).translated(-f->sahne()->bantKutusu(0).topLeft());
    surukle(*f, k2.bottomRight() + f->sahne()->bantKutusu(0).topLeft(),
            k2.bottomRight() + f->sahne()->bantKutusu(0).topLeft() + QPointF(32, 16));
    // The corner snaps to the nearest multiple of 8 in band coordinates. A right edge at 100 plus
    // 32 is 132, round(16.5) × 8 = 136, so the width becomes 136 minus left.
    EXPECT_NEAR(f->belge().kalem({0, 0})->genislik * px, std::round((k2.right() + 32) / 8) * 8 - k2.left(), 1e-2);
    EXPECT_NEAR(f->belge().kalem({0, 0})->yukseklik * px, std::round((k2.bottom() + 16) / 8) * 8 - k2.top(), 1e-2);
    // Resizing from the bottom-right handle leaves the left edge unchanged.
    EXPECT_EQ(f->belge().kalem({0, 0})->sol, tasindi.sayfalar[0].bantlar[0].kalemler[0].sol);

    // A caption typed into the property list, then the second object deleted.
    ayarla(*f, "Metin", QStringLiteral("Bir Bir"));
    EXPECT_EQ(f->belge().kalem({0, 0})->metin, QStringLiteral("Bir Bir"));
    // The selection is cleared so that Sil removes only the item chosen through the object list.
    f->sahne()->clearSelection();
    f->nesneListesi()->setCurrentIndex(f->nesneListesi()->findData(QPoint(0, 1)));
    emit f->nesneListesi()->activated(f->nesneListesi()->currentIndex());
    f->eylem(QStringLiteral("Sil"))->trigger();
    ASSERT_EQ(f->belge().sayfa().bantlar[0].kalemler.size(), 1u);
    const RaporTanimi son = f->belge().rapor();
    EXPECT_TRUE(f->belge().degisti());

    QAction* geri = f->eylem(QStringLiteral("GeriAl"));
    QAction* ileri = f->eylem(QStringLiteral("Yinele"));
    // Move, resize, caption and delete were one undo entry each; four undos bring back the design
    // as loaded, unmodified, with undo disabled.
    for (int i = 0; i < 4; ++i)
        geri->trigger();
    EXPECT_TRUE(f->belge().rapor() == ilk);
    EXPECT_FALSE(f->belge().degisti());
    EXPECT_FALSE(geri->isEnabled());
    // One redo restores exactly the moved state.
    ileri->trigger();
    EXPECT_TRUE(f->belge().rapor() == tasindi);
    for (int i = 0; i < 3; ++i)
        ileri->trigger();
    EXPECT_TRUE(f->belge().rapor() == son);
    // The surface shows the design it was undone to and redone from.
    EXPECT_EQ(f->sahne()->oge({0, 1}), nullptr);
    EXPECT_NE(f->sahne()->oge({0, 0}), nullptr);

    // Keyboard: Ctrl+Shift+Right moves by 5 pixels, Shift+Down grows by one; one step each.
    f->belge().secimAyarla({KalemYeri{0, 0}});
    const double sol = f->belge().kalem({0, 0})->sol;
    // The same key event is sent twice, so 10 px is two 5-pixel moves.
    QKeyEvent sag(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(f->gorunum(), &sag);
    QApplication::sendEvent(f->gorunum(), &sag);
    EXPECT_NEAR((f->belge().kalem({0, 0})->sol - sol) * px, 10, 1e-2);
    // A single undo restores the position from before both presses, so the two presses form one
    // undo entry.
    geri->trigger();
    EXPECT_EQ(f->belge().kalem({0, 0})->sol, sol);
}

TEST_F(DizaynTest, ItemDraggedOntoAnotherBandMovesIntoIt)
{
    RaporSayfasi s = Sayfa(QStringLiteral("ISLEMDETAY"), {Bant(BantTuru::Detay, 10, {Yazi(4.2333, 2.1167, QStringLiteral("A"), 20),
                                                                                      Yazi(42.3333, 2.1167, QStringLiteral("B"), 20)}),
                                                           Bant(BantTuru::SayfaAltligi, 20)});
    const QString dosya = program.filePath(QStringLiteral("bantlar.orp"));
    ASSERT_TRUE(RaporDosyasiYaz(Rapor(s), dosya));
    auto f = pencere(dosya);
    const RaporTanimi ilk = f->belge().rapor();
    const QRectF a = f->sahne()->kalemKutusu({0, 0});
    tikla(*f, a.center());
    // The drop point is chosen so the item's top lands 24 px inside band 1.
    const double asagi = f->sahne()->bantKutusu(1).top() + 24 - a.top();
    surukle(*f, a.center(), a.center() + QPointF(0, asagi));
    const RaporSayfasi& p = f->belge().sayfa();
    // Moving A out leaves B at index 0 of band 0, and A becomes item 0 of band 1.
    ASSERT_EQ(p.bantlar[0].kalemler.size(), 1u);
    EXPECT_EQ(p.bantlar[0].kalemler[0].metin, QStringLiteral("B"));
    ASSERT_EQ(p.bantlar[1].kalemler.size(), 1u);
    EXPECT_EQ(p.bantlar[1].kalemler[0].metin, QStringLiteral("A"));
    // The 4.1 tolerance allows for grid snapping of the dropped position.
    EXPECT_NEAR(p.bantlar[1].kalemler[0].ust * YatayPiksel(p), 24, 4.1);
    // The moved item stays selected at its new place.
    EXPECT_EQ(f->belge().secim(), (QList<KalemYeri>{KalemYeri{1, 0}}));
    // The move across bands, including the removal and insertion, is a single undo step.
    f->eylem(QStringLiteral("GeriAl"))->trigger();
    EXPECT_TRUE(f->belge().rapor() == ilk);
}

TEST_F(DizaynTest, AlignmentToolBarLinesUpItemsAcrossBands)
{
    RaporSayfasi s = Sayfa(QStringLiteral("ISLEMDETAY"), {Bant(BantTuru::Detay, 10, {Yazi(12.5, 2, QStringLiteral("A"), 20)}),
                                                           Bant(BantTuru::SayfaAltligi, 10, {Yazi(40, 3, QStringLiteral("B"), 30)})});
    const QString dosya = program.filePath(QStringLiteral("hiza.orp"));
    ASSERT_TRUE(RaporDosyasiYaz(Rapor(s), dosya));
    auto f = pencere(dosya);
    // The first selected is the reference.
    f->belge().secimAyarla({KalemYeri{1, 0}, KalemYeri{0, 0}});
    f->eylem(QStringLiteral("Hiza%1").arg(int(HizaKomutu::Sag)))->trigger();
    // Right-align: B's right edge is 40 + 30 = 70, so A, which is 20 wide, moves to 70 − 20 = 50.
    EXPECT_NEAR(f->belge().kalem({0, 0})->sol, 50, 1e-3);
    f->eylem(QStringLiteral("Hiza%1").arg(int(HizaKomutu::Sol)))->trigger();
    EXPECT_NEAR(f->belge().kalem({0, 0})->sol, 40, 1e-3);
    // Horizontal alignment leaves the vertical position unchanged.
    EXPECT_EQ(f->belge().kalem({0, 0})->ust, 2);
    // Each alignment command adds one undo entry.
    EXPECT_EQ(f->belge().yigin().count(), 2);
}

TEST_F(DizaynTest, SavePromptsOnCloseNewAndOpen)
{
    const QString dosya = program.filePath(QStringLiteral("s.orp"));
    auto f = pencere();
    yerlestir(*f, "Metin", 0, {4, 4});
    ASSERT_TRUE(f->belge().degisti());
    int sorulan = 0;
    // Counts save-dialog calls; an empty path stands for a cancelled dialog.
    f->kayitDosyasi = [&](const QString&) {
        ++sorulan;
        return QString();
    };

    // Cancel keeps the window and the design; Yes with the save dialog cancelled too.
    for (Dugme cevap : {Dugme::Iptal, Dugme::Evet}) {
        mesajlar.cevapEkle(cevap);
        f->close();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->belge().sayfa().bantlar[0].kalemler.size(), 1u);
    }
    EXPECT_EQ(sorulan, 1);
    EXPECT_EQ(mesajlar.mesajlar().value(0).metin, QStringLiteral("Degisiklikler kaydedilsin mi?"));
    EXPECT_EQ(mesajlar.mesajlar().value(0).dugmeler, Dugme::Evet | Dugme::Hayir | Dugme::Iptal);

    // "Yeni Rapor" asks too: No throws the design away.
    mesajlar.cevapEkle(Dugme::Hayir);
    EXPECT_TRUE(f->YeniRapor());
    EXPECT_TRUE(f->belge().sayfa().bantlar[0].kalemler.empty());
    EXPECT_FALSE(f->belge().degisti());

    // Yes saves where the dialog says, then opens the chosen file.
    yerlestir(*f, "Metin", 0, {4, 4});
    f->kayitDosyasi = [&](const QString&) { return dosya; };
    f->acilacakDosya = [] { return kaynak("carihr.orp"); };
    // Evet saves the modified design to dosya before carihr.orp is opened.
    mesajlar.cevapEkle(Dugme::Evet);
    EXPECT_TRUE(f->DosyaAc());
    EXPECT_EQ(RaporDosyasiOku(dosya).sayfalar[0].bantlar[0].kalemler.size(), 1u);
    EXPECT_EQ(f->belge().dosya(), kaynak("carihr.orp"));

    // Another existing file is not overwritten without a question.
    const QByteArray onceki = [&] {
        QFile x(dosya);
        x.open(QIODevice::ReadOnly);
        return x.readAll();
    }();
    // The open document is now carihr.orp, and saving it as dosya targets an existing file. Hayir
    // to the overwrite question makes FarkliKaydet return false and leaves the bytes unchanged.
    mesajlar.cevapEkle(Dugme::Hayir);
    EXPECT_FALSE(f->FarkliKaydet());
    QFile x(dosya);
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    EXPECT_EQ(x.readAll(), onceki);
    EXPECT_TRUE(mesajlar.metinler().last().contains(QStringLiteral("Uzerine yazilsin mi?")));

    // Unmodified: closing asks nothing.
    const int sayi = int(mesajlar.mesajlar().size());
    f->close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(mesajlar.mesajlar().size(), sayi);
    // All queued answers were used; an unused answer would mean a question was never asked.
    EXPECT_EQ(mesajlar.kalanCevap(), 0);
}

TEST_F(DizaynTest, FieldPickerKeepsTheFieldOnlyForTheSameDataset)
{
    auto f = pencere();
    yerlestir(*f, "VeriAlani", 0, {4, 4});
    bekle();
    // Without a dataset the field picker does not open; a message is shown instead.
    EXPECT_TRUE(f->ozellikler()->ac(QStringLiteral("Alan")));
    EXPECT_EQ(mesajlar.metinler().value(0), QStringLiteral("Once veri tablosunu seciniz."));
    tabloSec(*f, QStringLiteral("ISLEMLER"), QStringLiteral("ISLEMDETAY"));
    pencereGelince<TDatabaseEditoruF>([](TDatabaseEditoruF* d) {
        // The open dataset's current row beside each field.
        bool ornek = false;
        // Column 2 shows the value in the dataset's current row, which is the first detail row.
        for (int r = 0; r < d->alanlar()->rowCount(); ++r)
            ornek = ornek || d->alanlar()->item(r, 2)->text() == QStringLiteral("Zirkonyum kron");
        EXPECT_TRUE(ornek);
        d->ara(QStringLiteral("tutar"));
        d->tamam();
    });
    EXPECT_TRUE(f->ozellikler()->ac(QStringLiteral("Alan")));
    EXPECT_EQ(f->belge().kalem({0, 0})->veriAlani(), QStringLiteral("TUTAR"));
    // Choosing the same dataset again keeps the bound field.
    tabloSec(*f, QStringLiteral("ISLEMLER"), QStringLiteral("ISLEMDETAY"));
    EXPECT_EQ(f->belge().kalem({0, 0})->veriAlani(), QStringLiteral("TUTAR"));
    // Switching to another dataset clears the field, and the group is stored in the binding hint.
    tabloSec(*f, QStringLiteral("ISLEMLER"), QStringLiteral("ISLEM"));
    EXPECT_EQ(f->belge().kalem({0, 0})->veriSeti(), QStringLiteral("ISLEM"));
    EXPECT_TRUE(f->belge().kalem({0, 0})->veriAlani().isEmpty());
    EXPECT_EQ(f->belge().kalem({0, 0})->ipucu.deger(QStringLiteral("GRUPADI")), QStringLiteral("ISLEMLER"));
}

TEST_F(DizaynTest, PagesTabsAndCharacterNumbers)
{
    auto f = pencere();
    // A text report offers only the text palette and no alignment.
    f->YeniTextRapor();
    EXPECT_TRUE(f->belge().rapor().metinRaporu());
    EXPECT_TRUE(f->eylem(QStringLiteral("Palet_MetinAlani"))->isEnabled());
    EXPECT_FALSE(f->eylem(QStringLiteral("Palet_Barkod"))->isEnabled());
    EXPECT_FALSE(f->hizaCubugu()->isVisible());
    EXPECT_FALSE(f->eylem(QStringLiteral("EtiketAyarla"))->isVisible());
    f->YeniRapor();
    EXPECT_TRUE(f->hizaCubugu()->isVisible());
    // A second tab, named Report2, becomes the current page (index 1).
    f->eylem(QStringLiteral("YeniSayfa"))->trigger();
    EXPECT_EQ(f->sayfaSekmeleri()->count(), 2);
    EXPECT_EQ(f->sayfaSekmeleri()->tabText(1), QStringLiteral("Report2"));
    EXPECT_EQ(f->belge().sayfaNo(), 1);
    // Four boxes selected right to left get 1 to 4 in that order.
    for (int i = 0; i < 4; ++i)
        yerlestir(*f, "VeriAlani", 0, {4.0 + 120 * i, 0});
    QList<KalemYeri> secim;
    // The selection lists the rightmost item first, so item i gets number 4 − i.
    for (int i = 3; i >= 0; --i)
        secim << KalemYeri{0, i};
    f->belge().secimAyarla(secim);
    f->eylem(QStringLiteral("OtomatikKarakterNo"))->trigger();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f->belge().kalem({0, i})->etiket, 4 - i);
    // The first tab is never deleted; another one after Yes.
    f->sayfaSekmeleri()->setCurrentIndex(0);
    // No answer is queued: deleting the first tab asks nothing and removes nothing.
    f->eylem(QStringLiteral("SayfayiSil"))->trigger();
    EXPECT_EQ(f->belge().rapor().sayfalar.size(), 2u);
    f->sayfaSekmeleri()->setCurrentIndex(1);
    mesajlar.cevapEkle(Dugme::Evet);
    f->eylem(QStringLiteral("SayfayiSil"))->trigger();
    EXPECT_EQ(f->belge().rapor().sayfalar.size(), 1u);
    EXPECT_EQ(f->sayfaSekmeleri()->count(), 1);
    EXPECT_EQ(mesajlar.mesajlar().last().metin, QStringLiteral("Bu sayfayi silmek istediginizden emin misiniz?"));

    // Copy and paste: the copy lands a grid step away, in the same band.
    yerlestir(*f, "Metin", 0, {16, 0});
    f->eylem(QStringLiteral("Kopyala"))->trigger();
    f->eylem(QStringLiteral("Yapistir"))->trigger();
    const auto& k = f->belge().sayfa().bantlar[0].kalemler;
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[1].metin, k[0].metin);
    // The copy is offset one 8-pixel grid step to the right and becomes the only selected item.
    EXPECT_NEAR((k[1].sol - k[0].sol) * YatayPiksel(f->belge().sayfa()), 8, 1e-3);
    EXPECT_EQ(f->belge().secim(), (QList<KalemYeri>{KalemYeri{0, 1}}));
}

TEST_F(DizaynTest, InvoiceFormAndLabelSheetSetUpThroughTheirDialogsAndPrint)
{
    auto f = pencere();
    // Registered before YeniFaturaFis, which opens this dialog modally. The default row count is
    // 40; it is changed here to two rows a page.
    pencereGelince<TFaturaAyarF>([](TFaturaAyarF* d) {
        EXPECT_EQ(d->HareketSayisi->value(), 40);
        d->KagitYuksekligi->setValue(148);
        d->HareketBaslangic->setValue(40);
        d->HareketAlani->setValue(60);
        d->HareketSayisi->setValue(2);
        d->findChild<QPushButton*>(QStringLiteral("Tamam"))->click();
    });
    EXPECT_TRUE(f->YeniFaturaFis());
    const RaporSayfasi& s = f->belge().sayfa();
    EXPECT_TRUE(s.faturaFormu());
    EXPECT_EQ(s.bant(BantTuru::SayfaBasligi)->yukseklik, 35);
    EXPECT_EQ(s.yukseklik, 148);
    // The detail band's index comes from pointer arithmetic, which holds only if bant() returns a
    // pointer into bantlar.
    const int detay = int(s.bant(BantTuru::Detay) - s.bantlar.data());
    // An invoice form has a single page and no label set-up, so both actions are hidden.
    EXPECT_FALSE(f->eylem(QStringLiteral("YeniSayfa"))->isVisible());
    EXPECT_FALSE(f->eylem(QStringLiteral("EtiketAyarla"))->isVisible());
    tabloSec(*f, QStringLiteral("ISLEMLER"), QStringLiteral("ISLEMDETAY"));
    yerlestir(*f, "VeriAlani", detay, {8, 0});
    // The binding text is set directly on the selected item rather than through the picker, with a
    // width of 80.
    f->belge().secilenleriDegistir(QStringLiteral("Alan"), [](KalemTanimi& k) {
        k.ipucu = BaglamaMetni({QStringLiteral("DATASET=ISLEMDETAY"), QStringLiteral("DATAFIELD=ISLEMTANIMI")});
        k.genislik = 80;
    });
    const QString fatura = program.filePath(QStringLiteral("fatura.orp"));
    f->kayitDosyasi = [&](const QString&) { return fatura; };
    ASSERT_TRUE(f->Kaydet());
    // Two rows a page: three rows print on two pages.
    const QString cikti = pdf(fatura);
    EXPECT_EQ(PdfMetni::sayfaSayisiOku(cikti), 2);
    EXPECT_TRUE(pdfMetni(cikti).contains(QStringLiteral("Geçici köprü")));

    // A label sheet: three across, 30 mm high.
    f->YeniRapor();
    tabloSec(*f, QStringLiteral("ISLEMLER"), QStringLiteral("ISLEMDETAY"));
    // Registered before EtiketAyarla triggers the modal label dialog.
    pencereGelince<TK_EtiketF>([](TK_EtiketF* d) {
        d->SutunSayisi->setValue(3);
        d->alan(QStringLiteral("EtiketYuksekligi"))->setValue(30);
        d->findChild<QPushButton*>(QStringLiteral("Tamam"))->click();
    });
    f->eylem(QStringLiteral("EtiketAyarla"))->trigger();
    EXPECT_EQ(f->belge().sayfa().sutunSayisi, 3);
    EXPECT_EQ(f->belge().sayfa().bant(BantTuru::Detay)->yukseklik, 30);
    yerlestir(*f, "VeriAlani", 0, {8, 8});
    f->belge().secilenleriDegistir(QStringLiteral("Alan"), [](KalemTanimi& k) {
        k.ipucu = BaglamaMetni({QStringLiteral("DATASET=ISLEMDETAY"), QStringLiteral("DATAFIELD=ISLEMTANIMI")});
        k.genislik = 50;
    });
    const QString etiket = program.filePath(QStringLiteral("etiket.orp"));
    f->kayitDosyasi = [&](const QString&) { return etiket; };
    ASSERT_TRUE(f->Kaydet());
    const QString metin = pdfMetni(pdf(etiket));
    // The three labels stand side by side on one line.
    bool yanYana = false;
    // pdftotext -layout keeps side-by-side labels on one line, so both names on one line means
    // they are laid out across, not stacked.
    for (const QString& satir : metin.split(QLatin1Char('\n')))
        yanYana = yanYana || (satir.contains(QStringLiteral("Zirkonyum kron")) && satir.contains(QStringLiteral("Geçici köprü")));
    EXPECT_TRUE(yanYana) << metin.toStdString();
}

TEST_F(DizaynTest, TextInvoiceSetUpSizesHeaderDetailAndFooterInLines)
{
    auto f = pencere();
    // In a text invoice the sizes are counted in lines (" st."), and the row-count box is hidden;
    // the defaults are accepted unchanged.
    pencereGelince<TFaturaAyarF>([](TFaturaAyarF* d) {
        EXPECT_FALSE(d->HareketSayisi->isVisible());
        EXPECT_EQ(d->KagitYuksekligi->suffix(), QStringLiteral(" st."));
        EXPECT_EQ(d->KagitYuksekligi->value(), 66);
        EXPECT_EQ(d->HareketBaslangic->value(), 16);
        d->findChild<QPushButton*>(QStringLiteral("Tamam"))->click();
    });
    EXPECT_TRUE(f->YeniTextFaturaFis());
    const RaporSayfasi& s = f->belge().sayfa();
    EXPECT_TRUE(f->belge().rapor().metinRaporu());
    EXPECT_EQ(s.bant(BantTuru::SayfaBasligi)->yukseklik, 15);
    EXPECT_EQ(s.bant(BantTuru::Detay)->yukseklik, 35);
    EXPECT_EQ(s.bant(BantTuru::SayfaAltligi)->yukseklik, 14);
}

TEST_F(DizaynTest, ReportMenuAndSettingsOpenTheDesigner)
{
    QStringList acilan;
    // Records each file the designer opened with, then closes the window on the next event-loop
    // turn, once it has finished opening.
    rapor.tasarimciAcildi = [&](TDizaynAnaF& f) {
        acilan << f.belge().dosya();
        QTimer::singleShot(0, &f, [&f] { f.close(); });
    };
    rapor.RaporTasarla(kaynak("carihr.orp"));
    // The selection dialog's "new design" button opens the designer with no file, which is
    // recorded as an empty string; the dialog is then dismissed.
    pencereGelince<TRaporSecF>([](TRaporSecF* d) {
        auto* yeni = d->findChild<QPushButton*>(QStringLiteral("YeniTasarim"));
        EXPECT_TRUE(yeni->isEnabled());
        EXPECT_TRUE(d->findChild<QPushButton*>(QStringLiteral("Tasarla"))->isEnabled());
        yeni->click();
        d->reject();
    });
    rapor.RaporSecimAc(program.filePath(QStringLiteral("ayar.ini")), kaynak("carihr.orp"));
    // The direct RaporTasarla call comes first, then the one from the selection dialog.
    EXPECT_EQ(acilan, (QStringList{kaynak("carihr.orp"), QString()}));
}

TEST_F(DizaynTest, ShippedDesignOpensWithEveryItemOnTheSurface)
{
    auto f = pencere(kaynak("islemkarti.orp"));
    const RaporTanimi r = RaporDosyasiOku(kaynak("islemkarti.orp"));
    EXPECT_TRUE(f->belge().rapor() == r);
    size_t sayi = 0;
    // Counts every item of the first page, whatever its band.
    for (const auto& b : r.sayfalar[0].bantlar)
        sayi += b.kalemler.size();
    size_t ogeler = 0;
    for (QGraphicsItem* o : f->sahne()->items())
        ogeler += dynamic_cast<DizaynOgesi*>(o) != nullptr;
    EXPECT_EQ(ogeler, sayi);
    EXPECT_EQ(f->durum()->text(), kaynak("islemkarti.orp"));
    // A picture of the window for the record, when asked for.
    if (const QString yer = qEnvironmentVariable("KAVELMONT_DIZAYN_RESMI"); !yer.isEmpty())
        f->grab().save(yer);
}
