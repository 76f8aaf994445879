#pragma once
// The totals table of the job card ("İşlem Toplamları"): one row per currency
// of the job's lines with its value in the local currency (at the settings'
// dollar and euro rates), the local currency first, and a last row
// "GENEL TOP." with the sum of those values. A currency other than the local
// one, "$" and "€" has no value and adds nothing to the sum.

#include <QString>

class MemTable;
namespace fb {
class Transaction;
}

struct ParaKurlari {
    QString yerelPara;
    double dolar = 0;
    double euro = 0;
};

// Defines the fields PARABIRIMI, TOPLAM, KPB, KARSILIK on a closed memory table.
void IslemToplamTablosuKur(MemTable& tablo);

// Empties the table (opening it when closed) and fills it from the job's lines read in tr.
void IslemToplamTablosuDoldur(MemTable& tablo, fb::Transaction& tr, double islemKodu, const ParaKurlari& kurlar);
