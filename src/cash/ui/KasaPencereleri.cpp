/*
 * Registers the two cash windows in the window registry; each callback reads its hand-over keys
 * and opens its window.
 */
#include "cash/ui/KasaPencereleri.h"

#include "cash/ui/F_KasaU.h"
#include "cash/ui/K_KasaHrU.h"
#include "data/PencereKaydi.h"

void KasaPencereleriniKaydet()
{
    Pencereler().kaydet(PencereAdi::KasaHareketKarti, [](TD_Genel& genel, const QVariantMap& devir) {
        // A missing "siralama" gives an empty text, which opens the card in key order.
        KasaHareketKartiAc(genel, devir.value(QStringLiteral("siralama")).toString());
    });
    Pencereler().kaydet(PencereAdi::KasaRaporu, [](TD_Genel& genel, const QVariantMap& devir) {
        KasaRaporuAc(genel, devir.value(QStringLiteral("gunluk")).toBool());
    });
}
