/*
 * Draws one icon-menu entry: an optional icon at the left edge with its caption beside it. It
 * turns left-button presses and completed clicks into signals for the menu. Its size comes from
 * the icon and the caption's font metrics. The menu pushes the selected look in through setSecili,
 * with the font and colours to use. The caption turns grey whenever its QAction is disabled.
 */
#include "components/menu/OVOzelLabel.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kSimgeYaziArasi = 10;  // caption starts this far right of the icon
// The 10-pixel gap from the icon to the caption, plus 2 pixels after the caption.
constexpr int kSimgeliEkGenislik = 12;
constexpr int kKenar = 1;  // one pixel around the caption (two in all, each way)
}  // namespace

TOVOzelLabel::TOVOzelLabel(QAction* oge, const QString& caption, const QPixmap& simge, const QFont& yazi,
                           const QColor& renk, QWidget* ebeveyn)
    : QWidget(ebeveyn), oge_(oge), caption_(caption), simge_(simge), yazi_(yazi), renk_(renk)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // Caption, icon and font have no setters, so the size taken here does not change later.
    resize(sizeHint());
    // An item that cannot be used now (a window not available in this
    // session) is shown grey, and follows the item when that changes.
    if (oge)
        connect(oge, &QAction::changed, this, qOverload<>(&QWidget::update));
}

QAction* TOVOzelLabel::menuItem() const
{
    // Null once the action is destroyed; the caption is then drawn in its own colour, as for an
    // enabled item.
    return qobject_cast<QAction*>(oge_.data());
}

void TOVOzelLabel::setSecili(bool secili, const QFont& seciliYazi, const QColor& seciliYaziRengi,
                             const QColor& seciliRenk)
{
    secili_ = secili;
    seciliYazi_ = seciliYazi;
    seciliYaziRengi_ = seciliYaziRengi;
    seciliRenk_ = seciliRenk;
    update();
}

// Without an icon the caption gets one pixel on each side, so a 60x18 caption gives 62x20. With an
// icon the height is the icon's height plus 2, and the caption's height is not counted.
QSize TOVOzelLabel::sizeHint() const
{
    const QFontMetrics fm(yazi_);
    const QSize yazi(fm.horizontalAdvance(caption_), fm.height());
    if (simge_.isNull())
        return yazi + QSize(2 * kKenar, 2 * kKenar);
    const QSize s = simge_.deviceIndependentSize().toSize();
    return {s.width() + yazi.width() + kSimgeliEkGenislik, s.height() + 2};
}

QRect TOVOzelLabel::yaziAlani() const
{
    const QFontMetrics fm(yazi_);
    const int genislik = fm.horizontalAdvance(caption_);
    if (simge_.isNull())
        return {kKenar, kKenar, genislik, fm.height()};
    const int x = int(simge_.deviceIndependentSize().width()) + kSimgeYaziArasi;
    // The caption is centred vertically beside the icon. Without an icon it sits at (1, 1), inside
    // the margin that sizeHint adds.
    return {x, (height() - fm.height()) / 2, genislik, fm.height()};
}

void TOVOzelLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!simge_.isNull()) {
        const int y = (height() - int(simge_.deviceIndependentSize().height())) / 2;
        p.drawPixmap(0, y, simge_);
    }
    const QRect alan = yaziAlani();
    if (secili_)
        p.fillRect(alan.adjusted(-kKenar, -kKenar, kKenar, kKenar), seciliRenk_);
    p.setFont(secili_ ? seciliYazi_ : yazi_);
    const QAction* a = menuItem();
    const QColor yaziRengi = a && !a->isEnabled() ? palette().color(QPalette::Disabled, QPalette::WindowText) : renk_;
    p.setPen(secili_ ? seciliYaziRengi_ : yaziRengi);
    p.drawText(alan, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, caption_);
}

void TOVOzelLabel::mousePressEvent(QMouseEvent* olay)
{
    if (olay->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(olay);
        return;
    }
    // Remembers that the press began on this entry, so a release that began elsewhere is not taken
    // as a click.
    basili_ = true;
    emit basildi(this);
}

void TOVOzelLabel::mouseReleaseEvent(QMouseEvent* olay)
{
    if (olay->button() != Qt::LeftButton || !basili_) {
        QWidget::mouseReleaseEvent(olay);
        return;
    }
    basili_ = false;
    // Counts as a click only if the button is released inside the entry.
    if (rect().contains(olay->position().toPoint()))
        emit tiklandi(this);
}
