/*
 * Registers this subsystem's windows in the window registry under their PencereAdi names. kaydet
 * stores an opener, and seciciKaydet stores a chooser whose result the caller reads. Each lambda
 * reads its hand-off values from the QVariantMap. A missing key gives QVariant's default, so the
 * value is false or an empty string.
 */
#include "jobs/ui/IslemPencereleri.h"

#include "data/PencereKaydi.h"
#include "jobs/ui/A_IslemAraU.h"
#include "jobs/ui/BarkodlaAsamaU.h"
#include "jobs/ui/F_AltIslemU.h"
#include "jobs/ui/F_DonusSureleriU.h"
#include "jobs/ui/F_IslemU.h"
#include "jobs/ui/F_IsTakipPanosuU.h"
#include "jobs/ui/F_ProvaRaporU.h"
#include "jobs/ui/FotoCekU.h"
#include "jobs/ui/K_IslemSabitU.h"
#include "jobs/ui/K_IslemStokU.h"
#include "jobs/ui/K_IslemU.h"
#include "jobs/ui/K_RenkU.h"

#include <QApplication>

void IslemPencereleriniKaydet()
{
    Pencereler().kaydet(PencereAdi::IslemKarti, [](TD_Genel& genel, const QVariantMap&) { IslemKartiAc(genel); });
    Pencereler().kaydet(PencereAdi::IslemListesi, [](TD_Genel& genel, const QVariantMap& devir) {
        // topluFatura true opens the list in TopluFatura mode; anything else opens it in Arama
        // mode. A missing tcNo gives an empty string.
        IslemListesiAc(genel,
                       devir.value(QStringLiteral("topluFatura")).toBool() ? TF_IslemF::Mod::TopluFatura
                                                                           : TF_IslemF::Mod::Arama,
                       devir.value(QStringLiteral("tcNo")).toString());
    });
    Pencereler().kaydet(PencereAdi::AltIslemListesi, [](TD_Genel& genel, const QVariantMap& devir) {
        // stok true opens the stock report mode, and otherwise the plain line list.
        AltIslemListesiAc(genel, devir.value(QStringLiteral("stok")).toBool() ? TF_AltIslemF::Mod::StokRaporu
                                                                             : TF_AltIslemF::Mod::Liste);
    });
    Pencereler().kaydet(PencereAdi::ProvaRapor, [](TD_Genel& genel, const QVariantMap& devir) {
        ProvaRaporuAc(genel, devir.value(QStringLiteral("onek")).toString());
    });
    Pencereler().seciciKaydet(PencereAdi::FotoCek, [](TD_Genel&, const QVariantMap& devir) {
        // The chooser returns FotoCek's result for the requested mode.
        return FotoCek(devir.value(QStringLiteral("mod")).toString());
    });
    Pencereler().seciciKaydet(PencereAdi::IslemArama,
                              [](TD_Genel& genel, const QVariantMap&) { return TA_IslemAraF::Sec(genel); });
    Pencereler().kaydet(PencereAdi::Renk,
                        [](TD_Genel& genel, const QVariantMap&) { RenkPenceresiAc(genel, QApplication::activeWindow()); });
    Pencereler().kaydet(PencereAdi::IslemSabitleri, [](TD_Genel& genel, const QVariantMap&) {
        IslemSabitPenceresiAc(genel, QApplication::activeWindow());
    });
    Pencereler().kaydet(PencereAdi::IsTakipPanosu, [](TD_Genel& genel, const QVariantMap&) { IsTakipPanosuAc(genel); });
    Pencereler().kaydet(PencereAdi::BarkodlaAsama,
                        [](TD_Genel& genel, const QVariantMap&) { BarkodlaAsamaAc(genel); });
    Pencereler().kaydet(PencereAdi::IslemStok, [](TD_Genel& genel, const QVariantMap&) { IslemStokPenceresiAc(genel); });
    Pencereler().kaydet(PencereAdi::DonusSureleri, [](TD_Genel& genel, const QVariantMap&) { DonusSureleriAc(genel); });
}
