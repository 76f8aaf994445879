#pragma once
// Five sort fields of a list window: drop-down lists ComboSIRA1..ComboSIRA5
// whose items show column captions and carry "TABLE.COLUMN" as item data
// (item 0 is "Yok", no sorting, in both), and check boxes CheckDESC1..5 for
// descending order. The choice is kept per window in IniDizini + "Sort.Ini":
// fixed 556-byte records, one per window, no header.
//   0    1+30   the window's object name: length byte and up to 30 characters
//   31   1+100  sort field 1 as "TABLE.COLUMN" (length byte, up to 100 characters; empty: none)
//   132  1+100  sort field 2
//   233  1+100  sort field 3
//   334  1+100  sort field 4
//   435  1+100  sort field 5
//   536, 540, 544, 548, 552  4 each: descending flags of fields 1-5, signed
//        32-bit little-endian, 0 = descending ticked, 1 = not ticked
// Text is code page 1254; unused bytes are written as zero.

#include <QString>

#include <array>
#include <optional>

class DatasetBase;
class QAbstractButton;
class QComboBox;
class QWidget;
class Query;
class SqlDataset;

struct SiraAlanlari {
    std::array<QComboBox*, 5> alanlar{};
    std::array<QAbstractButton*, 5> azalan{};
};

// ComboSIRA1..5 and CheckDESC1..5 of the window (null where missing).
SiraAlanlari SiraAlanlariBul(const QWidget& pencere);

struct SiraAlanKaydi {
    std::array<QString, 5> alanlar;  // "TABLE.COLUMN", empty for no choice
    std::array<bool, 5> azalan{};
};

QString SiraAlanDosyasi();
// The window's record; none when it never saved one. Creates an empty file
// when there is none; AyarDosyasiHatasi when it cannot be created or read.
std::optional<SiraAlanKaydi> SiraAlanlariOku(const QString& pencereAdi);
void SiraAlanlariYaz(const QString& pencereAdi, const SiraAlanKaydi& kayit);

// Fills the five lists for the list dataset showing `tablo`. Field 1 offers
// the table's indexed columns (read through sistemSorgu from the system
// tables), each under the caption of the grid column showing it (the window's
// grid over listeDs; without a grid the column itself). Field 2 offers the
// same, then every other column of listeDs ordered by "TABLE.COLUMN"; fields
// 3 to 5 copy field 2. Every list starts with "Yok".
void SiraAlanlariDoldur(Query& sistemSorgu, const DatasetBase& listeDs, const QString& tablo,
                        const std::array<QComboBox*, 5>& alanlar);
// A window that saved its choice gets it back (a stored column no longer
// offered: no choice); otherwise every field shows "Yok" and no box is ticked.
void SiraAlanlariYukle(const QWidget& pencere, const SiraAlanlari& alanlar);
void SiraAlanlariKaydet(const QWidget& pencere, const SiraAlanlari& alanlar);

// When the window has ComboSIRA1: appends "ORDER BY " + " COL1 DESC, COL2"...
// (the chosen columns in field order, " DESC" where ticked) to the dataset's
// statement, when any field has a choice.
void SiralamaSqlEkle(const QWidget& pencere, SqlDataset& ds);
