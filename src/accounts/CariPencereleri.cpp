/*
 * Registers each accounts window under its PencereAdi so other code opens it by name with a
 * QVariantMap hand-over. Most openers ignore the map; the group window, movement card and movement
 * report each read one key. A missing key falls back to the default QVariant conversion: no
 * "tablo" means the account groups, and no "tahsilat" or "eski" means false. The account search is
 * registered as a chooser whose result is CariAra's.
 */
#include "accounts/CariPencereleri.h"

#include "accounts/A_CariAraU.h"
#include "accounts/F_BakiyeU.h"
#include "accounts/F_CariU.h"
#include "accounts/K_CariU.h"
#include "data/D_GenelU.h"
#include "accounts/F_CariHrkAnaliziU.h"
#include "accounts/F_CariHrkU.h"
#include "accounts/K_CariHrkU.h"
#include "accounts/K_DevirU.h"
#include "accounts/K_GrupU.h"
#include "data/PencereKaydi.h"

void CariPencereleriniKaydet()
{
    Pencereler().kaydet(PencereAdi::CariKarti,
                        [](TD_Genel& genel, const QVariantMap&) { CariKartiAc(genel, genel.dosyaVeritabani()); });
    Pencereler().kaydet(PencereAdi::CariListesi,
                        [](TD_Genel& genel, const QVariantMap&) { CariListesiAc(genel, genel.dosyaVeritabani()); });
    Pencereler().kaydet(PencereAdi::BakiyeListesi,
                        [](TD_Genel& genel, const QVariantMap&) { BakiyeListesiAc(genel, genel.dosyaVeritabani()); });
    Pencereler().kaydet(PencereAdi::Grup, [](TD_Genel& genel, const QVariantMap& devir) {
        // Only the exact text "KASAGRUP" picks the cash groups; any other value, or none, picks
        // the account groups.
        const GrupTablosu tablo = devir.value(QStringLiteral("tablo")).toString() == QLatin1String("KASAGRUP")
                                      ? GrupTablosu::Kasa
                                      : GrupTablosu::Cari;
        GrupPenceresiAc(genel, tablo, devir.value(QStringLiteral("yeniGrup")).toString());
    });
    Pencereler().kaydet(PencereAdi::Devir, [](TD_Genel& genel, const QVariantMap&) { DevirPenceresiAc(genel); });
    Pencereler().kaydet(PencereAdi::CariHareket, [](TD_Genel& genel, const QVariantMap& devir) {
        CariHareketKartiAc(genel, devir.value(QStringLiteral("tahsilat")).toBool());
    });
    Pencereler().kaydet(PencereAdi::CariHareketRaporu, [](TD_Genel& genel, const QVariantMap& devir) {
        CariHareketRaporuAc(genel, devir.value(QStringLiteral("eski")).toBool());
    });
    Pencereler().kaydet(PencereAdi::CariHareketAnalizi,
                        [](TD_Genel& genel, const QVariantMap&) { CariHrkAnaliziAc(genel); });
    Pencereler().seciciKaydet(PencereAdi::CariArama,
                              [](TD_Genel& genel, const QVariantMap&) { return CariAra(genel); });
}
