/*
 * Draws and runs a flat button on a plain QWidget: mouse, Space, Enter and the Alt mnemonic all
 * end in click() or, when a drop-down menu is set, in acilirMenuAc. Pressed state lives in
 * fareBasili_ (mouse) and boslukBasili_ (Space), hover in ustunde_; paintEvent reads them to
 * choose a sunken, raised or flat border. sizeHint and paintEvent lay out picture and caption the
 * same way, side by side or stacked by glphyAlign_ with kResimAraligi between them.
 */
#include "components/edits/OvWinButton.h"

#include "components/edits/ResimListesi.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QShortcutEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {

// Gap in pixels between picture and caption, used only when both are shown.
constexpr int kResimAraligi = 4;

QFont arial8Kalin()
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(8);
    f.setBold(true);
    return f;
}

// The picture of a disabled button: its outline filled flat in one colour.
QPixmap golge(const QPixmap& resim, const QColor& renk)
{
    // Drawing the picture and then filling with SourceIn keeps only its opaque pixels and paints
    // them in renk, so the outline stays and the colours go.
    QPixmap sonuc(resim.size());
    sonuc.setDevicePixelRatio(resim.devicePixelRatio());
    sonuc.fill(Qt::transparent);
    QPainter p(&sonuc);
    p.drawPixmap(0, 0, resim);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRect(QPoint(0, 0), resim.deviceIndependentSize().toSize()), renk);
    return sonuc;
}

}  // namespace

TOvWinButton::TOvWinButton(QWidget* ebeveyn)
    : QWidget(ebeveyn),
      raiseCol_(Qt::white),
      overCol_(Qt::blue),
      gradStartCl_(Qt::white),
      gradEndCl_(190, 205, 230),
      grayedFont_(arial8Kalin())
{
    setFont(arial8Kalin());
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, Qt::black);
    setPalette(pal);
    // The default grey for a disabled caption is the palette's disabled text colour.
    grayedColor_ = pal.color(QPalette::Disabled, QPalette::WindowText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Starts at the 100 by 30 floor that sizeHint never goes below.
    resize(100, 30);
}

TOvWinButton::TOvWinButton(const QString& caption, QWidget* ebeveyn) : TOvWinButton(ebeveyn)
{
    setCaption(caption);
}

void TOvWinButton::setCaption(const QString& metin)
{
    caption_ = metin;
    // Any previous grab is released first so an old mnemonic letter stops clicking the button; id
    // 0 stands for no grab.
    if (kisayol_ != 0)
        releaseShortcut(kisayol_);
    // For "&Save" mnemonic gives Alt+S; a caption without a marked letter gives an empty sequence
    // and no shortcut.
    const QKeySequence tus = QKeySequence::mnemonic(metin);
    kisayol_ = tus.isEmpty() ? 0 : grabShortcut(tus);
    updateGeometry();
    update();
}

bool TOvWinButton::event(QEvent* olay)
{
    // Only the shortcut grabbed in setCaption is handled here; a disabled button swallows it
    // without acting.
    if (olay->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(olay)->shortcutId() == kisayol_ &&
        kisayol_ != 0) {
        if (!isEnabled())
            return true;
        // Focus follows the shortcut only when the policy allows tab focus.
        if (focusPolicy() & Qt::TabFocus)
            setFocus(Qt::ShortcutFocusReason);
        if (dropDownMenu_)
            acilirMenuAc();
        else
            click();
        return true;
    }
    return QWidget::event(olay);
}

void TOvWinButton::setShowCaption(bool acik)
{
    showCaption_ = acik;
    updateGeometry();
    update();
}

void TOvWinButton::setImages(ResimListesi* liste)
{
    // Layout and repaint follow only when izle returns true.
    if (!ResimListesi::izle(images_, liste, this, [this] { update(); }))
        return;
    updateGeometry();
    update();
}

