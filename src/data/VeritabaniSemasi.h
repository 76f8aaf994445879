#pragma once
// The statements that build the laboratory's two empty databases. Each entry is
// one complete statement (PSQL bodies included) and is committed on its own, in
// list order: later statements rely on the objects of earlier ones.

#include <QString>
#include <QStringList>

namespace VeritabaniSemasi {

// File names of the two databases inside the data folder.
inline const QString DentalDosyaAdi = QStringLiteral("DENTAL.FDB");
inline const QString DosyaDosyaAdi = QStringLiteral("DOSYA.FDB");

// Character set of both databases (default character set and every text column).
inline const QString KarakterSeti = QStringLiteral("WIN1254");

// The main database: tables, keys, unique names, generators, the index, the
// period-analysis functions and the authorised user's verifier table.
QStringList DentalSemasi();

// The attachments database: the stored-files table and its generator.
QStringList DosyaSemasi();

// The one-row table of the authorised user's password verifier; part of
// DentalSemasi(), exposed for the schema upgrade of older databases.
QStringList YetkiliSifreSemasi();

// SIRADAKI_DEGER(URETEC, ADIM) RETURNS (DEGER): the next value of one of the
// listed generators, ADIM (1..1000) forward; DEGER is null for any other name
// or step. The procedure is granted USAGE on the generators, so that users
// need nothing but EXECUTE on it. One statement to make it, then its grants.
QStringList AnahtarYordami(const QStringList& uretecler);
// The procedure over the key and number generators of each database; part of
// DentalSemasi() / DosyaSemasi(), exposed for the schema upgrade.
QStringList DentalAnahtarYordami();
// The generators the main database's procedure reaches.
QStringList DentalAnahtarUretecleri();
QStringList DosyaAnahtarYordami();
// The indexes on the columns the program filters, joins and sorts by (account,
// job and invoice keys of movements and lines, dates of the lists); part of
// DentalSemasi() and DosyaSemasi(), exposed for the schema upgrade.
QStringList DentalIndeksleri();
QStringList DosyaIndeksleri();
// The indexes of the stock movement list's reads: one card's movements,
// within a period or in date order. Part of DentalSemasi(), exposed for the
// schema upgrade.
QStringList StokHareketIndeksleri();

// PERSONEL_ADLARI (USERNAME, ADI, SOYADI): the staff names every session
// reads (its own at login, the colleagues' in the "who did it" lists) without
// the rest of the staff table; part of DentalSemasi(), exposed for the
// schema upgrade.
QString PersonelAdlariGorunumu();

// ANALIZGUNBUL and ANALIZGUNBULSIRA with their grants; part of DentalSemasi(),
// exposed for the schema upgrade of older databases.
QStringList AnalizFonksiyonlari();

}  // namespace VeritabaniSemasi
