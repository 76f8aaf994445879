/*
 * Builds the job board window and the delegate that paints each job as a card: one column per
 * stage, each a list view over its own model, all sharing one card painter. Every read goes
 * through yenile, which fills the column models with the current filters, sets the headers and
 * status line, and restores the selection; F5, a filter change, the closing job card and a heard
 * database event all lead there. Three flags order this: kartAcik_ defers reads while the card is
 * open, bekleyenDegisiklik_ folds a burst of events into one read, and dolduruluyor_ stops combo
 * box changes from reading while the boxes are being filled. secili_ carries the one selected job
 * across reads and columns.
 */
#include "jobs/ui/F_IsTakipPanosuU.h"

#include "ui_F_IsTakipPanosuU.h"

#include "components/window/GenelPencere.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/PencereKaydi.h"
#include "data/VeritabaniSemasi.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/Query.h"
#include "platform/firebird/FbEvents.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Inset in pixels between the card's edge and its text, shared by sizeHint and paint so the
// reserved height matches the drawn lines.
constexpr int KartKenarBoslugu = 6;
constexpr int KartSatiri = 4;  // doctor, patient, procedures, due date

}  // namespace

// ---- the card painter ------------------------------------------------------------------

PanoKartCizici::Renkler PanoKartCizici::renkler(Gecikme gecikme)
{
    // Dark text on light fills: readable in either state, and the state's
    // word on the card does not depend on telling red from amber.
    switch (gecikme) {
    case Gecikme::Gecikti: return {QColor(0xF8, 0xD0, 0xD0), QColor(0xB0, 0x1E, 0x1E), QColor(0x6B, 0x0A, 0x0A)};
    case Gecikme::Bugun: return {QColor(0xFF, 0xE4, 0xA8), QColor(0xC2, 0x7A, 0x00), QColor(0x5A, 0x3A, 0x00)};
    case Gecikme::Yok: break;
    }
    // Yok, and any value the switch does not return for, gets a white fill, grey border and
    // near-black text.
    return {QColor(0xFF, 0xFF, 0xFF), QColor(0x70, 0x78, 0x80), QColor(0x20, 0x20, 0x20)};
}

QSize PanoKartCizici::sizeHint(const QStyleOptionViewItem& secenek, const QModelIndex&) const
{
    const int satir = secenek.fontMetrics.lineSpacing();
    // Height is four text lines plus the top and bottom margin plus 4; with a line spacing of 16
    // that is 4*16 + 12 + 4 = 80. Width falls back to 160 while the option carries no width yet.
    return {secenek.rect.width() > 0 ? secenek.rect.width() : 160, KartSatiri * satir + 2 * KartKenarBoslugu + 4};
}

void PanoKartCizici::paint(QPainter* p, const QStyleOptionViewItem& secenek, const QModelIndex& index) const
{
    const PanoKarti k = index.data(PanoSutunModeli::KartRolu).value<PanoKarti>();
    const Renkler r = renkler(k.gecikme);
    const bool secili = secenek.state & QStyle::State_Selected;
    const bool odakta = secenek.state & QStyle::State_HasFocus;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // Inset 2 px on every side so neighbouring cards show a gap; a selected card swaps its state
    // border for a 3 px highlight border.
    const QRectF kutu = QRectF(secenek.rect).adjusted(2, 2, -2, -2);
    p->setBrush(r.zemin);
    p->setPen(QPen(secili ? secenek.palette.color(QPalette::Highlight) : r.kenar, secili ? 3 : 1));
    p->drawRoundedRect(kutu, 4, 4);
    // The dotted inner outline, 3 px inside the border, appears only when the card is both
    // selected and focused.
    if (odakta && secili) {
        p->setPen(QPen(secenek.palette.color(QPalette::Highlight), 1, Qt::DotLine));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(kutu.adjusted(3, 3, -3, -3), 3, 3);
    }
    const QFontMetrics fm = secenek.fontMetrics;
    const int satir = fm.lineSpacing();
    // One text line: 8 px in from each side and KartKenarBoslugu down from the top. Each yaz call
    // draws into it and then moves it down one line, so the four calls fill the four rows sizeHint
    // reserved. Metrics come from the font actually set, because bold text elides at a different
    // width.
    QRect metin = secenek.rect.adjusted(KartKenarBoslugu + 2, KartKenarBoslugu, -KartKenarBoslugu - 2, 0);
    metin.setHeight(satir);
    auto yaz = [&](const QString& s, bool kalin, const QColor& renk) {
        QFont f = secenek.font;
        f.setBold(kalin);
        p->setFont(f);
        p->setPen(renk);
        p->drawText(metin, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(f).elidedText(s, Qt::ElideRight, metin.width()));
        metin.translate(0, satir);
    };
    yaz(k.hekimAdi, true, r.yazi);
    // The separator and procedure code appear only when the card has a code.
    yaz(k.hasta + (k.islemKodu.isEmpty() ? QString() : QStringLiteral("  ·  ") + k.islemKodu), false, r.yazi);
    yaz(k.ozet, false, r.yazi);
    // The due date line is bold when the job is late or due today.
    yaz(TeslimMetni(k), k.gecikme != Gecikme::Yok, r.yazi);
    p->restore();
}

