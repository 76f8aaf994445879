/*
 * Builds and runs the program's main window: a header showing the laboratory's name, a tree of
 * top-level menus, a centre panel listing the chosen menu's items, and a tool bar. The constructor
 * builds the menu from AnaMenuTanimi, then the tools, the item bindings and the tree, in that
 * order, because each later step finds actions by name in eylemler_ or ustMenuler_. Each login
 * reaches oturumAcildi, which sets the session label, shows or hides the items for authorised
 * users, refills the tree and reloads the tool bar layout. The window also registers itself as the
 * window service, the error handler's helper, the popup grid and the connection hook, and the
 * destructor undoes each of these only while it still holds. Login, backup, restore and
 * maintenance all go through replaceable function members rather than direct calls.
 */
#include "shell/AnaFormU.h"

#include "data/Dizinler.h"
#include "components/grid/GridMenusu.h"
#include "components/menu/MenuEtiketi.h"
#include "components/window/OVFormHeader.h"
#include "components/menu/OVOzelMenu.h"
#include "components/edits/OvWinButton.h"
#include "components/edits/ResimListesi.h"
#include "data/Sabitler.h"
#include "data/CariBakiyeOzeti.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "data/GenelSistem.h"
#include "data/Oturum.h"
#include "jobs/D_ResimU.h"
#include "maintenance/OVIBYedek.h"
#include "maintenance/YedekMotoru.h"
#include "maintenance/YedekServisi.h"
#include "reports/ui/OvRapor.h"
#include "platform/dataset/Exceptions.h"
#include "data/MesajServisi.h"
#include "shell/AnaMenu.h"
#include "shell/AracCubugu.h"
#include "data/AyarIni.h"
#include "shell/Baglanti.h"
#include "shell/HataYakalayici.h"
#include "shell/K_IBAyarU.h"
#include "shell/K_PasswordU.h"
#include "shell/K_SifreDegU.h"
#include "shell/KavelmontUygulamasi.h"
#include "shell/OtoYedekKurali.h"
#include "messaging/SmsGecit.h"
#include "notes/ui/OvNot.h"
#include "tools/OvAraclar.h"
#include "tools/YardimU.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QDialog>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Set by the constructor. The destructor clears it only while it still points at that window.
// aktif() returns it, and it is null before any main window exists.
TAnaF* aktifAnaPencere = nullptr;

// The maker's web site, opened by the help menu's web-site item.
const QString WebAdresi = QStringLiteral("https://www.velmorix.com.tr");

// Pictures of the menu items: a standard picture for the items that have one
// of their own, otherwise the picture of their top-level menu.
QStyle::StandardPixmap ogeResmi(const QString& ad, QStyle::StandardPixmap ustResim)
{
    // Only these item names have a picture of their own. Every other item, and every item whose
    // name is empty, takes the picture of its top-level menu.
    static const QHash<QString, QStyle::StandardPixmap> ozel{
        {AnaMenuAdi::OturumuKapat, QStyle::SP_DialogCancelButton},
        {AnaMenuAdi::AracCubuguDuzenle, QStyle::SP_FileDialogListView},
        {AnaMenuAdi::AracCubuguSifirla, QStyle::SP_BrowserReload},
        {AnaMenuAdi::GenelAyarlar, QStyle::SP_FileDialogDetailedView},
        {AnaMenuAdi::SifreDegistirme, QStyle::SP_DialogResetButton},
        {AnaMenuAdi::Yedekleme, QStyle::SP_DialogSaveButton},
        {AnaMenuAdi::GeriYukleme, QStyle::SP_DialogOpenButton},
        {AnaMenuAdi::Yardim, QStyle::SP_DialogHelpButton},
        {AnaMenuAdi::Irtibat, QStyle::SP_MessageBoxQuestion},
        {AnaMenuAdi::Hakkinda, QStyle::SP_MessageBoxInformation},
        {AnaMenuAdi::WebSitesi, QStyle::SP_DriveNetIcon},
        {AnaMenuAdi::Kapat, QStyle::SP_DialogCloseButton},
    };
    // QHash::value returns the second argument for a missing key, so an unknown name gets ustResim
    // instead of a default-constructed value.
    return ozel.value(ad, ustResim);
}

// Chooses a top-level menu's picture by its position in the menu bar.
QStyle::StandardPixmap ustMenuResmi(int sira)
{
    static const QStyle::StandardPixmap resimler[] = {
        QStyle::SP_DirHomeIcon,     QStyle::SP_FileDialogContentsView, QStyle::SP_DriveFDIcon,
        QStyle::SP_FileIcon,        QStyle::SP_DriveHDIcon,            QStyle::SP_FileDialogInfoView,
        QStyle::SP_MessageBoxInformation, QStyle::SP_ComputerIcon,     QStyle::SP_DirIcon,
        QStyle::SP_FileLinkIcon,    QStyle::SP_DialogHelpButton,
    };
    // The index wraps around the eleven pictures: the twelfth menu (sira 11) gets 11 % 11 = 0, the
    // first picture again. A negative sira would keep its sign under %, so callers pass positions
    // from zero upwards.
    return resimler[sira % int(std::size(resimler))];
}

// The header pictures every window copies: bands in the title bar's colours.
QList<QPixmap> baslikResimleriYap()
{
    QList<QPixmap> resimler;
    // Four colour pairs; the second mirrors the first, and the fourth mirrors the third. FormAyar
    // gives the resulting four pictures, in this order, to the labels named ImageBASLIK1 to
    // ImageBASLIK4.
    const QColor renkler[][2] = {{QColor(99, 147, 206), QColor(229, 239, 255)},
                                 {QColor(229, 239, 255), QColor(99, 147, 206)},
                                 {QColor(60, 100, 170), QColor(99, 147, 206)},
                                 {QColor(99, 147, 206), QColor(60, 100, 170)}};
    for (const auto& r : renkler) {
        // Each band is 200 by 30 pixels, filled left to right from the pair's first colour to its
        // second.
        QPixmap p(200, 30);
        QPainter boya(&p);
        QLinearGradient g(0, 0, p.width(), 0);
        g.setColorAt(0, r[0]);
        g.setColorAt(1, r[1]);
        boya.fillRect(p.rect(), g);
        resimler << p;
    }
    return resimler;
}