void TOvWinButton::setImageIndex(int sira)
{
    // Any negative index is stored as -1.
    imageIndex_ = sira < 0 ? -1 : sira;
    updateGeometry();
    update();
}

void TOvWinButton::setGlphyAlign(GlyphKonumu konum)
{
    glphyAlign_ = konum;
    updateGeometry();
    update();
}

void TOvWinButton::setRaiseCol(const QColor& renk)
{
    raiseCol_ = renk;
    update();
}

void TOvWinButton::setOverCol(const QColor& renk)
{
    overCol_ = renk;
    update();
}

void TOvWinButton::setGradient(bool acik)
{
    gradient_ = acik;
    update();
}

void TOvWinButton::setGradStartCl(const QColor& renk)
{
    gradStartCl_ = renk;
    update();
}

void TOvWinButton::setGradEndCl(const QColor& renk)
{
    gradEndCl_ = renk;
    update();
}

void TOvWinButton::setGrayedFont(const QFont& yazi)
{
    grayedFont_ = yazi;
    update();
}

void TOvWinButton::setGrayedColor(const QColor& renk)
{
    grayedColor_ = renk;
    update();
}

void TOvWinButton::setDropDownMenu(QMenu* menu)
{
    dropDownMenu_ = menu;
}

void TOvWinButton::setPopupMenu(QMenu* menu)
{
    popupMenu_ = menu;
}

void TOvWinButton::setModalResult(int sonuc)
{
    modalResult_ = sonuc;
}

QPixmap TOvWinButton::resim() const
{
    // A null pixmap when no list is held; sizeHint and paintEvent then lay out the caption alone.
    return images_ ? images_->pixmap(imageIndex_) : QPixmap();
}

QSize TOvWinButton::sizeHint() const
{
    const QPixmap pm = resim();
    const QSize rs = pm.isNull() ? QSize() : pm.deviceIndependentSize().toSize();
    const QSize ys = showCaption_ && !caption_.isEmpty()
                         ? fontMetrics().size(Qt::TextSingleLine | Qt::TextShowMnemonic, caption_)
                         : QSize();
    const int aralik = rs.isValid() && ys.isValid() ? kResimAraligi : 0;
    QSize icerik;
    if (glphyAlign_ == poLeft || glphyAlign_ == poRight)
        icerik = QSize(rs.width() + aralik + ys.width(), qMax(rs.height(), ys.height()));
    else
        icerik = QSize(qMax(rs.width(), ys.width()), rs.height() + aralik + ys.height());
    // Example: a 16x16 picture left of a 40x14 caption gives content 16+4+40=60 by 16; with 12 and
    // 8 of padding that is 72 by 24, raised to the 100 by 30 floor.
    return QSize(qMax(100, icerik.width() + 12), qMax(30, icerik.height() + 8));
}

void TOvWinButton::click()
{
    if (!isEnabled())
        return;
    // Guarded pointers, since a clicked handler may delete the button or its dialog.
    QPointer<TOvWinButton> ben(this);
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(window());
    // Only a button inside a QDialog window hands over a result; elsewhere the click just emits
    // clicked.
    if (dialog)
        dialog->setResult(modalResult_);
    emit clicked();
    // The dialog closes once the click handler has run, unless the handler
    // took the result back (or closed the dialog itself).
    if (ben && dialog && dialog->isVisible() && dialog->result() != 0)
        dialog->done(dialog->result());
}

void TOvWinButton::acilirMenuAc()
{
    QMenu* menu = dropDownMenu();
    if (!menu)
        return;
    // The button shows pressed while its menu is open; the single-shot connection clears that once
    // when the menu hides, so repeated openings do not pile up handlers.
    fareBasili_ = true;
    update();
    connect(
        menu, &QMenu::aboutToHide, this,
        [this] {
            fareBasili_ = false;
            update();
        },
        Qt::SingleShotConnection);
    // The menu opens just under the button's bottom-left corner.
    menu->popup(mapToGlobal(QPoint(1, height())));
}

