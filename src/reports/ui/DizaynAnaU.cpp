/*
 * Builds the report designer window: menus, toolbars, a palette of placeable item kinds, an
 * alignment bar, page tabs over the design surface, and an object list beside a property list.
 * Every edit goes through the document member belge_, using degistir or secilenleriDegistir. The
 * window rebuilds its tabs, object list and properties from the document's tasarimDegisti,
 * secimDegisti, sayfaDegisti and dosyaDegisti signals. New, open and close all pass through
 * kayitSor first, and the file dialogs sit behind the function members acilacakDosya and
 * kayitDosyasi. The property list depends on the selection (page, bands or items), and each row
 * carries a callback that writes its new value back into the design.
 */
#include "reports/ui/DizaynAnaU.h"

#include "data/MesajServisi.h"
#include "data/Sabitler.h"
#include "reports/Barkod.h"
#include "reports/ui/DizaynDiyaloglari.h"
#include "reports/ui/K_EtiketU.h"

#include <QAction>
#include <algorithm>
#include <cmath>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString RaporFiltresi = QStringLiteral("VELMORIX Rapor Dosyasi (*.orp)");
// This is the clipboard format for design fragments. Yapistir prefers it and falls back to the
// clipboard's plain text when it is absent.
const QString ParcaTuru = QStringLiteral("application/x-kavelmont-rapor-parcasi");
const QString KaydetSorusu = QStringLiteral("Degisiklikler kaydedilsin mi?");

using Tur = DizaynOzelligi::Tur;

// These are the Yok/Var choices of every flag row. yv maps a bool to them, and var reads back only
// an exact "Var" as true, so any other text counts as false.
const QStringList YokVar{QStringLiteral("Yok"), QStringLiteral("Var")};
QString yv(bool b) { return b ? QStringLiteral("Var") : QStringLiteral("Yok"); }
bool var(const QString& s) { return s == QLatin1String("Var"); }

// Linear search of a short kind list; the kind tests below are built on it.
bool turIcinde(KalemTuru t, std::initializer_list<KalemTuru> turler)
{
    return std::find(turler.begin(), turler.end(), t) != turler.end();
}

// These kinds print text, so they get font rows in the property list. Shapes, pictures and
// barcodes are not in the list.
bool yaziTuru(KalemTuru t)
{
    return turIcinde(t, {KalemTuru::Metin, KalemTuru::VeriMetni, KalemTuru::Ifade, KalemTuru::SistemBilgisi,
                         KalemTuru::CokSatirliMetin, KalemTuru::DikeyMetin, KalemTuru::VeriDikeyMetin,
                         KalemTuru::MetinAlani, KalemTuru::MetinSistemBilgisi, KalemTuru::ToplamAlani});
}
// These kinds are bound to a data field. The Tablo and Alan rows appear only when every selected
// item is one of them.
bool veriTuru(KalemTuru t)
{
    return turIcinde(t, {KalemTuru::VeriMetni, KalemTuru::VeriDikeyMetin, KalemTuru::VeriResmi, KalemTuru::VeriBarkod,
                         KalemTuru::MetinAlani, KalemTuru::ToplamAlani});
}
// These kinds exist only on text pages. bantYazisi excludes them, so colour, alignment, frame and
// condition rows don't appear for dot-matrix items.
bool metinSayfasiTuru(KalemTuru t)
{
    return turIcinde(t, {KalemTuru::MetinAlani, KalemTuru::MetinSistemBilgisi, KalemTuru::ToplamAlani});
}

// Names are listed in SistemBilgisiTuru order. The Sistem Bilgisi row turns the chosen index
// straight back into the enum, so the two orders must match; for example, index 7 is
// SayfaNoToplam.
const QStringList SistemAdlari{QStringLiteral("Rapor Saati"), QStringLiteral("Rapor Tarihi"),
                               QStringLiteral("Rp. Tarih ve Saat"), QStringLiteral("Sayfa No"),
                               QStringLiteral("Rapor Basligi"), QStringLiteral("Satir Sayisi"),
                               QStringLiteral("Satir No"), QStringLiteral("Sayfa N / M")};
// Indexed by Hizalama (Sol, Sag, Orta). The Hizalama row converts the chosen index straight to the
// enum.
const QStringList HizaAdlari{QStringLiteral("Sola"), QStringLiteral("Saga"), QStringLiteral("Ortaya")};
// Indexed by SekilTuru; the Sekil row casts the chosen index to the enum, so the orders must
// match.
const QStringList SekilAdlari{QStringLiteral("Dikdortgen"), QStringLiteral("Cember"), QStringLiteral("Dikey Cizgi"),
                              QStringLiteral("Yatay Cizgi"), QStringLiteral("Alt ve ust cizgi"),
                              QStringLiteral("Sag ve sol cizgi")};
// These are the paper size choices. Choosing one sets the page's dimensions only when KagitOlcusu
// knows it; Custom and unknown names keep the current numbers.
const QStringList KagitAdlari{
    QStringLiteral("Default"), QStringLiteral("Letter"), QStringLiteral("LetterSmall"), QStringLiteral("Tabloid"),
    QStringLiteral("Ledger"), QStringLiteral("Legal"), QStringLiteral("Statement"), QStringLiteral("Executive"),
    QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("A4Small"), QStringLiteral("A5"), QStringLiteral("B4"),
    QStringLiteral("B5"), QStringLiteral("Folio"), QStringLiteral("Quarto"), QStringLiteral("qr10X14"),
    QStringLiteral("qr11X17"), QStringLiteral("Note"), QStringLiteral("Env9"), QStringLiteral("Env10"),
    QStringLiteral("Env11"), QStringLiteral("Env12"), QStringLiteral("Env14"), QStringLiteral("CSheet"),
    QStringLiteral("DSheet"), QStringLiteral("ESheet"), QStringLiteral("Custom")};

// The page's bands that "Yok" / "Var" switch, in the list's order.
const std::pair<BantTuru, const char*> SayfaBantlari[] = {
    {BantTuru::KolonBasligi, "Detay Basligi"}, {BantTuru::Detay, "Detay"},      {BantTuru::SayfaAltligi, "Sayfa Alti"},
    {BantTuru::SayfaBasligi, "Sayfa Basligi"}, {BantTuru::Ozet, "Detay Ozeti"}, {BantTuru::Baslik, "Baslik"},
};

// Text pages measure in whole characters and lines.
double s_metinYuvarla(bool metin, double d) { return metin ? std::round(d) : d; }

// An invalid colour (transparent, or unchanged for a conditional style) shows as an empty value
// instead of a colour name.
QString renkAdi(const QColor& c) { return c.isValid() ? c.name() : QString(); }

// Information messages are titled "Bilgi"; warnings and errors carry the main window title.
void mesaj(const QString& metin, MesajTuru tur = MesajTuru::Bilgi)
{
    MesajServisi::aktif().goster(tur == MesajTuru::Bilgi ? QStringLiteral("Bilgi") : AnaPencereBasligi(), metin, tur);
}

}  // namespace

// The dictionary and parameter list are loaded before the interface because the property rows and
// data pickers read them. If the named file doesn't exist, the window opens without a load. If
// reading fails, the error text is shown and the document is not loaded from it.
TDizaynAnaF::TDizaynAnaF(const QString& dosya, QWidget* ebeveyn) : QDialog(ebeveyn), belge_(this)
{
    setObjectName(QStringLiteral("DizaynAnaF"));
    setWindowTitle(AnaPencereBasligi());
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    sozluk = VeriSozluguCoz(VeriSozluguSatirlari());
    parametreler = ParametreListesi();
    // The open dialog is kept as a function member; it returns the chosen path or an empty string
    // when cancelled, and DosyaAc treats empty as cancel.
    acilacakDosya = [this] {
        QFileDialog d(this, windowTitle(), QString(), RaporFiltresi);
        d.setDefaultSuffix(QStringLiteral("orp"));
        d.setFileMode(QFileDialog::ExistingFile);
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
    };
    // The save dialog starts at the previous file. Its own overwrite question is turned off
    // because kayitYeriSor asks instead.
    kayitDosyasi = [this](const QString& onceki) {
        QFileDialog d(this, windowTitle(), onceki, RaporFiltresi);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(QStringLiteral("orp"));
        // The overwrite question is the window's own (also when a test answers).
        d.setOption(QFileDialog::DontConfirmOverwrite);
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
    };
    // The widgets and signal connections are made before the file is loaded, so the load meets
    // existing handlers for the tabs, object list and property list.
    arayuzKur();
    if (!dosya.isEmpty() && QFileInfo::exists(dosya)) {
        try {
            belge_.yukle(RaporDosyasiOku(dosya), dosya);
        } catch (const RaporOkunamadi& e) {
            mesaj(e.metin(), MesajTuru::Hata);
        }
    }
    // Called directly so the toolbars and status label match the loaded report's kind and file
    // name, whether or not a load happened.
    turaGoreGoster();
    basligiKur();
}

// Looks up a command by the object name given to it in komut, paletKur or the undo setup; an
// unknown name gives null.
QAction* TDizaynAnaF::eylem(const QString& ad) const { return findChild<QAction*>(ad); }