// Copies an action, and recursively its submenu, into a MenuDugumu tree that SpeedBarAktar hands
// to the tool bar.
MenuDugumu dugumYap(const QAction* a)
{
    MenuDugumu d;
    d.ad = a->objectName();
    // Separators get the caption "-" instead of their empty text, which marks them in the copied
    // tree.
    d.baslik = a->isSeparator() ? QStringLiteral("-") : a->text();
    d.ipucu = a->statusTip();
    d.etiket = MenuEtiketi(a);
    // Only actions that menuKur or menuEkle gave an ImageIndex carry one. Separators never do, so
    // they get -1.
    d.resim = a->property("ImageIndex").isValid() ? a->property("ImageIndex").toInt() : -1;
    d.gorunur = a->isVisible();
    if (const QMenu* m = a->menu())
        for (const QAction* alt : m->actions())
            d.alt << dugumYap(alt);
    return d;
}

}  // namespace

// What the application's error handler asks of the main window after an
// error: the network settings, the login's on-show steps, the end of the program.
class TAnaF::Pencereler : public HataPencereleri {
public:
    // ana_ is not owned; the main window owns this object through pencereler_.
    explicit Pencereler(TAnaF* ana) : ana_(ana) {}
    // True only while a login window exists and is on screen. A hidden one counts as closed.
    bool girisPenceresiAcik() const override { return TK_PasswordF::acik() && TK_PasswordF::acik()->isVisible(); }
    void agAyarlariniAc() override
    {
        // The network settings dialog takes the login window as its parent while one exists,
        // otherwise the main window.
        TK_IBAyarF ayar(TK_PasswordF::acik() ? static_cast<QWidget*>(TK_PasswordF::acik()) : ana_);
        // When the user ends the program from that dialog, an open login is cancelled through its
        // own cancel button before the main window closes.
        if (ayar.exec() == TK_IBAyarF::ProgramiKapat) {
            if (TK_PasswordF* giris = TK_PasswordF::acik())
                giris->VazgecBtn->click();
            ana_->close();
        }
    }
    void girisiYenile() override
    {
        // The login's on-show steps run again only for a visible login window. Without one,
        // nothing happens.
        if (TK_PasswordF* giris = TK_PasswordF::acik(); giris && giris->isVisible())
            giris->gosterimAdimlari();
    }
    void anaPencereyiKapat() override { ana_->close(); }
    void oturumPencereleriniKapat(const QList<QWidget*>& sira) override
    {
        // Front first, as the user would close them; a dialog's own close
        // question is not asked (done() bypasses it), its event loop ends.
        for (QWidget* w : sira) {
            // Skips null entries, the main window itself, the wait window (known only by its
            // object name) and anything already hidden.
            if (!w || w == ana_ || w->objectName() == BeklemePenceresiAdi || !w->isVisible())
                continue;
            if (auto* d = qobject_cast<QDialog*>(w))
                d->done(QDialog::Rejected);
            else
                w->hide();
        }
    }
    // Reopening the login takes the same path as the "Oturumu Kapat" button: both connections are
    // released first.
    void girisiAc() override { ana_->OturumuKapatClick(); }

private:
    TAnaF* ana_;
};

