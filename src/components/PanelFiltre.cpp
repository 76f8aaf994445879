#include "components/PanelFiltre.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

TPanelFiltre::TPanelFiltre(QWidget* pencere) : QFrame(pencere)
{
    setObjectName(QString::fromLatin1(Adi));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    resize(300, 74);
    auto* yerlesim = new QVBoxLayout(this);
    auto* etiket = new QLabel(QStringLiteral("Lütfen Bekleyiniz."), this);
    etiket->setFixedHeight(40);
    etiket->setAlignment(Qt::AlignCenter);
    QFont yazi = etiket->font();
    yazi.setPointSize(14);
    etiket->setFont(yazi);
    QPalette renkler = etiket->palette();
    renkler.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));  // navy
    renkler.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    etiket->setPalette(renkler);
    yerlesim->addWidget(etiket);
}

namespace {

QList<TPanelFiltre*> paneller(QWidget* pencere)
{
    return pencere->findChildren<TPanelFiltre*>(QString::fromLatin1(TPanelFiltre::Adi), Qt::FindDirectChildrenOnly);
}

void eylemleriAyarla(const QList<QAction*>& eylemler, bool acik)
{
    for (QAction* e : eylemler)
        if (e && e->isVisible())
            e->setEnabled(acik);
}

}  // namespace

void PanelFiltreGoster(QWidget* pencere, const QList<QAction*>& eylemler)
{
    try {
        if (!pencere)
            return;
        if (paneller(pencere).isEmpty()) {
            auto* panel = new TPanelFiltre(pencere);
            panel->oncekiOdak = QApplication::focusWidget();
            panel->move((pencere->width() - panel->width()) / 2, (pencere->height() - panel->height()) / 2);
            panel->show();
            panel->raise();
            // One wait cursor per panel: closing the panel gives it back.
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        eylemleriAyarla(eylemler, false);
        // The panel paints before the window is disabled: painting after
        // would redraw every widget of the window in its disabled look, a
        // repaint as long as the run itself on a short one (user input waits
        // either way: it is not processed here).
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        pencere->setEnabled(false);
    } catch (...) {
        // The panel is a courtesy; the filter run goes on without it.
    }
}

void PanelFiltreKapat(QWidget* pencere, const QList<QAction*>& eylemler)
{
    try {
        if (!pencere)
            return;
        QPointer<QWidget> odak;
        for (TPanelFiltre* panel : paneller(pencere)) {
            odak = panel->oncekiOdak;
            delete panel;
            QApplication::restoreOverrideCursor();
        }
        eylemleriAyarla(eylemler, true);
        pencere->setEnabled(true);
        // Disabling the window took the focus away; the user goes on where he was.
        if (odak && !QApplication::focusWidget())
            odak->setFocus();
    } catch (...) {
    }
}

PanelFiltreBekle::PanelFiltreBekle(QWidget* pencere, QList<QAction*> eylemler)
    : pencere_(pencere), eylemler_(std::move(eylemler))
{
    PanelFiltreGoster(pencere_, eylemler_);
}

PanelFiltreBekle::~PanelFiltreBekle() { PanelFiltreKapat(pencere_, eylemler_); }
