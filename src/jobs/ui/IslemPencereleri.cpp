#include "jobs/ui/IslemPencereleri.h"

#include "data/PencereKaydi.h"
#include "jobs/ui/F_ProvaRaporU.h"
#include "jobs/ui/FotoCekU.h"
#include "jobs/ui/K_IslemU.h"

void IslemPencereleriniKaydet()
{
    Pencereler().kaydet(PencereAdi::IslemKarti, [](TD_Genel& genel, const QVariantMap&) { IslemKartiAc(genel); });
    Pencereler().kaydet(PencereAdi::ProvaRapor, [](TD_Genel& genel, const QVariantMap& devir) {
        ProvaRaporuAc(genel, devir.value(QStringLiteral("onek")).toString());
    });
    Pencereler().seciciKaydet(PencereAdi::FotoCek, [](TD_Genel&, const QVariantMap& devir) {
        return FotoCek(devir.value(QStringLiteral("mod")).toString());
    });
}
