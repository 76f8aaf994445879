#pragma once
// Rows saved one after another inside a unit of work the caller holds open
// (the lines of an invoice made from jobs): while a TopluKayit lives, each
// save or delete of its dataset runs in that unit's savepoint instead of
// setting one of its own, so a batch of rows costs one savepoint, not one per
// row. A row that fails then fails the batch: the caller's unit rolls back
// everything the batch wrote. Only for tables whose save rules write no other
// table (a failed insert leaves nothing behind by itself). Without an open
// unit of work the saves keep their own units, and so their commits.

#include <QHash>

class TabloVeriSeti;

class TopluKayit {
public:
    explicit TopluKayit(const TabloVeriSeti& ds) : ds_(&ds) { ++acik()[ds_]; }
    ~TopluKayit()
    {
        if (--acik()[ds_] <= 0)
            acik().remove(ds_);
    }
    TopluKayit(const TopluKayit&) = delete;
    TopluKayit& operator=(const TopluKayit&) = delete;

    static bool suruyor(const TabloVeriSeti& ds) { return acik().value(&ds) > 0; }

private:
    static QHash<const TabloVeriSeti*, int>& acik()
    {
        static QHash<const TabloVeriSeti*, int> a;
        return a;
    }
    const TabloVeriSeti* ds_;
};
