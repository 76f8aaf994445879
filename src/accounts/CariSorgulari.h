#pragma once
// The statements of the account search and the account list, without widgets.
// Typed text is upper-cased with the Turkish rules and bound as a parameter;
// the columns are upper-cased in the Turkish collation, so "ali" finds "Ali"
// and "istanbul" finds "İSTANBUL". A "%" or "_" typed by the user is looked
// for as that character, not as a wildcard.

#include "data/AramaKalibi.h"

#include <QDate>
#include <QString>
#include <QStringList>

class SqlDataset;

// The search fields of the search window, in button order.
const QStringList& CariAramaAlanlari();

// Rewrites the search query: every account above key 0, those whose alan
// contains metin when it is not empty, ordered by alan. alan must be one of
// CariAramaAlanlari().
void CariAramaSorgusuKur(SqlDataset& sorgu, const QString& alan, const QString& metin);

// The filters of the account list; empty texts, blank combo texts (" ") and
// null dates add nothing.
struct CariListeFiltresi {
    QString bilKoduIlk, bilKoduSon;  // digits only
    QString cariKodu;
    QString adi, soyadi, unvani;     // contains
    QString grubu, altGrubu;         // equal
    QString ozelKodu1, ozelKodu2, ozelKodu3, ili, ilcesi;  // begins with
    QDate kayitIlk, kayitSon;
    QString kaydeden, duzenleyen;    // begins with; only for the authorised user
};

// The sort columns of the list, in the order of its sort choice.
const QStringList& CariSiralamaKolonlari();

// Rewrites the list query from the filters and the sort choice (an index of
// CariSiralamaKolonlari(), out of range = the first). Returns the list order
// handed to the card: the column, with " DESC" when reversed. A key bound
// that is not a whole number throws VeriSetiHatasi with a message.
QString CariListeSorgusuKur(SqlDataset& sorgu, const CariListeFiltresi& filtre, int siralama, bool ters);

// The order of an account's movements on the account card: by date, the key
// breaking ties (unique together, so the grid reads from either end; the
// composite indexes on CARIHR serve both directions).
const QStringList& CariHareketSirasi();