// ---- the board -------------------------------------------------------------------------

TF_IsTakipPanosuF::TF_IsTakipPanosuF(TD_Genel& genel, QWidget* ebeveyn)
    : TPencereCercevesi(QStringLiteral("F_IsTakipPanosuF"), QStringLiteral("İş Takip Panosu"),
                        QStringLiteral("IsTakipPanosu1"), ebeveyn),
      genel_(genel), ui_(std::make_unique<Ui::F_IsTakipPanosuF>()), sorgu_(new Query(genel.Dental_Tr, this))
{
    setWindowTitle(QStringLiteral("İş Takip Panosu"));
    sorgu_->setObjectName(QStringLiteral("Pano_Q"));
    auto* govde = new QWidget(this);
    ui_->setupUi(govde);
    // The generated form is set up on a plain body widget, which then fills the frame's root
    // layout with stretch 1.
    kok()->addWidget(govde, 1);

    // One painter instance, parented to the window, draws the cards of every column.
    auto* cizici = new PanoKartCizici(this);
    for (int i = 0; i < AsamaSayisi; ++i) {
        // Column i shows stage i, so the columns run left to right in the stage enum's order.
        const auto asama = static_cast<IsAsamasi>(i);
        auto* sutun = new QWidget(ui_->Sutunlar);
        sutun->setObjectName(QStringLiteral("Sutun%1").arg(i));
        auto* duzen = new QVBoxLayout(sutun);
        duzen->setContentsMargins(0, 0, 0, 0);
        duzen->setSpacing(2);
        auto* baslik = new QLabel(sutun);
        baslik->setObjectName(QStringLiteral("SutunBasligi%1").arg(i));
        baslik->setAlignment(Qt::AlignCenter);
        baslik->setWordWrap(true);
        QFont f = baslik->font();
        f.setBold(true);
        baslik->setFont(f);
        auto* model = new PanoSutunModeli(asama, this);
        auto* gorunum = new QListView(sutun);
        gorunum->setObjectName(QStringLiteral("SutunListesi%1").arg(i));
        gorunum->setModel(model);
        gorunum->setItemDelegate(cizici);
        gorunum->setUniformItemSizes(true);
        gorunum->setSelectionMode(QAbstractItemView::SingleSelection);
        gorunum->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        gorunum->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        gorunum->setMinimumWidth(150);
        gorunum->setAccessibleName(AsamaBasligi(asama));
        // The window filters the view's events so eventFilter can take Enter and the left and
        // right arrows before the list view does.
        gorunum->installEventFilter(this);
        baslik->setBuddy(gorunum);
        connect(gorunum->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, asama](const QModelIndex& simdiki) { secimDegisti(asama, simdiki); });
        // The clicked card is recorded first so kartAc opens that job and not the previous
        // selection.
        connect(gorunum, &QListView::doubleClicked, this, [this, asama](const QModelIndex& index) {
            secimDegisti(asama, index);
            kartAc();
        });
        duzen->addWidget(baslik);
        duzen->addWidget(gorunum, 1);
        ui_->SutunDuzeni->addWidget(sutun, 1);
        // Indexed by stage; the other methods reach a column's model, view and header only through
        // these arrays.
        modeller_[size_t(i)] = model;
        gorunumler_[size_t(i)] = gorunum;
        basliklar_[size_t(i)] = baslik;
        baslik->setText(model->baslik());
    }

    for (QComboBox* c : {ui_->Hekim, ui_->Personel, ui_->IsGrubu})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!dolduruluyor_)
                yenile();
        });
    connect(ui_->Yenile, &QPushButton::clicked, this, &TF_IsTakipPanosuF::yenile);
    DugmeTusu(ui_->Yenile, QKeySequence(Qt::Key_F5));

    // Every workstation's change of a job or of its history posts the event;
    // hearing it is the only way the board reads again on its own.
    try {
        // Without an attached database, or when creating the listener throws, dinleyici_ stays
        // empty: canli() is false and the status line says live refresh is off.
        if (genel_.Dental_DB.isAttached())
            dinleyici_ = std::make_unique<fb::EventListener>(
                genel_.Dental_DB, QStringList{QLatin1String(VeritabaniSemasi::IslemDegistiOlayi)},
                [this](const std::map<QString, unsigned>&) { degisiklikDuyuldu(); });
    } catch (const std::exception&) {
        dinleyici_.reset();
    }
    Pencereler().acildi(PencereAdi::IsTakipPanosu, this);
}

