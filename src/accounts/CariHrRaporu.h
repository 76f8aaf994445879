#pragma once
// The movement report's statements and tables, without widgets: the list
// query built from the filters (typed values bound as parameters, text
// compared the Turkish way), the opening, period and general totals per
// currency with the converted "TOPLAM (" row, and the running balance of a
// single account. Balances are compared at the money precision, so sums with
// binary residue (0.1 + 0.2 against 0.3) read "Sıfır".

#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class SqlDataset;
namespace fb {
class Transaction;
}

struct CariHrFiltresi {
    // tab "Cari"
    QString bilCrIlk, bilCrSon;  // digits only
    QString cariKodu;            // equal
    QString adi, soyadi, unvani; // contains
    QString grubu, altGrubu;     // equal; " " is the blank entry
    QString ozelKodu1;           // begins with
    // tab "Cari Hr."
    QString bilChIlk, bilChSon;  // digits only
    QString evrakNo, ozelKodu;   // begins with
    QString islemTuru;           // equal
    QString tutarTuru;           // "1" Borç, "2" Alacak, empty: Hepsi
    // tab "Aralıklar"
    double tutarMin = 0, tutarMax = 0;  // used when above 0
    QDate vadeIlk, vadeSon;
    // tab "Yetkili"
    QString kaydeden, duzenleyen;  // begins with
    // " İşlem Tarihi "
    QDate tarihIlk, tarihSon;
};

// Condition lines (" AND ...", one per filled filter, in the report's order)
// with their named parameters.
struct CariHrKosulu {
    QStringList satirlar;
    QList<QPair<QString, QVariant>> parametreler;
};

// islemTarihi: with the two "İşlem Tarihi" lines. A key bound that is not a
// whole number throws VeriSetiHatasi with a message.
CariHrKosulu CariHrKosullari(const CariHrFiltresi& filtre, bool islemTarihi = true);

// The sort columns, in the order of the sort choice.
const QStringList& CariHrSiralamaKolonlari();

// Rewrites the list query "SELECT CARI.*,CARIHR.* ..." from the filters and
// the sort choice (out of range = the first). bakiye: with the running debit
// and credit sums per currency in list order (BAKIYE_BRC, BAKIYE_ALC), which
// CariHrBakiyeSorgusu turns into the running balance.
void CariHrSorgusuKur(SqlDataset& sorgu, const CariHrFiltresi& filtre, int siralama, bool ters, bool bakiye = false);

// The number of movements the filters list, counted by the server in tr.
qint64 CariHrSayisi(fb::Transaction& tr, const CariHrFiltresi& filtre);

// Whether the filters list one account only: "Cari Kodu" filled, or both
// "Bil Cr.Kodu" limits filled and equal.
bool TekCariListeleniyor(const CariHrFiltresi& filtre);

// ---- balances at the money precision ------------------------------------------
// |debit - credit| rounded to ParaHassasiyeti, and "Borç", "Alacak" or "Sıfır".
struct ParaBakiyesi {
    double tutar = 0;
    QString tur;
};
ParaBakiyesi BakiyeHesapla(double borc, double alacak);

// ---- totals ------------------------------------------------------------------------------
struct CariHrToplami {
    QString hesap;
    double borc = 0, alacak = 0;
};

struct CariHrToplamlari {
    bool acilisVar = false;        // a from-date is set: opening and list totals shown
    QList<CariHrToplami> acilis;   // "CARIHRUST": before the from-date
    QList<CariHrToplami> donem;    // "CARIHRARA" ("Liste Toplamı"): the listed period
    QList<CariHrToplami> genel;    // "CARIHRALT": the period plus the opening balances
    ParaBakiyesi toplam;           // the "TOPLAM (" row in the local currency
};

struct Kurlar {
    QString yerel;
    double dolar = 0, euro = 0;
};

// The three totals of the filters read in tr, through the balance routine
// ParaBirimineGoreTopla; every list is in "KPB;HESAP" descending order (the
// local currency first).
CariHrToplamlari CariHrToplamlariHesapla(fb::Transaction& tr, const CariHrFiltresi& filtre, const Kurlar& kurlar);
// The conversion of the general totals into the local currency: a "$" row at
// the dollar rate, a "€" row at the euro rate, a debit added, a credit
// subtracted; a row in any other currency is left out.
ParaBakiyesi CevrilmisToplam(const QList<CariHrToplami>& genel, const Kurlar& kurlar);

// The totals tables: HESAP (text 20), TUTAR_BORC, TUTAR_ALC, BAKIYE, BTR
// (text 6), KPB, the amounts in the money display pattern.
void CariHrToplamTablosuKur(MemTable& tablo);
// Empties and fills the table; toplamSatiri adds the "TOPLAM (" + symbol + ")" row.
void CariHrToplamTablosuDoldur(MemTable& tablo, const QList<CariHrToplami>& satirlar, const Kurlar& kurlar,
                               const ParaBakiyesi* toplamSatiri = nullptr);

// ---- running balance --------------------------------------------------------------------
// The list query of one account with its running balance: BAKIYE and
// BAKIYETURU (text 50) of each row from the per-currency sums of the rows up
// to it in list order. The server sums in list order as it sends the rows,
// so the first screen shows without reading the account's whole history.
// Build its statement with CariHrSorgusuKur(..., bakiye = true).
class CariHrBakiyeSorgusu : public Query {
    Q_OBJECT
public:
    explicit CariHrBakiyeSorgusu(fb::Transaction& tr, QObject* ebeveyn = nullptr);
};
