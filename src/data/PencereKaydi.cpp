/*
 * Keeps openers and choosers in hashes by name and open windows in a list in registration order.
 * Registering takes out the earlier entry and returns it, which lets the temporary holders put it
 * back. Lookups of open windows scan from the newest entry and skip destroyed windows.
 */
#include "data/PencereKaydi.h"

PencereKaydi::Acici PencereKaydi::kaydet(const QString& ad, Acici acici)
{
    // take removes the old opener even when acici is empty, so an empty one unregisters the name.
    Acici onceki = acicilar_.take(ad);
    if (acici)
        acicilar_.insert(ad, std::move(acici));
    return onceki;
}

bool PencereKaydi::ac(const QString& ad, TD_Genel& genel, const QVariantMap& devir) const
{
    const auto it = acicilar_.constFind(ad);
    if (it == acicilar_.constEnd())
        return false;
    // A copy: the window may register or replace openers while it is open.
    const Acici acici = it.value();
    acici(genel, devir);
    return true;
}

PencereKaydi::Secici PencereKaydi::seciciKaydet(const QString& ad, Secici secici)
{
    Secici onceki = seciciler_.take(ad);
    if (secici)
        seciciler_.insert(ad, std::move(secici));
    return onceki;
}

bool PencereKaydi::sec(const QString& ad, TD_Genel& genel, const QVariantMap& devir) const
{
    const auto it = seciciler_.constFind(ad);
    if (it == seciciler_.constEnd())
        return false;
    const Secici secici = it.value();
    return secici(genel, devir);
}

void PencereKaydi::acildi(const QString& ad, QObject* pencere, DegerSaglayici deger)
{
    // Dropping any earlier entry for the same window first keeps each window listed once, under
    // its newest name.
    kapandi(pencere);
    aciklar_.append(Acik{ad, pencere, std::move(deger)});
}

void PencereKaydi::kapandi(QObject* pencere)
{
    // QPointer turns null when its object is destroyed, so entries of windows gone without kapandi
    // are swept out here too.
    aciklar_.removeIf([pencere](const Acik& a) { return a.pencere.isNull() || a.pencere == pencere; });
}

QObject* PencereKaydi::acikPencere(const QString& ad) const
{
    for (auto it = aciklar_.crbegin(); it != aciklar_.crend(); ++it)
        if (it->ad == ad && !it->pencere.isNull())
            return it->pencere.data();
    return nullptr;
}

QVariant PencereKaydi::deger(const QString& ad, const QString& degerAdi) const
{
    for (auto it = aciklar_.crbegin(); it != aciklar_.crend(); ++it)
        if (it->ad == ad && !it->pencere.isNull())
            return it->deger ? it->deger(degerAdi) : QVariant();
    return {};
}

PencereKaydi& Pencereler()
{
    static PencereKaydi kayit;
    return kayit;
}
