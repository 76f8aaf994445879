#pragma once
// The movement analysis without widgets: debits and credits of the account
// movements summed per calendar period (day, ISO 8601 week, month, quarter,
// half-year, year) for one currency, through the database's period functions
// ANALIZGUNBUL (the period's name) and ANALIZGUNBULSIRA (its order).
//
// The conditions come from the window's filter inputs; typed values are
// bound as parameters, never written into the statement. Sides ("Borç",
// "Alacak", "Sıfır") are decided at the money precision, so sums with binary
// residue do not show a balance of 0,00 on the wrong side; a period without
// any debit (or credit) counts it as 0.

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class DatasetBase;
class MemTable;
class SqlDataset;

// Report data name of the period table.
inline const QString AnalizVeriAdi = QStringLiteral("ANALIZ");

// "Günlük", "Haftalık (İSO 8601 Standardı)", "Aylık", "3 Aylık", "6 Aylık",
// "Yıllık": the "Analiz Tipi" choices, the kind the functions take is the index.
const QStringList& AnalizTipleri();
constexpr int VarsayilanAnalizTipi = 2;  // "Aylık"

// Why "Filtrele" may not run (empty: it may).
QString AnalizEngeli(const QString& paraBirimi);

// One filter input of the window as it stands: its column, its comparison
// and what the user entered. Text is compared in Turkish upper case (both
// sides, in the Turkish collation) unless turkceBuyuk is false; several
// values separated by ayirac are joined by OR.
struct AnalizKosulu {
    enum class Karsilastirma { Esit, BuyukEsit, KucukEsit, IleBaslar, Icerir };
    enum class Tur { Metin, Sayi, Tarih };
    QString kolon;
    Tur tur = Tur::Metin;
    Karsilastirma karsilastirma = Karsilastirma::Esit;
    bool turkceBuyuk = true;
    QString metin;
    QChar ayirac = QLatin1Char(',');
    QDate tarih;
    QString etiket;  // the input's caption, for the message about a wrong value
};

// Condition lines (each beginning with " AND ") and their bound values.
struct AnalizKosullari {
    QStringList satirlar;
    QList<QPair<QString, QVariant>> parametreler;
};

// Inputs without a value add nothing. A number input holding anything but
// digits throws VeriSetiHatasi naming its caption.
AnalizKosullari AnalizKosullariniYaz(const QList<AnalizKosulu>& girdiler);

// Sets up (closed) the analysis statement of the kind (0 to 5) with the
// condition lines and their values.
void AnalizSorgusuKur(SqlDataset& sorgu, int tur, const AnalizKosullari& kosullar);

// Fields of the period table: ANALIZ (25), SIRA, BORC, ALACAK, BAKIYE, BTR
// (6), BAKIYE_2 (signed, for the chart), PARABIRIMI; amounts in the money
// display pattern. Of the totals table (one row): BORC_TOPLAMI,
// ALACAK_TOPLAMI, BAKIYE, BTR.
void AnalizTablosuKur(MemTable& tablo);
void AnalizToplamTablosuKur(MemTable& tablo);

// Fills both tables (opening them when closed) from the open analysis
// statement's rows; paraBirimi is the analysed currency.
void AnalizTablolariniDoldur(DatasetBase& sorgu, const QString& paraBirimi, MemTable& donemler, MemTable& toplam);

// The row colour of a side: "Borç" #DADEFE, "Alacak" #CEFFE8, "Sıfır" #FFF3CE.
QString AnalizRengi(const QString& btr);
