/*
 * Registers the settings window under PencereAdi::Ayarlar, opening it over whichever window is
 * active.
 */
#include "settings/AyarPencereleri.h"

#include "data/PencereKaydi.h"
#include "settings/K_PrgAyarU.h"

#include <QApplication>

void AyarPencereleriniKaydet()
{
    Pencereler().kaydet(PencereAdi::Ayarlar,
                        [](TD_Genel& genel, const QVariantMap&) { AyarPenceresiAc(genel, QApplication::activeWindow()); });
}
