#pragma once
// The wait panel of a filter run: "Lütfen Bekleyiniz." in the middle of the
// window while the window and its actions are disabled, so that a second run
// cannot start before the first has ended.

#include <QFrame>
#include <QList>
#include <QPointer>

class QAction;
class QWidget;

class TPanelFiltre : public QFrame {
    Q_OBJECT
public:
    // The object name the routines below look for.
    static constexpr const char* Adi = "PanelFILTRE";
    explicit TPanelFiltre(QWidget* pencere);

    // Where the focus was when the panel went up.
    QPointer<QWidget> oncekiOdak;
};

// Puts the panel on the window (once: a panel already there is kept), shows
// the wait cursor, disables the window and every visible action of the list,
// and lets the panel paint. Never throws.
void PanelFiltreGoster(QWidget* pencere, const QList<QAction*>& eylemler);
// Removes the panel, gives back the cursor, enables every visible action and
// the window. Never throws.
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
