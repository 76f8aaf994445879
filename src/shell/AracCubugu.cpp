/*
 * Builds the main window's tool bar strip and its customisation dialog. kur makes one hidden
 * TOvSpeedButton for each section button whose menu action exists and keys it by button name in
 * dugmeler_; duzenUygula then places and shows the buttons the arrangement lists, so it must run
 * after kur, which empties the shown list. Dragging goes through the event filter installed on
 * every button: it moves the button, records the place in duzen_ through tasi and emits tasindi,
 * while the pop-up actions and a double-click only emit signals for the caller to act on. The
 * dialog edits its own copy of the sections and the arrangement, and the caller reads duzen() once
 * it closes.
 */
#include "shell/AracCubugu.h"

#include "components/menu/MenuEtiketi.h"
#include "components/edits/OvSpeedButton.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

TAracCubugu::TAracCubugu(QWidget* ebeveyn) : QFrame(ebeveyn)
{
    // The width comes from the default arrangement held in duzen_ until duzenUygula replaces it;
    // ActionsContextMenu turns the two actions added below into the strip's right-click menu.
    setObjectName(QStringLiteral("SpeedBar1"));
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(duzen_.genislik);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    DuzenleEylemi = new QAction(QStringLiteral("Araç Çubuğunu Düzenle"), this);
    SifirlaEylemi = new QAction(QStringLiteral("Orjinal durumuna getir"), this);
    addAction(DuzenleEylemi);
    addAction(SifirlaEylemi);
    connect(DuzenleEylemi, &QAction::triggered, this, &TAracCubugu::duzenlemeIstendi);
    connect(SifirlaEylemi, &QAction::triggered, this, &TAracCubugu::sifirlamaIstendi);
}

void TAracCubugu::kur(const QList<AracBolumu>& bolumler, const std::function<QAction*(const QString&)>& eylemBul,
                      ResimListesi* resimler)
{
    // Deleting the old buttons also drops the connections they had to their actions, so a rebuilt
    // bar never leaves a stale button enabling itself or triggering an action.
    qDeleteAll(dugmeler_);
    dugmeler_.clear();
    bolumler_.clear();
    for (const AracBolumu& bolum : bolumler) {
        AracBolumu kurulan{bolum.ad, {}};
        for (const AracDugmesi& d : bolum.dugmeler) {
            QAction* eylem = eylemBul(d.menuAdi);
            // A second button with the same name is skipped and left out of kurulan, so the first
            // one wins and bolumler() lists only buttons that really exist.
            if (!eylem || dugmeler_.contains(d.ad))
                continue;
            auto* b = new TOvSpeedButton(this);
            b->setObjectName(d.ad);
            b->setImageList(resimler);
            b->setImageIndex(d.resim);
            b->setIconSize(QSize(32, 32));
            b->setText(d.baslik);
            // The split below measures with this 11-pixel font: for "Cari Hareket Raporu" (19
            // characters) the search for a space starts at index 19/2-1 = 8 and finds the one at
            // 12, giving "Cari Hareket" over "Raporu", but only when the caption is wider than 86
            // pixels.
            QFont yazi = b->font();
            yazi.setPixelSize(11);
            b->setFont(yazi);
            // A caption too long for the button goes on two lines.
            if (const qsizetype bosluk = d.baslik.indexOf(QLatin1Char(' '), d.baslik.size() / 2 - 1);
                bosluk > 0 && QFontMetrics(yazi).horizontalAdvance(d.baslik) > DugmeGenisligi - 6)
                b->setText(d.baslik.left(bosluk) + QLatin1Char('\n') + d.baslik.mid(bosluk + 1));
            // The tool tip shows the caption (ipucu holds it), while the status bar text is the
            // menu item's hint (held in kisaBaslik).
            b->setToolTip(d.ipucu);
            b->setStatusTip(d.kisaBaslik);
            b->setProperty("Tag", d.etiket);
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            b->setAutoRaise(true);
            b->setCursor(Qt::PointingHandCursor);
            b->setFixedSize(DugmeGenisligi, DugmeYuksekligi);
            // The button starts in its action's enabled state and then follows every change of the
            // action; the lambda's context is b, so the link ends when the button is deleted.
            b->setEnabled(eylem->isEnabled());
            // A new button stays hidden until an arrangement that names it is applied.
            b->hide();
            b->installEventFilter(this);
            connect(eylem, &QAction::changed, b, [b, eylem] { b->setEnabled(eylem->isEnabled()); });
            connect(b, &QToolButton::clicked, eylem, [eylem] { eylem->trigger(); });
            dugmeler_.insert(d.ad, b);
            kurulan.dugmeler << d;
        }
        bolumler_ << kurulan;
    }
    // The old positions may name buttons that no longer exist, so the arrangement is emptied to
    // match the all-hidden buttons until duzenUygula is called.
    duzen_.gorunenler.clear();
}