// cevre_ is built in the member list with a callback into oturumAcildi, so each successful login
// reaches this window through it.
TAnaF::TAnaF(ProgramModulleri& moduller, bool baslangicMesaji, QWidget* ebeveyn)
    : QMainWindow(ebeveyn),
      moduller_(moduller),
      cevre_(ProgramGirisCevresi(moduller, this, [this](const OturumAcilisi& a) { oturumAcildi(a); })),
      baslangicMesaji_(baslangicMesaji),
      baslikResimleri_(baslikResimleriYap())
{
    // Set first, so that every step below that reaches the main window through aktif() already
    // finds this one.
    aktifAnaPencere = this;
    // Windows opened by name reach the attachments through the laboratory
    // module (unless whoever made the modules has already said where they are).
    if (moduller_.resim && !moduller_.genel->DosyaVeritabani)
        moduller_.genel->DosyaVeritabani = [r = QPointer<TD_Resim>(moduller_.resim)] {
            return r ? &r->Dosya_DB : nullptr;
        };
    // Every window's set-up, wait window and print slots go through here.
    oncekiServis_ = PencereServisi::degistir(this);
    // The report component answers every print slot (through yazdir) with the
    // data the open windows give.
    OvRapor = new TOvRapor(this);
    // The leading :: picks the global window registry, not the nested class TAnaF::Pencereler
    // declared above.
    OvRapor->OnGetDataSet = [](const QString& ad) { return ::Pencereler().raporVerileri().OvRaporGetDataSet(ad); };
    OvRapor->OnGetParam = [](const QString& ad) { return ::Pencereler().raporVerileri().OvRaporGetParam(ad); };
    setObjectName(QStringLiteral("AnaF"));
    setWindowTitle(AnaPencereBasligi());
    // Every picture index stored in an action's ImageIndex property, in a tree node and in the
    // tool bar refers to this one list of 32 by 32 icons.
    MenuResimleri = new ResimListesi(QSize(32, 32), this);

    // ---- header
    auto* baslik = new QWidget(this);
    baslik->setObjectName(QStringLiteral("BaslikPanel"));
    baslik->setAutoFillBackground(true);
    QPalette pal = baslik->palette();
    // With ObjectBoundingMode, 0 and 1 mean the widget's left and right edges, so the gradient
    // spans the header at any width.
    QLinearGradient g(0, 0, 1, 0);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, QColor(99, 147, 206));
    g.setColorAt(1, QColor(229, 239, 255));
    pal.setBrush(QPalette::Window, g);
    baslik->setPalette(pal);
    TicariUnvanLabel = new QLabel(baslik);
    TicariUnvanLabel->setObjectName(QStringLiteral("TicariUnvanLabel"));
    QFont unvanYazisi = TicariUnvanLabel->font();
    unvanYazisi.setPointSize(16);
    unvanYazisi.setBold(true);
    TicariUnvanLabel->setFont(unvanYazisi);
    TicariUnvanLabel->setStyleSheet(QStringLiteral("color: white;"));
    auto* baslikDuzeni = new QHBoxLayout(baslik);
    baslikDuzeni->setContentsMargins(12, 6, 12, 6);
    baslikDuzeni->addWidget(TicariUnvanLabel, 1);

    // ---- body: tree, centre, tool bar
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(false);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tree's width is fixed. Its Enter key is taken over in eventFilter, which needs the
    // filter installed here.
    TreeView1->setFixedWidth(190);
    TreeView1->installEventFilter(this);

    BaslikLabel = new QLabel(this);
    BaslikLabel->setObjectName(QStringLiteral("BaslikLabel"));
    QFont baslikYazisi = BaslikLabel->font();
    baslikYazisi.setPointSize(14);
    baslikYazisi.setBold(true);
    BaslikLabel->setFont(baslikYazisi);
    // This exact text marks a closed session. OvNot1's oturumAcik compares the label against it,
    // and OturumuKapatClick writes it back, so all three places must keep the same text.
    Label1 = new QLabel(QStringLiteral("Oturum Kapalı"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    OturumuKapatBtn = new TOvWinButton(QStringLiteral("Oturumu Kapat"), this);
    OturumuKapatBtn->setObjectName(QStringLiteral("OturumuKapatBtn"));
    OVOzelMenu1 = new TOVOzelMenu(this);
    OVOzelMenu1->setObjectName(QStringLiteral("OVOzelMenu1"));
    if (!moduller_.komut.splashYok) {
        // The panel's background picture; "-sp" leaves it out.
        // Fixed coordinates, so that the panel and the entries' area beneath
        // it paint the same colour at the same height.
        QPalette arka = OVOzelMenu1->palette();
        // The gradient runs down 900 fixed pixels. Below that height, Qt's default pad spread
        // repeats the last colour.
        QLinearGradient a(0, 0, 0, 900);
        a.setColorAt(0, QColor(255, 255, 255));
        a.setColorAt(1, QColor(200, 220, 250));
        arka.setBrush(QPalette::Window, a);
        OVOzelMenu1->setPalette(arka);
        OVOzelMenu1->viewport()->setAutoFillBackground(true);
    }
    SpeedBar1 = new TAracCubugu(this);

    auto* oturumSatiri = new QHBoxLayout;
    oturumSatiri->addWidget(Label1, 1);
    oturumSatiri->addWidget(OturumuKapatBtn);
    auto* orta = new QVBoxLayout;
    orta->addWidget(BaslikLabel);
    orta->addLayout(oturumSatiri);
    orta->addWidget(OVOzelMenu1, 1);
    // govde_ is kept as a member because aracKenariniUygula later moves SpeedBar1 between its
    // first and last slot.
    govde_ = new QHBoxLayout;
    govde_->addWidget(TreeView1);
    govde_->addLayout(orta, 1);
    govde_->addWidget(SpeedBar1);

    auto* merkez = new QWidget(this);
    auto* duzen = new QVBoxLayout(merkez);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(baslik);
    duzen->addLayout(govde_, 1);
    setCentralWidget(merkez);

    // ---- status bar
    auto* surum = new QLabel(ProgramAdi + QLatin1Char(' ') + ProgSurum, this);
    // The date is read once, when the window is built.
    auto* tarih = new QLabel(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), this);
    statusBar()->addWidget(surum, 1);
    statusBar()->addPermanentWidget(tarih);

    // The order matters. menuKur fills eylemler_ and ustMenuler_. araclariKur needs the "Araclar1"
    // menu. eylemleriBagla binds actions by name and disables the unbound ones. agaciDoldur reads
    // the top-level actions.
    menuKur();
    araclariKur();
    eylemleriBagla();
    agaciDoldur();

    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { dugumSecildi(); });
    connect(OturumuKapatBtn, &TOvWinButton::clicked, this, &TAnaF::OturumuKapatClick);
    connect(SpeedBar1, &TAracCubugu::tasindi, this, &TAnaF::aracDuzeniniKaydet);
    connect(SpeedBar1, &TAracCubugu::duzenlemeIstendi, this, &TAnaF::aracCubuguDuzenle);
    connect(SpeedBar1, &TAracCubugu::sifirlamaIstendi, this, &TAnaF::aracCubuguSifirla);

    // The laboratory's name follows the settings row, also while it is edited.
    DatasetBase& ayar = moduller_.genel->Ayar_Ds;
    // Together with the three connections below, any reset, state, row or value change of the
    // settings row refreshes the header label, including edits that are not yet saved.
    for (auto sinyal : {&DatasetBase::reset, &DatasetBase::stateChanged})
        connect(&ayar, sinyal, this, &TAnaF::ticariUnvaniGoster);
    connect(&ayar, &DatasetBase::currentChanged, this, &TAnaF::ticariUnvaniGoster);
    connect(&ayar, &DatasetBase::valueChanged, this, &TAnaF::ticariUnvaniGoster);
    connect(&ayar, &DatasetBase::rowChanged, this, &TAnaF::ticariUnvaniGoster);
    ticariUnvaniGoster();
    raporVerileri().ayarKaydet(&ayar);

    // The connect hook is installed only when none is set yet. odsKontroluKuruldu_ records this so
    // the destructor clears only a hook this window set.
    if (!moduller_.genel->Dental_DBAfterConnect) {
        moduller_.genel->Dental_DBAfterConnect = [this](TD_Genel& genel) { odsKontrolu(genel); };
        odsKontroluKuruldu_ = true;
    }
    PopupGrid = new TOvGridMenusu(this);
    PopupGrid->setObjectName(QStringLiteral("PopupGrid"));
    // The grid is registered globally; the destructor unregisters it only while it is still the
    // registered one.
    PopupGridAta(PopupGrid);

    // girisYap, OtoYedekKontrolu, yedekle, geriYukle, baslangicMesaji and odsKontrolu call these
    // function members instead of the engines directly, so another assignment changes what they
    // run.
    girisAcici = [this] { return GirisAc(cevre_, this, [this] { close(); }); };
    otoYedekMotoru = [this](TOVIBYedek& y) { return y.OtoYedek(this); };
    yedekMotoru = [this](TOVIBYedek& y) { y.Yedek(this); };
    geriYuklemeMotoru = [this](TOVIBYedek& y) {
        // The restore is given two callbacks that release the main and the file database
        // connections.
        return y.GeriYukle({[this] { moduller_.genel->Dental_DBKes(); }, [this] { moduller_.resim->Dosya_DBKes(); }},
                           this);
    };
    // Judges the connected database by the two version numbers it reports. odsKontrolu proceeds
    // silently only for OdsDurumu::Uygun.
    odsDurumu = [](TD_Genel& g) { return OdsKontrol(g.Dental_DB.odsMajor(), g.Dental_DB.odsMinor()); };
    bakimMotoru = [this](const QString& kok, const QString& log, const QStringList& parametreler) {
        VeritabaniBakimi(kok, log, parametreler, windowTitle(),
                         YedekSunucuAdresi(AyarIni::oku(), YerelSunucuServisAdresi()), this);
    };

    pencereler_ = std::make_unique<Pencereler>(this);
    // dynamic_cast yields null when the application object is of another type; the error handler
    // then gets no window helper.
    if (auto* app = dynamic_cast<KavelmontUygulamasi*>(QCoreApplication::instance()))
        app->hataYakalayici().pencerelerAta(pencereler_.get());
    // resize sets the size used when the window leaves the maximised state.
    resize(1024, 720);
    // The main window is shown maximised for the whole run.
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Each global registration is undone only while it still refers to this window, so a registration
// made later by another window stays in place.
TAnaF::~TAnaF()
{
    if (auto* app = dynamic_cast<KavelmontUygulamasi*>(QCoreApplication::instance()))
        app->hataYakalayici().pencerelerAta(nullptr);
    if (odsKontroluKuruldu_)
        moduller_.genel->Dental_DBAfterConnect = nullptr;
    if (aktifAnaPencere == this)
        aktifAnaPencere = nullptr;
    if (PencereServisi::aktif() == this)
        PencereServisi::degistir(oncekiServis_);
    if (::PopupGrid() == PopupGrid)
        PopupGridAta(nullptr);
}