// WindowShortcut together with addAction on the dialog makes the key work anywhere in this window,
// even for commands that appear in no visible menu or toolbar.
QAction* TDizaynAnaF::komut(const char* ad, const QString& yazi, const QKeySequence& tus, std::function<void()> is)
{
    auto* a = new QAction(yazi, this);
    a->setObjectName(QLatin1String(ad));
    if (!tus.isEmpty()) {
        a->setShortcut(tus);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    connect(a, &QAction::triggered, this, std::move(is));
    addAction(a);
    return a;
}

void TDizaynAnaF::arayuzKur()
{
    auto* kok = new QVBoxLayout(this);
    kok->setContentsMargins(2, 2, 2, 2);
    kok->setSpacing(2);
    auto* menu = new QMenuBar(this);
    kok->setMenuBar(menu);

    // ---- commands --------------------------------------------------------------------------
    auto* yeni = komut("YeniRapor", QStringLiteral("Yeni Rapor"), QKeySequence(QStringLiteral("Ctrl+N")), [this] { YeniRapor(); });
    yeni->setToolTip(QStringLiteral("Yeni rapor dosyasi olustur"));
    komut("YeniTextRapor", QStringLiteral("Yeni Text Rapor"), {}, [this] { YeniTextRapor(); });
    komut("YeniFaturaFis", QStringLiteral("Yeni Fatura-Fis"), {}, [this] { YeniFaturaFis(); });
    komut("YeniTextFaturaFis", QStringLiteral("Yeni Text Fatura-Fis"), {}, [this] { YeniTextFaturaFis(); });
    komut("DosyaAc", QStringLiteral("Dosya Ac"), QKeySequence(QStringLiteral("Ctrl+O")), [this] { DosyaAc(); })
        ->setToolTip(QStringLiteral("Rapor dosyasi ac"));
    komut("Kaydet", QStringLiteral("Kaydet"), QKeySequence(QStringLiteral("Ctrl+S")), [this] { Kaydet(); })
        ->setToolTip(QStringLiteral("Rapor dosyasini kaydet"));
    komut("FarkliKaydet", QStringLiteral("Farkli Kaydet"), {}, [this] { FarkliKaydet(); });
    komut("Kapat", QStringLiteral("Kapat"), {}, [this] { close(); });
    komut("Onizleme", QStringLiteral("Önizleme"), QKeySequence(QStringLiteral("Ctrl+P")), [this] { Onizleme(); })
        ->setToolTip(QStringLiteral("Onizleme (Ctrl+P)"));
    // Undo and redo actions come from the document's undo stack, so their enabled state and text
    // follow that stack.
    auto* geri = belge_.yigin().createUndoAction(this, QStringLiteral("Geri Al"));
    geri->setObjectName(QStringLiteral("GeriAl"));
    geri->setShortcut(QKeySequence::Undo);
    addAction(geri);
    auto* ileri = belge_.yigin().createRedoAction(this, QStringLiteral("Yinele"));
    ileri->setObjectName(QStringLiteral("Yinele"));
    ileri->setShortcut(QKeySequence::Redo);
    addAction(ileri);
    komut("Kopyala", QStringLiteral("Kopyala"), QKeySequence::Copy, [this] { Kopyala(); });
    komut("Kes", QStringLiteral("Kes"), QKeySequence::Cut, [this] { Kes(); });
    komut("Yapistir", QStringLiteral("Yapistir"), QKeySequence::Paste, [this] { Yapistir(); });
    komut("Sil", QStringLiteral("Sil"), QKeySequence::Delete, [this] { Sil(); });
    komut("OneGetir", QStringLiteral("One Getir"), {}, [this] { OneGetir(); });
    komut("ArkayaGonder", QStringLiteral("Arkaya Gonder"), {}, [this] { ArkayaGonder(); });
    komut("OtomatikKarakterNo", QStringLiteral("Otomatik Karakter No"), {}, [this] { OtomatikKarakterNo(); });
    // Ruler and grid are checkable toggles with an empty trigger; their effect is in the toggled
    // connections made further down.
    auto* cetvel = komut("CetvelGoster", QStringLiteral("Cetvel goster"), {}, [] {});
    cetvel->setCheckable(true);
    cetvel->setChecked(true);
    auto* kilavuz = komut("KilavuzaHizala", QStringLiteral("Kilavuza hizala"), {}, [] {});
    kilavuz->setCheckable(true);
    kilavuz->setChecked(true);
    // Zoom steps multiply by 1.25 and 0.8, which are reciprocal; for example, 1.0 in then out
    // gives 1.25 and then 1.0 again.
    komut("Yakinlastir", QStringLiteral("Yakinlastir"), QKeySequence::ZoomIn, [this] { gorunum_->yakinlikAyarla(gorunum_->yakinlik() * 1.25); });
    komut("Uzaklastir", QStringLiteral("Uzaklastir"), QKeySequence::ZoomOut, [this] { gorunum_->yakinlikAyarla(gorunum_->yakinlik() * 0.8); });
    komut("YeniSayfa", QStringLiteral("Ye&ni Sayfa"), {}, [this] { YeniSayfa(); });
    komut("SayfayiSil", QStringLiteral("Sayfayi &Sil"), {}, [this] { SayfaSil(); });
    komut("EtiketAyarla", QStringLiteral("&Etiket Ayarla"), {}, [this] { EtiketAyarla(); });

    // An empty name is a separator.
    auto menuyeEkle = [this](auto* hedef, const char* ad) {
        // hedef is a QMenu or a QToolBar; the generic parameter lets one helper fill both, looking
        // up each action by its object name.
        if (*ad)
            hedef->addAction(eylem(QLatin1String(ad)));
        else
            hedef->addSeparator();
    };
    auto* dosyaMenu = menu->addMenu(QStringLiteral("Dosya"));
    for (const char* ad : {"YeniRapor", "YeniTextRapor", "YeniFaturaFis", "YeniTextFaturaFis", "", "DosyaAc", "Kaydet",
                           "FarkliKaydet", "", "Onizleme", "", "Kapat"})
        menuyeEkle(dosyaMenu, ad);
    auto* duzen = menu->addMenu(QStringLiteral("Duzen"));
    for (const char* ad : {"GeriAl", "Yinele", "", "Kopyala", "Kes", "Yapistir", "Sil", "", "OneGetir", "ArkayaGonder",
                           "OtomatikKarakterNo"})
        menuyeEkle(duzen, ad);
    auto* sayfa = menu->addMenu(QStringLiteral("Sayfa"));
    // The page and view menus have no separators, so their actions are added directly.
    for (const char* ad : {"YeniSayfa", "SayfayiSil", "EtiketAyarla"})
        sayfa->addAction(eylem(QLatin1String(ad)));
    auto* gorunumMenu = menu->addMenu(QStringLiteral("Gorunum"));
    for (const char* ad : {"CetvelGoster", "KilavuzaHizala", "Yakinlastir", "Uzaklastir"})
        gorunumMenu->addAction(eylem(QLatin1String(ad)));

    auto* arac = new QToolBar(this);
    arac->setObjectName(QStringLiteral("AracCubugu"));
    // The main toolbar reuses the same named actions as the menus, so toggling or disabling one
    // shows in both places.
    for (const char* ad : {"YeniRapor", "DosyaAc", "Kaydet", "Onizleme", "", "GeriAl", "Yinele", "", "Kopyala", "Kes",
                           "Yapistir", "Sil", "", "CetvelGoster", "KilavuzaHizala", "Yakinlastir", "Uzaklastir", "",
                           "YeniSayfa", "SayfayiSil", "EtiketAyarla"})
        menuyeEkle(arac, ad);
    kok->addWidget(arac);
    // The palette toolbar holds one checkable tool per placeable kind. turaGoreGoster enables only
    // those that fit the report's kind.
    paletCubugu_ = new QToolBar(this);
    paletCubugu_->setObjectName(QStringLiteral("Palet"));
    paletKur(paletCubugu_);
    kok->addWidget(paletCubugu_);
    hizaCubugu_ = new QToolBar(this);
    hizaCubugu_->setObjectName(QStringLiteral("HizaCubugu"));
    hizaKur();
    kok->addWidget(hizaCubugu_);

    // ---- surface and property list ---------------------------------------------------------
    auto* bolucu = new QSplitter(this);
    auto* sol = new QWidget(bolucu);
    auto* solDuzen = new QVBoxLayout(sol);
    solDuzen->setContentsMargins(0, 0, 0, 0);
    // There is one tab per report page; sekmeleriKur rebuilds the tabs from the document.
    sekmeler_ = new QTabBar(sol);
    sekmeler_->setObjectName(QStringLiteral("SayfaSekmeleri"));
    solDuzen->addWidget(sekmeler_);
    // The scene is built over the same document the window edits; the view holds zoom and the
    // ruler flag.
    sahne_ = new DizaynSahnesi(belge_, this);
    gorunum_ = new DizaynGorunumu(sahne_, sol);
    gorunum_->setMinimumSize(300, 200);
    solDuzen->addWidget(gorunum_, 1);
    auto* sag = new QWidget(bolucu);
    auto* sagDuzen = new QVBoxLayout(sag);
    sagDuzen->setContentsMargins(0, 0, 0, 0);
    // The first entry is the page and carries no data. The other entries carry QPoint(band, item),
    // with item -1 for a band itself.
    nesneListesi_ = new QComboBox(sag);
    nesneListesi_->setObjectName(QStringLiteral("NesneListesi"));
    sagDuzen->addWidget(nesneListesi_);
    ozellikler_ = new TDizaynOzellikListesi(sag);
    sagDuzen->addWidget(ozellikler_, 1);
    bolucu->addWidget(sol);
    bolucu->addWidget(sag);
    bolucu->setStretchFactor(0, 3);
    bolucu->setStretchFactor(1, 1);
    sag->setMinimumWidth(220);
    // The initial split is 960 to 330 pixels; the 3:1 stretch factors decide how later resizing
    // shares extra width.
    bolucu->setSizes({960, 330});
    kok->addWidget(bolucu, 1);

    auto* alt = new QHBoxLayout;
    durum_ = new QLabel(this);
    durum_->setObjectName(QStringLiteral("Durum"));
    alt->addWidget(durum_, 1);
    auto* kapat = new QPushButton(QStringLiteral("&Kapat"), this);
    kapat->setObjectName(QStringLiteral("KapatBtn"));
    // With autoDefault off, Enter pressed inside the dialog's editors does not trigger this
    // button.
    kapat->setAutoDefault(false);
    // The button goes through close(), so closeEvent asks about unsaved changes.
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);
    alt->addWidget(kapat);
    kok->addLayout(alt);

    // The right-click menu on the surface reuses the edit commands.
    acilir_ = new QMenu(this);
    for (const char* ad : {"Kopyala", "Kes", "Yapistir", "Sil", "", "OneGetir", "ArkayaGonder", "OtomatikKarakterNo"})
        menuyeEkle(acilir_, ad);
    gorunum_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested point is in viewport coordinates, so it is mapped from the viewport before the
    // menu pops up.
    connect(gorunum_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { acilir_->popup(gorunum_->viewport()->mapToGlobal(p)); });

    // ---- wiring -----------------------------------------------------------------------------
    connect(cetvel, &QAction::toggled, this, [this](bool b) {
        // The view reads cetvel when it paints; the explicit update redraws the rulers at once.
        gorunum_->cetvel = b;
        gorunum_->viewport()->update();
    });
    // Only the scene's flag changes here; nothing is redrawn.
    connect(kilavuz, &QAction::toggled, this, [this](bool b) { sahne_->kilavuz = b; });
    // A tab change selects that page in the document. sekmeleriKur blocks this signal while it
    // rebuilds, so refilling the tabs never switches pages.
    connect(sekmeler_, &QTabBar::currentChanged, this, [this](int i) { belge_.sayfaSec(i); });
    // activated fires only on a user's choice, not when nesneListesiniKur clears and refills the
    // list.
    connect(nesneListesi_, &QComboBox::activated, this, [this](int i) {
        // The page's own entry selects nothing: the page's properties show.
        const QVariant v = nesneListesi_->itemData(i);
        sahne_->clearSelection();
        if (!v.isValid()) {
            belge_.secimAyarla({});
            return;
        }
        // For example, data QPoint(2, -1) selects band 2 itself, and QPoint(2, 0) selects the
        // first item in band 2.
        const QPoint p = v.toPoint();
        belge_.secimAyarla({KalemYeri{p.x(), p.y()}});
    });
    // After an object is placed, the palette goes back to the selection tool.
    connect(sahne_, &DizaynSahnesi::yerlestirildi, this, [this] { eylem(QStringLiteral("Palet_Secme"))->setChecked(true); });
    auto ozellikYenile = [this] {
        // The list is rebuilt after the editor that applied a value has
        // returned, never from inside its own signal.
        if (ozellikBekliyor_)
            return;
        // ozellikBekliyor_ merges a burst of design and selection signals into a single rebuild on
        // the next pass of the event loop.
        ozellikBekliyor_ = true;
        QTimer::singleShot(0, this, [this] {
            ozellikBekliyor_ = false;
            ozellikleriKur();
        });
    };
    // The property list follows both design edits and selection changes through the same deferred
    // rebuild.
    connect(&belge_, &DizaynBelgesi::tasarimDegisti, this, ozellikYenile);
    connect(&belge_, &DizaynBelgesi::secimDegisti, this, ozellikYenile);
    // The object list is rebuilt at once on design changes only; a selection change leaves it as
    // it is.
    connect(&belge_, &DizaynBelgesi::tasarimDegisti, this, [this] { nesneListesiniKur(); });
    connect(&belge_, &DizaynBelgesi::sayfaDegisti, this, [this] {
        // A page switch refreshes the tabs and the command visibility, because pages of one report
        // may differ in whether they are invoice forms.
        sekmeleriKur();
        turaGoreGoster();
        // A page opens at its top left corner.
        gorunum_->ensureVisible(QRectF(-24, -24, 1, 1));
    });
    connect(&belge_, &DizaynBelgesi::dosyaDegisti, this, [this] { basligiKur(); });
    // Initial fill: the connections above fire only on later changes.
    sekmeleriKur();
    nesneListesiniKur();
    ozellikleriKur();
    // Starting window size; the splitter's sizes above share its width.
    resize(1300, 680);
}