TF_IsTakipPanosuF::~TF_IsTakipPanosuF()
{
    dinleyici_.reset();
    Pencereler().kapandi(this);
}

QComboBox* TF_IsTakipPanosuF::hekimFiltresi() const { return ui_->Hekim; }
QComboBox* TF_IsTakipPanosuF::personelFiltresi() const { return ui_->Personel; }
QComboBox* TF_IsTakipPanosuF::isGrubuFiltresi() const { return ui_->IsGrubu; }
QLabel* TF_IsTakipPanosuF::durum() const { return ui_->Durum; }

void TF_IsTakipPanosuF::cerceveGosterildi()
{
    // The boxes must be filled before the first read, because filtre() reads their current item
    // data.
    IslemYap([this] { filtreleriDoldur(); });
    yenile();
    // The arrows and Enter work at once: the first job's column has the focus.
    if (secili_ != 0)
        isSec(secili_);
}

void TF_IsTakipPanosuF::filtreleriDoldur()
{
    // Restored on leaving the scope, even on an exception; clear and addItem move the current
    // index, which would otherwise start one read per item.
    QScopedValueRollback<bool> dolduruluyor(dolduruluyor_, true);
    // Pairs each box with the function that reads its options; each option's deger becomes the
    // item data that filtre() reads.
    const std::pair<QComboBox*, QList<PanoSecenegi> (*)(SqlDataset&)> filtreler[] = {
        {ui_->Hekim, &PanoHekimSecenekleri},
        {ui_->Personel, &PanoPersonelSecenekleri},
        {ui_->IsGrubu, &PanoIsGrubuSecenekleri}};
    for (const auto& [kutu, oku] : filtreler) {
        kutu->clear();
        for (const PanoSecenegi& s : oku(*sorgu_))
            kutu->addItem(s.metin, s.deger);
    }
}

PanoFiltresi TF_IsTakipPanosuF::filtre() const
{
    PanoFiltresi f;
    // An item without data yields 0 for the doctor and an empty string for staff and group.
    f.hekim = ui_->Hekim->currentData().toLongLong();
    f.personel = ui_->Personel->currentData().toString();
    f.isGrubu = ui_->IsGrubu->currentData().toString();
    return f;
}

void TF_IsTakipPanosuF::yenile()
{
    if (kartAcik_) {
        // The card's own unit of work runs on the same transaction: read
        // once it has closed.
        bekleyenDegisiklik_ = true;
        return;
    }
    // Clearing the flag here makes any zero-delay read already queued by degisiklikDuyuldu skip
    // itself.
    bekleyenDegisiklik_ = false;
    // Taken before the models are replaced, because resetting them drops the views' selection and
    // current index.
    const qint64 secili = secili_;
    bool odakta = false;
    for (QListView* g : gorunumler_)
        odakta = odakta || g->hasFocus();
    PanoVerisi veri;
    // When the read fails, the columns keep their previous cards and the read is not counted.
    if (!IslemYap([&] { veri = PanoOku(*sorgu_, filtre(), QDate::currentDate()); }))
        return;
    // okuma_ counts only reads that succeeded.
    ++okuma_;
    {
        QScopedValueRollback<bool> dolduruluyor(dolduruluyor_, true);
        for (int i = 0; i < AsamaSayisi; ++i) {
            modeller_[size_t(i)]->kartlariAyarla(std::move(veri.sutunlar[size_t(i)]));
            basliklar_[size_t(i)]->setText(modeller_[size_t(i)]->baslik());
        }
    }
    int toplam = 0;
    for (const PanoSutunModeli* m : modeller_)
        toplam += m->rowCount();
    QString d = QStringLiteral("Açık iş: %1").arg(toplam);
    if (veri.sinirda)
        d += QStringLiteral(" (ilk %1 iş gösteriliyor)").arg(PanoEnFazlaIs);
    if (!canli())
        d += QStringLiteral("  ·  Canlı yenileme kapalı");
    ui_->Durum->setText(d);
    // The same job stays selected (in its new column when it moved); the
    // first card when it left the board.
    secili_ = 0;
    // sec sets secili_ again through secimDegisti. When the board is empty, secili_ stays 0.
    if (secili != 0 && sec(secili, odakta))
        return;
    for (int i = 0; i < AsamaSayisi; ++i)
        if (modeller_[size_t(i)]->rowCount() > 0) {
            sec(modeller_[size_t(i)]->kartlar().first().islem, odakta);
            break;
        }
}

// The public form always moves the focus to the job's column.
bool TF_IsTakipPanosuF::isSec(qint64 islem) { return sec(islem, true); }

