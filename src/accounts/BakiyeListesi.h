#pragma once
// The statements of the balances list "Bakiyeler Listesi", without widgets:
// one row per account and currency (every account column, the currency, the
// debit and credit sums and the absolute balance), and the totals per
// currency. Typed text is Turkish upper case and bound as a parameter; the
// columns are upper-cased in the Turkish collation.
//
// The sums come from one of two sources that give the same rows:
// - the movements themselves (CARIHR), needed when a filter on the movements'
//   own columns ("Kaydeden", "Düzenleyen") is set;
// - otherwise the balances the database keeps per account and currency
//   (CARI_BAKIYE, maintained by a trigger on every movement write), which
//   reads a few rows per account instead of every movement.
// "Bakiyesi Olanları Gösterme" and the side word ("Borç", "Alacak", "Sıfır")
// both use debit − credit rounded to the money precision (BakiyeFarki), so an
// account whose sums differ by binary residue only is settled in both.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class DatasetBase;
class MemTable;
class SqlDataset;
namespace fb {
class Transaction;
}

// The filters of the list; empty texts and blank combo texts (" ") add nothing.
struct BakiyeFiltresi {
    QString bilKoduIlk, bilKoduSon;  // digits only
    QString cariKodu;                // equal (Turkish upper case)
    QString adi, soyadi, unvani;     // contains
    QString grubu, altGrubu;         // equal
    QString ozelKodu1, ozelKodu2, ozelKodu3, ili;  // begins with
    QString paraBirimi;              // equal
    QString kaydeden, duzenleyen;    // begins with, on the movements; authorised user only
    bool bakiyesiOlanlariGosterme = false;  // hide account and currency rows that are settled
};

// Where the sums are read from.
enum class BakiyeKaynagi { Hareketler, Ozet };

// The summary can answer these filters (no movement-level filter is set).
bool OzettenOkunabilir(const BakiyeFiltresi& filtre);

// The sort columns of the list, in the order of its sort choice ("Bil. Cari
// Kodu", "Cari Kodu", "Adı", "Soyadı", "Tic. Ünvanı", "Özel Kodu 1", "Grubu", "İli").
const QStringList& BakiyeSiralamaKolonlari();

// A statement with its named parameters.
struct BakiyeSorgusu {
    QStringList satirlar;
    QList<QPair<QString, QVariant>> parametreler;
    QString sira;  // the ORDER BY text: the list order handed to the account card
};

// The list statement (siralama: an index of BakiyeSiralamaKolonlari(), out of
// range = the first; " DESC" when ters). A key bound that is not a whole
// number throws VeriSetiHatasi with a message. The summary source is used
// only when OzettenOkunabilir.
BakiyeSorgusu BakiyeListeSorgusu(const BakiyeFiltresi& filtre, int siralama, bool ters, BakiyeKaynagi kaynak);
// The totals statement: PARABIRIMI, BORC, ALACAK per currency of the same
// filters; the hide check box does not apply to it.
BakiyeSorgusu BakiyeToplamSorgusu(const BakiyeFiltresi& filtre, BakiyeKaynagi kaynak);

// Rewrites a dataset with a statement and its parameters (closed).
void SorguyaYaz(SqlDataset& sorgu, const BakiyeSorgusu& s);

// Adds the computed side "BTR" ("Borç", "Alacak", "Sıfır"), the sums again
// as TUTAR_BRC / TUTAR_ALC (the report dictionary's names) and the money
// display pattern of the amounts to a closed list dataset.
void BakiyeListeAlanlariKur(DatasetBase& liste);

// The totals table "CARIBAKIYEALT": HESAP, BORC, ALACAK, BAKIYE, BTR, and
// the sums again as TUTAR_BORC / TUTAR_ALC (the report dictionary's names).
void BakiyeToplamTablosuKur(MemTable& tablo);

struct BakiyeToplami {
    QString hesap;
    double borc = 0, alacak = 0;
};
// The totals of the filters read in tr: one per currency, the local currency
// first, then the others by symbol; the row of accounts without movements
// (empty currency, nothing above 0) is left out.
QList<BakiyeToplami> BakiyeToplamlariOku(fb::Transaction& tr, const BakiyeFiltresi& filtre, BakiyeKaynagi kaynak,
                                         const QString& yerelPara);
// Empties and fills the totals table.
void BakiyeToplamTablosuDoldur(MemTable& tablo, const QList<BakiyeToplami>& toplamlar);

// Whether this session may read the kept balances directly (a staff user
// saved before they existed may not): probed once in tr.
bool OzetOkunabilirMi(fb::Transaction& tr);
