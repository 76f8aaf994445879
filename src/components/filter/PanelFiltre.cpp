#include "components/filter/PanelFiltre.h"

#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include <QWindow>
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
    qApp->installEventFilter(this);
}

namespace {

// The widget an input event is for. The platform's events reach the
// top-level window first, and a mouse press there already moves the focus
// before the widget under the mouse sees it: for the window of the panel's
// window, the widget is the one under the pointer (key events: the focus
// widget).
QWidget* girdininHedefi(QObject* nesne, QEvent* olay, QWidget& pencere)
{
    if (auto* w = qobject_cast<QWidget*>(nesne))
        return w;
    QWidget* ust = pencere.window();
    if (!ust || nesne != ust->windowHandle())
        return nullptr;
    if (olay->type() == QEvent::KeyPress || olay->type() == QEvent::KeyRelease
        || olay->type() == QEvent::ShortcutOverride || olay->type() == QEvent::InputMethod)
        return QApplication::focusWidget() ? QApplication::focusWidget() : ust;
    if (auto* nokta = dynamic_cast<QSinglePointEvent*>(olay)) {
        QWidget* altta = ust->childAt(nokta->position().toPoint());
        return altta ? altta : ust;
    }
    return ust;
}

}  // namespace

bool TPanelFiltre::eventFilter(QObject* nesne, QEvent* olay)
{
    switch (olay->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::DragEnter:
    case QEvent::Drop: {
        QWidget* pencere = parentWidget();
        QWidget* w = pencere ? girdininHedefi(nesne, olay, *pencere) : nullptr;
        if (w && (w == pencere || pencere->isAncestorOf(w)))
            return true;
        break;
    }
    default:
        break;
    }
    return QFrame::eventFilter(nesne, olay);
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
        // Only the panel paints (user input waits: it is not processed here).
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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
        // A click during the run moves the focus before its input is
        // dropped; the user goes on where he was.
        if (odak)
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
