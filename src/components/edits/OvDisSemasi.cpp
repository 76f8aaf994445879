/*
 * Draws a dental chart of 32 teeth in FDI numbering: two jaws of 16 cells each, split by a dashed
 * midline. Public calls address a tooth by its FDI number; internally a tooth is its position 0 to
 * 31 in FdiSirasi, and secili_ holds a position. A click or Space toggles a tooth's mark and emits
 * degistirildi, the same with Ctrl emits notIstendi, and a note shows as a folded corner and a
 * tooltip. DisSemasiBaglayici maps each tooth to a column holding "1" or "0" in a dataset row,
 * reloading marks on dataset signals and writing user toggles back.
 */
#include "components/edits/OvDisSemasi.h"

#include "platform/dataset/Exceptions.h"
#include "platform/dataset/Field.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {

constexpr int Kenar = 3;       // margin around the chart
constexpr int OrtaBosluk = 8;  // the midline between the halves
constexpr int SatirArasi = 6;  // between the jaws
constexpr int NumaraYuksekligi = 14;
constexpr int EnAzHucre = 20;

}  // namespace

TOvDisSemasi::TOvDisSemasi(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

const QVector<int>& TOvDisSemasi::FdiSirasi()
{
    // Built once: the upper row runs 18 to 11 then 21 to 28, the lower row 48 to 41 then 31 to 38,
    // so position 0 is 18, 8 is 21, 16 is 48 and 31 is 38.
    static const QVector<int> sira = [] {
        QVector<int> s;
        for (int i = 8; i >= 1; --i)
            s << 10 + i;
        for (int i = 1; i <= 8; ++i)
            s << 20 + i;
        for (int i = 8; i >= 1; --i)
            s << 40 + i;
        for (int i = 1; i <= 8; ++i)
            s << 30 + i;
        return s;
    }();
    return sira;
}

QString TOvDisSemasi::DisKoku(int fdi)
{
    // Example: 23 gives "SAGUST3" and 47 gives "SOLALT7"; 19 or 50 give an empty text.
    const int bolge = fdi / 10;
    const int konum = fdi % 10;
    if (konum < 1 || konum > 8)
        return {};
    switch (bolge) {
    case 1:
        return QStringLiteral("SOLUST%1").arg(konum);
    case 2:
        return QStringLiteral("SAGUST%1").arg(konum);
    case 3:
        return QStringLiteral("SAGALT%1").arg(konum);
    case 4:
        return QStringLiteral("SOLALT%1").arg(konum);
    default:
        return {};
    }
}

int TOvDisSemasi::FdiNumarasi(const QString& onek, const QString& kolon)
{
    // Example: prefix "D" and column "dsolust5" leave "SOLUST5", which matches 15; a column
    // matching no tooth gives 0.
    if (!kolon.startsWith(onek, Qt::CaseInsensitive))
        return 0;
    const QString kok = kolon.mid(onek.size()).toUpper();
    for (int fdi : FdiSirasi())
        if (DisKoku(fdi) == kok)
            return fdi;
    return 0;
}

void TOvDisSemasi::setIsaretli(int fdi, bool isaretli)
{
    // An FDI number never set counts as unmarked; an unchanged mark causes no repaint.
    if (isaretler_.value(fdi, false) == isaretli)
        return;
    isaretler_[fdi] = isaretli;
    update();
}

void TOvDisSemasi::setDisNotu(int fdi, const QString& not_)
{
    // An empty note removes the entry rather than storing an empty text.
    if (not_.isEmpty())
        notlar_.remove(fdi);
    else
        notlar_[fdi] = not_;
    update();
}

void TOvDisSemasi::notlariTemizle()
{
    notlar_.clear();
    update();
}

void TOvDisSemasi::setSecili(int fdi)
{
    const int sira = FdiSirasi().indexOf(fdi);
    // FDI numbers outside the chart are ignored and the selection stays.
    if (sira >= 0 && sira != secili_) {
        secili_ = sira;
        update();
    }
}

QSize TOvDisSemasi::sizeHint() const
{
    // 26 pixels per tooth and 28 for its body: 2*3 + 8 + 416 = 430 wide by 2*3 + 6 + 2*42 = 96
    // high.
    return {2 * Kenar + OrtaBosluk + 16 * 26, 2 * Kenar + SatirArasi + 2 * (NumaraYuksekligi + 28)};
}

QSize TOvDisSemasi::minimumSizeHint() const
{
    return {2 * Kenar + OrtaBosluk + 16 * EnAzHucre, 2 * Kenar + SatirArasi + 2 * (NumaraYuksekligi + EnAzHucre)};
}

QRect TOvDisSemasi::hucre(int sira) const
{
    // Example: a 430 x 96 widget gives cells 26 wide and 42 high; integer division leaves any
    // remainder unused at the right and bottom.
    const int genislik = (width() - 2 * Kenar - OrtaBosluk) / 16;
    const int yukseklik = (height() - 2 * Kenar - SatirArasi) / 2;
    const int sutun = sira % 16;
    const bool alt = sira >= 16;
    // Columns 8 to 15 are shifted by the midline gap; position 20 is column 4 of the lower row, at
    // x = 3 + 4*26 = 107 and y = 3 + 42 + 6 = 51 in a 430 x 96 widget.
    const int x = Kenar + sutun * genislik + (sutun >= 8 ? OrtaBosluk : 0);
    const int y = Kenar + (alt ? yukseklik + SatirArasi : 0);
    return {x, y, genislik, yukseklik};
}

QRect TOvDisSemasi::disAlani(int fdi) const
{
    const int sira = FdiSirasi().indexOf(fdi);
    if (sira < 0)
        return {};
    // The upper jaw loses its number strip at the top, the lower one at the bottom, and each side
    // is inset by one pixel.
    const QRect h = hucre(sira);
    // The number is on the outer side of each jaw.
    return sira < 16 ? h.adjusted(1, NumaraYuksekligi, -1, 0) : h.adjusted(1, 0, -1, -NumaraYuksekligi);
}

int TOvDisSemasi::disAt(const QPoint& p) const
{
    // The hit test uses the whole cell, number strip included; margins and gaps give -1.
    for (int i = 0; i < FdiSirasi().size(); ++i)
        if (hucre(i).contains(p))
            return i;
    return -1;
}

void TOvDisSemasi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const bool etkin = isEnabled();
    // The midline and the occlusal line.
    p.setPen(QPen(pal.color(QPalette::Mid), 1, Qt::DashLine));
    // hucre(8) is the first cell right of the midline, and the line falls half the gap to its
    // left; hucre(16) likewise places the line between the jaws.
    const int ortaX = hucre(8).left() - OrtaBosluk / 2;
    p.drawLine(ortaX, Kenar, ortaX, height() - Kenar);
    const int ortaY = hucre(16).top() - SatirArasi / 2;
    p.drawLine(Kenar, ortaY, width() - Kenar, ortaY);

    QFont kucuk = font();
    // Numbers are drawn at 85 percent of the font, never under 6 points; a pixel-sized font
    // reports -1 points and gets 6.
    kucuk.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.85));
    for (int i = 0; i < FdiSirasi().size(); ++i) {
        const int fdi = FdiSirasi().at(i);
        const bool ust = i < 16;
        const QRect h = hucre(i);
        const QRect dis = disAlani(fdi).adjusted(2, 2, -2, -2);
        const QRect numara = ust ? QRect(h.left(), h.top(), h.width(), NumaraYuksekligi)
                                 : QRect(h.left(), h.bottom() - NumaraYuksekligi + 1, h.width(), NumaraYuksekligi);
        const int konum = fdi % 10;
        // Molars square, premolars rounder, canines and incisors narrow.
        QRectF govde = dis;
        // Positions 1 to 3 are narrowed by 12 percent on each side; positions 6 to 8 get the
        // smaller corner radius, 22 percent against 45.
        if (konum <= 3)
            govde.adjust(dis.width() * 0.12, 0, -dis.width() * 0.12, 0);
        const qreal yaricap = konum >= 6 ? govde.width() * 0.22 : govde.width() * 0.45;
        QPainterPath yol;
        yol.addRoundedRect(govde, yaricap, yaricap);

        const bool isaret = isaretli(fdi);
        // A marked tooth uses a fixed fill colour while enabled and the palette's Mid colour when
        // disabled.
        const QColor dolgu = isaret ? (etkin ? QColor(0x2f, 0x6f, 0xc0) : pal.color(QPalette::Mid))
                                    : pal.color(QPalette::Base);
        p.setPen(QPen(etkin ? pal.color(QPalette::Text) : pal.color(QPalette::Mid), 1.2));
        p.setBrush(dolgu);
        p.drawPath(yol);
        if (!disNotu(fdi).isEmpty()) {
            // A folded corner: the tooth has a note.
            QPainterPath kose;
            // The corner sits on the outer edge of each jaw: top right for the upper row, bottom
            // right for the lower.
            const QPointF sag = ust ? govde.topRight() : govde.bottomRight();
            const qreal k = std::min(govde.width(), govde.height()) * 0.45;
            kose.moveTo(sag);
            kose.lineTo(sag + QPointF(-k, 0));
            kose.lineTo(sag + QPointF(0, ust ? k : -k));
            kose.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xe0, 0x8a, 0x00));
            p.drawPath(kose);
        }
        // The dotted selection frame shows only while the chart has the focus.
        if (hasFocus() && i == secili_) {
            p.setPen(QPen(pal.color(QPalette::Highlight), 1.5, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(h).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        p.setFont(kucuk);
        p.setPen(etkin ? pal.color(QPalette::WindowText) : pal.color(QPalette::Mid));
        p.drawText(numara, Qt::AlignCenter, QString::number(fdi));
    }
}

void TOvDisSemasi::kullaniciDegistir(int sira)
{
    // Read-only or disabled: no toggle and no signal, though a click still moves the selection.
    if (saltOkunur_ || !isEnabled())
        return;
    const int fdi = FdiSirasi().at(sira);
    const bool yeni = !isaretli(fdi);
    setIsaretli(fdi, yeni);
    emit degistirildi(fdi, yeni);
}

void TOvDisSemasi::mousePressEvent(QMouseEvent* e)
{
    const int sira = disAt(e->position().toPoint());
    if (sira < 0 || e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    // The selection moves before anything else, and Ctrl asks for a note without toggling the
    // mark.
    secili_ = sira;
    update();
    if (e->modifiers() & Qt::ControlModifier)
        emit notIstendi(FdiSirasi().at(sira));
    else
        kullaniciDegistir(sira);
}

void TOvDisSemasi::keyPressEvent(QKeyEvent* e)
{
    int sira = secili_;
    switch (e->key()) {
    case Qt::Key_Left:
        // The arrows stop at the ends of a row and never wrap; Up and Down switch jaws in the same
        // column. Example: Right at position 15 stays at 15 instead of going to 16.
        sira = sira % 16 == 0 ? sira : sira - 1;
        break;
    case Qt::Key_Right:
        sira = sira % 16 == 15 ? sira : sira + 1;
        break;
    case Qt::Key_Up:
        sira = sira >= 16 ? sira - 16 : sira;
        break;
    case Qt::Key_Down:
        sira = sira < 16 ? sira + 16 : sira;
        break;
    case Qt::Key_Space:
        if (e->modifiers() & Qt::ControlModifier)
            emit notIstendi(secili());
        else
            kullaniciDegistir(secili_);
        return;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    if (sira != secili_) {
        secili_ = sira;
        update();
    }
}

bool TOvDisSemasi::event(QEvent* e)
{
    // A tooltip shows only over a tooth with a note; elsewhere any tooltip is hidden and the event
    // ignored. Returning true either way skips QWidget's own tooltip handling.
    if (e->type() == QEvent::ToolTip) {
        auto* yardim = static_cast<QHelpEvent*>(e);
        const int sira = disAt(yardim->pos());
        const QString not_ = sira >= 0 ? disNotu(FdiSirasi().at(sira)) : QString();
        if (not_.isEmpty()) {
            QToolTip::hideText();
            e->ignore();
        } else {
            // Passing the cell rectangle hides the tooltip once the pointer leaves that cell.
            QToolTip::showText(yardim->globalPos(), not_, this, hucre(sira));
        }
        return true;
    }
    return QWidget::event(e);
}

// ---- binder ---------------------------------------------------------------------------------

DisSemasiBaglayici::DisSemasiBaglayici(DatasetBase& ds, TOvDisSemasi& sema) : QObject(&sema), ds_(&ds), sema_(sema)
{
    // Each listed dataset signal runs yenile, which reads every tooth again.
    for (auto sinyal : {&DatasetBase::reset, &DatasetBase::stateChanged})
        connect(&ds, sinyal, this, &DisSemasiBaglayici::yenile);
    connect(&ds, &DatasetBase::currentChanged, this, &DisSemasiBaglayici::yenile);
    connect(&ds, &DatasetBase::rowChanged, this, &DisSemasiBaglayici::yenile);
    connect(&ds, &DatasetBase::valueChanged, this, &DisSemasiBaglayici::yenile);
    connect(&ds, &DatasetBase::rowInserted, this, &DisSemasiBaglayici::yenile);
    connect(&ds, &DatasetBase::rowRemoved, this, &DisSemasiBaglayici::yenile);
    connect(&sema, &TOvDisSemasi::degistirildi, this, [this](int fdi, bool isaretli) {
        // With no row to write into, the toggle is undone by reloading the marks.
        if (!ds_ || !ds_->isOpen() || ds_->isEmpty()) {
            yenile();
            return;
        }
        // Entering the edit re-reads the row; the chart shows the row afterwards.
        yaziyor_ = true;
        // While yaziyor_ is set, the yenile calls fired by edit() and setValue are skipped; the
        // single yenile afterwards shows what the row ends up holding.
        IslemYap([&] {
            if (!ds_->isEditing())
                ds_->edit();
            // "1" stores a mark and "0" its absence; yenile treats any value other than "1" as
            // unmarked.
            ds_->field(sema_.kolonAdi(fdi)).setValue(isaretli ? QStringLiteral("1") : QStringLiteral("0"));
        });
        yaziyor_ = false;
        yenile();
    });
    yenile();
}

void DisSemasiBaglayici::yenile()
{
    if (yaziyor_)
        return;
    const bool dolu = ds_ && ds_->isOpen() && !ds_->isEmpty();
    for (int fdi : TOvDisSemasi::FdiSirasi()) {
        // A closed or empty dataset clears every mark, and a missing column leaves that tooth
        // unmarked.
        const Field* f = dolu ? ds_->findField(sema_.kolonAdi(fdi)) : nullptr;
        sema_.setIsaretli(fdi, f && f->asString() == QLatin1String("1"));
    }
}
