#pragma once
// Checking and rebuilding the balances the database keeps per doctor and
// currency (CARI_BAKIYE, see VeritabaniSemasi::CariBakiyeSemasi) against the
// movements themselves.

#include <QStringList>

namespace fb {
class Database;
class Transaction;
}

// One Turkish line per doctor and currency whose kept balance (debit, credit,
// number of movements) differs from the sums of its movements, at most sinir
// lines, read in tr. Amounts agree when they differ by less than 0.0001.
QStringList CariBakiyeFarklari(fb::Transaction& tr, int sinir = 50);

// The same in a snapshot transaction of its own, so that workstations writing
// meanwhile cannot make the two sides disagree.
QStringList CariBakiyeFarklari(fb::Database& db, int sinir = 50);

// Fills the kept balances again from the movements, in one snapshot
// transaction; throws fb::FbError when another workstation is folding the same
// rows at that moment (nothing changes then; try again).
void CariBakiyeleriYenidenKur(fb::Database& db);

// The authorised user's check from the maintenance menu: the kept balances
// compared with the movements; all agreeing is said so, differences are listed
// (at most 20) with the question whether to rebuild them, and after a rebuild
// the check runs again and tells its result. Every message goes through the
// message service. Returns whether the balances agree at the end.
bool CariBakiyeDenetimi(fb::Database& db);

// A bulk load that owns the database alone (the demo laboratory) writes its
// movements without the trigger and fills the balances once at its end:
// before the load (basliyor) the trigger is switched off; after it the
// balances are rebuilt and the trigger switched on again.
void CariBakiyeTopluYukleme(fb::Database& db, bool basliyor);
