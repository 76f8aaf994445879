#pragma once
// The SMS provider as the gateway sees it: an HTTP(S) service described by
// settings, not by code. The settings file (Data/Ini/SmsSaglayici.ini) says
// where each request goes, how its body is made and how its answer is read;
// the account's password is kept apart in a file only its owner can read.
//
// Placeholders of addresses and bodies: {numara} (905XXXXXXXXX), {metin},
// {baslik} (the sender name), {kullanici}, {sifre}, {mesajno} (the provider's
// id of a sent message, for delivery reports). Their values are written
// percent-encoded into addresses and, in bodies, as "Kodlama" says: "url"
// (form fields), "json" (inside a JSON string) or "ham" (as they are).

#include <QString>

#include <stdexcept>

class SmsAyarHatasi : public std::runtime_error {
public:
    explicit SmsAyarHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}
    const QString& mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

// One kind of request: sending, asking the credit, asking a delivery state.
struct SmsIstekTanimi {
    QString adres;          // URL with placeholders
    QString yontem;         // "GET" or "POST"
    QString govde;          // POST body with placeholders
    QString icerikTipi;     // Content-Type of the body
    // A regular expression the answer must match to be a success; for the
    // credit and delivery requests its first group is the value shown. For
    // sending, "MesajNoIfadesi" (first group) picks the message id.
    QString basariIfadesi;
};

struct SmsSaglayiciAyari {
    QString ad;             // the provider's name, shown in windows
    QString kodlama = QStringLiteral("url");
    SmsIstekTanimi gonder, kontor, rapor;
    QString mesajNoIfadesi;
    int zamanAsimiMs = 20000;   // one request's time limit
    int denemeSayisi = 3;       // tries of a request that failed on the way
    int denemeAraligiMs = 2000; // wait between tries

    // The account.
    QString kullanici;
    QString baslik;             // sender name the provider has approved
    QString sifre;              // from the secret file, never from the INI
};

QString SmsAyarDosyasi();   // IniDizini() + "SmsSaglayici.ini"
QString SmsSifreDosyasi();  // IniDizini() + "SmsHesap.sifre"

// Reads the settings and the secret. A missing settings file is written with
// the keys and empty values first, so the installer sees what to fill in.
SmsSaglayiciAyari SmsAyarOku();
// Writes the settings; the secret goes into its own file with owner-only
// rights (0600) before its name appears, through a temporary file.
void SmsAyarYaz(const SmsSaglayiciAyari& ayar);

// The placeholders of `kalip` filled; `kodlama` as above, "adres" for a URL.
QString YerTutuculariDoldur(const QString& kalip, const QString& kodlama, const SmsSaglayiciAyari& ayar,
                            const QString& numara, const QString& metin, const QString& mesajNo = {});
