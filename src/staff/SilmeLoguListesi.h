#pragma once
// The rules of the deletion log list, without widgets: the list's statement
// with its filter values bound, the texts of its derived columns, and the
// purge of the listed rows.
//
// The purge never reuses the list's text: it deletes with the same bound
// conditions, and only rows whose key is at most the highest key the list
// showed, so a log row written by another workstation after the list was
// filtered is never purged unseen. Without a filter run, or with nothing
// listed, nothing is purged.

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

class SqlDataset;
namespace fb {
class Transaction;
}

// What the filter page holds. Texts as typed ("" or " " adds nothing).
struct SilmeLoguFiltresi {
    QString bilKoduIlk, bilKoduSon;  // BLKODU >=, <= (digits only)
    QString adi, soyadi;             // begins with, Turkish upper case
    QString kullanici, makina;       // equal
    QString koduIlk, koduSon;        // KODU >=, <=
    QString aciklama;                // contains
    QString islem;                   // "CARIHR", "KASAHR", "FATURA"; empty: all
    QDate tarihIlk, tarihSon;        // deletion date range, with the optional times
    QTime saatIlk, saatSon;
    QList<qint64> seciliKodlar;      // the remembered selection (empty: none)
};

// Condition lines (each beginning with " AND ") with their bound values.
struct SilmeLoguKosullari {
    QStringList satirlar;
    QList<QPair<QString, QVariant>> parametreler;
};

// Throws VeriSetiHatasi with a Turkish message for a key range that is not
// all digits.
SilmeLoguKosullari SilmeLoguKosullariniYaz(const SilmeLoguFiltresi& f);

// "Cari Hareket", "Kasa Hareket", "Fatura" for the three kinds of deletion.
QString SilmeIslemiAdi(const QString& islem);
// The kinds as the radio group offers them, "Hepsi" last; ISLEM of each ("" for "Hepsi").
const QStringList& SilmeIslemiSecenekleri();
const QStringList& SilmeIslemiKodlari();
// The user name the log stores for the authorised session.
inline const QString YetkiliKullaniciAdi = QStringLiteral("Yetkili");

// The sort choices (captions) of the list, in the order of its columns.
const QStringList& SilmeLoguSiralamalari();

// Sets up (closed) the list's statement: every column of DELETE_LOG plus
// ADI_SOYADI_STR and ISLEM_STR, "WHERE BLKODU > 0", the filter, the order.
void SilmeLoguSorgusuKur(SqlDataset& sorgu, const SilmeLoguFiltresi& f, int siralama, bool ters);

// Why a purge is refused before anything is asked or written (empty: it may go on).
// filtrelendi: a "Filtrele" has run; listelenen: the rows it listed.
QString SilmeLoguTemizlemeEngeli(bool filtrelendi, qint64 listelenen);

// Deletes the rows of the filter f whose key is at most enBuyukAnahtar, in tr
// (the caller commits); the number of rows deleted. The server refuses it to
// a staff session (fb::FbError no_priv).
int ListelenenLoglariSil(fb::Transaction& tr, const SilmeLoguFiltresi& f, qint64 enBuyukAnahtar);
