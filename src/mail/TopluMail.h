#pragma once
// Sends one message to each recipient through SMTP (libcurl; SSL or STARTTLS,
// authentication). Runs without windows and on any thread: the window starts
// it on a worker, passes a cancel flag and receives the progress.
//
// Each message: multipart/mixed holding multipart/related (type
// "multipart/alternative") with the text and HTML alternatives and the
// pictures of the body (Content-ID <Image1>...), then the attachments, then
// the recipient's own attachment (Content-ID <CUSTOM_ATTACH>) when the row
// names an existing file. Subject and names travel as UTF-8 encoded words.
//
// A recipient without an address, with an address that is not one, or that the
// server refuses gets a line in the error list and the run goes on; a server
// that cannot be reached or refuses the login stops the run.

#include "mail/MailAyari.h"
#include "mail/MailGovdesi.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

struct MailIcerigi {
    QString konu;
    QString govde;     // HTML, or plain text when html is false
    bool html = true;
    QStringList ekler;  // attachments ("Ekler"); missing files are left out
};

struct MailAlicisi {
    QString kod;    // the row's first column, named in the error lines
    QString adres;
    QString ad;     // shown in To beside the address
    QList<MailAlani> alanlar;
    QString ozelEk;  // MAIL_ATTACHMENT of the row
};

struct GonderimSonucu {
    int gonderilen = 0;
    int islenen = 0;       // recipients gone through (sent or listed)
    QStringList hatalar;   // the "Hatalar" list
    QString durmaNedeni;   // set when the server stopped the run
    bool iptalEdildi = false;
};

inline const QString BaglantiHatasi = QStringLiteral("Mail sunucusuna baglanilamadi.");
inline const QString YetkiHatasi = QStringLiteral("Gecersiz kullanici adi veya parolasi.");

// A syntactically usable address (local@domain, no blanks or brackets).
bool MailAdresiGecerli(const QString& adres);
// A header text as RFC 2047 encoded words when it is not plain ASCII; line
// breaks become blanks so no header can be planted.
QString KodluBaslik(const QString& metin);

class TopluMailGonderici {
public:
    explicit TopluMailGonderici(SmtpAyari ayar);
    ~TopluMailGonderici();
    TopluMailGonderici(const TopluMailGonderici&) = delete;
    TopluMailGonderici& operator=(const TopluMailGonderici&) = delete;

    // ilerleme(n): n recipients done. iptal is read between recipients.
    GonderimSonucu gonder(const MailIcerigi& icerik, const QList<MailAlicisi>& alicilar,
                          const std::atomic_bool& iptal, const std::function<void(int)>& ilerleme = {});

private:
    struct Ozel;
    Ozel* d_;
};
