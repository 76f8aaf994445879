#pragma once
// What the application's error handler decides, without any window: the text
// its rules read, the Turkish explanations, the rule that matches an error and
// the recovery steps that rule asks for.
//
// The rules were written against the wording of an older database server.
// Firebird 3 words several of those errors differently ("I/O error during
// "open" operation for file", "no permission for SELECT access", "Error
// reading data from the connection"), so a Firebird error is first classified
// by its gdscodes and turned into the text the rules know (KuralMetni).

#include "data/Oturum.h"

#include <QList>
#include <QString>

#include <exception>

class TD_Genel;
namespace fb {
class FbError;
}

// ---- The error's texts ------------------------------------------------------

struct HataMetni {
    // The error is the silent refusal: it is neither shown nor logged.
    bool sessiz = false;
    // The error's own message, as the log records it.
    QString mesaj;
    // The text the rules are matched against (equal to mesaj except for
    // Firebird errors whose wording differs from what the rules expect).
    QString kuralMetni;
};

// The texts of any exception: Firebird errors through KuralMetni, the
// program's own exceptions by their (UTF-8) message.
HataMetni HataMetniAl(std::exception_ptr hata);

// The text the rules read for a Firebird error, chosen by its gdscodes:
// - a lock conflict reads "deadlock...";
// - a missing or unreadable database file reads "I/O error for file "F"...";
// - a refused statement reads as the refusal of its kind: SELECT as
//   "no permission for read/select access...", INSERT as "Cannot insert into
//   dataset", UPDATE as "Cannot update", DELETE as "no permission for
//   delete/write access...";
// - a connection that broke after it was made reads "connection lost to
//   database...";
// - a duplicate user name (server user or staff row) names "USER_NAME_INDEX";
// - the file held by another process's embedded engine reads "database
//   already opened with engine instance", a full disk "free disk space
//   exhausted", a file that may not be written "no permission for read-write
//   access", a file that is no database "file is not a valid database".
// The server's own lines follow the rewritten first line; other errors keep
// their text.
QString KuralMetni(const fb::FbError& hata);

// ---- Turkish explanations ---------------------------------------------------

// "Problem / Çözüm" explanation of connection and resource errors; empty when
// M is none of them. serverAdi names the server of the last login attempt.
QString HataMesajBul(const QString& M, const QString& serverAdi);

// "Problem / Çözüm" explanation of the engine's own texts that would reach
// the user in English: the database held by another program's embedded
// engine, a full disk, no right to write the file, a file that is no
// database. Empty when M is none of them.
QString MotorMesajBul(const QString& M);
// The file an engine message names, empty when it names none.
QString DosyaAdiBul(const QString& M);

// The constraint a unique-key message names ("INTEG_8"); empty when M is not
// such a message.
QString UNIQUEKisitAdi(const QString& M);

// Explanation of a unique-key violation naming the column; the table and
// column are looked up in the main database through genel's Mesaj_Q when it
// is connected (genel may be null), otherwise the explanation names nothing.
QString UNIQUEMesajBul(const QString& M, TD_Genel* genel);
// The same text for a known table and column.
QString UNIQUEMesajMetni(const QString& tablo, const QString& alan);

// "Kullanıcı Adı   : " + first name + " " + last name + CR LF: the line put
// before the rights messages.
QString KullaniciOneki(const Oturum& oturum);

// ---- The rules ----------------------------------------------------------------

// Steps of a reaction, run in the order given.
enum class HataAdimi {
    MesajGoster,              // the decision's message in the information box
    VeritabaniniKes,          // disconnect the main database
    VeritabaniniZorlaKapat,   // close the main database, its datasets and ignore its errors
    AgAyarlariniAc,           // the network settings window, modally
    GirisiYenile,             // the login window's on-show steps again
    AnaPencereyiKapat,        // close the main window: the program ends
    OturumuKapat,             // close the session's windows, front first, without their questions,
                              // then open the login again (as "Oturumu Kapat" does)
};

struct HataKarari {
    int kural = 0;        // number of the rule that matched, 1..18
    QString mesaj;        // empty: nothing is shown
    QList<HataAdimi> adimlar;
};

struct HataDurumu {
    bool girisPenceresiAcik = false;  // the login window is open
    Oturum oturum;                    // for the user prefix
    QString serverAdi;                // for the network explanation
    TD_Genel* genel = nullptr;        // for the unique-key explanation
    // What the session had not saved when the error came: one line per
    // record being typed ("Cari kart: yeni kayıt").
    QStringList kaydedilmeyenler;
};

// The lines of HataDurumu::kaydedilmeyenler for the data module's datasets
// that are being edited or inserted (genel may be null).
QStringList KaydedilmeyenKayitlar(TD_Genel* genel);
// What the user is told when the connection to the server broke during a
// session: that it was lost, what was not saved, what happens next.
QString BaglantiKoptuMesaji(const QStringList& kaydedilmeyenler, bool girisPenceresiAcik);

// The first rule that matches M (tests are case-sensitive) and its reaction.
HataKarari HataKarariVer(const QString& M, const HataDurumu& durum);