void TOvWinButton::mousePressEvent(QMouseEvent* olay)
{
    if (olay->button() == Qt::LeftButton) {
        if (focusPolicy() & Qt::ClickFocus)
            setFocus(Qt::MouseFocusReason);
        // A drop-down opens on the press itself, not on release, so mouseReleaseEvent skips it.
        if (dropDownMenu_) {
            acilirMenuAc();
        } else {
            fareBasili_ = true;
            update();
        }
        olay->accept();
        return;
    }
    if (olay->button() == Qt::RightButton && popupMenu_) {
        popupMenu()->popup(olay->globalPosition().toPoint());
        olay->accept();
        return;
    }
    QWidget::mousePressEvent(olay);
}

void TOvWinButton::mouseReleaseEvent(QMouseEvent* olay)
{
    if (olay->button() != Qt::LeftButton || !fareBasili_ || dropDownMenu_) {
        QWidget::mouseReleaseEvent(olay);
        return;
    }
    fareBasili_ = false;
    update();
    // Releasing outside the button cancels: the pressed look goes but no click follows.
    if (rect().contains(olay->position().toPoint()))
        click();
}

void TOvWinButton::contextMenuEvent(QContextMenuEvent* olay)
{
    // The right press has opened our own menu; the window's must not follow.
    if (popupMenu_)
        olay->accept();
    else
        QWidget::contextMenuEvent(olay);
}

void TOvWinButton::keyPressEvent(QKeyEvent* olay)
{
    switch (olay->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return and Enter act at once on the press, unlike Space, which waits for its release.
        if (dropDownMenu_)
            acilirMenuAc();
        else
            click();
        return;
    case Qt::Key_Space:
        // Auto-repeat is ignored so holding Space neither reopens the menu nor re-arms the press.
        if (!olay->isAutoRepeat()) {
            if (dropDownMenu_) {
                acilirMenuAc();
            } else {
                boslukBasili_ = true;
                update();
            }
        }
        return;
    default:
        QWidget::keyPressEvent(olay);
    }
}

void TOvWinButton::keyReleaseEvent(QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_Space && !olay->isAutoRepeat()) {
        // A click follows only when Space was pressed on this button, not when focus arrived with
        // the key already down.
        if (boslukBasili_) {
            boslukBasili_ = false;
            update();
            click();
        }
        return;
    }
    QWidget::keyReleaseEvent(olay);
}

void TOvWinButton::enterEvent(QEnterEvent* olay)
{
    ustunde_ = true;
    update();
    QWidget::enterEvent(olay);
}

void TOvWinButton::leaveEvent(QEvent* olay)
{
    ustunde_ = false;
    update();
    QWidget::leaveEvent(olay);
}

void TOvWinButton::focusOutEvent(QFocusEvent* olay)
{
    // Losing focus while Space is held cancels that press without a click.
    boslukBasili_ = false;
    update();
    QWidget::focusOutEvent(olay);
}

