#pragma once
// The keys of the list windows that filter through filter inputs: "Filtrele"
// F2, "Temizle" F3 (resets the inputs), "Filtre Düzenleme" F7 (edits the
// focused input when it may be customised), and what Enter does in an input.

#include <QList>

#include <functional>

class QAction;
class QDialog;
class QWidget;

struct FiltreEylemleri {
    QAction* filtrele = nullptr;
    QAction* temizle = nullptr;
    QAction* duzenle = nullptr;
    QList<QAction*> hepsi() const { return {filtrele, temizle, duzenle}; }
};

// Adds the three actions to the window. filtrele runs the window's filter;
// dialogAc opens the editing dialog (see FiltreDuzenle), modally here without it.
FiltreEylemleri FiltreEylemleriKur(QWidget* pencere, std::function<void()> filtrele,
                                   std::function<void(QDialog&)> dialogAc = {});

enum class FiltreEnter {
    Filtrele,     // Enter in any input runs the filter
    SonrakiAlan,  // Enter moves to the next input, as Tab does
};

// Gives Enter its meaning in every filter input below the window (and in
// inputs added later, when called again).
void FiltreEnterKur(QWidget* pencere, FiltreEnter davranis, std::function<void()> filtrele = {});
