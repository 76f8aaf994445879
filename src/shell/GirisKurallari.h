#pragma once
// The login's steps without a window: what the login window shows, the login
// attempt (connections, administrator check, schema upgrade, settings row,
// version check, session kind, remembered values), and the administrator's
// password change. The windows (K_PasswordU, K_SifreDegU) only bind fields to
// these.

#include "data/AyarIni.h"

#include <QString>

#include <functional>

class TD_Genel;
class TD_Resim;
class DatasetBase;
namespace fb {
class Transaction;
}

// ---- Process-wide start-up flags --------------------------------------------

// True from the program's start until the start-up message has run (the login
// uses it: a remembered password logs in by itself only at start).
bool& BaslangicBekliyor();
// Set once by "-g": the login only checks who logs in, the restore follows.
bool& GeriYuklemeModu();

// ---- What the login window shows ----------------------------------------------

struct GirisGorunumu {
    QString kullanici;
    bool kullaniciEtkin = true;  // false on the server installation ("Yetkili")
    bool hatirla = false;        // "Şifremi hatırla"
    QString sifre;
    bool sifreyeOdaklan = false;  // else the user name field
};

// The steps run whenever the login window is shown, from the settings and
// what the window holds now: the password stays only while "Şifremi hatırla"
// is on; the server installation always logs in as "Yetkili"; a client gets
// its last user name; a remembered password is filled in.
GirisGorunumu GirisGosterimi(const AyarIni& ayar, const QString& sifre, bool hatirla);

// Login fields take at most this many characters; the password field drops blanks.
constexpr int GirisAlanUzunlugu = 16;
// A typed user name as the login keeps it: every character through the user
// name filter (capitals, digits, '_'), the rest dropped.
QString KullaniciAdiSuz(const QString& metin);
// A typed password as the login keeps it: without blanks.
QString ParolaSuz(const QString& metin);

// ---- The login attempt ----------------------------------------------------------

// What the main window shows of a new session.
struct OturumAcilisi {
    QString etiket;             // "Server - Yetkili" / "Client - AYŞE KAYA"
    bool yetkili = false;       // administrator menus shown ("Personel Kayıt", "Genel Ayarlar", ...)
    QString aracCubuguDosyasi;  // IniDizini + "Speed_" + login name in capitals + ".Ini"
};

// What the login needs of the program around it.
struct GirisCevresi {
    TD_Genel* genel = nullptr;
    TD_Resim* resim = nullptr;
    // The settings defaults, run right after the settings dataset is opened. On
    // a database without a settings row it opens the settings window so that the
    // user completes the row.
    std::function<void(TD_Genel&)> ayarVarsayilan;
    // The main window takes the new session: its label, the administrator
    // menus, the first entry of the menu tree, the session's tool bar.
    std::function<void(const OturumAcilisi&)> oturumAcildi;
};

enum class GirisSonucu {
    Tamam,         // logged in
    AcikKalsin,    // refused with a message: the login window stays open
    GeriYukleme,   // restore mode with the authorised user: close the login, the restore follows
    ProgramBitsin  // the program ends (no settings row, legacy files that cannot be renamed)
};

// One press of "Tamam". Errors of the database (wrong password, unreachable
// server, missing file) are thrown for the application's error handler; a
// wrong administrator password on the embedded engine is thrown as the
// server's own login error. Refusals with a message of their own return
// AcikKalsin.
GirisSonucu GirisYap(GirisCevresi& cevre, const QString& kullanici, const QString& sifre, bool hatirla);

// The version check of a login: the settings row's PROG_SURUM against the
// program's version, as plain strings. An authorised session records its own
// version and passes; a staff session with another version is told which
// version to install and fails.
bool SurumKontrol(DatasetBase& ayar, bool yetkili, const QString& programSurumu);
// The message of a staff login whose program is older (programYuksek false)
// or newer than the database's version; both versions in their "s3.05.04" form.
QString SurumUyumsuzMesaji(const QString& dbSurumu, const QString& programSurumu, bool programYuksek);

// The staff session's names: the staff row with the login name, read through
// PERSONEL_ADLARI (staff may not read the staff table itself), or the login
// name itself when there is none (never another staff member's name).
struct PersonelAdi {
    QString adi;
    QString soyadi;
    QString etiket;
};
PersonelAdi PersonelOturumu(fb::Transaction& tr, const QString& kullanici);

// Stores what a successful login remembers in Ayar.Ini: the user name, the
// "Şifremi hatırla" box and the password only when it is on. The
// administrator's password is never stored for the backup (the backup uses
// the session's password). False when the file cannot be written.
bool GirisAyarlariniYaz(const QString& kullanici, const QString& sifre, bool hatirla, bool yetkili);

// ---- The administrator's password change ---------------------------------------

// The refusal message of a change, empty when it may go ahead.
QString SifreDegisikligiHatasi(const QString& eski, const QString& yeni, const QString& tekrar,
                               const QString& oturumSifresi);

// Sets the administrator's new password: the database server's SYSDBA
// password where the laboratory connection goes through a server (attached
// with the session's password), and the database's own verifier, so that the
// embedded engine checks the same password. Throws on failure; then nothing
// is changed. Afterwards the session and Ayar.Ini's remembered passwords hold
// the new one.
void YetkiliSifreDegistir(TD_Genel& genel, const QString& eskiSifre, const QString& yeniSifre);
