/*
 * Registers an opener for each invoice list with the window registry. Each opener ignores the
 * passed options map.
 */
#include "invoicing/ui/FaturaListePencereleri.h"

#include "data/PencereKaydi.h"
#include "invoicing/ui/F_AlisFaturasiU.h"
#include "invoicing/ui/F_FaturaU.h"

void FaturaListePencereleriniKaydet()
{
    Pencereler().kaydet(PencereAdi::FaturaListesi, [](TD_Genel& genel, const QVariantMap&) { FaturaListesiAc(genel); });
    Pencereler().kaydet(PencereAdi::AlisFaturaListesi,
                        [](TD_Genel& genel, const QVariantMap&) { AlisFaturaListesiAc(genel); });
}
