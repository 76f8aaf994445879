#pragma once
// A lock statement with its lock transaction (KK_SQL in KK_Tr, ...). Before a
// row goes into edit it writes one column of the row back unchanged
// (KolonGuncelle); the row then stays locked for that transaction, which is
// never committed, and another workstation's edit of the row fails at once
// with the server's lock conflict ("deadlock": every transaction is nowait).
//
// Several datasets share one lock transaction (accounts, their movements, cash
// and jobs share KK_Tr), and the only way to drop a lock is to roll the whole
// transaction back. Releasing one dataset's lock therefore takes the locks of
// the other datasets that still hold one again at once, so a saved movement
// does not leave its account's open edit unprotected.

#include <vector>

namespace fb {
class Transaction;
}
class TabloVeriSeti;

class SatirKilidi {
public:
    explicit SatirKilidi(fb::Transaction& tr) : tr_(tr) {}
    SatirKilidi(const SatirKilidi&) = delete;
    SatirKilidi& operator=(const SatirKilidi&) = delete;

    fb::Transaction& transaction() const { return tr_; }

    // Locks the current row of ds with ds's lock column and key. A conflict
    // throws the server's error and nothing is held.
    void al(TabloVeriSeti& ds);
    // Releases ds's lock (rolls the lock transaction back keeping its context),
    // keeping the others'. Never throws.
    void birak(TabloVeriSeti& ds);
    bool tutuyor(const TabloVeriSeti& ds) const;
    // Drops every lock (disconnect).
    void hepsiniBirak();

private:
    void kilitle(TabloVeriSeti& ds);

    fb::Transaction& tr_;
    std::vector<TabloVeriSeti*> tutanlar_;
};
