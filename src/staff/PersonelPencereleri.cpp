/*
 * Registers the staff card under PencereAdi::PersonelKarti, opened with the file database over the
 * active window, then registers the deletion log window.
 */
#include "staff/PersonelPencereleri.h"

#include "data/D_GenelU.h"
#include "data/PencereKaydi.h"
#include "staff/F_DeleteLogU.h"
#include "staff/K_PersonelU.h"

#include <QApplication>

void PersonelPencereleriniKaydet()
{
    Pencereler().kaydet(PencereAdi::PersonelKarti, [](TD_Genel& genel, const QVariantMap&) {
        PersonelKartiAc(genel, genel.dosyaVeritabani(), QApplication::activeWindow());
    });
    SilmeLoguPenceresiniKaydet();
}
