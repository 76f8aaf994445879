#include "components/window/GenelPencere.h"

#include "data/Dizinler.h"
#include "components/window/OVFormHeader.h"
#include "data/Sabitler.h"
#include "data/GenelSistem.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>

namespace {

// Ends a modal loop when the watched window is hidden (closed) or destroyed.
class KapanisBekcisi : public QObject {
public:
    KapanisBekcisi(QWidget& pencere, QEventLoop& dongu) : dongu_(dongu)
    {
        pencere.installEventFilter(this);
        connect(&pencere, &QObject::destroyed, &dongu, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject*, QEvent* olay) override
    {
        if (olay->type() == QEvent::Hide)
            dongu_.quit();
        return false;
    }

private:
    QEventLoop& dongu_;
};

bool eylemListesiVar(const QWidget& pencere)
{
    return !pencere.actions().isEmpty() ||
           !pencere.findChildren<QAction*>(Qt::FindDirectChildrenOnly).isEmpty() ||
           !pencere.findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly).isEmpty();
}

}  // namespace

void YardimAc() { DosyaAc(ProgramDizini() + YardimDosyasi); }

void ModalGoster(QWidget& pencere)
{
    // The opener frees the window; a window that deleted itself on close would
    // be freed twice.
    pencere.setAttribute(Qt::WA_DeleteOnClose, false);
    if (auto* dialog = qobject_cast<QDialog*>(&pencere)) {
        dialog->exec();
        return;
    }
    pencere.setWindowModality(Qt::ApplicationModal);
    QEventLoop dongu;
    KapanisBekcisi bekci(pencere, dongu);
    pencere.show();
    if (pencere.isVisible())
        dongu.exec(QEventLoop::DialogExec);
    pencere.hide();
}

void ModalHazirla(QWidget& pencere)
{
    Qt::WindowFlags bayrak = pencere.windowFlags() & ~Qt::WindowMinimizeButtonHint;
    // Without CustomizeWindowHint the desktop would draw its default buttons,
    // the minimise button among them.
    bayrak |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (pencere.windowType() == Qt::Window || pencere.windowType() == Qt::Widget)
        bayrak |= Qt::Window | Qt::WindowMaximizeButtonHint;
    pencere.setWindowFlags(bayrak);
}

void DialogHazirla(QWidget& pencere)
{
    pencere.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // A dialog frame cannot be resized: the size the window gave itself, or
    // the one its layout asks for.
    if (!pencere.testAttribute(Qt::WA_Resized))
        pencere.adjustSize();
    pencere.setFixedSize(pencere.size());
    pencere.setWindowTitle(DialogBasligi(AnaPencereBasligi(), &pencere));
    if (eylemListesiVar(pencere)) {
        auto* yardim = new QAction(&pencere);
        yardim->setObjectName(QStringLiteral("Yardim1"));
        yardim->setShortcut(QKeySequence(Qt::Key_F1));
        yardim->setToolTip(QStringLiteral("Yardım"));
        yardim->setStatusTip(QStringLiteral("Yardım"));
        QObject::connect(yardim, &QAction::triggered, &pencere, [] { YardimAc(); });
        pencere.addAction(yardim);
    }
}

void SonrakiAlan(QWidget& pencere)
{
    QWidget* odak = pencere.focusWidget();
    if (!odak)
        return;
    QKeyEvent bas(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(odak, &bas);
}
