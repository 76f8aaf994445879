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
    // with the page size the backup was made with, verbose. Throws fb::FbError, also when the service
    // stopped before its last step without an error (a truncated backup).
    void geriYukle(const QString& yedekDosyasi, const QString& veritabani, const SatirGeriBildirimi& satir);

    // Whether a database file is in use right now, as the engine that serves
    // it sees it: another attachment, or an attach that failed for any reason
    // but the file's own content. A missing file, one that is not a database
    // or one of an outdated on-disk structure is in nobody's use: those are
    // what a restore is for. neden: the engine's words when the attach failed.
    struct KullanimDurumu {
        bool kullanimda = false;
        int digerBaglanti = 0;
        QString neden;
    };
    KullanimDurumu kullanimDurumu(const QString& veritabani);

    // Connection parameters of a database file through the engine that serves
    // this machine's files (the server when it answers, else the embedded one).
    fb::ConnectParams veritabaniParametreleri(const QString& veritabani);

    // Whether the last operation went through a running server.
    bool sunucuda() const { return sunucuda_; }

private:
    void baglan(fb::Service& servis);
    ServisAyari ayar_;
    bool sunucuda_ = false;
};
