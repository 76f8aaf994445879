#include "data/SatirKilidi.h"

#include "data/DmGenelU.h"
#include "data/TabloVeriSeti.h"
#include "platform/firebird/Firebird.h"

#include <algorithm>

void SatirKilidi::kilitle(TabloVeriSeti& ds)
{
    const TabloTanimi& t = ds.tanim();
    KolonGuncelle(t.tablo, t.kilitKolonu, t.anahtar, ds, tr_);
}

void SatirKilidi::al(TabloVeriSeti& ds)
{
    kilitle(ds);
    if (!tutuyor(ds))
        tutanlar_.push_back(&ds);
}

bool SatirKilidi::tutuyor(const TabloVeriSeti& ds) const
{
    return std::find(tutanlar_.begin(), tutanlar_.end(), &ds) != tutanlar_.end();
}

void SatirKilidi::birak(TabloVeriSeti& ds)
{
    tutanlar_.erase(std::remove(tutanlar_.begin(), tutanlar_.end(), &ds), tutanlar_.end());
    try {
        tr_.rollbackRetaining();
    } catch (const fb::FbError&) {
        // A lock transaction that cannot roll back has lost its connection:
        // the server has dropped its locks with it.
        tutanlar_.clear();
        return;
    }
    // The others are still editing: lock their rows again at once. One that
    // another workstation took in between stays unlocked; its save then meets
    // the other's lock and fails instead of overwriting.
    std::vector<TabloVeriSeti*> kalanlar;
    for (TabloVeriSeti* t : tutanlar_) {
        try {
            kilitle(*t);
            kalanlar.push_back(t);
        } catch (...) {
        }
    }
    tutanlar_ = kalanlar;
}

void SatirKilidi::hepsiniBirak()
{
    tutanlar_.clear();
    try {
        tr_.rollbackRetaining();
    } catch (const fb::FbError&) {
    }
}
