/*
 * Registers two windows by name. SmsGecidi passes its "parametre" entry to SmsGecitCalistir, and
 * TopluSms opens the bulk SMS window modally and maximised.
 */
#include "messaging/ui/MesajPencereleri.h"

#include "components/window/GenelPencere.h"
#include "data/PencereKaydi.h"
#include "messaging/SmsGecit.h"
#include "messaging/ui/TopluMesaj_U.h"

#include <QApplication>

namespace {
TTopluMesaj_F* TopluMesaj_F = nullptr;
}

void MesajPencereleriniKaydet()
{
    Pencereler().kaydet(PencereAdi::SmsGecidi, [](TD_Genel&, const QVariantMap& devir) {
        SmsGecitCalistir(devir.value(QStringLiteral("parametre")).toString());
    });
    Pencereler().kaydet(PencereAdi::TopluSms, [](TD_Genel& genel, const QVariantMap&) {
        // Opens maximised, as the lists do.
        genel_detay::ReferansTemizle<TTopluMesaj_F> temizle(TopluMesaj_F);
        auto pencere = std::make_unique<TTopluMesaj_F>(genel, QApplication::activeWindow());
        // Other code can reach the open window through this pointer, which is also handed to the
        // ReferansTemizle guard above.
        TopluMesaj_F = pencere.get();
        ModalHazirla(*pencere);
        pencere->setWindowState(pencere->windowState() | Qt::WindowMaximized);
        ModalGoster(*pencere);
    });
}
