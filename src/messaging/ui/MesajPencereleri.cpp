#include "messaging/ui/MesajPencereleri.h"

#include "components/GenelPencere.h"
#include "data/PencereKaydi.h"
#include "messaging/ui/TopluMesaj_U.h"

#include <QApplication>

namespace {
TTopluMesaj_F* TopluMesaj_F = nullptr;
}

void MesajPencereleriniKaydet()
{
    Pencereler().kaydet(PencereAdi::TopluSms, [](TD_Genel& genel, const QVariantMap&) {
        ModalAc(TopluMesaj_F, genel, QApplication::activeWindow());
    });
}
