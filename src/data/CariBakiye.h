#pragma once
// The balance table of an account, shown by the account card and the job
// card: one row per currency of the account's movements, the local currency
// first.

#include <QString>

class MemTable;
namespace fb {
class Transaction;
}

// Defines the table's fields (HESAP, TUTAR_BORC, TUTAR_ALC, BAKIYE, BTR, KPB)
// on a closed memory table, the amounts in the money display pattern.
void BakiyeTablosuKur(MemTable& tablo);

// Empties the table (opening it when closed) and fills it from the balances
// the database keeps for the account's movements, read in tr: debit and credit totals, their absolute difference,
// "Borç", "Alacak" or "Sıfır", and KPB for the local currency's row, which
// comes first; the others follow in currency order.
void BakiyeTablosuDoldur(MemTable& tablo, fb::Transaction& tr, qint64 cariKodu, const QString& yerelPara);
