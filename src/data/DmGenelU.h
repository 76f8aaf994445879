#pragma once
// The routines every window and the shared data module use to count, look up,
// reopen and relocate rows, to take a row lock, to write the deletion log, and
// a few small rules of numbers, balances and prices.
//
// Statements are kept as lists of lines (see SqlSatirlari.h). Table, column and
// generator names handed to these routines are program constants; values typed
// by the user are bound as parameters, never written into the text.

#include "platform/dataset/Dataset.h"
#include "platform/dataset/Query.h"
#include "platform/firebird/Firebird.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// While true, the after-scroll rules of the list windows and of the shared data
// module do nothing. The relocation routines below set it around their work and
// then run the dataset's after-scroll once themselves, so that dependent views
// refresh exactly once. A routine that finds it already set leaves it set and
// leaves the after-scroll to whoever set it.
extern bool KaydirmaSessiz;

// Who is logged in, as the deletion log records it.
struct OturumKimligi {
    QString kullanici;  // user name; "Yetkili" for the authorised session
    QString adi;
    QString soyadi;
};

// What the routines working on the main database take from the shared data
// module, which registers it when it is created. Tests register their own.
struct DmGenelBaglam {
    // The numbering transaction (NewKodu_Tr): counts and generator reads run in
    // it, so they never disturb the transaction of a dataset being shown.
    fb::Transaction* yeniKoduTr = nullptr;
    // The main transaction (Dental_Tr): ComboDoldur reads in it.
    fb::Transaction* genelTr = nullptr;
    // The deletion log dataset (DelLog_Ds) in its own transaction, carrying the
    // data module's rules: an empty BLKODU taken from DELETE_LOG_GEN before
    // post, a commit after post.
    Dataset* silmeLogu = nullptr;
    std::function<QString()> makinaAdi;
    // Read when a log row is written: the session changes at every login.
    std::function<OturumKimligi()> oturum;
};

void DmGenelBaglamAta(const DmGenelBaglam& baglam);
const DmGenelBaglam& DmGenelBaglami();

// ---- counting and generators: never throw, -1 on any error ------------------
//
// Each starts the transaction it is given when that is not active, and then
// commits it at the end (after an error too).

// Rows the dataset's statement returns: the statement with "SELECT COUNT(anahtar)
// FROM tablolar" as first line, without GROUP BY, HAVING and ORDER BY, with the
// dataset's parameters, run in tr. tablolar is the FROM list ("CARI,ISLEM").
qint64 KayitSayisiSorgu(const SqlDataset& ds, fb::Transaction& tr, const QString& tablolar, const QString& anahtar);
// "SELECT COUNT(kolon) FROM tablo" on the main database.
qint64 KayitSayisi(const QString& tablo, const QString& kolon);
// The generator's next value (adim forward) on the main database.
qint64 GenDeger(qint64 adim, const QString& uretec);
// The same in any database, through one of its transactions.
qint64 GenDegerDB(fb::Transaction& tr, qint64 adim, const QString& uretec);

// ---- drawing keys ---------------------------------------------------------------
//
// Staff users have no right on any generator (a step backwards would break
// every later insert with key violations): keys and document numbers are
// drawn through the stored procedure SIRADAKI_DEGER, which holds the
// generators and only draws the next value (adim 1; another step goes to the
// generator itself, which staff may not touch). Every key drawing of
// the program goes through SiradakiDeger, for the authorised user too. A
// database without the procedure (one that the upgrade has not reached yet)
// is served by GEN_ID. Throws an FbError when the value cannot be drawn.
qint64 SiradakiDeger(fb::Transaction& tr, const QString& uretec, qint64 adim = 1);
// Makes every generator link of the datasets draw through SiradakiDeger.
void AnahtarCekiciKur();

// ---- single values: database errors reach the caller --------------------------

// First column of the first row. NULL, or no row, gives varsayilan; a statement
// without result columns gives the text "-1". commitEt commits tr keeping it
// open. Each call prepares and closes a statement of its own.
QVariant TekDegerSorgu(fb::Transaction& tr, const QString& sql, const QVariant& varsayilan, bool commitEt,
                       const QVariantList& parametreler = {});
