/*
 * Sets up the keyboard of a filter window. Three window-wide shortcut actions are added: F2 runs
 * the caller's filter, F3 clears the inputs through FiltreTemizle, and F7 opens the editor of the
 * focused input through FiltreDuzenle. One event-filter object per window decides what Enter does
 * in each filter input. FiltreEnterKur deletes the earlier object, found by its object name,
 * before watching the current inputs, so a second call after inputs are added leaves one active
 * watcher.
 */
#include "components/filter/FiltreKlavyesi.h"

#include "components/filter/FiltreRutinleri.h"
#include "components/filter/K_FiltreCutomizeU.h"
#include "components/filter/OvFiltreEdit.h"

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace {

QAction* eylem(QWidget* pencere, const QString& ad, const QKeySequence& tus, std::function<void()> is)
{
    auto* a = new QAction(ad, pencere);
    a->setShortcut(tus);
    // WindowShortcut makes the key work wherever the focus is inside the window, not only when one
    // particular child has it.
    a->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(a, &QAction::triggered, pencere, std::move(is));
    pencere->addAction(a);
    return a;
}

// Watches Enter in the filter inputs of one window.
class EnterIzleyici : public QObject {
public:
    EnterIzleyici(QWidget* pencere, FiltreEnter davranis, std::function<void()> filtrele)
        : QObject(pencere), davranis_(davranis), filtrele_(std::move(filtrele))
    {
        setObjectName(QStringLiteral("FiltreEnterIzleyici"));
    }

    void izle(QObject* girdi)
    {
        girdi->removeEventFilter(this);
        girdi->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() != QEvent::KeyPress)
            return false;
        const auto* tus = static_cast<QKeyEvent*>(olay);
        // Only a bare Enter or Return counts. The keypad modifier is masked out, so the numeric
        // pad's Enter behaves like Return, while Shift or Ctrl with Enter fall through to the
        // input.
        if ((tus->key() != Qt::Key_Return && tus->key() != Qt::Key_Enter) ||
            (tus->modifiers() & ~Qt::KeypadModifier))
            return false;
        // An open drop-down takes Enter as the choice of its item.
        if (auto* c = qobject_cast<TOvFiltreComboBox*>(nesne); c && c->view()->isVisible())
            return false;
        if (davranis_ == FiltreEnter::Filtrele) {
            if (filtrele_)
                filtrele_();
        } else if (QWidget* odak = QApplication::focusWidget()) {
            // As Tab would: the focus chain of the window decides what is next.
            QKeyEvent sekme(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(odak, &sekme);
        }
        return true;
    }

private:
    FiltreEnter davranis_;
    std::function<void()> filtrele_;
};

}  // namespace

FiltreEylemleri FiltreEylemleriKur(QWidget* pencere, std::function<void()> filtrele,
                                   std::function<void(QDialog&)> dialogAc)
{
    FiltreEylemleri e;
    e.filtrele = eylem(pencere, QStringLiteral("Filtrele"), QKeySequence(Qt::Key_F2), std::move(filtrele));
    e.temizle = eylem(pencere, QStringLiteral("Temizle"), QKeySequence(Qt::Key_F3), [pencere] { FiltreTemizle(pencere); });
    e.duzenle = eylem(pencere, QStringLiteral("Filtre Düzenleme"), QKeySequence(Qt::Key_F7),
                      [ac = std::move(dialogAc)] { FiltreDuzenle(QApplication::focusWidget(), ac); });
    return e;
}

void FiltreEnterKur(QWidget* pencere, FiltreEnter davranis, std::function<void()> filtrele)
{
    // Deleting the previous watcher also takes it out of every input it filtered, because Qt
    // removes a destroyed object's event filters, so only the new behaviour applies.
    delete pencere->findChild<QObject*>(QStringLiteral("FiltreEnterIzleyici"), Qt::FindDirectChildrenOnly);
    auto* izleyici = new EnterIzleyici(pencere, davranis, std::move(filtrele));
    for (QWidget* w : pencere->findChildren<QWidget*>()) {
        if (qobject_cast<TOvFiltreEdit*>(w) || qobject_cast<TOvFiltreDateEdit*>(w) ||
            qobject_cast<TOvFiltreTimeEdit*>(w) || qobject_cast<TOvFiltreRadioGroup*>(w))
            izleyici->izle(w);
        else if (auto* c = qobject_cast<TOvFiltreComboBox*>(w)) {
            izleyici->izle(c);
            // Typing in an editable combo goes to its line edit, which receives the key press
            // itself, so both are watched.
            izleyici->izle(c->lineEdit());
        }
        else if (qobject_cast<TOvFiltreRadioGroup*>(w->parentWidget()))
            izleyici->izle(w);  // the radio buttons hold the focus, not their group
    }
}
