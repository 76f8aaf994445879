#pragma once
// The files of the backup engine: time stamps and dated backup folders, the
// ".IBK" backup file names, the ".IBD" information files that record a
// backup, and the folder listings every step uses. No widgets, no database.

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// year + month + day + "_" + hour + minute, every number without leading
// zeros: 15 March 2024 09:07 gives "2024315_97".
QString YedekZamanDamgasi(const QDateTime& zaman);

// The files of one folder (no subfolders) whose names match one of the
// patterns without regard to case, as full paths in ascending text order.
QStringList DosyaListesi(const QString& klasor, const QStringList& desenler);
QStringList DosyaListesi(const QString& klasor, const QString& desen);

// The database file name without its last four characters + ".IBK":
// "DENTAL.FDB" gives "DENTAL.IBK".
QString YedekDosyaAdi(const QString& veritabaniDosyasi);

// yol itself when nothing exists there, otherwise the first free name with
// "_2", "_3"... before the file's last extension ("DENTAL.FBK" gives
// "DENTAL_2.FBK"). Temporary files of the engine take such names so that a
// file the user keeps under the same name is never touched.
QString BosDosyaAdi(const QString& yol);

// ---- Information files ------------------------------------------------------

inline const QString ManuelYedekleme = QStringLiteral("Manuel Yedekleme");
inline const QString OtomatikYedekleme = QStringLiteral("Otomatik Yedekleme");

struct YedekBilgisi {
    QString tip;          // line 1: "Manuel Yedekleme" / "Otomatik Yedekleme"
    QString tarih;        // line 2: date, "dd.MM.yyyy" (read in either form, see YedekTarihiCoz)
    QString saat;         // line 3: time of writing, "HH:mm:ss"
    QString kaynakDizin;  // line 4: the folder the databases came from
    QString hedefDizin;   // line 5: the dated backup folder
    QString dosya;        // the information file it was read from
    // The SHA-256 of every backup file, by its name in capitals ("DENTAL.IBK"),
    // kept in lines after the five ("SHA256 DENTAL.IBK 3f2a..."), which readers
    // of the five-line form never look at. Empty for a backup of an older
    // version, whose files cannot be verified.
    QMap<QString, QString> ozetler;
};

// The texts lines 2 and 3 take for a moment. The date is always the program's
// own short form, "dd.MM.yyyy", whatever the locale of the process.
QString YedekTarihMetni(const QDate& tarih);
QString YedekSaatMetni(const QTime& saat);

// The date of line 2 in the program's form ("15.03.2024", "5.01.2025") or in
// the short forms a process without a Turkish locale once wrote ("15 Mar 2024",
// "3/15/24"); an invalid date when it is none of them.
QDate YedekTarihiCoz(const QString& metin);

// The SHA-256 of a file in lower-case hex; empty when it cannot be read.
QString DosyaOzeti(const QString& yol);

// ---- Who may read a backup -----------------------------------------------------

// Creates the folder with its missing parents, each readable by its owner
// only, or by the owner and the group when the folder above it already lets
// its group in (a laboratory that shares its backup folder with the database
// server's group): 0700 or 0750 (0770 when that folder gives its group write
// access, so that the server can write the backup). Others never. An existing
// folder is narrowed the same way. False when it could not be made.
bool KorumaliKlasorYap(const QString& yol);
// Narrows a file the program wrote into such a folder: 0600, or 0640 when
// the folder lets its group in. False when it could not be changed (a file
// the server wrote as another user keeps the server's own mode).
bool KorumaliDosyaYap(const QString& dosya);

// "BACKUP_" + the backup folder's own name + ".IBD".
QString YedekBilgiDosyaAdi(const QString& yedekKlasoru);

// Lines (a line holding line feeds gives several) in code page 1254 with CR LF
// ends, written whole: a failure leaves no half-written file. False when the
// file could not be written.
bool Cp1254SatirlariYaz(const QString& dosya, const QStringList& satirlar);

// The five lines and the checksum lines in code page 1254 with CR LF ends,
// written whole (a failure leaves no half-written file), readable as a backup
// file is (KorumaliDosyaYap). False when the file could not be written.
bool YedekBilgisiYaz(const QString& dosya, const YedekBilgisi& bilgi);

// Lines 1 to 5 of an information file and its checksum lines; the date is
// given in the program's form when it could be read. Nothing when the file
// cannot be read or has fewer than five lines.
std::optional<YedekBilgisi> YedekBilgisiOku(const QString& dosya);

struct YedekListesi {
    QList<YedekBilgisi> satirlar;
    QString hata;  // set when the folder or a file could not be read; satirlar holds what came before
};

// The restore list: every "*.IBD" of the folder in ascending path order whose
// backup folder (line 5) still exists. Files with fewer than five lines are
// skipped, the others still listed.
YedekListesi YedekListesiOku(const QString& bilgiDizini);

// Deletes every "*.IBD" of the folder; backup files are not touched. Returns
// the names that could not be deleted.
QStringList YedekBilgileriniSifirla(const QString& bilgiDizini);

// ---- Dated backup folders ----------------------------------------------------

struct TarihliKlasor {
    QString yol;      // HedefDizin + "/" + stamp, with "_2", "_3"... when needed
    bool mevcut = false;  // the folder exists and holds this same backup (same date and minute)
};

// The folder a backup taken at `zaman` goes into. The stamp alone is not
// unique (11 January 01:15 and 1 November 11:05 both give "2024111_115"), so
// a folder that holds a backup of another moment is passed over for the next
// "_N" name; one of the same minute (or without an information file) is
// this backup's folder and reported as existing.
TarihliKlasor TarihliYedekKlasoru(const QString& hedefDizin, const QDateTime& zaman);

// A backup folder setting the engine refuses: empty (it would write to the
// root of the file system) or relative (it would depend on the working
// folder). Returns the Turkish message, or an empty text when it is usable.
QString HedefDizinHatasi(const QString& hedefDizin);
