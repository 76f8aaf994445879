#pragma once
// Ayar.Ini: the workstation's connection, login and backup settings, one
// section "TAnaF". A key that is absent takes its default; saving writes every
// key together, booleans as "True"/"False", numbers in plain decimal.

#include <QString>

struct AyarIni {
    static const QString Bolum;  // "TAnaF"

    // True: server installation, the databases are files in DataDizini.
    bool ServerClient = true;
    // Server of a client installation. The loopback address: a client that was
    // never configured then talks to this machine only, instead of sending
    // its login to whatever machine happens to own a guessed LAN address.
    QString ServerAdi = QStringLiteral("127.0.0.1");
    // Folder of the databases as the server sees it. Servers of this build
    // run on Linux, where the Firebird server's data conventionally lives
    // under /var/lib; the server installation's program folder can be placed
    // so that its Data/ folder is this one.
    QString DBYolu = QStringLiteral("/var/lib/kavelmont/Data");
    QString IletisimPrt = QStringLiteral("TCP/IP");  // "TCP/IP", "NetBEUI" or "SPX"
    // Server installation only: this computer is the laboratory's database
    // server, and the program reaches its files through the local Firebird
    // server. Off for a new installation, which opens its files with the
    // embedded engine whatever server runs on the machine (a desktop's own
    // Firebird server has its own SYSDBA password and cannot read the
    // user's home folder).
    bool SunucuIstasyonu = false;
    QString USERNAME;
    bool PWDHAT = false;
    // The remembered password is kept here in clear; the file holds it
    // scrambled (SifreKaristir) and only while "Şifremi hatırla" is on. A
    // stored value that does not unscramble reads as empty.
    QString USERPWD;
    bool OTOYEDEK = true;
    // Backup folder: a folder of the user's own, so that a fresh installation
    // can make its first automatic backup without system rights.
    QString YEDEKDIZIN = varsayilanYedekDizini();
    int YEDEKTURU = 0;
    bool RENKLER = false;
    bool RaporlarDuzenle = false;
    int USTBOSLUK = 0;
    int SOLBOSLUK = 0;

    static QString varsayilanYedekDizini();  // ~/OV_YEDEK/KAVELMONT3

    // IniDizini() + "Ayar.Ini".
    static QString dosyaYolu();

    // Reads the file; a missing file or key gives the defaults. A damaged
    // file (IniFile::damaged) is not trusted: its last good copy is read
    // instead (onar repairs the file itself at the next start).
    static AyarIni oku(const QString& yol = dosyaYolu());
    // Writes every key; false when the file cannot be written. Keys of other
    // sections (and unknown keys of this one) already in the file are kept.
    // The written file also becomes the last good copy.
    bool yaz(const QString& yol = dosyaYolu()) const;

    // The last good copy kept beside the file: yol + ".SAGLAM" (owner only).
    static QString saglamKopyaYolu(const QString& yol = dosyaYolu());
    // At start: a damaged file is kept as yol + ".BOZUK" and replaced by its
    // last good copy, or, without one, removed so that the defaults apply.
    // Returns what the user is told (Turkish); empty when the file was sound.
    static QString onar(const QString& yol = dosyaYolu());
};
