#include "jobs/ui/IslemPencereleri.h"

#include "data/PencereKaydi.h"
#include "jobs/ui/K_IslemStokU.h"
#include "jobs/ui/K_IslemU.h"

void IslemPencereleriniKaydet()
{
    Pencereler().kaydet(PencereAdi::IslemKarti, [](TD_Genel& genel, const QVariantMap&) { IslemKartiAc(genel); });
    Pencereler().kaydet(PencereAdi::IslemStok, [](TD_Genel& genel, const QVariantMap&) { IslemStokPenceresiAc(genel); });
}