void TOvWinButton::changeEvent(QEvent* olay)
{
    // Disabling drops both pressed states so a re-enabled button does not come back drawn sunken
    // or click on a late release.
    if (olay->type() == QEvent::EnabledChange && !isEnabled()) {
        fareBasili_ = false;
        boslukBasili_ = false;
    }
    if (olay->type() == QEvent::EnabledChange || olay->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(olay);
}

void TOvWinButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    const bool etkin = isEnabled();
    const bool basik = basili();

    // The gradient runs top to bottom from gradStartCl_ to gradEndCl_.
    if (gradient_) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, gradStartCl_);
        g.setColorAt(1, gradEndCl_);
        p.fillRect(r, g);
    } else {
        p.fillRect(r, palette().button());
    }

    if (basik) {
        qDrawShadePanel(&p, r, palette(), true, 1);
    } else if (etkin && (ustunde_ || hasFocus())) {
        // Raised look for hover or focus: the palette's Light edge is swapped for raiseCol_.
        QPalette kabarik = palette();
        kabarik.setColor(QPalette::Light, raiseCol_);
        qDrawShadePanel(&p, r, kabarik, false, 1);
    } else {
        qDrawPlainRect(&p, r, palette().color(QPalette::Mid), 1);
    }

    QPixmap pm = resim();
    if (!pm.isNull() && !etkin)
        pm = golge(pm, palette().color(QPalette::Dark));
    const QSize rs = pm.isNull() ? QSize(0, 0) : pm.deviceIndependentSize().toSize();
    const QFont yazi = etkin ? font() : grayedFont_;
    const QString metin = showCaption_ ? caption_ : QString();
    const QSize ys = metin.isEmpty() ? QSize(0, 0) : QFontMetrics(yazi).size(Qt::TextSingleLine | Qt::TextShowMnemonic, metin);
    const int aralik = !pm.isNull() && !metin.isEmpty() ? kResimAraligi : 0;
    const bool yatay = glphyAlign_ == poLeft || glphyAlign_ == poRight;
    const QSize toplam = yatay ? QSize(rs.width() + aralik + ys.width(), qMax(rs.height(), ys.height()))
                               : QSize(qMax(rs.width(), ys.width()), rs.height() + aralik + ys.height());
    // Example: a 100 by 30 button, whose rect centre is (49, 14), and 60 by 16 of content put the
    // block's corner at (19, 6); pressed moves it to (20, 7).
    QPoint kose = r.center() - QPoint(toplam.width() / 2, toplam.height() / 2);
    if (basik)
        kose += QPoint(1, 1);

    QPoint resimYeri, yaziYeri;
    switch (glphyAlign_) {
    case poLeft:
        // Each case centres both items across the block and places the second after the first plus
        // the gap along the layout direction.
        resimYeri = kose + QPoint(0, (toplam.height() - rs.height()) / 2);
        yaziYeri = kose + QPoint(rs.width() + aralik, (toplam.height() - ys.height()) / 2);
        break;
    case poRight:
        yaziYeri = kose + QPoint(0, (toplam.height() - ys.height()) / 2);
        resimYeri = kose + QPoint(ys.width() + aralik, (toplam.height() - rs.height()) / 2);
        break;
    case poTop:
        resimYeri = kose + QPoint((toplam.width() - rs.width()) / 2, 0);
        yaziYeri = kose + QPoint((toplam.width() - ys.width()) / 2, rs.height() + aralik);
        break;
    case poBottom:
        yaziYeri = kose + QPoint((toplam.width() - ys.width()) / 2, 0);
        resimYeri = kose + QPoint((toplam.width() - rs.width()) / 2, ys.height() + aralik);
        break;
    }
    if (!pm.isNull())
        p.drawPixmap(resimYeri, pm);
    if (!metin.isEmpty()) {
        p.setFont(yazi);
        // Disabled wins over hover for the caption colour, and hover wins over the normal
        // ButtonText.
        p.setPen(!etkin ? grayedColor_ : ustunde_ ? overCol_ : palette().color(QPalette::ButtonText));
        p.drawText(QRect(yaziYeri, ys), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, metin);
    }
    if (hasFocus() && etkin) {
        p.setPen(QPen(palette().color(QPalette::Dark), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The dotted focus frame sits 3 pixels inside the border.
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

ResimListesi* TOvWinButton::images() const
{
    return images_.data();
}

QMenu* TOvWinButton::dropDownMenu() const
{
    // The static cast holds because only setDropDownMenu, which takes a QMenu, writes the field.
    return static_cast<QMenu*>(dropDownMenu_.data());
}

QMenu* TOvWinButton::popupMenu() const
{
    return static_cast<QMenu*>(popupMenu_.data());
}
