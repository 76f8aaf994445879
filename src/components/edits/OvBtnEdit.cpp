/*
 * Builds the buttoned edit in three layers. TOvEditButton keeps one picture in its own image list
 * and rebuilds it whenever the kind or the glyph changes. DugmeliEdit owns such a button as a
 * child, keeps it at its right edge on every resize and forwards its clicks as OnBtnClick.
 * TOvBtnEdit adds removal of line breaks from the text.
 */
#include "components/edits/OvBtnEdit.h"

#include "components/edits/ResimListesi.h"
#include "components/edits/SatirsizYapistir.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>

// ---- TOvEditButton --------------------------------------------------------------------

TOvEditButton::TOvEditButton(QWidget* ebeveyn) : TOvWinButton(ebeveyn), liste_(new ResimListesi(QSize(16, 16), this))
{
    setShowCaption(false);
    setFocusPolicy(Qt::NoFocus);  // the edit keeps the focus
    setCursor(Qt::ArrowCursor);
    setImages(liste_);
}

void TOvEditButton::setGlyphKind(TGlyphKind kind)
{
    kind_ = kind;
    resimGuncelle();
}

void TOvEditButton::setGlyph(const QIcon& resim)
{
    glyph_ = resim;
    resimGuncelle();
}

QIcon TOvEditButton::gosterilenResim() const
{
    if (kind_ == gkDefault) {
        // The folder picture: the desktop theme's, else the style's own.
        return QIcon::fromTheme(QStringLiteral("folder-open"),
                                QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon));
    }
    return glyph_;
}

void TOvEditButton::resimGuncelle()
{
    // The list holds at most the current picture: it is emptied before each add, so the index in
    // use always points at the latest one.
    liste_->temizle();
    const QIcon resim = gosterilenResim();
    if (resim.isNull()) {
        // An index of -1 shows no picture, for a custom kind with no glyph set.
        setImageIndex(-1);
        return;
    }
    setImageIndex(liste_->ekle(resim));
}

// ---- DugmeliEdit ------------------------------------------------------------------------

DugmeliEdit::DugmeliEdit(QWidget* ebeveyn) : QLineEdit(ebeveyn), dugme_(new TOvEditButton(this))
{
    // Created as a child of the edit, so the edit owns and frees it.
    new SatirsizYapistirici(this);
    connect(dugme_, &TOvWinButton::clicked, this, &DugmeliEdit::OnBtnClick);
    yerlestir();
}

void DugmeliEdit::setDugmeGenisligi(int genislik)
{
    genislik_ = genislik;
    yerlestir();
}

void DugmeliEdit::yerlestir()
{
    // A width of 0 or 1 hides the button and gives the text the whole width.
    const bool gorunur = genislik_ > 1;
    dugme_->setVisible(gorunur);
    if (!gorunur) {
        setTextMargins(0, 0, 0, 0);
        return;
    }
    // Example: a 150 x 22 edit with the default width 21 puts the button at x 129, at full height,
    // and ends the text 23 pixels from the right edge.
    dugme_->setGeometry(width() - genislik_, 0, genislik_, height());
    setTextMargins(0, 0, genislik_ + 2, 0);
}

void DugmeliEdit::keyPressEvent(QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        // The window's key handling gets it (next field, run the filter ...);
        // the edit itself does not finish editing or signal on it.
        olay->ignore();
        return;
    }
    QLineEdit::keyPressEvent(olay);
}

void DugmeliEdit::focusInEvent(QFocusEvent* olay)
{
    QLineEdit::focusInEvent(olay);
    // After a click the caret stays where it was placed; entering by Tab or another route selects
    // everything, so typing replaces the text.
    if (olay->reason() != Qt::MouseFocusReason)
        selectAll();
}

void DugmeliEdit::resizeEvent(QResizeEvent* olay)
{
    QLineEdit::resizeEvent(olay);
    yerlestir();
}

// ---- TOvBtnEdit -------------------------------------------------------------------------

TOvBtnEdit::TOvBtnEdit(QWidget* ebeveyn) : DugmeliEdit(ebeveyn)
{
    // Line breaks are stripped however they arrive; setText fires this slot once more with the
    // clean text, which then returns at the first check.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& metin) {
        if (!metin.contains(QLatin1Char('\r')) && !metin.contains(QLatin1Char('\n')))
            return;
        QString temiz = metin;
        temiz.remove(QLatin1Char('\r'));
        temiz.remove(QLatin1Char('\n'));
        setText(temiz);
    });
}
