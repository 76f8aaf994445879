#include "components/menu/OVOzelEdit.h"

#include "components/menu/OVOzelMenu.h"

#include <QFocusEvent>
#include <QKeyEvent>

TOVOzelEdit::TOVOzelEdit(QWidget* ebeveyn) : QLineEdit(ebeveyn)
{
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
}

TOVOzelMenu* TOVOzelEdit::ovOzelMenu() const
{
    return static_cast<TOVOzelMenu*>(menu_.data());
}

void TOVOzelEdit::setOVOzelMenu(TOVOzelMenu* menu)
{
    if (ovOzelMenu() == menu)
        return;
    menu_ = menu;
    if (menu)
        menu->setOVOzelEdit(this);
}

void TOVOzelEdit::focusInEvent(QFocusEvent* olay)
{
    QLineEdit::focusInEvent(olay);
    // Coming back to the window (or from a pop-up) keeps the selection; only
    // moving into the menu starts it again at the first entry.
    if (olay->reason() == Qt::ActiveWindowFocusReason || olay->reason() == Qt::PopupFocusReason)
        return;
    if (TOVOzelMenu* menu = ovOzelMenu())
        menu->setSecili(1);
}

void TOVOzelEdit::keyPressEvent(QKeyEvent* olay)
{
    TOVOzelMenu* menu = ovOzelMenu();
    if (menu && menu->tusIsle(olay->key(), olay->modifiers()))
        return;
    QLineEdit::keyPressEvent(olay);
}
