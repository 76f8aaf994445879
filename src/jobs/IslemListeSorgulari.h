#pragma once
// The statements of the job list and the procedure-line list, without widgets.
//
// Every typed value is bound as a parameter. Names compare the Turkish way
// (UPPER in the Turkish collation on the column, the typed text upper-cased
// with the Turkish rules), so "ali" finds "Ali" and "ALİ", "istanbul" finds
// "İSTANBUL". In "contains" and "starts with" fields a typed "%" or "_" is
// looked for as that character; only the two code fields ("İşlem Kodu") take
// them as wildcards, as users of those fields write patterns like "2026-%".
//
// Statements keep one clause per line: the counting routine rewrites lines.

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

class SqlDataset;

// A pair of dates on a date column and a pair of times on its time column;
// an invalid date or time is an empty field. A start time with a start date
// cuts the start day only; without one it holds on every day (likewise the end).
struct TarihSaatAraligi {
    QDate ilk, son;
    QTime ilkSaat, sonSaat;
    bool bosMu() const { return !ilk.isValid() && !son.isValid() && !ilkSaat.isValid() && !sonSaat.isValid(); }
};

// The ranges of the job list's page "Aralıklar", in the order they are added.
enum class IslemAraligi {
    MetalGelis,
    MetalGidis,
    DentinGelis,
    DentinGidis,
    Kayit,
    Bitis,
    IskeletGidis,
    IskeletGelis,
    DisGidis,
    DisGelis,
    Sayi
};

// Date and time column of a range.
QPair<QString, QString> AralikKolonlari(IslemAraligi aralik);

// The fields the two lists share (the doctor and the patient).
struct HekimHastaFiltresi {
    QString bilKoduIlk, bilKoduSon;  // digits only
    QString cariKodu;                // equal
    QString hekimAdi, hekimSoyadi, unvani;  // contains
    QString grubu, altGrubu;         // equal; " " is no condition
    QString ozelKodu1, ozelKodu2, ozelKodu3;  // starts with
    QString hastaAdi, hastaSoyadi;   // contains
    QString islemKodu;               // the job's code: a pattern
    bool bitenleriGosterme = false;
};

struct IslemListeFiltresi : HekimHastaFiltresi {
    QString hastaTcNo;  // equal
    bool metalGidenler = false, dentinGidenler = false, iskeletGidenler = false, disGidenler = false;
    bool faturalanmayanlar = false;
    TarihSaatAraligi araliklar[int(IslemAraligi::Sayi)];
    TarihSaatAraligi& aralik(IslemAraligi a) { return araliklar[int(a)]; }
};

struct AltIslemListeFiltresi : HekimHastaFiltresi {
    QString satirKodu;     // the line's code: a pattern
    QString ozelKodu;      // the line's special code: starts with
    QString islemTanimi;   // contains
    QString islemiYapan;   // a staff user name: equal; " " is no condition
    QString isGrubu;       // the price-list group: starts with; " " is no condition
    QDate satirTarihiIlk, satirTarihiSon;
    TarihSaatAraligi kayit, bitis;
};

// A statement as lines with its bound values.
struct ListeCumlesi {
    QStringList satirlar;
    QList<QPair<QString, QVariant>> parametreler;
    // Writes the lines and values into the dataset (closed first).
    void uygula(SqlDataset& sorgu) const;
};

// The sort choices, in the order of the "Sıralama" radio group.
const QStringList& IslemSiralamaBasliklari();
const QStringList& AltIslemSiralamaBasliklari();

// The job list: one row per job with its doctor ("SELECT * FROM CARI,ISLEM"),
// the conditions, then "ORDER BY" (siralama out of range = the first choice).
// A key bound that is not a whole number throws VeriSetiHatasi with a message.
ListeCumlesi IslemListeCumlesi(const IslemListeFiltresi& filtre, int siralama, bool ters);

// The listed jobs' lines summed per currency: PARABIRIMI, TOPLAM, ADET.
ListeCumlesi IslemToplamCumlesi(const IslemListeFiltresi& filtre);

// The procedure-line list: one row per line with its job, doctor, the first
// price-list entry of its name (a name listed twice still gives one row) and
// the staff member's name from PERSONEL_ADLARI.
ListeCumlesi AltIslemListeCumlesi(const AltIslemListeFiltresi& filtre, int siralama, bool ters);

// The listed lines summed per currency, each line once: PARABIRIMI, TOPLAM, ADET.
ListeCumlesi AltIslemToplamCumlesi(const AltIslemListeFiltresi& filtre);

// The lines of one job, in the database's order.
ListeCumlesi IslemSatirlariCumlesi(double islemAnahtari);

// The stock movements tied to one procedure line, with their stock card and account.
ListeCumlesi SatirStokCumlesi(double satirAnahtari);

class MemTable;
namespace fb {
class Transaction;
}

// Runs a totals statement (PARABIRIMI, TOPLAM, ADET) in tr and refills tablo
// (its fields PARABIRIMI, TOPLAM, ADET, KPB are made on first use): one row
// per currency, the local one (KPB) first, the others in the statement's
// order; never one sum across currencies. An empty sum is 0.
void ToplamTablosuDoldur(MemTable& tablo, fb::Transaction& tr, const ListeCumlesi& cumle, const QString& yerelPara);
