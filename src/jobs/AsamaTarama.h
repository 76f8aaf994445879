#pragma once
// Scan to stage, without widgets: a job's code read by a barcode scanner (or
// typed) records the job's next event, as the job card would write it, plus
// one row of the job's stage history (ISLEM_ASAMA), in one unit of work.
//
// - The code is trimmed (scanners and hands add blanks) and looked up in
//   ISLEMKODU with a bound parameter; a code longer than the column cannot
//   be a job's and is not sent to the server.
// - Ordinary mode records the event the stage model gives (SiradakiAsama):
//   the departure of a try-in (date, time, "Provaya Gitti") or its arrival
//   (date, time). After a try-in came back, the next scan sends the job to
//   the next try-in in the card's order, never to an earlier unused one: a
//   scan is the only way a scanner-only workstation moves a job on, and the
//   work only goes forward. Ordinary mode never finishes a job by itself, not
//   even when the tooth try-in has come back ("nothing left"): finishing is
//   a deliberate act of its own.
// - "İşi Bitir" mode sets "İşlem Bitiş" (date and time, as the card) and
//   writes the history row BITTI. A finish date in the future (the date
//   promised to the doctor) is replaced by now.
// - A job already finished, an unknown code and a code shared by several
//   jobs (which job was meant cannot be known) are refused; nothing is written.
// - When the job has a history row from less than a minute ago (from any
//   workstation), the user is asked before a second event is recorded: a
//   scanner easily reads one slip twice.
// - The job is put into edit through the shared job dataset, so its row lock
//   and its save rules hold as on the card: a job another workstation is
//   editing is refused with a message and nothing is written. The event is
//   decided again from the row read under the lock.
// - The fields and the history row are written together or not at all.

#include <QDateTime>
#include <QString>

#include <functional>

class Query;
class TD_Genel;

enum class TaramaKipi { SiradakiAsama, IsiBitir };

struct TaramaSonucu {
    enum Durum {
        KodBos,          // nothing was read (an empty Enter)
        Kaydedildi,
        IsBulunamadi,
        KodBirdenFazla,  // several jobs carry the code
        IsBitmis,
        KayitKalmadi,    // every try-in is done: only finishing is left
        IsKilitli,       // another workstation is editing the job
        Vazgecildi,      // a repeat within a minute, and the user said no
        KayitHatasi,     // the database refused the write (its error was reported)
    };
    Durum durum = KodBos;
    QString kod;          // as looked up (trimmed)
    double isAnahtari = 0;
    QString hekim;
    QString hasta;
    QString asamaKodu;    // the history code written: "METAL_GITTI", ..., "BITTI"
    QString kayit;        // what was recorded: "Metal provası gitti", "İş bitti"
    QDateTime an;         // when it was recorded
    QString mesaj;        // the window's line for the result

    bool kaydedildi() const { return durum == Kaydedildi; }
    // Refused for a reason the user must see and hear (red and a sound).
    bool hataMi() const { return durum != Kaydedildi && durum != KodBos && durum != Vazgecildi; }
};

// The result's line for a refusal that needs no job (a failed write...).
QString TaramaMesaji(const TaramaSonucu& s);

// The history code of finishing a job.
inline const QString BittiKodu = QStringLiteral("BITTI");

// What a history code means, as the card's history shows it: "Metal provası
// gitti", "İş bitti"; an unknown code as it is.
QString AsamaKoduMetni(const QString& asamaKodu);

// The job card's view of a job's history, oldest first: the rows of
// ISLEM_ASAMA with the calculated ZAMAN ("13.12.2026 09:05") and ASAMA_METNI
// ("Metal provası gitti"). Kur once on the query, Ac for each job shown.
void AsamaGecmisiKur(Query& q);
void AsamaGecmisiAc(Query& q, double isAnahtari);

class AsamaTarayici {
public:
    explicit AsamaTarayici(TD_Genel& genel);

    // The moment of a scan (the workstation's clock, like the card).
    std::function<QDateTime()> saat;

    TaramaSonucu tara(const QString& okunan, TaramaKipi kip);

private:
    TD_Genel& genel_;
};
