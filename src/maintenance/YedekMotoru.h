#pragma once
// Which engine backs up and restores a server installation's own files, and
// the Turkish words for what the engine refuses.
//
// The choice is the login's: only the laboratory's server workstation
// (Ayar.Ini SunucuIstasyonu) reaches its files through the local server.
// Every other installation uses the embedded engine, whatever server answers
// on the machine: a desktop's own Firebird server has a SYSDBA password of
// its own and cannot read the user's home folder.
//
// The engine's messages are English; they go to the error log (Hata.Ini),
// the user reads the Turkish explanation.

#include <QString>

namespace fb {
class FbError;
}
struct AyarIni;

// The services manager address the backups of this installation use:
// yerelSunucu on the server workstation, empty (the embedded engine) elsewhere.
QString YedekSunucuAdresi(const AyarIni& ayar, const QString& yerelSunucu);
// The same for a data folder, from its "Ini/Ayar.Ini" (no file: embedded).
QString VeriKlasoruSunucuAdresi(const QString& veriKlasoru, const QString& yerelSunucu);

// The engine's error as the user is told it. Errors the program raises
// itself (no gdscode) are Turkish already and stay as they are.
QString MotorHatasiMetni(const fb::FbError& hata);
