#pragma once
// The database server's users that staff members log in as, managed through
// the services manager of the server the laboratory connection uses, with
// that connection's user name and password.

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace fb {
struct ConnectParams;
}

// Where the services manager is reached for a database connection: the host
// part of "host[/port]:path" ("\\host\path" too); a local path reaches this
// machine's server through the connection's own configuration.
struct ServisAdresi {
    QString sunucu;  // "" for this machine
    QString ayar;    // per-attachment configuration of the connection
    bool gomulu = false;  // the embedded engine: no server keeps users
};
ServisAdresi ServisAdresiBul(const fb::ConnectParams& baglanti);

// A refusal worded for the user (no server to keep the users).
class SunucuKullaniciHatasi : public std::runtime_error {
public:
    explicit SunucuKullaniciHatasi(const QString& mesaj);
    const QString& mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

class SunucuKullanicilari {
public:
    // Throws SunucuKullaniciHatasi for an embedded connection.
    explicit SunucuKullanicilari(const fb::ConnectParams& baglanti);

    QStringList listele();              // user names as the server keeps them
    // The server's spelling of the name, compared without regard to case;
    // empty when there is no such user.
    QString bul(const QString& kullanici);
    void ekle(const QString& kullanici, const QString& sifre);
    void sifreDegistir(const QString& kullanici, const QString& sifre);
    void sil(const QString& kullanici);

private:
    ServisAdresi adres_;
    QString kullanici_;
    QString sifre_;
};