// Searches the columns in stage order and acts on the first one holding the job. On false nothing
// changes, secili_ included.
bool TF_IsTakipPanosuF::sec(qint64 islem, bool odakla)
{
    for (int i = 0; i < AsamaSayisi; ++i) {
        const int satir = modeller_[size_t(i)]->satir(islem);
        if (satir < 0)
            continue;
        QListView* g = gorunumler_[size_t(i)];
        const QModelIndex index = g->model()->index(satir, 0);
        g->setCurrentIndex(index);
        g->scrollTo(index);
        if (odakla)
            g->setFocus();
        secimDegisti(static_cast<IsAsamasi>(i), index);
        return true;
    }
    return false;
}

void TF_IsTakipPanosuF::secimDegisti(IsAsamasi asama, const QModelIndex& index)
{
    if (!index.isValid())
        return;
    secili_ = index.data(PanoSutunModeli::IslemRolu).toLongLong();
    // One selection on the board: the other columns let theirs go.
    for (int i = 0; i < AsamaSayisi; ++i)
        if (i != int(asama))
            gorunumler_[size_t(i)]->selectionModel()->clearSelection();
}

void TF_IsTakipPanosuF::kartAc()
{
    // Does nothing with no selection, or while a card is already open.
    if (secili_ == 0 || kartAcik_)
        return;
    PanoKarti kart;
    for (const PanoSutunModeli* m : modeller_)
        if (const int satir = m->satir(secili_); satir >= 0)
            kart = m->kartlar()[satir];
    // A zero key means no column holds the selected job.
    if (kart.islem == 0)
        return;
    const qint64 islem = kart.islem;
    {
        // kartAcik_ is true only for the duration of the ac call, and the rollback clears it even
        // if ac throws; reads asked for meanwhile only set bekleyenDegisiklik_.
        QScopedValueRollback<bool> acik(kartAcik_, true);
        // The hand-over keys tell the job card which doctor and job to open on.
        OpenKey = kart.hekim;
        LocateKey = kart.islem;
        Pencereler().ac(PencereAdi::IslemKarti, genel_);
    }
    // Reset to the job's key so yenile keeps it, and isSec then focuses its column.
    secili_ = islem;
    yenile();
    isSec(islem);
}

void TF_IsTakipPanosuF::degisiklikDuyuldu()
{
    // Posts that arrive together are read once.
    if (bekleyenDegisiklik_)
        return;
    // The first event sets the flag and queues a zero-delay read; later events return above until
    // a read clears it. When the card is open at that moment, yenile leaves the flag set, and the
    // read after the card closes picks the change up.
    bekleyenDegisiklik_ = true;
    QTimer::singleShot(0, this, [this] {
        if (bekleyenDegisiklik_)
            yenile();
    });
}

void TF_IsTakipPanosuF::yanSutunaGec(IsAsamasi asama, int yon)
{
    // Keeps the row when moving sideways, with no current row counted as 0, and clamps to the
    // target's last card: from row 5 into a column of 3 cards it lands on row 2. Empty columns are
    // skipped; with no filled column in that direction nothing moves.
    const int satir = qMax(0, gorunumler_[size_t(asama)]->currentIndex().row());
    for (int i = int(asama) + yon; i >= 0 && i < AsamaSayisi; i += yon) {
        QListView* g = gorunumler_[size_t(i)];
        const int n = g->model()->rowCount();
        if (n == 0)
            continue;
        const QModelIndex index = g->model()->index(qMin(satir, n - 1), 0);
        g->setCurrentIndex(index);
        g->setFocus();
        secimDegisti(static_cast<IsAsamasi>(i), index);
        return;
    }
}

bool TF_IsTakipPanosuF::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress)
        for (int i = 0; i < AsamaSayisi; ++i) {
            if (nesne != gorunumler_[size_t(i)])
                continue;
            const auto* tus = static_cast<QKeyEvent*>(olay);
            // Any modifier other than the keypad one lets the key through to the base filter;
            // keypad Enter carries KeypadModifier and still opens the card.
            if (tus->modifiers() & ~Qt::KeypadModifier)
                break;
            switch (tus->key()) {
            case Qt::Key_Return:
            // Handled keys return true so the list view never sees them; up and down fall through
            // to the view's own movement.
            case Qt::Key_Enter: kartAc(); return true;
            case Qt::Key_Left: yanSutunaGec(static_cast<IsAsamasi>(i), -1); return true;
            case Qt::Key_Right: yanSutunaGec(static_cast<IsAsamasi>(i), +1); return true;
            default: break;
            }
        }
    return TPencereCercevesi::eventFilter(nesne, olay);
}

void IsTakipPanosuAc(TD_Genel& genel)
{
    // The board needs no setup beyond its constructor.
    TamEkranModalAc<TF_IsTakipPanosuF>([](TF_IsTakipPanosuF&) {}, genel);
}
