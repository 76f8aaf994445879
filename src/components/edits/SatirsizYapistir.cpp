/*
 * Pastes clipboard text into a line edit with every CR and LF removed. It also hooks an edit so
 * that both the paste keys and the context menu's paste item go through that routine. The helper
 * filters the edit's own events: it swallows the paste key press, and it shows the edit's standard
 * context menu with its paste action rewired instead of letting the edit open its own.
 */
#include "components/edits/SatirsizYapistir.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

void SatirsizYapistir(QLineEdit& edit)
{
    if (edit.isReadOnly())
        return;
    QString eklenen = QApplication::clipboard()->text();
    eklenen.remove(QLatin1Char('\r'));
    eklenen.remove(QLatin1Char('\n'));
    // insert() replaces the selection, leaves the caret after the new text,
    // keeps one undo step and emits textEdited like typing does; an input
    // mask or validator still applies.
    edit.insert(eklenen);
}

SatirsizYapistirici::SatirsizYapistirici(QLineEdit* edit) : QObject(edit), edit_(edit)
{
    edit->installEventFilter(this);
}

bool SatirsizYapistirici::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne != edit_)
        return false;
    if (olay->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(olay)->matches(QKeySequence::Paste)) {
        SatirsizYapistir(*edit_);
        return true;
    }
    if (olay->type() == QEvent::ContextMenu) {
        QMenu* menu = edit_->createStandardContextMenu();
        if (QAction* yapistir = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
            // Dropping the action's existing triggered connections keeps the standard paste from
            // running as well as the one without line breaks.
            disconnect(yapistir, &QAction::triggered, nullptr, nullptr);
            connect(yapistir, &QAction::triggered, edit_, [e = edit_] { SatirsizYapistir(*e); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(olay)->globalPos());
        return true;
    }
    return false;
}
