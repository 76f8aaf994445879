/*
 * Registers the stock windows in the window registry: four openers that ignore the parameter map,
 * and the StokArama chooser, whose result is that of TA_StokAraF::Sec. The stock card gets the
 * attachments database from genel, which decides whether it offers pictures.
 */
#include "stock/ui/StokPencereleri.h"

#include "data/D_GenelU.h"
#include "data/PencereKaydi.h"
#include "stock/ui/A_StokAraU.h"
#include "stock/ui/F_StokU.h"
#include "stock/ui/K_StokGrupU.h"
#include "stock/ui/K_StokHrU.h"
#include "stock/ui/K_StokU.h"

void StokPencereleriniKaydet()
{
    Pencereler().kaydet(PencereAdi::StokKarti,
                        [](TD_Genel& genel, const QVariantMap&) { StokKartiAc(genel, genel.dosyaVeritabani()); });
    Pencereler().kaydet(PencereAdi::StokHareketKarti,
                        [](TD_Genel& genel, const QVariantMap&) { StokHareketKartiAc(genel); });
    Pencereler().kaydet(PencereAdi::StokHareketListesi,
                        [](TD_Genel& genel, const QVariantMap&) { StokHareketListesiAc(genel); });
    Pencereler().kaydet(PencereAdi::StokGrup, [](TD_Genel& genel, const QVariantMap&) { StokGrupPenceresiAc(genel); });
    Pencereler().seciciKaydet(PencereAdi::StokArama,
                              [](TD_Genel& genel, const QVariantMap&) { return TA_StokAraF::Sec(genel); });
}
