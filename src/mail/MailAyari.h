#pragma once
// The sender settings of the bulk e-mail ("Gonderenin"), kept per workstation
// in the Ini folder: MailAyar.Ini holds the server, port, address, user name,
// security and read-receipt choice; the password lives apart in a file only
// its owner may read (0600), so the settings file can be shown or copied.

#include <QString>

enum class SmtpGuvenlik { Yok, StartTls, Ssl };

struct SmtpAyari {
    QString gonderen;   // "Mail Adresi"
    QString parola;     // "Parola"
    QString sunucu;     // "Mail Sunucusu"
    QString kullanici;  // "Kullanici Adi"
    int port = 25;
    bool okunduOnayi = false;  // "Okundu onayi iste"
    SmtpGuvenlik guvenlik = SmtpGuvenlik::Yok;
    int zamanAsimiSn = 60;  // one message's connection and transfer
};

inline const QString MailAyarDosyaAdi = QStringLiteral("MailAyar.Ini");
inline const QString MailParolaDosyaAdi = QStringLiteral("MailParola.key");

// Reads the settings of the folder (defaults for what is missing).
SmtpAyari MailAyariOku(const QString& klasor);
// Writes both files atomically; the password file with owner-only rights.
// False when one could not be written.
bool MailAyariYaz(const QString& klasor, const SmtpAyari& ayar);
