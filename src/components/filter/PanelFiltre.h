#pragma once
// The wait panel of a filter run: "Lütfen Bekleyiniz." in the middle of the
// window while the window takes no input and its actions are disabled, so
// that a second run cannot start before the first has ended. The window itself
// is not disabled: disabling and enabling it again repaints every widget of it
// in the other look, which on a list costs more than the run.

#include <QFrame>
#include <QList>
#include <QPointer>

class QAction;
class QEvent;
class QWidget;

class TPanelFiltre : public QFrame {
    Q_OBJECT
public:
    // The object name the routines below look for.
    static constexpr const char* Adi = "PanelFILTRE";
    explicit TPanelFiltre(QWidget* pencere);

    // Where the focus was when the panel went up.
    QPointer<QWidget> oncekiOdak;

protected:
    // While the panel is up, the keyboard, mouse, wheel and touch input meant
    // for its window or any widget in it is dropped.
    bool eventFilter(QObject* nesne, QEvent* olay) override;
};

// Puts the panel on the window (once: a panel already there is kept), shows
// the wait cursor, shuts the window's input off, disables every visible action
// of the list, and lets the panel paint. Never throws.
void PanelFiltreGoster(QWidget* pencere, const QList<QAction*>& eylemler);
// Removes the panel, gives back the cursor and the window's input, enables
// every visible action. Never throws.
void PanelFiltreKapat(QWidget* pencere, const QList<QAction*>& eylemler);

// Shows the panel for its lifetime: whatever ends the run, a failing query
// included, the window comes back usable.
class PanelFiltreBekle {
public:
    PanelFiltreBekle(QWidget* pencere, QList<QAction*> eylemler);
    ~PanelFiltreBekle();
    PanelFiltreBekle(const PanelFiltreBekle&) = delete;
    PanelFiltreBekle& operator=(const PanelFiltreBekle&) = delete;

private:
    QWidget* pencere_;
    QList<QAction*> eylemler_;
};
