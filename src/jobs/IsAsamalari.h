#pragma once
// Where an open job stands, without widgets: the board's column of a job, the
// date it is due, and the try-in event a scan of its code records next.
//
// What the job's own fields mean here:
// - A try-in ("prova") has gone when its "Provaya Gitti" flag is "1". A
//   departure date without the flag is the date the try-in is planned to go.
// - A try-in has come back when its arrival date is set and not after today;
//   an arrival date after today is the day it is expected back. (Arrivals
//   have no flag: a date that has come counts as happened.)
// - The try-ins follow the card's order: Metal, Dentin, İskelet, Diş. A job
//   need not use all four (a crown has no skeleton): a try-in that a later one
//   has already started is passed over, so the next event always follows the
//   last one recorded.
// - The job is finished when its "İşlem Bitiş" date is set and not after
//   today (a later date is the finish promised to the doctor, and the job is
//   due then), and delivered when it is also invoiced ("Faturalandı"): the
//   laboratory invoices what it has delivered. A delivered job leaves the
//   board; a finished one waits in "Bitti – Teslim Bekliyor", due on its
//   finish date, and is late once that day has passed.

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

class DatasetBase;

// The four try-ins in the card's order, with their columns on ISLEM.
struct ProvaKolonlari {
    const char* ad;            // "Metal", ...
    const char* gidisTarih;
    const char* gidisSaat;
    const char* gitti;         // "Provaya Gitti", "1"/"0"
    const char* gelisTarih;
    const char* gelisSaat;
};
constexpr int ProvaSayisi = 4;
const ProvaKolonlari& Prova(int sira);

// The board's columns, left to right.
enum class IsAsamasi {
    Kayit,
    MetalProvasinda,
    DentinProvasinda,
    IskeletProvasinda,
    DisProvasinda,
    ProvaGeldi,
    BittiTeslimBekliyor,
};
constexpr int AsamaSayisi = 7;
QString AsamaBasligi(IsAsamasi asama);

struct ProvaDurumu {
    QDate gidisTarih;
    QTime gidisSaat;
    bool gitti = false;
    QDate gelisTarih;
    QTime gelisSaat;
};

// What the stage rules read of one job.
struct IsDurumu {
    ProvaDurumu provalar[ProvaSayisi];
    QDate bitisTarihi;
    bool faturalandi = false;
};
// Reads the fields above from the current row of a set on ISLEM.
IsDurumu IsDurumuOku(const DatasetBase& islem);

bool Bitti(const IsDurumu& is, const QDate& bugun);
bool TeslimEdildi(const IsDurumu& is, const QDate& bugun);
IsAsamasi Asama(const IsDurumu& is, const QDate& bugun);

// The date the job is due: the planned departure of its next try-in, else
// the expected return of the try-in it is at, else its "İşlem Bitiş" date;
// invalid when nothing is planned.
QDate TeslimTarihi(const IsDurumu& is, const QDate& bugun);

enum class Gecikme { Yok, Bugun, Gecikti };
Gecikme GecikmeDurumu(const IsDurumu& is, const QDate& bugun);

// The event a scan records: one try-in's departure (date, time and the
// "Provaya Gitti" flag) or its arrival (date and time).
struct SiradakiKayit {
    enum Sonuc { Kaydedilir, IsBitmis, KayitKalmadi } sonuc = KayitKalmadi;
    int prova = -1;
    bool gidis = false;
    // The history's name of the event: "METAL_GITTI", "METAL_GELDI", ...
    QString asamaKodu() const;
    // What the scan window says once it is recorded: "Metal provası gitti".
    QString aciklama() const;
};
SiradakiKayit SiradakiAsama(const IsDurumu& is, const QDate& bugun);

// Writes the event into the current row of a set on ISLEM that is in edit:
// the date and time as the card writes them, and "1" in the flag of a departure.
void SiradakiAsamayiYaz(DatasetBase& islem, const SiradakiKayit& kayit, const QDateTime& an);