TAnaF* TAnaF::aktif() { return aktifAnaPencere; }

// Opens the report component's print menu next to the given button, for the key's reports.
void TAnaF::yazdir(const QString& anahtar, QWidget& dugme) { OvRapor->menuAc(&dugme, anahtar); }

// ---- menu ---------------------------------------------------------------------

void TAnaF::menuKur()
{
    // i is the menu's position in the menu bar; ustMenuResmi uses it to choose a picture.
    const QList<MenuTanimi>& tanim = AnaMenuTanimi();
    for (int i = 0; i < tanim.size(); ++i) {
        const MenuTanimi& ust = tanim.at(i);
        QMenu* menu = menuBar()->addMenu(ust.baslik);
        QAction* a = menu->menuAction();
        a->setObjectName(ust.ad);
        MenuEtiketiAta(a, ust.etiket);
        const QStyle::StandardPixmap ustResim = ustMenuResmi(i);
        // ekle returns the new icon's index in MenuResimleri.
        const int sira = MenuResimleri->ekle(style()->standardIcon(ustResim));
        // A menu bar shows the icon of a top-level menu instead of its caption:
        // the tree and the tool bar take the picture by its index.
        a->setProperty("ImageIndex", sira);
        eylemler_.insert(ust.ad, a);
        ustMenuler_ << a;
        // Stored as an int, so that menuEkle can read it back and give each item, at any depth,
        // its top-level menu's picture as a fallback.
        menu->setProperty("ustResim", int(ustResim));
        for (const MenuTanimi& oge : ust.alt)
            menuEkle(menu, oge);
    }
}

void TAnaF::menuEkle(QMenu* menu, const MenuTanimi& tanim)
{
    // Separators get no name, shortcut, picture or entry in eylemler_.
    if (tanim.ayrac()) {
        menu->addSeparator();
        return;
    }
    QAction* a = nullptr;
    const auto ustResim = QStyle::StandardPixmap(menu->property("ustResim").toInt());
    if (!tanim.alt.isEmpty()) {
        QMenu* alt = menu->addMenu(tanim.baslik);
        // A submenu passes the top-level picture on to its own items.
        alt->setProperty("ustResim", int(ustResim));
        a = alt->menuAction();
        for (const MenuTanimi& oge : tanim.alt)
            menuEkle(alt, oge);
    } else {
        a = menu->addAction(tanim.baslik);
    }
    a->setObjectName(tanim.ad);
    MenuEtiketiAta(a, tanim.etiket);
    // The status tip is the caption without its shortcut marker.
    a->setStatusTip(KisayolsuzMetin(tanim.baslik));
    if (!tanim.kisayol.isEmpty())
        a->setShortcut(QKeySequence(tanim.kisayol));
    const int sira = MenuResimleri->ekle(style()->standardIcon(ogeResmi(tanim.ad, ustResim)));
    a->setProperty("ImageIndex", sira);
    a->setIcon(MenuResimleri->resim(sira));
    // insert replaces any earlier action of the same name, so with duplicate names only the last
    // one is reachable through eylem().
    eylemler_.insert(tanim.ad, a);
}

// Connects a named action's triggered signal to the given work.
void TAnaF::bagla(const QString& ad, std::function<void()> is)
{
    QAction* a = eylemler_.value(ad);
    Q_ASSERT(a);
    // The "bagli" mark is what the final loop of eylemleriBagla reads to disable every item left
    // without work. Binding a name twice connects both works.
    a->setProperty("bagli", true);
    connect(a, &QAction::triggered, this, [is = std::move(is)] { is(); });
}

void TAnaF::araclariKur()
{
    // The desktop notes live in the data folder; no note rings while no session is open.
    OvNot1 = new TOvNot(this);
    OvNot1->setObjectName(QStringLiteral("OvNot1"));
    OvNot1->NotDizini = DataDizini();
    OvNot1->ParentForm = this;
    // Notes ring only while the session label differs from the closed-session text set in the
    // constructor and in OturumuKapatClick.
    OvNot1->oturumAcik = [this] { return Label1->text() != QLatin1String("Oturum Kapalı"); };
    OvNot1->setActive(true);
    OvAraclar1 = new TOvAraclar(this);
    OvAraclar1->setObjectName(QStringLiteral("OvAraclar1"));
    OvAraclar1->MenuItem = eylem(QStringLiteral("Araclar1"))->menu();
    OvAraclar1->ImageList = MenuResimleri;
    const QStyle::StandardPixmap sabitResimleri[] = {QStyle::SP_FileDialogContentsView, QStyle::SP_BrowserReload,
                                                     QStyle::SP_ComputerIcon};
    // Bounded by both sizes: at most the first three fixed tools get these pictures.
    for (int i = 0; i < OvAraclar1->Sabitler.size() && i < int(std::size(sabitResimleri)); ++i)
        OvAraclar1->Sabitler[i].ImageIndex = MenuResimleri->ekle(style()->standardIcon(sabitResimleri[i]));
    OvAraclar1->SbtFileName = IniDizini() + AraclarSabitDosyaAdi;
    OvAraclar1->TnmFileName = IniDizini() + AraclarTanimDosyaAdi;
    // The fixed tool numbered AracHesapMakinesi opens the calculator window. Any other number runs
    // that fixed tool, and QList::value gives a default-constructed tool for a number out of
    // range.
    OvAraclar1->OnSbtClick = [this](int no) {
        if (no == AracHesapMakinesi)
            ::Pencereler().ac(PencereAdi::HesapMakinesi, *moduller_.genel);
        else
            AracSabitCalistir(OvAraclar1->Sabitler.value(no));
    };
    // Same for user-defined tools: an index out of range gives a default-constructed entry.
    OvAraclar1->OnTnmClick = [this](int sira) { AracTanimCalistir(OvAraclar1->Tanimlar.value(sira)); };
    OvAraclar1->AraclarYukle();
}