// Each palette action stores a paletTuru property (0 for both page kinds, 1 for band pages, 2 for
// text pages), which turaGoreGoster uses to enable the tools.
void TDizaynAnaF::paletKur(QToolBar* cubuk)
{
    // QActionGroup is exclusive by default, so checking one tool unchecks the one before.
    palet_ = new QActionGroup(this);
    struct Dugme {
        const char* ad;
        const char* ipucu;
        std::optional<PaletNesnesi> nesne;
        int tur;  // 0 both, 1 band, 2 text
    };
    // Secme has no object kind; choosing it passes nullopt to the scene.
    const Dugme dugmeler[] = {
        {"Secme", "Secme modu", std::nullopt, 0},
        {"Metin", "Metin ekle", PaletNesnesi::Metin, 1},
        {"VeriAlani", "Veri alani ekle", PaletNesnesi::VeriAlani, 1},
        {"Ifade", "Expression ekle", PaletNesnesi::Ifade, 1},
        {"SistemBilgisi", "Sistem bilgisi ekle", PaletNesnesi::SistemBilgisi, 1},
        {"CokSatirliMetin", "Cok satirli metin ekle", PaletNesnesi::CokSatirliMetin, 1},
        {"Sekil", "Sekil ekle", PaletNesnesi::Sekil, 1},
        {"Resim", "Resim ekle", PaletNesnesi::Resim, 1},
        {"AltDetay", "Alt detay ekle", PaletNesnesi::AltDetay, 1},
        {"Bant", "Band ekle", PaletNesnesi::Bant, 1},
        {"DikeyMetin", "Dikey metin ekle", PaletNesnesi::DikeyMetin, 1},
        {"VeriDikeyMetin", "DB baglantili dikey metin ekle", PaletNesnesi::VeriDikeyMetin, 1},
        {"VeriResmi", "DB Resim ekle", PaletNesnesi::VeriResmi, 1},
        {"VeriBarkod", "DB baglantili barkod ekle", PaletNesnesi::VeriBarkod, 1},
        {"Barkod", "Barkod ekle", PaletNesnesi::Barkod, 1},
        {"MetinAlani", "Data alani veya metin ekle", PaletNesnesi::MetinAlani, 2},
        {"MetinSistemBilgisi", "Sistem bilgisi ekle", PaletNesnesi::MetinSistemBilgisi, 2},
        {"ToplamAlani", "Toplam Deger Alani Ekle", PaletNesnesi::ToplamAlani, 2},
    };
    for (const Dugme& d : dugmeler) {
        auto* a = new QAction(QLatin1String(d.ad), this);
        a->setObjectName(QStringLiteral("Palet_") + QLatin1String(d.ad));
        a->setToolTip(QString::fromUtf8(d.ipucu));
        a->setCheckable(true);
        a->setProperty("paletTuru", d.tur);
        palet_->addAction(a);
        cubuk->addAction(a);
        // A named copy lets the lambda capture the optional by value; the local array is gone when
        // paletKur returns.
        const auto nesne = d.nesne;
        connect(a, &QAction::triggered, this, [this, nesne] { sahne_->yerlestirmeAyarla(nesne); });
    }
    // The selection tool is the starting mode.
    eylem(QStringLiteral("Palet_Secme"))->setChecked(true);
}

void TDizaynAnaF::hizaKur()
{
    struct Hiza {
        const char* ipucu;
        const char* yazi;
        HizaKomutu komut;
    };
    // Each button passes its HizaKomutu to Hizala; the labels are shown as they stand, with their
    // symbols.
    const Hiza komutlar[] = {
        {"Sol tarafa hizala", "|◧ Sol", HizaKomutu::Sol},
        {"Yatay olarak hizala", "◫ Y.Hiza", HizaKomutu::YatayMerkez},
        {"Yatay olarak ortala", "↔ Y.Orta", HizaKomutu::YatayOrtala},
        {"Yatay olarak esit aralik ver", "⇹ Y.Aralik", HizaKomutu::YatayEsitAralik},
        {"Sag tarafa hizala", "◨| Sag", HizaKomutu::Sag},
        {"Ust tarafa hizala", "⬒ Ust", HizaKomutu::Ust},
        {"Dikey olarak hizala", "⊟ D.Hiza", HizaKomutu::DikeyMerkez},
        {"Dikey olarak ortala", "↕ D.Orta", HizaKomutu::DikeyOrtala},
        {"Dikey olarak esit bosluk ver", "⇳ D.Aralik", HizaKomutu::DikeyEsitAralik},
        {"Alt tarafa hizala", "⬓ Alt", HizaKomutu::Alt},
    };
    for (const auto& [ipucu, yazi, k] : komutlar) {
        auto* a = hizaCubugu_->addAction(QString::fromUtf8(yazi));
        // The object name is "Hiza" followed by the command's integer value, so each button can be
        // found by its command.
        a->setObjectName(QStringLiteral("Hiza%1").arg(int(k)));
        a->setToolTip(QLatin1String(ipucu));
        const HizaKomutu komut = k;
        connect(a, &QAction::triggered, this, [this, komut] { Hizala(komut); });
    }
}

void TDizaynAnaF::turaGoreGoster()
{
    // The report's kind comes from its first page, and the invoice check reads the current page's
    // binding text.
    const bool metin = belge_.rapor().metinRaporu();
    const bool fatura = belge_.sayfa().faturaFormu();
    // On text reports the alignment bar is hidden and the ruler and grid toggles are disabled.
    hizaCubugu_->setVisible(!metin);
    eylem(QStringLiteral("CetvelGoster"))->setEnabled(!metin);
    eylem(QStringLiteral("KilavuzaHizala"))->setEnabled(!metin);
    for (QAction* a : palet_->actions()) {
        const int t = a->property("paletTuru").toInt();
        // On a text report, tools with t == 2 and the selection tool (0) are enabled, and band
        // tools (1) are disabled; on a band report it is the other way round for 1 and 2.
        a->setEnabled(t == 0 || t == (metin ? 2 : 1));
    }
    // Label setup is hidden on text reports and invoice forms; page add and delete are hidden on
    // invoice forms.
    eylem(QStringLiteral("EtiketAyarla"))->setVisible(!metin && !fatura);
    eylem(QStringLiteral("YeniSayfa"))->setVisible(!fatura);
    eylem(QStringLiteral("SayfayiSil"))->setVisible(!fatura);
}

void TDizaynAnaF::sekmeleriKur()
{
    // QSignalBlocker stops currentChanged from reaching sayfaSec while tabs are removed and added;
    // the block ends when b goes out of scope.
    const QSignalBlocker b(sekmeler_);
    while (sekmeler_->count())
        sekmeler_->removeTab(0);
    for (const auto& s : belge_.rapor().sayfalar)
        sekmeler_->addTab(s.ad);
    // The current tab is set from the document's page number while signals are still blocked.
    sekmeler_->setCurrentIndex(belge_.sayfaNo());
}

// Rebuilds the page's object list. An unnamed band shows as "Bant" plus its one-based number; for
// example, index 1 shows "Bant 2". An unnamed item shows TasarimMetni instead, indented under its
// band.
void TDizaynAnaF::nesneListesiniKur()
{
    nesneListesi_->clear();
    const RaporSayfasi& s = belge_.sayfa();
    nesneListesi_->addItem(s.ad);
    for (int i = 0; i < int(s.bantlar.size()); ++i) {
        const BantTanimi& b = s.bantlar[i];
        nesneListesi_->addItem(b.ad.isEmpty() ? QStringLiteral("Bant %1").arg(i + 1) : b.ad, QPoint(i, -1));
        for (int j = 0; j < int(b.kalemler.size()); ++j)
            nesneListesi_->addItem(QStringLiteral("   ") + (b.kalemler[j].ad.isEmpty() ? TasarimMetni(b.kalemler[j]) : b.kalemler[j].ad),
                                   QPoint(i, j));
    }
}

void TDizaynAnaF::basligiKur()
{
    // The status label shows the document's file path, or "Yeni rapor" before the first save.
    durum_->setText(belge_.dosya().isEmpty() ? QStringLiteral("Yeni rapor") : belge_.dosya());
}

// ---- files -------------------------------------------------------------------------------------