void TAracCubugu::duzenUygula(const AracDuzeni& duzen)
{
    duzen_ = duzen;
    // Dropping names without a button guarantees that value() in the loop below never returns
    // null.
    duzen_.gorunenler.removeIf([this](const DugmeYeri& y) { return !dugmeler_.contains(y.ad); });
    // Only the width is applied here; the side in duzen_.kenar is stored for the caller and not
    // acted on by this class.
    setFixedWidth(duzen_.genislik);
    for (QToolButton* b : std::as_const(dugmeler_))
        b->hide();
    for (const DugmeYeri& y : std::as_const(duzen_.gorunenler)) {
        QToolButton* b = dugmeler_.value(y.ad);
        b->move(y.sol, y.ust);
        b->show();
    }
}

QStringList TAracCubugu::gorunenDugmeler() const
{
    QList<DugmeYeri> yerler = duzen_.gorunenler;
    // Sorts by top, then left, for example (2,69) before (2,134) and (40,4) after (2,4); the sort
    // is stable, so two buttons at the same place keep their arrangement order.
    std::stable_sort(yerler.begin(), yerler.end(), [](const DugmeYeri& a, const DugmeYeri& b) {
        return a.ust != b.ust ? a.ust < b.ust : a.sol < b.sol;
    });
    QStringList adlar;
    for (const DugmeYeri& y : yerler)
        adlar << y.ad;
    return adlar;
}

void TAracCubugu::mouseDoubleClickEvent(QMouseEvent* olay)
{
    if (olay->button() == Qt::LeftButton)
        emit duzenlemeIstendi();
}

bool TAracCubugu::eventFilter(QObject* nesne, QEvent* olay)
{
    auto* b = qobject_cast<QToolButton*>(nesne);
    // Events of objects that are not this bar's buttons go to the base filter untouched.
    if (!b || !dugmeler_.contains(b->objectName()))
        return QFrame::eventFilter(nesne, olay);
    switch (olay->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(olay);
        if (m->button() == Qt::LeftButton) {
            // The press point is in the button's own coordinates; because the button then moves
            // with the cursor, that point stays under it, so each move's difference is only the
            // step since the last move.
            basilanYer_ = m->position().toPoint();
            suruklendi_ = false;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(olay);
        if (!(m->buttons() & Qt::LeftButton))
            break;
        const QPoint fark = m->position().toPoint() - basilanYer_;
        // Below the platform's drag distance the move is passed on, so a slightly shaky click
        // still behaves as a normal press.
        if (!suruklendi_ && fark.manhattanLength() < QApplication::startDragDistance())
            break;
        suruklendi_ = true;
        QPoint yeni = b->pos() + fark;
        // x stays inside the strip; the max(0, …) keeps the upper bound from dropping below the
        // lower one when the strip is narrower than a button. y is only kept at 0 or more, so a
        // button can be dragged below the visible area.
        yeni.setX(std::clamp(yeni.x(), 0, std::max(0, width() - b->width())));
        yeni.setY(std::max(0, yeni.y()));
        b->move(yeni);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(olay);
        if (m->button() == Qt::LeftButton && suruklendi_) {
            // A drag moves the button; it does not click it.
            suruklendi_ = false;
            // Clearing the pressed look and swallowing the release keeps QToolButton from emitting
            // clicked, so a drag never runs the action.
            b->setDown(false);
            // The new place is written into duzen_ before tasindi, so a slot that saves duzen()
            // gets the moved position.
            duzen_.tasi(b->objectName(), b->x(), b->y());
            emit tasindi();
            return true;
        }
        // A release without a drag is passed on, so the button clicks and its action runs.
        break;
    }
    default:
        break;
    }
    return QFrame::eventFilter(nesne, olay);
}

// ---- customisation dialog ---------------------------------------------------