void TAnaF::eylemleriBagla()
{
    namespace A = AnaMenuAdi;
    bagla(A::OturumuKapat, [this] { OturumuKapatClick(); });
    bagla(A::AracCubuguDuzenle, [this] { aracCubuguDuzenle(); });
    bagla(A::AracCubuguSifirla, [this] { aracCubuguSifirla(); });
    bagla(A::CariHareketGirisi, [this] { ::Pencereler().ac(PencereAdi::CariHareket, *moduller_.genel); });
    bagla(A::CariHareketRaporu, [this] { ::Pencereler().ac(PencereAdi::CariHareketRaporu, *moduller_.genel); });
    bagla(A::EskiCariHareketler, [this] {
        ::Pencereler().ac(PencereAdi::CariHareketRaporu, *moduller_.genel, {{QStringLiteral("eski"), true}});
    });
    bagla(A::IslemKayit, [this] { ::Pencereler().ac(PencereAdi::IslemKarti, *moduller_.genel); });
    bagla(A::IslemArama, [this] { ::Pencereler().ac(PencereAdi::IslemListesi, *moduller_.genel); });
    bagla(A::IsTakipPanosu, [this] { ::Pencereler().ac(PencereAdi::IsTakipPanosu, *moduller_.genel); });
    bagla(A::TopluIslemFaturalandirma, [this] {
        ::Pencereler().ac(PencereAdi::IslemListesi, *moduller_.genel, {{QStringLiteral("topluFatura"), true}});
    });
    bagla(A::AltIslemListesi, [this] { ::Pencereler().ac(PencereAdi::AltIslemListesi, *moduller_.genel); });
    bagla(A::IslemBazindaStokRaporu, [this] {
        ::Pencereler().ac(PencereAdi::AltIslemListesi, *moduller_.genel, {{QStringLiteral("stok"), true}});
    });
    // The four try-in report kinds: each item hands its chart prefix over.
    for (const auto& [ad, onek] : {std::pair{"DentinDisAciklamalari1", ""}, {"MetalDisAciklamalari1", "CEKIM"},
                                   {"IskeletDisAciklamalari1", "ISKELET"}, {"DisDisAciklamalari1", "DIS"}})
        bagla(QLatin1String(ad), [this, onek = QString::fromLatin1(onek)] {
            ::Pencereler().ac(PencereAdi::ProvaRapor, *moduller_.genel, {{QStringLiteral("onek"), onek}});
        });
    bagla(A::CariBakiyeDenetimi, [this] { IslemYap([this] { CariBakiyeDenetimi(moduller_.genel->Dental_DB); }); });
    // Both group items open the same group window; the table name passed as "tablo" picks which
    // groups it edits.
    for (const auto& [oge, tablo] : {std::pair{A::CariGruplari, "CARIGRUP"}, std::pair{A::KasaGruplari, "KASAGRUP"}})
        bagla(oge, [this, tablo = QString::fromLatin1(tablo)] {
            ::Pencereler().ac(PencereAdi::Grup, *moduller_.genel, {{QStringLiteral("tablo"), tablo}});
        });
    // The windows opened with no hand-over, each by its registered name (an
    // item whose subsystem registered nothing stays unbound).
    for (const auto& [oge, pencere] : {std::pair{A::GenelAyarlar, PencereAdi::Ayarlar},
                                       std::pair{A::PersonelKayit, PencereAdi::PersonelKarti},
                                       std::pair{A::CariKartKaydi, PencereAdi::CariKarti},
                                       std::pair{A::CariKartArama, PencereAdi::CariListesi},
                                       std::pair{A::BakiyelerListesi, PencereAdi::BakiyeListesi},
                                       std::pair{A::RenkKayit, PencereAdi::Renk},
                                       std::pair{A::IslemSabitleri, PencereAdi::IslemSabitleri},
                                       std::pair{A::StokKayit, PencereAdi::StokKarti},
                                       std::pair{A::StokHareketGirisi, PencereAdi::StokHareketKarti},
                                       std::pair{A::StokGrupKaydi, PencereAdi::StokGrup},
                                       std::pair{A::StokHareketleri, PencereAdi::StokHareketListesi},
                                       std::pair{A::SatisFaturaListesi, PencereAdi::FaturaListesi},
                                       std::pair{A::AlisFaturaListesi, PencereAdi::AlisFaturaListesi},
                                       std::pair{A::SilinenKayitLoglari, PencereAdi::SilmeLogListesi},
                                       std::pair{A::CariHareketAnalizi, PencereAdi::CariHareketAnalizi},
                                       std::pair{A::IsDonusSureleri, PencereAdi::DonusSureleri},
                                       std::pair{A::BarkodlaAsama, PencereAdi::BarkodlaAsama}})
        if (::Pencereler().varMi(pencere))
            bagla(oge, [this, pencere] { ::Pencereler().ac(pencere, *moduller_.genel); });
    // Both invoice items open one window, told apart by "alis": false for sales, true for
    // purchases. Neither is bound when no invoice window is registered.
    if (::Pencereler().varMi(PencereAdi::Fatura))
        for (const auto& [oge, alis] : {std::pair{"SatisFaturasi1", false}, std::pair{"AlisFaturasi1", true}})
            bagla(QLatin1String(oge), [this, alis] {
                ::Pencereler().ac(PencereAdi::Fatura, *moduller_.genel, {{QStringLiteral("alis"), alis}});
            });
    if (::Pencereler().varMi(PencereAdi::KasaHareketKarti))
        bagla(A::YeniKasaHareketi, [this] { ::Pencereler().ac(PencereAdi::KasaHareketKarti, *moduller_.genel); });
    // "gunluk" chooses the daily (true) or the general (false) cash report.
    if (::Pencereler().varMi(PencereAdi::KasaRaporu))
        for (const auto& [oge, gunluk] : {std::pair{A::GunlukKasaRaporu, true}, std::pair{A::GenelKasaRaporu, false}})
            bagla(oge, [this, gunluk] {
                ::Pencereler().ac(PencereAdi::KasaRaporu, *moduller_.genel, {{QStringLiteral("gunluk"), gunluk}});
            });
    bagla(A::SifreDegistirme, [this] { sifreDegistir(); });
    bagla(A::Yedekleme, [this] { yedekle(); });
    bagla(A::GeriYukleme, [this] { geriYukle(); });
    // The four SMS items share the gateway window, each passing its own parameter. None is bound
    // when the gateway is not registered.
    if (::Pencereler().varMi(PencereAdi::SmsGecidi))
        for (const auto& [oge, parametre] :
             {std::pair{A::TekSms, SmsGecitParametresi::TekSms}, std::pair{A::SmsRapor, SmsGecitParametresi::Rapor},
              std::pair{A::SmsKontor, SmsGecitParametresi::Kontor}, std::pair{A::SmsHesabi, SmsGecitParametresi::Ayar}})
            bagla(oge, [this, parametre] {
                ::Pencereler().ac(PencereAdi::SmsGecidi, *moduller_.genel, {{QStringLiteral("parametre"), parametre}});
            });
    if (::Pencereler().varMi(PencereAdi::TopluSms))
        bagla(A::TopluSms, [this] { ::Pencereler().ac(PencereAdi::TopluSms, *moduller_.genel); });
    // Editing the tools menu can change the menus, so the tree is refilled afterwards.
    bagla(A::AraclarMenusunuDuzenle, [this] {
        OvAraclar1->MenuDuzenle(this);
        agaciDoldur();
    });
    bagla(QStringLiteral("YeniNotEkle1"), [this] { OvNot1->YeniNotEkle(); });
    bagla(QStringLiteral("NotlariGoster1"), [this] { OvNot1->NotlariGoster(); });
    bagla(QStringLiteral("NotlariGizle1"), [this] { OvNot1->NotlariGizle(); });
    bagla(A::Hakkinda, [this] { ::Pencereler().ac(PencereAdi::Hakkinda, *moduller_.genel); });
    bagla(A::SurumKontrol, [this] { ::Pencereler().ac(PencereAdi::SurumKontrol, *moduller_.genel); });
    for (const auto& [oge, sayfa] : {std::pair{A::Yardim, YardimIcindekiler}, std::pair{A::Irtibat, YardimIrtibat}})
        bagla(oge, [this, sayfa] { ::Pencereler().ac(PencereAdi::Yardim, *moduller_.genel, {{QStringLiteral("sayfa"), sayfa}}); });
    bagla(A::WebSitesi, [] { QDesktopServices::openUrl(QUrl(WebAdresi)); });
    bagla(A::Kapat, [this] { ProgramiKapat(); });

    // The windows of the other items are not part of the program yet: their
    // items are there, and disabled.
    for (QAction* a : std::as_const(eylemler_))
        if (!a->menu() && !a->property("bagli").toBool())
            a->setEnabled(false);
}