void TDizaynAnaF::sifirla(bool metin)
{
    // The whole design is replaced with a fresh one and the file name is cleared, so the next
    // Kaydet asks for a location.
    belge_.yukle(YeniDizayn(metin), QString());
    turaGoreGoster();
}

// Returns true when the caller may go on: nothing changed, the user answered Hayir, or the save
// succeeded.
bool TDizaynAnaF::kayitSor()
{
    if (!belge_.degisti())
        return true;
    // Evet is the default button, so Enter saves.
    const Dugme c = MesajServisi::aktif().goster(windowTitle(), KaydetSorusu, MesajTuru::Soru,
                                                  Dugme::Evet | Dugme::Hayir | Dugme::Iptal, Dugme::Evet);
    if (c == Dugme::Hayir)
        return true;
    // Iptal, or closing the question box, stops the calling action.
    if (c != Dugme::Evet)
        return false;
    // A failed write, or a cancelled save dialog inside FarkliKaydet, also returns false and stops
    // the calling action.
    return Kaydet();
}

bool TDizaynAnaF::YeniRapor()
{
    if (!kayitSor())
        return false;
    sifirla(false);
    return true;
}

bool TDizaynAnaF::YeniTextRapor()
{
    if (!kayitSor())
        return false;
    sifirla(true);
    return true;
}

// Starts with YeniRapor, so the unsaved-changes question comes first and a cancel leaves
// everything as it was. The new first page is then made into an invoice form, loaded back with no
// file name, and the invoice settings dialog opens.
bool TDizaynAnaF::YeniFaturaFis()
{
    if (!YeniRapor())
        return false;
    // The first page is changed on a copy and loaded back whole.
    RaporTanimi r = belge_.rapor();
    FaturaSayfasiKur(r.sayfalar[0]);
    belge_.yukle(r, QString());
    // Visibility is recomputed from the invoice page before the settings dialog opens;
    // FaturaAyarla recomputes it again afterwards.
    turaGoreGoster();
    FaturaAyarla();
    return true;
}

// This mirrors YeniFaturaFis on a fresh text report.
bool TDizaynAnaF::YeniTextFaturaFis()
{
    if (!YeniTextRapor())
        return false;
    RaporTanimi r = belge_.rapor();
    FaturaSayfasiKur(r.sayfalar[0]);
    belge_.yukle(r, QString());
    turaGoreGoster();
    FaturaAyarla();
    return true;
}

// Cancelling the save question or the open dialog returns false and leaves the document as it was.
// If reading fails, RaporOkunamadi's text is shown and the current design stays.
bool TDizaynAnaF::DosyaAc()
{
    if (!kayitSor())
        return false;
    // When acilacakDosya is unset, this counts as a cancelled dialog.
    const QString dosya = acilacakDosya ? acilacakDosya() : QString();
    if (dosya.isEmpty())
        return false;
    try {
        belge_.yukle(RaporDosyasiOku(dosya), dosya);
    } catch (const RaporOkunamadi& e) {
        mesaj(e.metin(), MesajTuru::Hata);
        return false;
    }
    turaGoreGoster();
    return true;
}

QString TDizaynAnaF::kayitYeriSor()
{
    // The save dialog starts at the current file's path, or empty for a new report.
    QString dosya = kayitDosyasi ? kayitDosyasi(belge_.dosya()) : QString();
    if (dosya.isEmpty())
        return {};
    // A name without a suffix gets ".orp": "fatura" becomes "fatura.orp", while "fatura.txt" is
    // kept as it is.
    if (QFileInfo(dosya).suffix().isEmpty())
        dosya += QStringLiteral(".orp");
    // Another file is never overwritten without a question.
    if (QFileInfo::exists(dosya) && QFileInfo(dosya) != QFileInfo(belge_.dosya())) {
        // The default answer is Hayir, so an accidental Enter keeps the other file. Saving over
        // the document's own file asks nothing.
        const Dugme c = MesajServisi::aktif().goster(
            windowTitle(), QFileInfo(dosya).fileName() + QStringLiteral(" dosyasi zaten var. Uzerine yazilsin mi?"),
            MesajTuru::Soru, Dugme::Evet | Dugme::Hayir, Dugme::Hayir);
        if (c != Dugme::Evet)
            return {};
    }
    return dosya;
}

// The document's kaydet reports failure only through its return value; the message names the file
// that could not be written.
bool TDizaynAnaF::dosyayaYaz(const QString& dosya)
{
    if (belge_.kaydet(dosya))
        return true;
    mesaj(dosya + QStringLiteral(" dosyasina yazilamadi."), MesajTuru::Hata);
    return false;
}

bool TDizaynAnaF::Kaydet()
{
    // A report with no file name yet goes through FarkliKaydet.
    if (belge_.dosya().isEmpty())
        return FarkliKaydet();
    return dosyayaYaz(belge_.dosya());
}

bool TDizaynAnaF::FarkliKaydet()
{
    const QString dosya = kayitYeriSor();
    // If no location is chosen, nothing is written and false is returned.
    return !dosya.isEmpty() && dosyayaYaz(dosya);
}

// Preview is given the saved file's path, so a new or changed design must be saved first. If
// onizle is unset, the command does nothing.
void TDizaynAnaF::Onizleme()
{
    if (belge_.dosya().isEmpty() || belge_.degisti()) {
        MesajServisi::aktif().goster(QStringLiteral("Bilgi"), QStringLiteral("Oncelikle raporu kaydetmelisiniz."),
                                     MesajTuru::Bilgi);
        return;
    }
    if (onizle)
        onizle(belge_.dosya());
}

void TDizaynAnaF::closeEvent(QCloseEvent* olay)
{
    // If the user cancels the unsaved-changes question, the event is ignored and the window stays
    // open.
    if (!kayitSor()) {
        olay->ignore();
        return;
    }
    // Asked once: the dialog's own close would ask again through reject().
    QDialog::reject();
    olay->accept();
}

// The surface keeps Esc while it has focus. Otherwise the same unsaved-changes question as
// closeEvent decides whether the dialog closes.
void TDizaynAnaF::reject()
{
    // Esc belongs to the surface (it selects the parent); closing asks first.
    if (gorunum_->hasFocus())
        return;
    if (kayitSor())
        QDialog::reject();
}

// ---- pages -------------------------------------------------------------------------------------

void TDizaynAnaF::YeniSayfa()
{
    // The new page takes the report's kind from metinRaporu, so a text report only gets text
    // pages. It is passed n + 1, its one-based number; with two pages, the new one is made with 3.
    const bool metin = belge_.rapor().metinRaporu();
    const int n = int(belge_.rapor().sayfalar.size());
    belge_.degistir(QStringLiteral("Yeni Sayfa"), [&](RaporTanimi& r) { r.sayfalar.push_back(YeniDizaynSayfasi(metin, n + 1)); });
    // n is the new page's index, selected before the tabs are rebuilt so the new tab becomes
    // current.
    belge_.sayfaSec(n);
    sekmeleriKur();
}

void TDizaynAnaF::SayfaSil()
{
    // Page 0 can't be deleted; metinRaporu reads the report's kind from it.
    const int no = belge_.sayfaNo();
    if (no == 0)
        return;
    if (MesajServisi::aktif().goster(QStringLiteral("Soru"), QStringLiteral("Bu sayfayi silmek istediginizden emin misiniz?"),
                                     MesajTuru::Soru, Dugme::Evet | Dugme::Hayir, Dugme::Hayir)
        != Dugme::Evet)
        return;
    // The previous page is selected before the erase. For example, deleting page 2 of 3 first
    // selects page 1, so the document is never left on an index that no longer exists.
    belge_.sayfaSec(no - 1);
    belge_.degistir(QStringLiteral("Sayfayi Sil"), [&](RaporTanimi& r) { r.sayfalar.erase(r.sayfalar.begin() + no); });
    sekmeleriKur();
}

// Refused on text reports and invoice forms, the same cases where the command is hidden.
// TK_EtiketF edits a copy of the page, and only an accepted dialog replaces the page, in one
// change.
void TDizaynAnaF::EtiketAyarla()
{
    if (belge_.rapor().metinRaporu() || belge_.sayfa().faturaFormu())
        return;
    RaporSayfasi s = belge_.sayfa();
    TK_EtiketF d(s, this);
    if (d.exec() != QDialog::Accepted)
        return;
    const int no = belge_.sayfaNo();
    belge_.degistir(QStringLiteral("Etiket Ayarla"), [&](RaporTanimi& r) { r.sayfalar[no] = s; });
}

void TDizaynAnaF::FaturaAyarla()
{
    const RaporSayfasi& s = belge_.sayfa();
    // The dialog starts from the settings read off the page; s.metin tells it whether this is a
    // text page.
    TFaturaAyarF d(FaturaAyarlariOku(s), s.metin, this);
    if (d.exec() != QDialog::Accepted)
        return;
    const FaturaAyarlari a = d.ayar();
    const int no = belge_.sayfaNo();
    // Accepted settings are written onto the page in one change.
    belge_.degistir(QStringLiteral("Fatura Ayarlari"), [&](RaporTanimi& r) { FaturaAyarlariYaz(r.sayfalar[no], a); });
    // Command visibility is recomputed after the write.
    turaGoreGoster();
}

// ---- clipboard and objects -------------------------------------------------------------------

void TDizaynAnaF::Kopyala()
{
    // Only selections that belge_.kalem resolves to an item are copied; selected bands are left
    // out.
    std::vector<KalemTanimi> kalemler;
    for (const auto& y : belge_.secim())
        if (const KalemTanimi* k = belge_.kalem(y))
            kalemler.push_back(*k);
    if (kalemler.empty())
        return;
    // The clipboard takes ownership of the mime data. The fragment is also set as plain text, so
    // it can be pasted elsewhere as text.
    auto* veri = new QMimeData;
    const QByteArray parca = KalemParcasiYaz(kalemler);
    veri->setData(ParcaTuru, parca);
    veri->setText(QString::fromUtf8(parca));
    QApplication::clipboard()->setMimeData(veri);
}

void TDizaynAnaF::Kes()
{
    // Copy runs before delete. When only bands are selected, nothing is copied but Sil still
    // removes those bands.
    Kopyala();
    Sil();
}

