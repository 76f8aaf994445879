#pragma once
// The statements of the two invoice lists (sales and purchase), their totals
// and the stock rows of a purchase invoice, without widgets.
//
// Every typed value is bound as a parameter. Names compare the Turkish way
// (UPPER in the Turkish collation on the column, the typed text upper-cased
// with the Turkish rules), so "ışık" finds "IŞIK" and "o'neil" finds
// "O'NEİL". A typed "%" or "_" is looked for as that character. Statements
// keep one clause per line: the counting routine rewrites lines.
//
// An invoice without an account (BLCRKODU empty or 0) is listed by neither
// list: it is a half-made invoice that no account's statement shows.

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

enum class FaturaTuru { Satis, Alis };

// The filters of the lists; empty texts and the blank entry " " add nothing.
struct FaturaListeFiltresi {
    QString bilKoduIlk, bilKoduSon;  // "Bil Ft.Kodu": digits only
    QString cariKodu;                // equal
    QString yetkili;                 // ADI_SOYADI: contains
    QString unvan;                   // TICARI_UNVANI: contains
    QString ozelKodu;                // starts with
    QString aciklama;                // contains
    QDate tarihIlk, tarihSon;        // "Fatura Tarihi", both ends included
    QString kaydeden, duzenleyen;    // starts with (authorised user only)
};

// A statement as lines with its bound values.
struct FaturaCumlesi {
    QStringList satirlar;
    QList<QPair<QString, QVariant>> parametreler;
    // Writes the lines and values into the dataset (closed first).
    void uygula(SqlDataset& sorgu) const;
};

// The sort choices of the "Sıralama" page, in order ("Bil. Fat Kodu" first).
const QStringList& FaturaSiralamaBasliklari();
// The order of a choice as the invoice window is handed it ("TARIHI DESC");
// a choice out of range is the first.
QString FaturaSiralamaKolonu(int siralama, bool ters);

// The list: whole FATURA rows of one kind, the conditions, then the order.
// A key bound that is not a whole number throws VeriSetiHatasi with a message.
FaturaCumlesi FaturaListeCumlesi(FaturaTuru tur, const FaturaListeFiltresi& filtre, int siralama, bool ters);
// The same rows summed: SUM(TOPLAM_KDV), SUM(TOPLAM_GENEL).
FaturaCumlesi FaturaToplamCumlesi(FaturaTuru tur, const FaturaListeFiltresi& filtre);

// The listed invoices' totals in the local currency (the invoice totals are
// kept in it); nothing listed sums to 0.
struct FaturaToplamlari {
    double kdv = 0, genel = 0;
};
FaturaToplamlari FaturaToplamlariHesapla(fb::Transaction& tr, FaturaTuru tur, const FaturaListeFiltresi& filtre);

// The list's computed values: YAZIILE (the grand total in words, with the
// local currency and minor-unit words and the money precision) and, on the
// sales list, KDVCALC ("Hariç" for KDVDURUM "2", otherwise "Dahil"). Added to
// a closed dataset once; the money columns get the money format.
void FaturaListeAlanlariKur(SqlDataset& liste, FaturaTuru tur, const QString& paraSimge, const QString& kucukSimge);

// The stock rows a purchase invoice wrote, each with its invoice's VAT mode
// (FATURA_KDVDURUM), in key order.
FaturaCumlesi FaturaStokCumlesi(double faturaAnahtari);
// Adds to the closed stock-row dataset KDVTUTARI, ARATUTAR, TOPLAMTUTAR and
// their local equivalents KPBKDVTUTARI, KPBARATOPLAM, KPBTUTARI (times the
// row's KURTUTARI; an empty rate counts as 1). Prices of an invoice in mode
// "Dahil" (KDVDURUM "1") include the VAT; otherwise it is added. Nothing is
// rounded; the fields show at the money precision.
void FaturaStokAlanlariKur(SqlDataset& stok);

class TD_Genel;
// The local currency symbol (AYAR.PARASIMGE) and its minor-unit symbol
// (AYAR.PARAKUCUKSIMGE), from the open settings row or read.
struct FaturaParaSimgeleri {
    QString para, kucuk;
};
FaturaParaSimgeleri FaturaParaSimgeleriOku(TD_Genel& genel);