// First column of the first row as a whole number; 0 for no row or NULL.
qint64 SqlCalistirInt(const QString& sql, fb::Transaction& tr, bool commitEt, const QVariantList& parametreler = {});

// ---- reopening and relocating ----------------------------------------------------

// Reopens ds on "SELECT * FROM tablo", "WHERE where" when given, "ORDER BY
// orderBy" when given; an updatable dataset without an order is ordered by its
// first field. True when it has rows.
bool TabloAc(SqlDataset& ds, const QString& tablo, const QString& where = {}, const QString& orderBy = {});
// Opens hedef on kaynak's statement (and parameters) with ilkSatir as first
// line, without its ORDER BY, and ekSatir appended when given: totals over the
// rows a list shows.
void SecimSatiriDegistir(Query& hedef, const SqlDataset& kaynak, const QString& ilkSatir, const QString& ekSatir = {});
// Reopens ds (opening it when closed) and moves back to the row whose first
// field holds the value it held before.
void YenileKonumla(SqlDataset& ds);
// Reopens ds on "SELECT * FROM tablo" ordered by its first field and moves to
// the row whose anahtar column equals deger. True when found; otherwise the
// first row is current.
bool TabloAcKonumla(SqlDataset& ds, const QString& tablo, const QString& anahtar, const QVariant& deger);
// Moves to the row whose kolon equals deger, without reopening. True when found.
bool SessizKonumla(DatasetBase& ds, const QString& kolon, const QVariant& deger);
bool DuzenlemedeMi(const DatasetBase& ds);

// ---- grids and choice lists ---------------------------------------------------------

// What GridKolonBul needs of a grid: the field name each column shows, in column order.
class GridKolonKaynagi {
public:
    virtual ~GridKolonKaynagi() = default;
    virtual QStringList kolonAlanAdlari() const = 0;
};
// Index of the first column bound to kolon (exact name), -1 when none.
int GridKolonBul(const QStringList& kolonAlanAdlari, const QString& kolon);
int GridKolonBul(const GridKolonKaynagi& grid, const QString& kolon);

// The first column of "SELECT kolon FROM tablo" and "WHERE where" (when given),
// in the order the rows come, read on the main database: the items of a
// choice list (ComboDoldur fills a combo box with them). The where text is
// program text: a value the user typed goes in as a parameter (write '?' and
// pass it in parametreler).
QStringList KolonDegerleri(const QString& tablo, const QString& kolon, const QString& where = {},
                           const QVariantList& parametreler = {});

// ---- writing -------------------------------------------------------------------------

// The row lock: "UPDATE tablo SET kolon=<the row's value> WHERE anahtarKolon=<the
// row's key>" with both values bound, run in tr (started when needed, not
// committed). The row then stays locked for tr, and every other transaction's
// update of it fails at once (nowait) until tr ends. The names must be plain
// identifiers.
void KolonGuncelle(const QString& tablo, const QString& kolon, const QString& anahtarKolon, const DatasetBase& ds,
                   fb::Transaction& tr);
// Writes one DELETE_LOG row through the registered deletion log dataset: who
// (session and machine), when, what (tablo, islem, kodu) and the trimmed
// description, kept to the column's 150 characters.
void SilmeLoguYaz(const QString& tablo, const QString& islem, const QString& kodu, const QString& aciklama);

// ---- small rules -----------------------------------------------------------------------

// The first character of maske read as a digit gives a width; the value is
// padded with leading zeros to it. A value already as wide or wider stays as it
// is; a mask without a leading digit leaves it unchanged.
QString SifirDoldur(const QString& deger, const QString& maske);
// The side of a balance, decided on BakiyeFarki (data/BakiyeFarki.h: debit −
// credit rounded to the money precision): borcKelime above 0, alacakKelime
// below, "Sıfır" at 0, so that sums with binary rounding residue read as settled.
QString BakiyeYonu(const QString& borcKelime, const QString& alacakKelime, double borc, double alacak);
// The price of a price level: 0 and 1 give f1, 2 to 5 give f2 to f5; a zero
// price, or a level outside 0 to 5, gives f1.
double FiyatSec(int seviye, double f1, double f2, double f3, double f4, double f5);
