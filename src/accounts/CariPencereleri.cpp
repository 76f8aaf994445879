#include "accounts/CariPencereleri.h"

#include "accounts/A_CariAraU.h"
#include "accounts/K_GrupU.h"
#include "data/PencereKaydi.h"

void CariPencereleriniKaydet()
{
    Pencereler().kaydet(PencereAdi::Grup, [](TD_Genel& genel, const QVariantMap& devir) {
        const GrupTablosu tablo = devir.value(QStringLiteral("tablo")).toString() == QLatin1String("KASAGRUP")
                                      ? GrupTablosu::Kasa
                                      : GrupTablosu::Cari;
        GrupPenceresiAc(genel, tablo, devir.value(QStringLiteral("yeniGrup")).toString());
    });
    Pencereler().seciciKaydet(PencereAdi::CariArama,
                              [](TD_Genel& genel, const QVariantMap&) { return CariAra(genel); });
}
