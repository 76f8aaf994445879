#pragma once
// The program's start: the database client check, the splash window, the two
// data modules and the main window, then the event loop; and the steps of the
// start-up message that the main window posts itself when it is first
// activated (WMAPPStatup): the login, the restore of restore mode, the
// automatic backup check, the desktop notes.

#include "GirisKurallari.h"
#include "KomutSatiri.h"

#include <functional>
#include <memory>

class QApplication;
class QWidget;
class TD_Genel;
class TD_Resim;

// What the main window is made with; they live for the whole run.
struct ProgramModulleri {
    TD_Genel* genel = nullptr;
    TD_Resim* resim = nullptr;
    KomutSatiri komut;
};

// The subsystems' table rules and the windows they open in each other and
// the main menu opens, by name. Before the data module is made.
void AltSistemleriKur();
// Only the windows (registering again replaces, so it may run more than once).
void PencereleriKaydet();

using AnaPencereYapici = std::function<std::unique_ptr<QWidget>(ProgramModulleri&)>;

// Runs the program and returns its exit code: 1 when the database client does
// not fit (the user has been told, no window was made). The splash window is
// shown unless the first parameter is "-sp"; the main window is made by
// anaPencereYap after the data modules and shown.
int ProgramiCalistir(QApplication& uygulama, const AnaPencereYapici& anaPencereYap);

// Before the login, what an earlier run may have left broken: a restore of
// the data folder cut short is finished or undone (its orphan files removed),
// a damaged Ayar.Ini is replaced by its last good copy. The user is told
// what was done, in one information box; returns its text (empty: nothing).
QString BaslangicOnarimlari();

// The steps of the start-up message, lent by the main window.
struct BaslangicAdimlari {
    std::function<GirisSonucu()> girisAc;      // the login, modally (GirisAc)
    std::function<bool()> veritabaniBagli;     // the laboratory database is connected
    std::function<void()> geriYukle;           // the restore window (restore mode)
    std::function<void()> otoYedekKontrol;     // the automatic backup check
    std::function<void()> notlariYukle;        // the desktop notes
    std::function<void()> anaPencereyiKapat;   // the program ends
};

// The start-up message: restore mode from "-g", the login, the restore when
// the authorised user logged in for it, the end of the program when nothing
// is connected (or after restore mode), otherwise the automatic backup check
// for "Yetkili" and the notes. Clears BaslangicBekliyor.
void WMAPPStatup(const BaslangicAdimlari& adimlar, const KomutSatiri& komut);

// The login's surroundings in the program: both data modules, the settings
// defaults with the settings window on a new database (parent anaPencere),
// and the main window's part of a new session.
GirisCevresi ProgramGirisCevresi(ProgramModulleri& moduller, QWidget* anaPencere,
                                 std::function<void(const OturumAcilisi&)> oturumAcildi);
