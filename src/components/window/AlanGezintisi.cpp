#include "components/window/AlanGezintisi.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <functional>

namespace {

bool alanMi(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QCheckBox*>(w);
}

// The field a widget belongs to: a combo's or spin box's own line edit, a
// memo's viewport, stand for their field.
QWidget* alanOf(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QPlainTextEdit*>(p) ||
            qobject_cast<QTextEdit*>(p))
            return p;
        if (p->isWindow())
            break;
    }
    return w;
}

// The next widget that Tab would reach from the field. (A Tab key sent to a
// date edit would only move to its next section.)
QWidget* sonrakiAlan(QWidget* alan)
{
    QWidget* pencere = alan->window();
    for (QWidget* w = alan->nextInFocusChain(); w && w != alan; w = w->nextInFocusChain()) {
        if (alan->isAncestorOf(w) || w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (w->window() != pencere || !w->isVisibleTo(pencere) || !w->isEnabled())
            continue;
        return w;
    }
    return nullptr;
}

class EnterIzleyici : public QObject {
public:
    EnterIzleyici(QWidget* kok, std::function<void()> is) : QObject(kok), is_(std::move(is))
    {
        setObjectName(QStringLiteral("EnterIzleyici"));
    }

    void izle(QWidget* w)
    {
        w->removeEventFilter(this);
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() != QEvent::KeyPress)
            return false;
        auto* tus = static_cast<QKeyEvent*>(olay);
        if (tus->key() != Qt::Key_Return && tus->key() != Qt::Key_Enter)
            return false;
        QWidget* alan = alanOf(static_cast<QWidget*>(nesne));
        const Qt::KeyboardModifiers ek = tus->modifiers() & ~Qt::KeypadModifier;
        if (auto* c = qobject_cast<QComboBox*>(alan); c && c->view() && c->view()->isVisible())
            return false;
        if (ek != Qt::NoModifier) {
            // A memo's line break; other fields leave the key alone.
            if (auto* m = qobject_cast<QPlainTextEdit*>(alan); m && !m->isReadOnly() &&
                                                                (ek == Qt::ShiftModifier || ek == Qt::ControlModifier)) {
                m->textCursor().insertText(QStringLiteral("\n"));
                return true;
            }
            return false;
        }
        if (is_) {
            is_();
            return true;
        }
        if (QWidget* sonraki = sonrakiAlan(alan))
            sonraki->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    std::function<void()> is_;
};

}  // namespace

namespace {

void izle(QWidget& kok, std::function<void()> is, bool yeni)
{
    auto* izleyici = kok.findChild<EnterIzleyici*>(QStringLiteral("EnterIzleyici"), Qt::FindDirectChildrenOnly);
    if (izleyici && yeni) {
        delete izleyici;
        izleyici = nullptr;
    }
    if (!izleyici)
        izleyici = new EnterIzleyici(&kok, std::move(is));
    for (QWidget* w : kok.findChildren<QWidget*>()) {
        if (!alanMi(w))
            continue;
        // A tab character has no place in a memo of a card: Tab and Enter move on.
        if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setTabChangesFocus(true);
        if (auto* m = qobject_cast<QTextEdit*>(w))
            m->setTabChangesFocus(true);
        izleyici->izle(w);
        // The key may reach a part of the field (a spin box's line edit, a
        // memo's viewport) before the field itself.
        for (QWidget* parca : w->findChildren<QWidget*>())
            izleyici->izle(parca);
    }
}

}  // namespace

void EnterIleIlerle(QWidget& kok) { izle(kok, {}, false); }

void EnterIleCalistir(QWidget& kok, std::function<void()> is) { izle(kok, std::move(is), true); }
