#pragma once
// The program's constants and the captions built from them.

#include <QString>

// File name of the laboratory database.
inline const QString DBAdi = QStringLiteral("DENTAL.FDB");
// File name of the attachments database as the legacy-file step names it; the
// connection uses "DOSYA.FDB". Both are looked up without regard to case.
inline const QString DosyaDBAdi = QStringLiteral("Dosya.FDB");
inline const QString DosyaDBBaglantiAdi = QStringLiteral("DOSYA.FDB");
// Third connection parameter of both databases: all their text is code page 1254.
inline const QString DBKarakterSeti = QStringLiteral("lc_ctype=WIN1254");
inline const QString ProgramAdi = QStringLiteral("Kavelmont");
inline const QString SirketAdi = QStringLiteral("VELMORIX");
// "s" and three two-digit groups; a beta build appends "." and two characters.
inline const QString ProgSurum = QStringLiteral("s3.05.04");

// The authorised user's password of a new installation (and of a new
// Firebird server). While it is unchanged every authorised login asks the
// user to change it.
inline const QString VarsayilanYetkiliSifresi = QStringLiteral("masterkey");

// Shown to the user when the database client does not fit; opened from ProgramDizini.
inline const QString IstemciKurulumYardimi = QStringLiteral("FIREBIRD3KURULUM.TXT");
// The client version text must contain this version (see IstemciSurumuUygun).
inline const QString GerekliIstemciSurumu = QStringLiteral("3.0");

// "VELMORIX Kavelmont": the application title and the start of every box caption.
QString UygulamaBasligi();

// Main window caption: "VELMORIX Kavelmont s3.05.04"; a beta version
// ("s3.05.04.b1", three dots) is shown as "VELMORIX Kavelmont s3.05.04 (Beta-b1)".
QString AnaPencereBasligi(const QString& surum = ProgSurum);
