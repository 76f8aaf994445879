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
// listed generators; DEGER is null for any other name or step. ADIM must be 1:
// a session without generator rights draws one key or number at a time and
// cannot burn a series' numbers (enBuyukAdim above 1 only rebuilds the
// procedure of older program versions in the schema upgrade's history). The
// procedure is granted USAGE on the generators, so that users need nothing
// but EXECUTE on it. One statement to make it, then its grants.
QStringList AnahtarYordami(const QStringList& uretecler, int enBuyukAdim = 1);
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
// The indexes of the job board's open jobs (finish date, invoiced flag); part
// of DentalSemasi(), exposed for the schema upgrade.
QStringList PanoIndeksleri();

// Composite indexes for "one doctor's rows in date order": the account
// card's movements (either direction) and the job card's jobs (newest first).
// Part of DentalSemasi(), exposed for the schema upgrade.
QStringList SiraliIndeksler();

// The balances the database keeps per doctor and currency: CARI_BAKIYE, kept
// by the CARIHR_BAKIYE trigger for every insert, update and delete of CARIHR,
// folded by CARI_BAKIYE_DERLE, read through CARI_BAKIYESI(HEKIM), which
// returns (TUTAR_BRC, TUTAR_ALC, PARABIRIMI) per currency with movements.
// Part of DentalSemasi(), exposed for the schema upgrade.
QStringList CariBakiyeSemasi();
// Fills CARI_BAKIYE again from CARIHR, one piece per doctor and currency.
// Run in one snapshot transaction (a concurrent write is then either in both
// statements' view or in neither).
QStringList CariBakiyeYenidenKur();

// PERSONEL_ADLARI (USERNAME, ADI, SOYADI): the staff names every session
// reads (its own at login, the colleagues' in the "who did it" lists) without
// the rest of the staff table; part of DentalSemasi(), exposed for the
// schema upgrade.
QString PersonelAdlariGorunumu();

// The jobs' stage history ISLEM_ASAMA (key from ISLEM_ASAMA_GEN through its
// insert trigger), and the triggers that post the event IslemDegistiOlayi
// after every insert, update and delete of ISLEM and of the history, so the
// boards of every workstation refresh once the change commits. The ISLEM
// trigger comes last: the upgrade probes for it. Part of DentalSemasi(),
// exposed for the schema upgrade.
QStringList IsAsamaSemasi();
inline constexpr const char* IslemDegistiOlayi = "ISLEM_DEGISTI";

// ANALIZGUNBUL and ANALIZGUNBULSIRA with their grants; part of DentalSemasi(),
// exposed for the schema upgrade of older databases.
QStringList AnalizFonksiyonlari();

}  // namespace VeritabaniSemasi
