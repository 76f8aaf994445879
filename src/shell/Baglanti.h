#pragma once
// Start-up checks and the configuration of the two database connections:
// the database client check, the connection names per installation and
// protocol, the renaming of legacy database files, the administrator check
// against a local server, and the on-disk-structure check.

#include "data/AyarIni.h"
#include "data/Oturum.h"
#include "platform/firebird/Firebird.h"

#include <QDateTime>
#include <QString>

#include <stdexcept>

// ---- Database client -------------------------------------------------------

// True when the client's version text names version 3.0 ("LI-V6.3.11.33637
// Firebird 3.0", "LI-V3.0.11.33637"): "3.0" standing as a version of its own,
// not as the tail of another one ("6.3.0.1", "4.0.13.0").
bool IstemciSurumuUygun(const QString& surum);
QString IstemciUyumsuzMesaji(const QString& surum);

// Checks the loaded client. When it does not fit: tells the user, opens the
// installation help from ProgramDizini and returns false: the caller ends
// the program before any window is made.
bool IstemciKontrol();
bool IstemciKontrol(const QString& surum);

// ---- Connection names ------------------------------------------------------

// A setting that gives no usable connection (unknown protocol, empty server
// or folder). mesaj() is the Turkish text to show.
class BaglantiAyarHatasi : public std::runtime_error {
public:
    explicit BaglantiAyarHatasi(const QString& mesaj);
    const QString& mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

struct VeritabaniAdlari {
    QString dental;  // laboratory database
    QString dosya;   // attachments database
};

// Client installation: both names from ServerAdi, DBYolu and IletisimPrt
//   "TCP/IP"   S:F\DENTAL.FDB
//   "NetBEUI"  \\S\F\DENTAL.FDB
//   "SPX"      S@F\DENTAL.FDB
// with server and folder exactly as stored. A Linux server takes "\" as part
// of a file name, so a folder written the Linux way (starting with "/") is
// joined to the file name with "/". Throws BaglantiAyarHatasi.
VeritabaniAdlari IstemciVeritabaniAdlari(const AyarIni& ayar);

// ---- Local server ----------------------------------------------------------

enum class YerelSunucu { Yok, Var };

// Port of the local server; 0 (the default) = the port the client's
// configuration names. Tests point it at their own server.
void YerelSunucuPortuAyarla(int port);
// "localhost" or "localhost/PORT": the services manager of the local server.
QString YerelSunucuServisAdresi();
// Per-attachment configuration of the server installation's connections:
// through the running local server when there is one, otherwise the embedded
// engine. The choice is made here rather than by a provider list such as
// "Loopback,Engine12": the client gives up at the first provider that fails
// with a network error, and "Engine12,Loopback" would let the embedded engine
// take a file exclusively while a server is running.
QString YerelBaglantiAyari(YerelSunucu sunucu);

// Server installation: no function library is deployed (the analysis
// functions are stored functions of the database). Where a local server
// runs, the administrator password is checked against its services manager
// so that a wrong password fails before any database is opened (FbError with
// the login code). Returns whether a local server answered.
YerelSunucu UdfKur(const QString& sifre);

// ---- Legacy database files -------------------------------------------------

enum class EskiVeritabaniSonucu { Devam, ProgramKapanmali };

// Server installation: every "*.GDB" of DataDizini (extension in any case)
// gets the extension ".FDB". When both DENTAL.FDB and DENTAL.GDB exist the
// legacy files take the place of the current ones, which are kept under a
// dated name ("DENTAL_ESKI_20261212_1530.FDB"), never deleted. A file that
// cannot be renamed is listed in IniDizini + "FDBMessage.Ini" and the caller
// must end the program.
EskiVeritabaniSonucu EskiVeritabaniTasi(const QDateTime& simdi = QDateTime::currentDateTime());

// ---- Connection configuration ---------------------------------------------

struct BaglantiAyari {
    // Set when a legacy database file could not be renamed: the program ends.
    bool programKapanmali = false;
    fb::ConnectParams dental;
    fb::ConnectParams dosya;
    Oturum oturum;  // OturumKullanici, OturumSifre, OturumYetkili (and OturumAdi on the server)
};

// Configures both connections for a login attempt and writes OturumKullanici,
// OturumSifre and OturumYetkili into AktifOturum(). It opens nothing; the
// caller disconnects the previous connections first. Server installation:
// legacy files, local files DataDizini + "DENTAL.FDB" / "DOSYA.FDB" as SYSDBA,
// through the embedded engine; on the laboratory's server workstation
// (Ayar.Ini SunucuIstasyonu) through the local server after the
// administrator check. Client installation: names by protocol, the typed user.
// Throws BaglantiAyarHatasi for unusable settings (nothing configured then)
// and FbError for a wrong administrator password.
BaglantiAyari BaglantiHazirla(const QString& kullanici, const QString& sifre, const AyarIni& ayar);
// The same with the settings read from Ayar.Ini.
BaglantiAyari BaglantiHazirla(const QString& kullanici, const QString& sifre);

// ---- On-disk structure -----------------------------------------------------

// The database server of this build opens only on-disk structure 12; a file
// of an older server fails at connect with the "wrong ODS" error and has to
// be restored from a backup (the restore reads old backups).
enum class OdsDurumu { Uygun, YedektenGeriYuklenmeli, BaskaHata };

OdsDurumu OdsKontrol(int odsMajor, int odsMinor);
// Classifies a connect error: YedektenGeriYuklenmeli for the wrong-ODS error,
// BaskaHata for every other error (the application's error handler takes it).
OdsDurumu OdsKontrol(const fb::FbError& hata);
// What the user is told, for the authorised or a staff session.
QString OdsMesaji(bool yetkili);