void TDizaynAnaF::Yapistir()
{
    const QMimeData* veri = QApplication::clipboard()->mimeData();
    if (!veri)
        return;
    // The custom format is read first; without it, the clipboard's plain text is tried, so a
    // fragment copied as text pastes too.
    const QByteArray parca = veri->hasFormat(ParcaTuru) ? veri->data(ParcaTuru) : veri->text().toUtf8();
    std::vector<KalemTanimi> kalemler;
    try {
        kalemler = KalemParcasiOku(parca);
    } catch (const RaporOkunamadi&) {
        return;  // not a fragment of a design: nothing to paste
    }
    // An empty fragment, or a page without bands, pastes nothing.
    if (kalemler.empty() || belge_.sayfa().bantlar.empty())
        return;
    // Into the band of the first selected object, else the detail band.
    int bant = belge_.secim().isEmpty() ? -1 : belge_.secim().front().bant;
    // With no selection, the last Detay band is chosen because the loop doesn't stop at the first
    // one; with no Detay band at all, band 0 is used.
    if (bant < 0)
        for (int i = 0; i < int(belge_.sayfa().bantlar.size()); ++i)
            if (belge_.sayfa().bantlar[i].tur == BantTuru::Detay)
                bant = i;
    bant = std::max(bant, 0);
    const bool metin = belge_.sayfa().metin;
    // The offset is one character on text pages; otherwise it is 8 pixels converted to page units.
    // For example, at 4 pixels per millimetre that is 2 mm.
    const double kay = metin ? 1 : 8 / YatayPiksel(belge_.sayfa());
    const int no = belge_.sayfaNo();
    // ilk is the index the first pasted item will get, taken before the change, so the pasted
    // items end up at ilk, ilk + 1 and so on.
    const int ilk = int(belge_.sayfa().bantlar[bant].kalemler.size());
    belge_.degistir(QStringLiteral("Yapistir"), [&](RaporTanimi& r) {
        auto& hedef = r.sayfalar[no].bantlar[bant].kalemler;
        for (auto k : kalemler) {
            // A pasted copy sits a grid step away from what it was copied from.
            k.sol += kay;
            // On text pages, copies only move sideways by one character; on band pages they move
            // right and down by the same amount.
            k.ust += metin ? 0 : kay;
            hedef.push_back(k);
        }
    });
    QList<KalemYeri> secim;
    for (int i = 0; i < int(kalemler.size()); ++i)
        secim << KalemYeri{bant, ilk + i};
    sahne_->clearSelection();
    // The new copies become the selection; the scene's own selection is cleared first.
    belge_.secimAyarla(secim);
}

void TDizaynAnaF::Sil()
{
    if (belge_.secim().isEmpty())
        return;
    // A copy is kept because secimAyarla({}) just below clears the document's selection.
    const QList<KalemYeri> secim = belge_.secim();
    const int no = belge_.sayfaNo();
    sahne_->clearSelection();
    belge_.secimAyarla({});
    belge_.degistir(QStringLiteral("Sil"), [&](RaporTanimi& r) {
        auto& bantlar = r.sayfalar[no].bantlar;
        // Items first, from the back, so the places of the others hold.
        QList<KalemYeri> sirali = secim;
        // Sorting is by band and then by item, both descending. Erasing (1,3) before (1,1) keeps
        // index 1 valid, and the second pass removes bands after their items, last band first.
        std::sort(sirali.begin(), sirali.end(), [](const KalemYeri& a, const KalemYeri& b) {
            return a.bant != b.bant ? a.bant > b.bant : a.kalem > b.kalem;
        });
        for (const auto& y : sirali)
            if (!y.bantMi())
                bantlar[y.bant].kalemler.erase(bantlar[y.bant].kalemler.begin() + y.kalem);
        for (const auto& y : sirali)
            if (y.bantMi())
                bantlar.erase(bantlar.begin() + y.bant);
    });
}

void TDizaynAnaF::OneGetir()
{
    // Only the first selected entry is moved, and only if it is an item; later entries are
    // ignored.
    if (belge_.secim().isEmpty() || belge_.secim().front().bantMi())
        return;
    const KalemYeri y = belge_.secim().front();
    const int no = belge_.sayfaNo();
    // son is the item's index after the move: the last place in its band.
    const int son = int(belge_.sayfa().bantlar[y.bant].kalemler.size()) - 1;
    belge_.degistir(QStringLiteral("One Getir"), [&](RaporTanimi& r) {
        auto& k = r.sayfalar[no].bantlar[y.bant].kalemler;
        // rotate moves the item to the end of its band's list and shifts the items after it down
        // one. For example, [a,b,c,d] with b chosen becomes [a,c,d,b].
        std::rotate(k.begin() + y.kalem, k.begin() + y.kalem + 1, k.end());
    });
    belge_.secimAyarla({KalemYeri{y.bant, son}});
}

void TDizaynAnaF::ArkayaGonder()
{
    if (belge_.secim().isEmpty() || belge_.secim().front().bantMi())
        return;
    const KalemYeri y = belge_.secim().front();
    const int no = belge_.sayfaNo();
    belge_.degistir(QStringLiteral("Arkaya Gonder"), [&](RaporTanimi& r) {
        auto& k = r.sayfalar[no].bantlar[y.bant].kalemler;
        // rotate over [0, kalem + 1) puts the item first. For example, [a,b,c,d] with c chosen
        // becomes [c,a,b,d].
        std::rotate(k.begin(), k.begin() + y.kalem, k.begin() + y.kalem + 1);
    });
    belge_.secimAyarla({KalemYeri{y.bant, 0}});
}

void TDizaynAnaF::OtomatikKarakterNo()
{
    // A copy is kept so the list stays fixed while the design changes.
    const QList<KalemYeri> secim = belge_.secim();
    const int no = belge_.sayfaNo();
    belge_.degistir(QStringLiteral("Otomatik Karakter No"), [&](RaporTanimi& r) {
        std::vector<KalemTanimi*> kalemler;
        // Pointers into the copy being changed are collected, bands are skipped, and all of them
        // go to the free function OtomatikKarakterNo in one change; :: picks it over this member.
        for (const auto& y : secim)
            if (!y.bantMi())
                kalemler.push_back(&r.sayfalar[no].bantlar[y.bant].kalemler[y.kalem]);
        ::OtomatikKarakterNo(kalemler);
    });
}

void TDizaynAnaF::Hizala(HizaKomutu komut)
{
    QList<KalemYeri> secim;
    for (const auto& y : belge_.secim())
        if (!y.bantMi())
            secim << y;
    // Bands are dropped from the selection, and each command needs at least HizaIcinGereken items;
    // with fewer, nothing moves.
    if (secim.size() < HizaIcinGereken(komut))
        return;
    // In surface coordinates, so that items of different bands line up too.
    std::vector<QRectF> kutular;
    for (const auto& y : secim)
        kutular.push_back(sahne_->kalemKutusu(y));
    // The first item's band is the frame. Every box is shifted to its top-left corner, so the
    // band's size serves as the parent size for ::Hizala.
    const QRectF ebeveyn = sahne_->bantKutusu(secim.front().bant);
    for (auto& k : kutular)
        k.translate(-ebeveyn.topLeft());
    ::Hizala(kutular, komut, ebeveyn.size());
    const int no = belge_.sayfaNo();
    const RaporSayfasi& s = belge_.sayfa();
    // These are pixels per page unit across and down; dividing by them turns surface offsets back
    // into millimetres or characters.
    const double yp = YatayPiksel(s), dp = DikeyPiksel(s);
    belge_.degistir(QStringLiteral("Hizala"), [&](RaporTanimi& r) {
        for (int i = 0; i < secim.size(); ++i) {
            // Each item's new position is measured from its own band's box, so items of other
            // bands keep positions relative to where they belong.
            const QRectF bant = sahne_->bantKutusu(secim[i].bant).translated(-ebeveyn.topLeft());
            KalemTanimi& k = r.sayfalar[no].bantlar[secim[i].bant].kalemler[secim[i].kalem];
            // Worked example: a box at left 150 inside a band box at left 50, with yp 4, gives sol
            // 25.
            const double sol = (kutular[i].left() - bant.left()) / yp, ust = (kutular[i].top() - bant.top()) / dp;
            // Text pages round to whole characters; band pages round to four decimal places, so
            // 25.123456 becomes 25.1235.
            k.sol = s.metin ? std::round(sol) : std::round(sol * 10000) / 10000;
            k.ust = s.metin ? std::round(ust) : std::round(ust * 10000) / 10000;
        }
    });
}

// ---- property list ---------------------------------------------------------------------------

void TDizaynAnaF::ozellikleriKur()
{
    // No selection shows the page's rows, bands only shows band rows, and items only shows item
    // rows; a mix of bands and items shows an empty list.
    const QList<KalemYeri>& secim = belge_.secim();
    if (secim.isEmpty())
        ozellikler_->goster(sayfaOzellikleri());
    else if (std::all_of(secim.begin(), secim.end(), [](const KalemYeri& y) { return y.bantMi(); }))
        ozellikler_->goster(bantOzellikleri());
    else if (std::none_of(secim.begin(), secim.end(), [](const KalemYeri& y) { return y.bantMi(); }))
        ozellikler_->goster(kalemOzellikleri());
    else
        ozellikler_->goster({});
}