TAracCubuguDuzenleF::TAracCubuguDuzenleF(const QList<AracBolumu>& bolumler, const AracDuzeni& duzen,
                                         QWidget* ebeveyn)
    : QDialog(ebeveyn), bolumler_(bolumler), duzen_(duzen)
{
    setObjectName(QStringLiteral("AracCubuguDuzenleF"));
    setWindowTitle(QStringLiteral("Araç Çubuğunu Düzenle"));
    Bolumler = new QListWidget(this);
    Bolumler->setObjectName(QStringLiteral("Bolumler"));
    Dugmeler = new QListWidget(this);
    Dugmeler->setObjectName(QStringLiteral("Dugmeler"));
    KenarCombo = new QComboBox(this);
    KenarCombo->addItems({QStringLiteral("Sağ"), QStringLiteral("Sol")});
    // Item 0 is "Sağ" and item 1 "Sol", matching the order of addItems above.
    KenarCombo->setCurrentIndex(duzen_.kenar == AracKenari::Sol ? 1 : 0);
    GenislikSpin = new QSpinBox(this);
    // The smallest width is one button plus 4 pixels (96); a stored narrower width, such as 20
    // from a file, is shown raised to 96.
    GenislikSpin->setRange(TAracCubugu::DugmeGenisligi + 4, 600);
    GenislikSpin->setValue(std::max(duzen_.genislik, GenislikSpin->minimum()));
    auto* kapat = new QDialogButtonBox(QDialogButtonBox::Close, this);
    kapat->button(QDialogButtonBox::Close)->setText(QStringLiteral("Kapat"));

    for (const AracBolumu& b : bolumler_)
        Bolumler->addItem(b.ad);

    auto* listeler = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    sol->addWidget(new QLabel(QStringLiteral("Bölümler"), this));
    sol->addWidget(Bolumler);
    auto* sag = new QVBoxLayout;
    sag->addWidget(new QLabel(QStringLiteral("Düğmeler"), this));
    sag->addWidget(Dugmeler);
    listeler->addLayout(sol);
    listeler->addLayout(sag);
    auto* alt = new QHBoxLayout;
    alt->addWidget(new QLabel(QStringLiteral("Kenar :"), this));
    alt->addWidget(KenarCombo);
    alt->addWidget(new QLabel(QStringLiteral("Genişlik :"), this));
    alt->addWidget(GenislikSpin);
    alt->addStretch();
    alt->addWidget(kapat);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(listeler);
    ana->addLayout(alt);
    resize(520, 400);

    // The signals are connected only after the initial values are set, so filling the combo and
    // the spin box does not write back into duzen_; the width is copied only once the user changes
    // it.
    connect(Bolumler, &QListWidget::currentRowChanged, this, &TAracCubuguDuzenleF::bolumSec);
    connect(Dugmeler, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* oge) { dugmeDegisti(Dugmeler->row(oge)); });
    connect(KenarCombo, &QComboBox::currentIndexChanged, this,
            [this](int i) { duzen_.kenar = i == 1 ? AracKenari::Sol : AracKenari::Sag; });
    connect(GenislikSpin, &QSpinBox::valueChanged, this, [this](int g) { duzen_.genislik = g; });
    // The Close button has the reject role, and is routed to accept so that closing with it
    // returns Accepted.
    connect(kapat, &QDialogButtonBox::rejected, this, &QDialog::accept);
    // Selecting the first section fills the button list through bolumSec.
    if (!bolumler_.isEmpty())
        Bolumler->setCurrentRow(0);
}

void TAracCubuguDuzenleF::bolumSec(int sira)
{
    // Adding an item, setting its flags and setting its check state each emit itemChanged; without
    // this flag the call after setFlags would find no check state yet and gizle would hide a shown
    // button.
    dolduruluyor_ = true;
    Dugmeler->clear();
    // A row of -1, which the list reports when it empties, leaves the button list empty.
    if (sira >= 0 && sira < bolumler_.size()) {
        for (const AracDugmesi& d : bolumler_.at(sira).dugmeler) {
            auto* oge = new QListWidgetItem(d.baslik, Dugmeler);
            oge->setData(Qt::UserRole, d.ad);
            oge->setFlags(oge->flags() | Qt::ItemIsUserCheckable);
            oge->setCheckState(duzen_.gorunur(d.ad) ? Qt::Checked : Qt::Unchecked);
        }
    }
    dolduruluyor_ = false;
}

void TAracCubuguDuzenleF::dugmeDegisti(int satir)
{
    if (dolduruluyor_ || satir < 0)
        return;
    QListWidgetItem* oge = Dugmeler->item(satir);
    const QString ad = oge->data(Qt::UserRole).toString();
    // Ticking places the button below the lowest shown one rather than at any earlier place;
    // unticking removes its position entirely.
    if (oge->checkState() == Qt::Checked)
        duzen_.goster(ad, TAracCubugu::DugmeYuksekligi);
    else
        duzen_.gizle(ad);
}