// ---- tree and icon panel ----------------------------------------------------------

void TAnaF::agaciDoldur()
{
    // Blocks the tree's signals so that clear and setCurrentItem do not reach dugumSecildi. It is
    // called once, explicitly, at the end.
    const QSignalBlocker sessiz(TreeView1);
    TreeView1->clear();
    for (QAction* a : std::as_const(ustMenuler_)) {
        // Only top-level menus tagged for the tree and currently visible get a node, so menus
        // hidden after a login drop out of the tree.
        if (MenuEtiketi(a) != MenuEtiketiAgac || !a->isVisible())
            continue;
        QString metin = a->text();
        // Only the first '&' is removed: "&Stok" becomes "Stok", and "A&&B" becomes "A&B".
        const qsizetype ve = metin.indexOf(QLatin1Char('&'));
        if (ve >= 0)
            metin.remove(ve, 1);
        auto* dugum = new QTreeWidgetItem(TreeView1, {metin});
        dugum->setIcon(0, MenuResimleri->resim(a->property("ImageIndex").toInt()));
        // The node keeps its action as a QObject*, which dugumSecildi casts back with
        // qobject_cast.
        dugum->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<QObject*>(a)));
    }
    // An empty tree leaves no current node, and dugumSecildi then clears the panel and the title.
    if (TreeView1->topLevelItemCount() > 0)
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    dugumSecildi();
}

void TAnaF::dugumSecildi()
{
    QTreeWidgetItem* dugum = TreeView1->currentItem();
    // A node without a stored action is treated the same as having no current node.
    auto* a = dugum ? qobject_cast<QAction*>(dugum->data(0, Qt::UserRole).value<QObject*>()) : nullptr;
    if (!a) {
        OVOzelMenu1->MenuTemizle();
        BaslikLabel->clear();
        return;
    }
    OVOzelMenu1->MenuOlustur(a);
    // The node's text is indented with five leading spaces in the title.
    BaslikLabel->setText(QStringLiteral("     ") + dugum->text(0));
}

