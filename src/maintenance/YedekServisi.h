#pragma once
// The database services the backup engine and the maintenance window use:
// through the local server when one answers, otherwise through the embedded
// engine's own services, with the same backups and restores either way.

#include <QString>
#include <QStringList>

#include <functional>

namespace fb {
class Service;
struct ConnectParams;
}

struct ServisAyari {
    // Services manager of the local server ("localhost" or "localhost/PORT");
    // empty = always the embedded engine.
    QString sunucu = QStringLiteral("localhost");
    QString kullanici = QStringLiteral("SYSDBA");
    QString sifre;
};

// From parameter lines "user_name=..." and "password=..." (names in any case;
// other lines are ignored).
ServisAyari ServisAyariOku(const QStringList& parametreler, const QString& sunucu);

// Those lines of a connection's parameters the services need: the ones that
// contain "sysdba" or "password" in any case.
QStringList ServisParametreleri(const QStringList& baglantiParametreleri);
// The parameter lines of a connection: "user_name=..." and "password=...".
QStringList BaglantiParametreSatirlari(const fb::ConnectParams& baglanti);

using SatirGeriBildirimi = std::function<void(const QString& satir)>;

class YedekServisi {
public:
    explicit YedekServisi(ServisAyari ayar);
    ~YedekServisi();
    YedekServisi(const YedekServisi&) = delete;
    YedekServisi& operator=(const YedekServisi&) = delete;

    // Verbose backup of one database file; each output line goes to satir.
    // Throws fb::FbError.
    void yedekle(const QString& veritabani, const QString& yedekDosyasi, const SatirGeriBildirimi& satir);
    // Restore into a database file that does not exist yet (never over one),
    // page size 4096, verbose. Throws fb::FbError, also when the service
    // stopped before its last step without an error (a truncated backup).
    void geriYukle(const QString& yedekDosyasi, const QString& veritabani, const SatirGeriBildirimi& satir);

    // Number of other attachments to a database file right now, as the engine
    // that serves it sees them; 0 when the file cannot be opened at all (a
    // damaged or outdated file is in nobody's use).
    int digerBaglantiSayisi(const QString& veritabani);

    // Whether the last operation went through a running server.
    bool sunucuda() const { return sunucuda_; }

private:
    void baglan(fb::Service& servis);
    ServisAyari ayar_;
    bool sunucuda_ = false;
};