std::vector<DizaynOzelligi> TDizaynAnaF::sayfaOzellikleri()
{
    const RaporSayfasi& s = belge_.sayfa();
    const int no = belge_.sayfaNo();
    std::vector<DizaynOzelligi> o;
    // The setter captures the page index, not the page reference, because it runs later against
    // the design as it is then. turaGoreGoster follows every page edit.
    auto sayfayi = [this, no](const QString& ad, std::function<void(RaporSayfasi&)> is) {
        belge_.degistir(ad, [&](RaporTanimi& r) { is(r.sayfalar[no]); });
        turaGoreGoster();
    };
    // uzunluk adds a length row: whole numbers on text pages and decimals otherwise. Text that
    // isn't a number, or a negative value, shows a warning and changes nothing.
    auto uzunluk = [&](const char* baslik, double RaporSayfasi::*alan) {
        o.push_back({QLatin1String(baslik), s.metin ? Tur::Tamsayi : Tur::Sayi, OzellikSayisi(s.*alan, s.metin), {},
                     [this, sayfayi, baslik, alan](const QString& v) {
                         double d = 0;
                         if (!OzellikSayisiOku(v, d) || d < 0) {
                             mesaj(v + QStringLiteral(" gecerli bir sayi degil."), MesajTuru::Uyari);
                             return;
                         }
                         // The page's own metin is read when the value is applied; on a text page,
                         // 12.6 is stored as 13.
                         sayfayi(QLatin1String(baslik), [&](RaporSayfasi& p) { p.*alan = s_metinYuvarla(p.metin, d); });
                     }});
    };
    // Invoice forms get a button row that shows HAREKETSAYISI and opens the invoice settings.
    if (s.faturaFormu())
        o.push_back({QStringLiteral("Fatura Ayarlari"), Tur::Dugme, QStringLiteral("HAREKETSAYISI=") + s.ipucu.deger(QStringLiteral("HAREKETSAYISI")),
                     {}, {}, [this] { FaturaAyarla(); }});
    for (const auto& [tur, baslik] : SayfaBantlari) {
        const BantTuru t = tur;
        // A row shows Var when the page already has a band of that kind. Choosing Var calls
        // BantVarEt; choosing Yok erases every band of that kind.
        o.push_back({QLatin1String(baslik), Tur::Secim, yv(s.bant(t)), YokVar, [sayfayi, t, baslik](const QString& v) {
                         sayfayi(QLatin1String(baslik), [&](RaporSayfasi& p) {
                             if (var(v))
                                 BantVarEt(p, t);
                             else
                                 std::erase_if(p.bantlar, [&](const BantTanimi& b) { return b.tur == t; });
                         });
                     }});
    }
    uzunluk("Yukseklik", &RaporSayfasi::yukseklik);
    uzunluk("Genislik", &RaporSayfasi::genislik);
    uzunluk("Sol Bosluk", &RaporSayfasi::solBosluk);
    uzunluk("Ust Bosluk", &RaporSayfasi::ustBosluk);
    uzunluk("Alt Bosluk", &RaporSayfasi::altBosluk);
    uzunluk("Sag Bosluk", &RaporSayfasi::sagBosluk);
    // Orientation, paper size, columns and watermark apply only to band pages.
    if (!s.metin) {
        o.push_back({QStringLiteral("Sayfa"), Tur::Secim, s.yatay ? QStringLiteral("Yatay") : QStringLiteral("Dikey"),
                     {QStringLiteral("Dikey"), QStringLiteral("Yatay")}, [sayfayi](const QString& v) {
                         sayfayi(QStringLiteral("Sayfa"), [&](RaporSayfasi& p) {
                             const bool yatay = v == QLatin1String("Yatay");
                             // Changing orientation swaps width and height, so A4 at 210 × 297
                             // becomes 297 × 210; choosing the current orientation changes
                             // nothing.
                             if (yatay != p.yatay)
                                 std::swap(p.genislik, p.yukseklik);
                             p.yatay = yatay;
                         });
                     }});
        o.push_back({QStringLiteral("Sayfa Boyutu"), Tur::Secim, s.kagitBoyutu, KagitAdlari, [sayfayi](const QString& v) {
                         sayfayi(QStringLiteral("Sayfa Boyutu"), [&](RaporSayfasi& p) {
                             p.kagitBoyutu = v;
                             double g = 0, y = 0;
                             // Known sizes are set in the current orientation, with the portrait
                             // numbers swapped for landscape. Custom and unknown names keep the
                             // page's current width and height.
                             if (KagitOlcusu(v, g, y)) {
                                 p.genislik = p.yatay ? y : g;
                                 p.yukseklik = p.yatay ? g : y;
                             }
                         });
                     }});
        o.push_back({QStringLiteral("Sutun Sayisi"), Tur::Tamsayi, QString::number(s.sutunSayisi), {}, [this, sayfayi](const QString& v) {
                         bool ok = false;
                         const int n = v.trimmed().toInt(&ok);
                         // The column count must be a whole number of at least 1; "0" or "2.5"
                         // shows a warning and keeps the old value.
                         if (!ok || n < 1) {
                             mesaj(v + QStringLiteral(" gecerli bir sutun sayisi degil."), MesajTuru::Uyari);
                             return;
                         }
                         sayfayi(QStringLiteral("Sutun Sayisi"), [&](RaporSayfasi& p) { p.sutunSayisi = n; });
                     }});
        uzunluk("Sutun Araligi", &RaporSayfasi::sutunAraligi);
        o.push_back({QStringLiteral("Filigran"), Tur::Metin, s.filigran.metin, {}, [sayfayi](const QString& v) {
                         sayfayi(QStringLiteral("Filigran"), [&](RaporSayfasi& p) { p.filigran.metin = v; });
                     }});
    }
    o.push_back({QStringLiteral("Rapor Basligi"), Tur::Metin, s.baslik, {}, [sayfayi](const QString& v) {
                     sayfayi(QStringLiteral("Rapor Basligi"), [&](RaporSayfasi& p) { p.baslik = v; });
                 }});
    // The page's dataset button opens the picker in table mode; with nothing selected, veriSecici
    // writes to the page's binding text.
    o.push_back({QStringLiteral("Tablo"), Tur::Dugme, s.veriSeti(), {}, {}, [this] { veriSecici(false); }});
    return o;
}

std::vector<DizaynOzelligi> TDizaynAnaF::bantOzellikleri()
{
    // ozellikleriKur calls this only when every selection is a band, so the first one is a band.
    // The rows show its values.
    const BantTanimi& b = *belge_.bant(belge_.secim().front().bant);
    const bool metin = belge_.sayfa().metin;
    std::vector<DizaynOzelligi> o;
    auto bantlari = [this](const QString& ad, std::function<void(BantTanimi&)> is) {
        // Band setters go through secilenleriDegistir with no item change, so each one applies to
        // every selected band in one step.
        belge_.secilenleriDegistir(ad, {}, is);
    };
    o.push_back({QStringLiteral("Nesne Adi"), Tur::Metin, b.ad, {}, [bantlari](const QString& v) {
                     bantlari(QStringLiteral("Nesne Adi"), [&](BantTanimi& x) { x.ad = v.trimmed(); });
                 }});
    // Height is in whole lines on text pages and rounded; non-numeric or negative input shows a
    // warning.
    o.push_back({QStringLiteral("Yukseklik"), metin ? Tur::Tamsayi : Tur::Sayi, OzellikSayisi(b.yukseklik, metin), {},
                 [this, bantlari, metin](const QString& v) {
                     double d = 0;
                     if (!OzellikSayisiOku(v, d) || d < 0) {
                         mesaj(v + QStringLiteral(" gecerli bir sayi degil."), MesajTuru::Uyari);
                         return;
                     }
                     bantlari(QStringLiteral("Yukseklik"), [&](BantTanimi& x) { x.yukseklik = s_metinYuvarla(metin, d); });
                 }});
    o.push_back({QStringLiteral("Yeni Sayfa Ac"), Tur::Secim, yv(b.yeniSayfa), YokVar, [bantlari](const QString& v) {
                     bantlari(QStringLiteral("Yeni Sayfa Ac"), [&](BantTanimi& x) { x.yeniSayfa = var(v); });
                 }});
    // Band colour and font apply only to band pages.
    if (!metin) {
        // The callback keeps its own copy of the band that was shown, not a reference into the
        // design.
        o.push_back({QStringLiteral("Renk"), Tur::Dugme, renkAdi(b.renk), {}, {}, [this, b, bantlari] {
                         // A transparent band opens the dialog at white. Cancelling returns an
                         // invalid colour, and nothing changes.
                         const QColor c = QColorDialog::getColor(b.renk.isValid() ? b.renk : QColor(Qt::white), this);
                         if (c.isValid())
                             bantlari(QStringLiteral("Renk"), [&](BantTanimi& x) { x.renk = c; });
                     }});
        // The band font takes only family, size, bold and italic from the dialog; underline and
        // strike-out stay as they were.
        o.push_back({QStringLiteral("Font"), Tur::Dugme, b.yazi.aile + QStringLiteral(", %1").arg(b.yazi.boyut), {}, {}, [this, b, bantlari] {
                         bool ok = false;
                         QFont f(b.yazi.aile);
                         f.setPointSizeF(b.yazi.boyut);
                         f = QFontDialog::getFont(&ok, f, this);
                         if (ok)
                             bantlari(QStringLiteral("Font"), [&](BantTanimi& x) {
                                 x.yazi.aile = f.family();
                                 x.yazi.boyut = f.pointSizeF();
                                 x.yazi.kalin = f.bold();
                                 x.yazi.italik = f.italic();
                             });
                     }});
    }
    // Link choices start with an empty entry, which clears the link, followed by every other named
    // band on the page. Unnamed bands and the band itself are not offered.
    QStringList adlar{QString()};
    for (const auto& x : belge_.sayfa().bantlar)
        if (!x.ad.isEmpty() && &x != &b)
            adlar << x.ad;
    // bagli adds a choice row for one band-name field, picked by member pointer.
    auto bagli = [&](const char* baslik, QString BantTanimi::*alan) {
        o.push_back({QLatin1String(baslik), Tur::Secim, b.*alan, adlar, [bantlari, baslik, alan](const QString& v) {
                         bantlari(QLatin1String(baslik), [&](BantTanimi& x) { x.*alan = v; });
                     }});
    };
    // Which link rows appear depends on the first band's kind: master or parent for sub-detail and
    // child bands, footer for sub-detail and group header, header for sub-detail.
    if (b.tur == BantTuru::AltDetay || b.tur == BantTuru::Cocuk)
        bagli("Link Band", &BantTanimi::ustBant);
    if (b.tur == BantTuru::AltDetay || b.tur == BantTuru::GrupBasligi)
        bagli("Alt Band", &BantTanimi::altBant);
    if (b.tur == BantTuru::AltDetay)
        bagli("Ust Band", &BantTanimi::basBant);
    if (b.tur == BantTuru::GrupBasligi)
        o.push_back({QStringLiteral("Expression"), Tur::Metin, b.ifade, {}, [bantlari](const QString& v) {
                         bantlari(QStringLiteral("Expression"), [&](BantTanimi& x) { x.ifade = v; });
                     }});
    // A sub-detail band gets its own dataset button, written to the band's binding text by
    // veriSecici.
    if (b.tur == BantTuru::AltDetay)
        o.push_back({QStringLiteral("Tablo"), Tur::Dugme, b.ipucu.deger(QStringLiteral("DATASET")), {}, {},
                     [this] { veriSecici(false); }});
    return o;
}

