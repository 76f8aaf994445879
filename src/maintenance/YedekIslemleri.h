#pragma once
// The steps of a backup and of a restore, without windows: the windows of
// TOVIBYedek and the administrators' tool run the same code and only differ
// in how they show the status lines and ask their questions.

#include "maintenance/YedekServisi.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// The engine's properties, set by the caller before each operation.
struct YedekAyarlari {
    QString KaynakDizin;        // folder (or single file) whose databases are backed up
    QString HedefDizin;         // backup folder; dated backup folders are made inside it
    QString YedekBilgiDizini;   // collects a copy of every information file (empty: no copy)
    bool UzerineYaz = false;    // interactive backup: overwrite an existing dated folder
    QString Caption;            // caption of the engine's windows
    QStringList Params;         // "user_name=SYSDBA", "password=..."
    QString DBUzanti = QStringLiteral("GDB");  // database file extension, without the point
    // Services manager of the local server; empty = the embedded engine only
    // (YedekSunucuAdresi makes the login's choice). A server that refuses
    // the password leaves the work to the embedded engine.
    QString SunucuAdresi = QStringLiteral("localhost");

    ServisAyari servisAyari() const { return ServisAyariOku(Params, SunucuAdresi); }
};

// Status texts the operations show.
namespace YedekMetni {
inline const QString Basliyor = QStringLiteral("Yedekleme işlemi başlatılıyor ...");
inline const QString HedefMevcut = QStringLiteral("Hedef Dizin Mevcut...");
inline const QString DosyaYok = QStringLiteral("Yedeklenecek dosya bulunamadı...");
inline const QString Tamamlandi = QStringLiteral("Yedekleme işlemi tamamlandı...");
inline const QString Durduruldu = QStringLiteral("Yedekleme işlemi durduruldu...");
inline const QString GeriBasliyor = QStringLiteral("Geri Yükleme işlemi başlatılıyor ...");
inline const QString GeriTamamlandi = QStringLiteral("Geri Yükleme işlemi tamamlandı...");
inline const QString YedekKapatiliyor = QStringLiteral("Yedek dosyası kapatılıyor...");
inline const QString GeriDosyaYok = QStringLiteral("Geri Yüklenecek dosya bulunamadı...");
// Before the checksum of a backup file is taken (%1: the file's name).
inline const QString OzetAliniyor = QStringLiteral("%1 yedek dosyasının özeti çıkarılıyor...");
inline const QString OzetDogrulaniyor = QStringLiteral("%1 yedek dosyası doğrulanıyor...");
}  // namespace YedekMetni

// ---- Backup -----------------------------------------------------------------

enum class YedekTuru { Manuel, Otomatik };

struct YedeklemeGeriBildirimi {
    std::function<void(const QString&)> durum;  // every status line, in order
    // Interactive backup: one file failed with this text; true = go on with
    // the next file. Unset: stop at the first failure.
    std::function<bool(const QString& hata)> devamEdilsinMi;
    // How far the checksum of the backup file just written has got, 0 to 100.
    std::function<void(int yuzde)> ilerleme;
};

struct YedeklemeSonucu {
    enum class Durum { Tamamlandi, EksikKaldi, HedefMevcut, DosyaYok, Durduruldu, Hata, GecersizHedef };
    Durum durum = Durum::Hata;
    QString klasor;           // the dated backup folder (the target of a single file)
    QStringList yedekler;     // backup files written
    int hataliDosya = 0;      // files that could not be backed up (their ".IBK" removed)
    QString mesaj;            // the last status text, or the refusal's message
    bool basarili() const { return durum == Durum::Tamamlandi; }
};

// Manuel: the interactive backup (refuses an existing dated folder unless
// UzerineYaz, asks whether to go on after a failed file). Otomatik: the
// automatic one (a single file as source backs up into HedefDizin itself, an
// existing folder is reused, the first failure stops). A failed ".IBK" is
// removed and the failure written to Hata.Ini; the information file, with the
// SHA-256 of every backup file, is written only when every database was
// backed up. A backup that stops or fails removes the dated folder it made
// (not one that was there before; not one the user went on with past a
// failed file). Engine errors reach the status line
// in Turkish (MotorHatasiMetni), their English text goes to Hata.Ini.
// Folders and files are readable by their owner (and group) only.
YedeklemeSonucu Yedekle(const YedekAyarlari& ayar, YedekTuru tur, const YedeklemeGeriBildirimi& geriBildirim,
                        const QDateTime& zaman = QDateTime::currentDateTime());

// ---- Restore ----------------------------------------------------------------

struct GeriYuklemeSonucu {
    bool basarili = false;
    bool dosyaYok = false;        // no ".IBK" in the backup folder; nothing touched
    bool iptal = false;           // refused before anything was touched (a check failed or the user said no)
    QString hata;                 // why the restore failed or was refused, in Turkish
    QStringList veritabanlari;    // databases replaced
    QStringList emniyetKopyalari; // where the databases in place before went
};

// The questions a restore may ask before it touches anything.
enum class GeriYuklemeSorusu {
    DogrulanamayanYedek,  // a backup of an older version, without checksums
    BaskaLaboratuvar      // the backup's settings row names another laboratory
};

struct GeriYuklemeGeriBildirimi {
    std::function<void(const QString&)> durum;  // every status line, in order
    // Asks the question (its Turkish text); true = go on. Unset: refused.
    std::function<bool(GeriYuklemeSorusu tur, const QString& soru)> onay;
    // The information file the backup was chosen by, whose checksums are
    // checked; empty = the one inside the backup folder.
    QString bilgiDosyasi;
    // How far the check of a backup file's checksum has got, 0 to 100.
    std::function<void(int yuzde)> ilerleme;
};

// Restores the two databases of a backup folder into kaynakDizin (name of the
// backup without its last four characters + "." + DBUzanti). Before anything
// is touched: the folder must hold DENTAL.IBK and DOSYA.IBK as files and no
// unrecorded other ".IBK"; each must match the checksum the information file
// recorded (a backup without checksums is restored only when `onay` agrees);
// the databases in place must be in nobody's use. Each backup is restored
// into a new file that must then be this program's database of its kind; a
// backup of another laboratory (the settings row names another trade name)
// needs `onay`. Only then are the databases in place moved aside under dated
// safety names ("DENTAL_GERIYUKLEME_ONCESI_20261212_1530.FDB.ESKI") and the new
// files put in their place, under a journal (GeriYuklemeGunlugu.h). On any
// refusal or error the new files are removed and the databases in place stay
// byte for byte as they were.
GeriYuklemeSonucu GeriYukle(const YedekAyarlari& ayar, const QString& yedekKlasoru, const QString& kaynakDizin,
                            const GeriYuklemeGeriBildirimi& geriBildirim,
                            const QDateTime& zaman = QDateTime::currentDateTime());

// What the user is told about the safety copies of a successful restore.
QString EmniyetKopyalariMesaji(const QStringList& emniyetKopyalari);
