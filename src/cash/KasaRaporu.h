#pragma once
// The cash report's statements and totals, without widgets: the list query
// built from the filters (typed values bound as parameters, text compared in
// the Turkish collation), the opening totals before the from-date and the
// report totals per currency, with the carried-over balance. Empty sums read
// as 0: a currency with only expenses has income 0 and a negative balance.

#include "platform/dataset/MemTable.h"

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

struct KasaFiltresi {
    // tab "Filtre"
    QString bilIlk, bilSon;  // digits only
    QString ozelKodu, evrakNo;  // begins with
    QString grubu;              // equal; " " (or empty) is every group
    // tab "Aralıklar"
    double tutarMin = 0, tutarMax = 0;  // used when above 0
    QString tutarTuru;                  // "1" Gider, "2" Gelir, empty: Hepsi
    // tab "Yetkili"
    QString kaydeden, duzenleyen;  // contains; " " (or empty) is everyone
    // " İşlem Tarihi "
    QDate tarihIlk, tarihSon;
    bool devirEkle = false;  // "Devirleri alt toplam ekle"
};

// Condition lines (" AND ...", one per filled filter) with their named parameters.
struct KasaKosulu {
    QStringList satirlar;
    QList<QPair<QString, QVariant>> parametreler;
};

// tarihler: with the two date lines. A key bound that is not a whole number
// throws VeriSetiHatasi with a message.
KasaKosulu KasaKosullari(const KasaFiltresi& filtre, bool tarihler = true);

// The sort columns in the order of the sort choice ("Bil. Hareket Kodu",
// "Evrak No", "Özel Kodu", "Grubu", "İşlem Türü", "Tutarı").
const QStringList& KasaSiralamaKolonlari();
// The ORDER BY column text (out of range = the first), " DESC" when reversed:
// also the list order the cash card is handed.
QString KasaSiralamasi(int siralama, bool ters);

// Rewrites the list query "SELECT * FROM KASAHR ..." (with the computed
// TUTAR_TURU2 "Gider" / "Gelir") from the filters and the sort choice.
void KasaSorgusuKur(SqlDataset& sorgu, const KasaFiltresi& filtre, int siralama, bool ters);

struct KasaToplami {
    QString hesap;
    double devir = 0, gelir = 0, gider = 0;
    double bakiye() const { return gelir + devir - gider; }
};

struct KasaToplamlari {
    bool acilisVar = false;       // a from-date is set: opening totals shown
    QList<KasaToplami> acilis;    // "KASAUST": before the from-date (devir 0)
    QList<KasaToplami> rapor;     // "KASAALT": the listed rows, with the carry-over when asked
};

// Both totals of the filters, read in tr; the local currency first, then the
// others by symbol.
KasaToplamlari KasaToplamlariHesapla(fb::Transaction& tr, const KasaFiltresi& filtre, const QString& yerelPara);

// The opening table "KASAUST": HESAP, GELIR, GIDER, BAKIYE, KPB; the report
// table "KASAALT": HESAP, DEVIR, GELIR, GIDER, BAKIYE, KPB. Amounts in the
// money display pattern.
void KasaUstTablosuKur(MemTable& tablo);
void KasaAltTablosuKur(MemTable& tablo);
// Empties and fills a table made by one of the two above.
void KasaToplamTablosuDoldur(MemTable& tablo, const QList<KasaToplami>& satirlar, const QString& yerelPara);