bool TAnaF::eventFilter(QObject* nesne, QEvent* olay)
{
    // Enter or Return in the tree moves the focus on to the next widget, and returning true keeps
    // the tree from handling the key.
    if (nesne == TreeView1 && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QMainWindow::eventFilter(nesne, olay);
}

void TAnaF::ticariUnvaniGoster()
{
    DatasetBase& ayar = moduller_.genel->Ayar_Ds;
    QString unvan;
    // The label is emptied when the row is closed or empty, or when it has no TICARIUNVAN field.
    if (ayar.isOpen() && !ayar.isEmpty())
        if (const Field* f = ayar.findField(QStringLiteral("TICARIUNVAN")))
            unvan = f->asString();
    TicariUnvanLabel->setText(unvan);
}

// ---- services -----------------------------------------------------------------------

void TAnaF::FormAyar(QWidget& pencere, const QString& menuOgesi)
{
    // An empty or unknown item name leaves the header untouched and passes -1 as the picture
    // index.
    QAction* oge = menuOgesi.isEmpty() ? nullptr : eylem(menuOgesi);
    if (oge)
        if (auto* baslik = pencere.findChild<TOVFormHeader*>(QLatin1String(TOVFormHeader::kDialogBaslikAdi)))
            baslik->setMenuItem(oge);
    FormAyar(&pencere, oge ? oge->property("ImageIndex").toInt() : -1);
}

// Copies the main window's title, the four header bands and the item's icon into labels the given
// window finds by name. Labels it lacks are skipped.
void TAnaF::FormAyar(QWidget* pencere, int resimSirasi)
{
    if (!pencere)
        return;
    pencere->setWindowTitle(windowTitle());
    for (int i = 0; i < baslikResimleri_.size(); ++i)
        if (auto* l = pencere->findChild<QLabel*>(QStringLiteral("ImageBASLIK%1").arg(i + 1)))
            l->setPixmap(baslikResimleri_.at(i));
    const QPixmap simge = MenuResimleri->pixmap(resimSirasi);
    for (const char* ad : {"ImageTOP", "ImageTOP1"})
        if (auto* l = pencere->findChild<QLabel*>(QString::fromLatin1(ad)))
            l->setPixmap(simge);
}

// Read from the workstation's Ayar.Ini each time it is called.
bool TAnaF::YaziciRenk() { return AyarIni::oku().RENKLER; }

// ---- session ----------------------------------------------------------------------------

void TAnaF::oturumAcildi(const OturumAcilisi& acilis)
{
    // The label's new text also marks the session as open for the notes.
    Label1->setText(acilis.etiket);
    // The notes come up after the first login of the program's run.
    if (!notlarYuklendi_) {
        notlarYuklendi_ = true;
        OvNot1->NotlariYukle();
    }
    // The items reserved for authorised users are shown only when the new session is authorised,
    // and hidden again otherwise.
    for (const QString& ad : YetkiliMenuAdlari())
        if (QAction* a = eylem(ad))
            a->setVisible(acilis.yetkili);
    agaciDoldur();
    // Must be set before SpeedBarAktar, which reads the layout file from it.
    aracCubuguDosyasi_ = acilis.aracCubuguDosyasi;
    SpeedBarAktar();
}

void TAnaF::beklemeGoster(bool goster)
{
    if (goster)
        TIslemF::pencere().goster(this);
    else
        TIslemF::pencere().hide();
}

HataPencereleri* TAnaF::hataPencereleri() const { return pencereler_.get(); }

void TAnaF::OturumuKapatClick()
{
    // The window is repainted before the wait window appears.
    repaint();
    beklemeGoster(true);
    // A connection that broke cannot be detached cleanly; our side of it is
    // released all the same, and the login must open whatever the server says.
    try {
        moduller_.genel->Dental_DBKes();
    } catch (const fb::FbError&) {
    }
    try {
        moduller_.resim->Dosya_DBKes();
    } catch (const fb::FbError&) {
    }
    Label1->setText(QStringLiteral("Oturum Kapalı"));
    beklemeGoster(false);
    girisYap();
    // When the login ends without a connection (for example when it is cancelled), the main window
    // closes.
    if (!moduller_.genel->Dental_DB.isAttached())
        close();
}

void TAnaF::SpeedBarAktar()
{
    // aracKuruluyor_ makes aracDuzeniniKaydet skip writing while kur and duzenUygula move the tool
    // bar.
    aracKuruluyor_ = true;
    QList<MenuDugumu> menu;
    for (const QAction* a : std::as_const(ustMenuler_))
        menu << dugumYap(a);
    SpeedBar1->kur(AracCubuguBolumleri(menu), [this](const QString& ad) { return eylem(ad); }, MenuResimleri);
    std::optional<AracDuzeni> duzen;
    // With no file name, the default layout is used and nothing is written. A file that is missing
    // or unreadable is replaced by the default layout.
    if (!aracCubuguDosyasi_.isEmpty())
        duzen = AracDuzeni::oku(aracCubuguDosyasi_);
    if (duzen) {
        SpeedBar1->duzenUygula(*duzen);
    } else {
        SpeedBar1->duzenUygula(AracDuzeni::varsayilan());
        if (!aracCubuguDosyasi_.isEmpty())
            SpeedBar1->duzen().yaz(aracCubuguDosyasi_);
    }
    aracKenariniUygula();
    aracKuruluyor_ = false;
}

void TAnaF::aracKenariniUygula()
{
    // The tool bar is removed and put back as the first slot for a left edge and as the last slot
    // otherwise.
    govde_->removeWidget(SpeedBar1);
    if (SpeedBar1->duzen().kenar == AracKenari::Sol)
        govde_->insertWidget(0, SpeedBar1);
    else
        govde_->addWidget(SpeedBar1);
}

void TAnaF::aracDuzeniniKaydet()
{
    // Nothing is written while the tool bar is being set up, while start-up is still pending, or
    // when there is no file to write to.
    if (aracKuruluyor_ || BaslangicBekliyor() || aracCubuguDosyasi_.isEmpty())
        return;
    SpeedBar1->duzen().yaz(aracCubuguDosyasi_);
}

void TAnaF::aracCubuguDuzenle()
{
    // Whatever exec returns, the dialog's layout is applied, moved to its edge and saved.
    TAracCubuguDuzenleF f(SpeedBar1->bolumler(), SpeedBar1->duzen(), this);
    f.exec();
    SpeedBar1->duzenUygula(f.duzen());
    aracKenariniUygula();
    aracDuzeniniKaydet();
}

void TAnaF::aracCubuguSifirla()
{
    // The second button is preselected, and only an explicit Evet goes on.
    if (SoruMesaji(QStringLiteral("Araç çubuğu sıfırlanacak. Devam etmek istiyor musunuz"), SeciliDugme::Ikinci) !=
        Dugme::Evet)
        return;
    // After the file is deleted, SpeedBarAktar finds none, applies the default layout and writes
    // it to the file again.
    if (!aracCubuguDosyasi_.isEmpty())
        QFile::remove(aracCubuguDosyasi_);
    SpeedBarAktar();
}

void TAnaF::ProgramiKapat()
{
    // Tamam is preselected; the window closes only on Tamam.
    const auto cevap = MesajServisi::aktif().goster(
        QStringLiteral("Soru"), QStringLiteral("Programı kapatmak istediğinizden emin misiniz?"), MesajTuru::Soru,
        Dugme::Tamam | Dugme::Iptal, Dugme::Tamam);
    if (cevap == Dugme::Tamam)
        close();
}

// ---- start-up ------------------------------------------------------------------------

void TAnaF::showEvent(QShowEvent* olay)
{
    QMainWindow::showEvent(olay);
    // gosterildi_ limits the start-up to the first show; later shows, such as leaving the
    // minimised state, skip it.
    if (gosterildi_)
        return;
    gosterildi_ = true;
    if (baslangicMesaji_)
        QMetaObject::invokeMethod(this, &TAnaF::baslangicMesaji, Qt::QueuedConnection);
}

void TAnaF::baslangicMesaji()
{
    // The start-up steps get callbacks for the login, the connection check, a restore, the
    // automatic backup check and closing the main window.
    BaslangicAdimlari a;
    a.girisAc = [this] { return girisYap(); };
    a.veritabaniBagli = [this] { return moduller_.genel->Dental_DB.isAttached(); };
    a.geriYukle = [this] {
        TOVIBYedek yedek;
        yedekMotoruHazirla(yedek, AktifOturum().OturumSifre);
        geriYuklemeMotoru(yedek);
    };
    a.otoYedekKontrol = [this] { OtoYedekKontrolu(); };
    a.anaPencereyiKapat = [this] { close(); };
    WMAPPStatup(a, moduller_.komut);
}

void TAnaF::closeEvent(QCloseEvent* olay)
{
    // The workstation's settings are written as the program ends: a file
    // missing keys gets them all.
    if (!AyarIni::oku().yaz())
        qWarning("Ayar.Ini yazılamadı: %s", qUtf8Printable(AyarIni::dosyaYolu()));
    OvNot1->TumNotlariKaydet();
    TIslemF::pencere().hide();
    // The close is always accepted; any confirmation happens earlier, in ProgramiKapat.
    olay->accept();
}

// ---- backups -----------------------------------------------------------------------------

void TAnaF::yedekMotoruHazirla(TOVIBYedek& yedek, const QString& sifre) const
{
    // The backup reads the program's Data folder and writes to the folder set in Ayar.Ini.
    // UzerineYaz is false.
    yedek.KaynakDizin = ProgramDizini() + QStringLiteral("Data");
    yedek.HedefDizin = AyarIni::oku().YEDEKDIZIN;
    yedek.YedekBilgiDizini = DataDizini() + QStringLiteral("BACKUPINF");
    yedek.UzerineYaz = false;
    yedek.Caption = windowTitle();
    // The password comes from the caller; every caller here passes the active session's password.
    yedek.Params = {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=") + sifre};
    yedek.DBUzanti = QStringLiteral("FDB");
    yedek.SunucuAdresi = YedekSunucuAdresi(AyarIni::oku(), YerelSunucuServisAdresi());
}

void TAnaF::OtoYedekKontrolu()
{
    const AyarIni ayar = AyarIni::oku();
    // Passes the automatic backup settings, the backup log file and today's date. The callback
    // sets up the engine and runs the automatic backup.
    OtoYedekKontrol(ayar.OTOYEDEK, ayar.YEDEKTURU, YedekKaydiDosyasi(), QDate::currentDate(), [&] {
        TOVIBYedek yedek;
        // The backup runs right after the login: the session's password, in
        // memory only, serves it.
        yedekMotoruHazirla(yedek, AktifOturum().OturumSifre);
        return otoYedekMotoru(yedek);
    });
}

void TAnaF::yedekle()
{
    TOVIBYedek yedek;
    yedekMotoruHazirla(yedek, AktifOturum().OturumSifre);
    yedekMotoru(yedek);
}

void TAnaF::geriYukle()
{
    TOVIBYedek yedek;
    yedekMotoruHazirla(yedek, AktifOturum().OturumSifre);
    // After a successful restore, the session is closed and the login opens again.
    if (geriYuklemeMotoru(yedek))
        OturumuKapatClick();
}

GirisSonucu TAnaF::girisYap()
{
    const GirisSonucu sonuc = girisAcici();
    // The default password check runs only after a successful login that left the database
    // attached.
    if (sonuc == GirisSonucu::Tamam && moduller_.genel->Dental_DB.isAttached())
        varsayilanSifreKontrolu();
    return sonuc;
}

void TAnaF::varsayilanSifreKontrolu()
{
    const Oturum& o = AktifOturum();
    // Only an authorised session still using the default password is asked.
    if (!o.OturumYetkili || o.OturumSifre != VarsayilanYetkiliSifresi)
        return;
    if (SoruMesaji(QStringLiteral("Yetkili şifreniz hâlâ kurulumun varsayılan şifresi (\"%1\").\r\n"
                                  "Bu şifreyi bilen herkes programa Yetkili olarak girebilir ve yedekleri "
                                  "alabilir; şifrenizi şimdi değiştirmeniz gerekir.\r\n\r\n"
                                  "Şifre değiştirme penceresi açılsın mı?")
                       .arg(VarsayilanYetkiliSifresi)) == Dugme::Evet)
        sifreDegistir();
}

void TAnaF::sifreDegistir()
{
    TK_SifreDegF f(*moduller_.genel, this);
    // The title bar follows the menu item: its icon and caption.
    FormAyar(f, AnaMenuAdi::SifreDegistirme);
    // After the password is changed, the session is closed and the login opens again.
    if (f.exec() == QDialog::Accepted)
        OturumuKapatClick();
}

// ---- on-disk structure -------------------------------------------------------------------

void TAnaF::odsKontrolu(TD_Genel& genel)
{
    // Runs after every connection through the hook set in the constructor; a suitable database
    // passes silently.
    if (odsDurumu(genel) == OdsDurumu::Uygun)
        return;
    if (AktifOturum().OturumYetkili) {
        // The connection parameters are read before the connections are released below.
        const QStringList parametreler = BaglantiParametreSatirlari(genel.Dental_DB.params());
        BilgiMesaji(QStringLiteral("Dikkat : Kullanmakta olduğunuz veritabanına bakım yapılması gerekiyor.\r\n"
                                   "Şimdi veritabanı bakım sistemi çalışacaktır.\r\n"
                                   "Lütfen diğer kullanıcıların bağlı olmadıklarından emin olun."));
        genel.Dental_DBKes();
        moduller_.resim->Dosya_DBKes();
        bakimMotoru(DataDizini(), DataDizini() + QStringLiteral("DBRepair.Log"), parametreler);
    } else {
        BilgiMesaji(QStringLiteral("Dikkat : Kullanmakta olduğunuz veritabanına bakım yapılması gerekiyor.\r\n"
                                   "Programa \"Yetkili\" olarak oturum açınız.\r\n"
                                   "Otomatik olarak veritabanı bakım sistemi devreye girecektir."));
    }
    // The attempt ends without another word; outside the login the session closes.
    if (!TK_PasswordF::acik())
        QTimer::singleShot(0, this, &TAnaF::OturumuKapatClick);
    // Every database that is not suitable ends here, whether or not maintenance ran. The caller of
    // the connect hook receives SessizIptal.
    throw SessizIptal();
}