std::vector<DizaynOzelligi> TDizaynAnaF::kalemOzellikleri()
{
    // Selections that don't resolve to an item are skipped; if none are left, the list is empty.
    std::vector<const KalemTanimi*> secili;
    for (const auto& y : belge_.secim())
        if (const KalemTanimi* k = belge_.kalem(y))
            secili.push_back(k);
    if (secili.empty())
        return {};
    // Rows show the first item's values, but each setter is applied to every selected item.
    const KalemTanimi& ilk = *secili.front();
    const bool metin = belge_.sayfa().metin;
    // hepsi decides whether a row appears: true only when every selected item's kind passes the
    // test.
    auto hepsi = [&](const std::function<bool(KalemTuru)>& kosul) {
        return std::all_of(secili.begin(), secili.end(), [&](const KalemTanimi* k) { return kosul(k->tur); });
    };
    // The kinds are copied into a vector held by the returned lambda, because the initializer
    // list's storage does not outlive this call.
    auto tur = [](std::initializer_list<KalemTuru> t) {
        std::vector<KalemTuru> v(t);
        return [v](KalemTuru x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    };
    std::vector<DizaynOzelligi> o;
    // Applies a change to every selected item, in one step under the given name.
    auto kalemleri = [this](const QString& ad, std::function<void(KalemTanimi&)> is) {
        belge_.secilenleriDegistir(ad, is);
    };
    auto metinSatiri = [&](const char* baslik, QString deger, std::function<void(KalemTanimi&, const QString&)> yaz) {
        o.push_back({QLatin1String(baslik), Tur::Metin, deger, {}, [kalemleri, baslik, yaz](const QString& v) {
                         kalemleri(QLatin1String(baslik), [&](KalemTanimi& k) { yaz(k, v); });
                     }});
    };
    auto secimSatiri = [&](const char* baslik, const QStringList& secenekler, QString deger,
                           std::function<void(KalemTanimi&, int)> yaz) {
        // The chosen text is mapped back to its index in the choices; text that isn't among them
        // changes nothing.
        o.push_back({QLatin1String(baslik), Tur::Secim, deger, secenekler, [kalemleri, baslik, secenekler, yaz](const QString& v) {
                         const int i = int(secenekler.indexOf(v));
                         if (i >= 0)
                             kalemleri(QLatin1String(baslik), [&](KalemTanimi& k) { yaz(k, i); });
                     }});
    };
    // Flag rows are Yok/Var choices; index 1 (Var) means true.
    auto bayrakSatiri = [&](const char* baslik, bool deger, std::function<void(KalemTanimi&, bool)> yaz) {
        secimSatiri(baslik, YokVar, yv(deger), [yaz](KalemTanimi& k, int i) { yaz(k, i == 1); });
    };
    auto sayiSatiri = [&](const char* baslik, double deger, bool tamsayi, std::function<void(KalemTanimi&, double)> yaz) {
        // Text that isn't a number shows a warning. Integer rows round first, so 3.6 is stored as
        // 4. This row sets no lower bound; setters clamp where needed.
        o.push_back({QLatin1String(baslik), tamsayi ? Tur::Tamsayi : Tur::Sayi, OzellikSayisi(deger, tamsayi), {},
                     [this, kalemleri, baslik, tamsayi, yaz](const QString& v) {
                         double d = 0;
                         if (!OzellikSayisiOku(v, d)) {
                             mesaj(v + QStringLiteral(" gecerli bir sayi degil."), MesajTuru::Uyari);
                             return;
                         }
                         if (tamsayi)
                             d = std::round(d);
                         kalemleri(QLatin1String(baslik), [&](KalemTanimi& k) { yaz(k, d); });
                     }});
    };
    auto renkSatiri = [&](const char* baslik, QColor deger, std::function<void(KalemTanimi&, const QColor&)> yaz) {
        o.push_back({QLatin1String(baslik), Tur::Dugme, renkAdi(deger), {}, {}, [this, kalemleri, baslik, deger, yaz] {
                         // An invalid starting colour opens the dialog at black; cancelling
                         // changes nothing.
                         const QColor c = QColorDialog::getColor(deger.isValid() ? deger : QColor(Qt::black), this);
                         if (c.isValid())
                             kalemleri(QLatin1String(baslik), [&](KalemTanimi& k) { yaz(k, c); });
                     }});
    };
    // These are the kind tests given to hepsi: any text kind, text kinds of band pages only, and
    // data-bound kinds.
    const auto yazili = [](KalemTuru t) { return yaziTuru(t); };
    const auto bantYazisi = [](KalemTuru t) { return yaziTuru(t) && !metinSayfasiTuru(t); };
    const auto veri = [](KalemTuru t) { return veriTuru(t); };

    metinSatiri("Nesne Adi", ilk.ad, [](KalemTanimi& k, const QString& v) { k.ad = v.trimmed(); });
    // Table and field buttons appear only when every selected item is data-bound. Both open
    // veriSecici, in table and field mode.
    if (hepsi(veri)) {
        o.push_back({QStringLiteral("Tablo"), Tur::Dugme, ilk.veriSeti(), {}, {}, [this] { veriSecici(false); }});
        o.push_back({QStringLiteral("Alan"), Tur::Dugme, ilk.veriAlani(), {}, {}, [this] { veriSecici(true); }});
    }
    // The system data choice is shown for both band-page and text-page system items.
    if (hepsi(tur({KalemTuru::SistemBilgisi, KalemTuru::MetinSistemBilgisi})))
        secimSatiri("Sistem Bilgisi", SistemAdlari, SistemBilgisiAdi(ilk.sistem),
                    [](KalemTanimi& k, int i) { k.sistem = SistemBilgisiTuru(i); });
    // Caption text is editable for labels, rotated labels and text-page fields.
    if (hepsi(tur({KalemTuru::Metin, KalemTuru::DikeyMetin, KalemTuru::MetinAlani})))
        metinSatiri("Metin", ilk.metin, [](KalemTanimi& k, const QString& v) { k.metin = v; });
    // The font row shows empty when the first item uses its band's font.
    if (hepsi(yazili))
        o.push_back({QStringLiteral("Font"), Tur::Dugme, ilk.yazi ? ilk.yazi->aile + QStringLiteral(", %1").arg(ilk.yazi->boyut) : QString(),
                     {}, {}, [this, kalemleri, ilk, metin] {
                         // The starting font is the first item's own, or else the font of the band
                         // of the first selection.
                         const YaziTanimi y = ilk.yazi.value_or(belge_.bant(belge_.secim().front().bant)->yazi);
                         QFont f(y.aile);
                         f.setPointSizeF(y.boyut);
                         f.setBold(y.kalin);
                         f.setItalic(y.italik);
                         f.setUnderline(y.altiCizili);
                         bool ok = false;
                         f = QFontDialog::getFont(&ok, f, this);
                         if (!ok)
                             return;
                         kalemleri(QStringLiteral("Font"), [&](KalemTanimi& k) {
                             // Each item keeps any font fields the dialog doesn't set. An item
                             // with no font of its own starts from y.
                             YaziTanimi yeni = k.yazi.value_or(y);
                             // Dot-matrix items keep only bold, italic and underline.
                             if (!metin) {
                                 yeni.aile = f.family();
                                 yeni.boyut = f.pointSizeF();
                                 yeni.ustuCizili = f.strikeOut();
                             }
                             yeni.kalin = f.bold();
                             yeni.italik = f.italic();
                             yeni.altiCizili = f.underline();
                             k.yazi = yeni;
                         });
                     }});
    if (hepsi(yazili))
        // "Var": the item prints in its band's font.
        bayrakSatiri("Parent Font", !ilk.yazi.has_value(), [this](KalemTanimi& k, bool b) {
            // Choosing Yok copies the band's font into an item that has none, so it looks the same
            // at first. An item that already has its own font keeps it.
            if (b)
                k.yazi.reset();
            else if (!k.yazi)
                k.yazi = belge_.bant(belge_.secim().front().bant)->yazi;
        });
    // Background colour is offered only for text kinds of band pages.
    if (hepsi(bantYazisi))
        renkSatiri("Renk", ilk.renk, [](KalemTanimi& k, const QColor& c) { k.renk = c; });
    // Multi-line text is shown joined with " / " and edited in TYaziEditoruF; the accepted lines
    // replace every selected item's lines.
    if (hepsi(tur({KalemTuru::CokSatirliMetin})))
        o.push_back({QStringLiteral("Yazi"), Tur::Dugme, ilk.satirlar.join(QStringLiteral(" / ")), {}, {}, [this, kalemleri, ilk] {
                         TYaziEditoruF d(ilk.satirlar, this);
                         if (d.exec() == QDialog::Accepted) {
                             const QStringList s = d.satirlar();
                             kalemleri(QStringLiteral("Yazi"), [&](KalemTanimi& k) { k.satirlar = s; });
                         }
                     }});
    // The file's bytes are stored only when QImage can decode them. A file that can't be read
    // gives empty bytes, which fail the same test and show a warning.
    if (hepsi(tur({KalemTuru::Resim})))
        o.push_back({QStringLiteral("Resim"), Tur::Dugme, ilk.resim.isEmpty() ? QString() : QStringLiteral("(Resim)"), {}, {},
                     [this, kalemleri] {
                         const QString dosya = QFileDialog::getOpenFileName(this, windowTitle(), QString(),
                                                                            QStringLiteral("Resimler (*.png *.jpg *.jpeg *.bmp *.gif)"));
                         if (dosya.isEmpty())
                             return;
                         QFile f(dosya);
                         const QByteArray bayt = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                         if (QImage::fromData(bayt).isNull()) {
                             mesaj(QFileInfo(dosya).fileName() + QStringLiteral(" bir resim dosyasi degil."), MesajTuru::Uyari);
                             return;
                         }
                         kalemleri(QStringLiteral("Resim"), [&](KalemTanimi& k) { k.resim = bayt; });
                     }});
    // Position and size are whole characters and lines on text pages. Size has a floor of 1 on
    // text pages and 0.5 otherwise, so a width of 0.2 on a band page becomes 0.5.
    sayiSatiri("Sol", ilk.sol, metin, [](KalemTanimi& k, double d) { k.sol = d; });
    sayiSatiri("Ust", ilk.ust, metin, [](KalemTanimi& k, double d) { k.ust = d; });
    sayiSatiri("Genislik", ilk.genislik, metin, [metin](KalemTanimi& k, double d) { k.genislik = std::max(d, metin ? 1.0 : 0.5); });
    sayiSatiri("Yukseklik", ilk.yukseklik, metin, [metin](KalemTanimi& k, double d) { k.yukseklik = std::max(d, metin ? 1.0 : 0.5); });
    // Rotation angle is for rotated text kinds and is stored as a whole number.
    if (hepsi(tur({KalemTuru::DikeyMetin, KalemTuru::VeriDikeyMetin})))
        sayiSatiri("Derece", ilk.derece, true, [](KalemTanimi& k, double d) { k.derece = int(d); });
    // Alignment, frame lines, transparency, wrapping, stretching and conditional style apply only
    // to text kinds of band pages.
    if (hepsi(bantYazisi)) {
        secimSatiri("Hizalama", HizaAdlari, HizaAdlari.value(int(ilk.hizalama)),
                    [](KalemTanimi& k, int i) { k.hizalama = Hizalama(i); });
        bayrakSatiri("Alt Cizgi", ilk.cerceve.alt, [](KalemTanimi& k, bool b) { k.cerceve.alt = b; });
        bayrakSatiri("Ust Cizgi", ilk.cerceve.ust, [](KalemTanimi& k, bool b) { k.cerceve.ust = b; });
        bayrakSatiri("Sol Cizgi", ilk.cerceve.sol, [](KalemTanimi& k, bool b) { k.cerceve.sol = b; });
        bayrakSatiri("Sag Cizgi", ilk.cerceve.sag, [](KalemTanimi& k, bool b) { k.cerceve.sag = b; });
        renkSatiri("Cizgi Rengi", ilk.cerceve.renk, [](KalemTanimi& k, const QColor& c) { k.cerceve.renk = c; });
        // Frame width is rounded to a whole number and kept at zero or above.
        sayiSatiri("Cizgi Genisligi", ilk.cerceve.kalinlik, true, [](KalemTanimi& k, double d) { k.cerceve.kalinlik = std::max(0.0, d); });
        // Transparent means an invalid background; switching it off sets the background to white.
        bayrakSatiri("Transparan", !ilk.renk.isValid(), [](KalemTanimi& k, bool b) { k.renk = b ? QColor() : QColor(Qt::white); });
        bayrakSatiri("Kaydirma", ilk.kaydirma, [](KalemTanimi& k, bool b) { k.kaydirma = b; });
        bayrakSatiri("Otomatik Boyut", ilk.otomatikBoyut, [](KalemTanimi& k, bool b) { k.otomatikBoyut = b; });
        bayrakSatiri("Uzat", ilk.uzat, [](KalemTanimi& k, bool b) { k.uzat = b; });
        metinSatiri("Kosul", ilk.kosul.ifade, [](KalemTanimi& k, const QString& v) { k.kosul.ifade = v; });
        renkSatiri("Kosul Rengi", ilk.kosul.renk, [](KalemTanimi& k, const QColor& c) { k.kosul.renk = c; });
        bayrakSatiri("Kosul Kalin", ilk.kosul.kalin, [](KalemTanimi& k, bool b) { k.kosul.kalin = b; });
    }
    if (hepsi(tur({KalemTuru::Resim, KalemTuru::VeriResmi}))) {
        bayrakSatiri("Resim Ortalama", ilk.ortala, [](KalemTanimi& k, bool b) { k.ortala = b; });
        bayrakSatiri("Resim Sigdir", ilk.sigdir, [](KalemTanimi& k, bool b) { k.sigdir = b; });
    }
    if (hepsi(tur({KalemTuru::Sekil}))) {
        secimSatiri("Sekil", SekilAdlari, SekilAdlari.value(int(ilk.sekil)), [](KalemTanimi& k, int i) { k.sekil = SekilTuru(i); });
        // bsSolid keeps an existing fill colour or starts with white; bsClear sets the fill to an
        // invalid colour, which means no fill.
        secimSatiri("Dolgu Stili", {QStringLiteral("bsSolid"), QStringLiteral("bsClear")},
                    ilk.dolguRengi.isValid() ? QStringLiteral("bsSolid") : QStringLiteral("bsClear"),
                    [](KalemTanimi& k, int i) { k.dolguRengi = i == 0 ? (k.dolguRengi.isValid() ? k.dolguRengi : QColor(Qt::white)) : QColor(); });
        renkSatiri("Dolgu Rengi", ilk.dolguRengi, [](KalemTanimi& k, const QColor& c) { k.dolguRengi = c; });
        renkSatiri("Kalem Rengi", ilk.cizgiRengi, [](KalemTanimi& k, const QColor& c) { k.cizgiRengi = c; });
        // Line width is a whole number kept at zero or above.
        sayiSatiri("Kalem Boyutu", ilk.cizgiKalinligi, true, [](KalemTanimi& k, double d) { k.cizgiKalinligi = std::max(0.0, d); });
    }
    // Karakter is stored as a whole number in etiket for data text kinds and text-page fields.
    if (hepsi(tur({KalemTuru::VeriMetni, KalemTuru::VeriDikeyMetin, KalemTuru::MetinAlani})))
        sayiSatiri("Karakter", ilk.etiket, true, [](KalemTanimi& k, double d) { k.etiket = int(d); });
    // The parameter is stored under PARAMETRE in each item's binding text; the editor offers the
    // list from ParametreListesi.
    if (hepsi(tur({KalemTuru::Metin})))
        o.push_back({QStringLiteral("Parametre"), Tur::Dugme, ilk.parametre(), {}, {}, [this, kalemleri, ilk] {
                         TParametreEditoruF d(parametreler, ilk.parametre(), this);
                         if (d.exec() == QDialog::Accepted)
                             kalemleri(QStringLiteral("Parametre"),
                                       [&](KalemTanimi& k) { k.ipucu.ayarla(QStringLiteral("PARAMETRE"), d.parametre); });
                     }});
    if (hepsi(tur({KalemTuru::Ifade}))) {
        metinSatiri("Expression", ilk.ifade, [](KalemTanimi& k, const QString& v) { k.ifade = v; });
        bayrakSatiri("Yaz Resetle", ilk.yazResetle, [](KalemTanimi& k, bool b) { k.yazResetle = b; });
    }
    // The display format is stored in maske for data fields, expressions and text-page fields.
    if (hepsi(tur({KalemTuru::VeriMetni, KalemTuru::Ifade, KalemTuru::ToplamAlani, KalemTuru::MetinAlani})))
        metinSatiri("Gosterim Formati", ilk.maske, [](KalemTanimi& k, const QString& v) { k.maske = v; });
    // The print option is stored under PRINTOPTION in the binding text. A missing or non-numeric
    // value opens the dialog at 4.
    if (hepsi(yazili))
        o.push_back({QStringLiteral("Yazdirma"), Tur::Dugme, ilk.ipucu.deger(QStringLiteral("PRINTOPTION")), {}, {}, [this, kalemleri, ilk] {
                         bool ok = false;
                         const int s = ilk.ipucu.deger(QStringLiteral("PRINTOPTION")).toInt(&ok);
                         TYazdirmaSecenekleriF d(ok ? s : 4, this);
                         if (d.exec() == QDialog::Accepted) {
                             const QString v = QString::number(d.secenek());
                             kalemleri(QStringLiteral("Yazdirma"), [&](KalemTanimi& k) { k.ipucu.ayarla(QStringLiteral("PRINTOPTION"), v); });
                         }
                     }});
    // The barcode type comes from BarkodTipleri. The fixed-code row appears only when every
    // selected item is a fixed barcode, not a data-bound one.
    if (hepsi(tur({KalemTuru::Barkod, KalemTuru::VeriBarkod}))) {
        const QStringList tipler = BarkodTipleri();
        secimSatiri("Barkod Tipi", tipler, ilk.barkod.tip, [tipler](KalemTanimi& k, int i) { k.barkod.tip = tipler[i]; });
        if (hepsi(tur({KalemTuru::Barkod})))
            metinSatiri("Barkod", ilk.barkod.kod, [](KalemTanimi& k, const QString& v) { k.barkod.kod = v; });
        bayrakSatiri("Kod Göster", ilk.barkod.kodGoster, [](KalemTanimi& k, bool b) { k.barkod.kodGoster = b; });
    }
    return o;
}

void TDizaynAnaF::veriSecici(bool alanKipi)
{
    // The first selected object (or the page) gives the dialog its start.
    const QList<KalemYeri> secim = belge_.secim();
    // The binding text starts as the page's and is replaced by that of the first selection, band
    // or item.
    BaglamaMetni baglama = belge_.sayfa().ipucu;
    if (!secim.isEmpty()) {
        const KalemYeri y = secim.front();
        baglama = y.bantMi() ? belge_.bant(y.bant)->ipucu : belge_.kalem(y)->ipucu;
    }
    const QString veriSeti = baglama.deger(QStringLiteral("DATASET"));
    // Field mode needs a dataset first; without one, an information message is shown and nothing
    // opens.
    if (alanKipi && veriSeti.isEmpty()) {
        mesaj(QStringLiteral("Once veri tablosunu seciniz."), MesajTuru::Bilgi);
        return;
    }
    // The dialog starts in table or field mode from the dictionary and the current dataset and
    // field.
    TDatabaseEditoruF d(alanKipi ? TDatabaseEditoruF::Kip::Alan : TDatabaseEditoruF::Kip::Tablo, sozluk, veriSeti,
                        baglama.deger(QStringLiteral("DATAFIELD")), veriSetiVer, this);
    if (d.exec() != QDialog::Accepted)
        return;
    // yaz applies the dialog's result to one binding text. If the dialog cleared it, DATASET,
    // DATAFIELD and GRUPADI are removed. Otherwise the dataset and group are set, and the field
    // only in field mode.
    auto yaz = [&](BaglamaMetni& b) {
        if (d.temizlendi) {
            for (const char* ad : {"DATASET", "DATAFIELD", "GRUPADI"})
                b.ayarla(QLatin1String(ad), QString());
            return;
        }
        // A different dataset makes the old field meaningless.
        if (!alanKipi && b.deger(QStringLiteral("DATASET")).compare(d.veriSeti, Qt::CaseInsensitive) != 0)
            b.ayarla(QStringLiteral("DATAFIELD"), QString());
        // Example: in table mode, switching from dataset A to B drops DATAFIELD, but choosing "a"
        // for "A" keeps it because the comparison ignores case.
        b.ayarla(QStringLiteral("DATASET"), d.veriSeti);
        if (alanKipi)
            b.ayarla(QStringLiteral("DATAFIELD"), d.alan);
        b.ayarla(QStringLiteral("GRUPADI"), d.grup);
    };
    const QString ad = alanKipi ? QStringLiteral("Alan") : QStringLiteral("Tablo");
    // With nothing selected, the page's binding text is written in one change.
    if (secim.isEmpty()) {
        const int no = belge_.sayfaNo();
        belge_.degistir(ad, [&](RaporTanimi& r) { yaz(r.sayfalar[no].ipucu); });
        return;
    }
    // Otherwise every selected item and band gets the same result, in one change.
    belge_.secilenleriDegistir(ad, [&](KalemTanimi& k) { yaz(k.ipucu); }, [&](BantTanimi& b) { yaz(b.ipucu); });
}
