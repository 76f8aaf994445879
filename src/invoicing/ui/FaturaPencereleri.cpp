/*
 * Ties PencereAdi::Fatura in the window registry to FaturaPenceresiAc, passing on the caller's
 * hand-over map.
 */
#include "invoicing/ui/FaturaPencereleri.h"

#include "data/PencereKaydi.h"
#include "invoicing/ui/K_FaturaU.h"

void FaturaPencereleriniKaydet()
{
    Pencereler().kaydet(PencereAdi::Fatura,
                        [](TD_Genel& genel, const QVariantMap& devir) { FaturaPenceresiAc(genel, devir); });
}
