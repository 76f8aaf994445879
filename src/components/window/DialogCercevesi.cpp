#include "components/window/DialogCercevesi.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWindow>

namespace {

class DialogCerceveBekcisi : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        // Show comes before the window is mapped, after the dialog's own
        // set-up (a window that chose its buttons keeps them).
        if (olay->type() == QEvent::Show)
            if (auto* d = qobject_cast<QDialog*>(nesne); d && d->isWindow() &&
                                                         !(d->windowFlags() & Qt::CustomizeWindowHint))
                DialogCercevesiVer(*d);
        return false;
    }
};

}  // namespace

void DialogCercevesiVer(QWidget& dialog)
{
    const Qt::WindowFlags bayrak =
        (dialog.windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowType_Mask)) | DialogCerceveBayraklari;
    // Without re-parenting: the dialog may already be on its way to the screen.
    dialog.overrideWindowFlags(bayrak);
    if (QWindow* pencere = dialog.windowHandle())
        pencere->setFlags(bayrak);
}

void DialogCerceveleriniKur()
{
    QCoreApplication* uygulama = QCoreApplication::instance();
    const QString ad = QStringLiteral("DialogCerceveBekcisi");
    if (!uygulama || uygulama->findChild<QObject*>(ad, Qt::FindDirectChildrenOnly))
        return;
    auto* bekci = new DialogCerceveBekcisi(uygulama);
    bekci->setObjectName(ad);
    uygulama->installEventFilter(bekci);
}
