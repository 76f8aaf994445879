#pragma once
// The statements of the stock movement list: the list of every movement
// (hand-entered, purchase invoice and job-line rows) with its account, stock
// card and invoice, and the in/out totals over the same filters. Typed values
// are bound as parameters; text is compared in Turkish upper case in the
// Turkish collation; dates are bound as dates.

#include "stock/StokTutarlari.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QList>
#include <QPair>
#include <QVariant>

class DatasetBase;
class SqlDataset;
namespace fb {
class Transaction;
}

// The filters of the list; empty texts, blank list entries (" ") and null
// dates add nothing. Key bounds take digits only.
struct StokHareketFiltresi {
    // account
    QString bilCrKoduIlk, bilCrKoduSon, cariKodu, adi, soyadi, unvani, cariGrubu, cariAltGrubu, ozelKodu1;
    // movement
    QString bilShKoduIlk, bilShKoduSon, evrakNo, ozelKodu;
    QDate tarihIlk, tarihSon;
    // stock card
    QString bilStKoduIlk, bilStKoduSon, stokKodu, stokAdi, kalite, stokGrubu, birimi, stokAltGrubu;
    // authorised user only
    QString kaydeden, duzenleyen;
    // "1" in, "2" out, empty all
    QString islemTuru;
};

// The sort choices of the list in their order ("Bil. Stok Hareket Kodu" first).
const QStringList& StokHareketSiralamalari();

// The statement lines and parameters of the list, and of its totals.
struct StokHareketCumlesi {
    QStringList satirlar;
    // In the order they appear: named :P1, :P2 ...
    QList<QPair<QString, QVariant>> parametreler;
};
// A key bound that is not a whole number throws VeriSetiHatasi with a message.
StokHareketCumlesi StokHareketListeCumlesi(const StokHareketFiltresi& filtre, int siralama, bool ters);
StokHareketCumlesi StokHareketToplamCumlesi(const StokHareketFiltresi& filtre);

// Rewrites the list query (closed) from the filters; its rows then compute
// KDVTUTARI, ARATUTAR, TOPLAMTUTAR (VAT added only to prices that exclude it:
// a purchase invoice in mode "Dahil" has it in the price already) and
// ISLEM_TURU_STR ("Giren" / "Çıkan").
void StokHareketSorgusuKur(SqlDataset& sorgu, const StokHareketFiltresi& filtre, int siralama, bool ters);

// Runs the totals statement in tr: the list's in/out totals and balance.
StokBakiyesi StokHareketToplamlari(fb::Transaction& tr, const StokHareketFiltresi& filtre);
