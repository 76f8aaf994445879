#pragma once
// The procedure search of the price list and what a pick writes into a job's
// line, without widgets.

#include <QString>

class DatasetBase;
class SqlDataset;

enum class IslemAramaAlani { Yok, IslemTanimi, Grup };

// Rewrites the search query: every procedure above key 0; with a field, those
// whose field contains metin (Turkish case rules, bound) when it is not empty,
// ordered by the field; without one in the database's order.
void IslemAramaSorgusuKur(SqlDataset& sorgu, IslemAramaAlani alan, const QString& metin);

// The current procedure of islem (a row of ISLEMSABIT) copied into the line
// being edited: name, the price of the doctor's level (FIYAT when that price
// is 0 or the level is not 1-5), quantity 1 when empty, currency, VAT rate, and
// the amount quantity x price.
void IslemSatirinaUygula(DatasetBase& satir, const DatasetBase& islem, int fiyatSeviyesi);

// The amount of a line: quantity x unit price.
void SatirTutariHesapla(DatasetBase& satir);
