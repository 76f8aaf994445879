#pragma once
// The tools menu ("&Araçlar"): the fixed entries that come with the program
// and the programs each workstation adds itself, kept in the workstation's two
// files (AraclarDosyasi.h). The component builds the menu's entries after the
// items the main window keeps at its top, and offers the editor.

#include "tools/AraclarDosyasi.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;
class ResimListesi;

class TOvAraclar : public QObject {
    Q_OBJECT
public:
    explicit TOvAraclar(QObject* parent = nullptr);

    QPointer<QMenu> MenuItem;                // receives the entries
    QList<TAraclarItem> Sabitler;            // fixed entries, as built in
    QList<TAraclarItem> Tanimlar;            // the workstation's entries
    QPointer<ResimListesi> ImageList;        // receives the programs' icons (may be none)
    QString SbtFileName;
    QString TnmFileName;
    std::function<void(int no)> OnSbtClick;  // number of the fixed entry
    std::function<void(int sira)> OnTnmClick; // position among the workstation's entries

    // Rebuilds the menu entries from the files.
    void AraclarYukle();
    // Opens the editor; afterwards writes both files and rebuilds the menu.
    // False when a file could not be written (the user was told).
    bool MenuDuzenle(QWidget* ebeveyn = nullptr);
    // Writes both files (the ones whose name is set). False when one failed.
    bool DosyalariYaz() const;

    // The entries added to the menu, fixed ones first (after the separator
    // when there are workstation entries).
    const QList<QAction*>& eklenenler() const { return eklenenler_; }

private:
    void hizlandiricilariAta();

    QList<QAction*> eklenenler_;
    QList<int> eklenenResimler_;
};

// The three fixed entries in their order: a word tool (F10) and a clock tool
// (F11) of the maker, installed separately in ProgramDizini + "OV_ARAC/", and
// the calculator (F12).
QList<TAraclarItem> AraclarSabitleri();
constexpr int AracHesapMakinesi = 2;

// Starting an entry's program. A missing fixed tool program is reported with
// where to install it from, a missing workstation program with its path.
// False when nothing was started.
bool AracSabitCalistir(const TAraclarItem& oge);
bool AracTanimCalistir(const TAraclarItem& oge);
