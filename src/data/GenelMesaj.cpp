/*
 * Shows the program's message boxes through the active MesajServisi and turns their answers into
 * decisions. OnaySor maps a question number to a fixed text, buttons and default button.
 * KartKapatSor turns question 2's answer into saving or cancelling the dataset's row.
 * KartKapatilabilir runs KartKapatSor inside IslemYap. UyariDur pairs an information box with the
 * silent refusal.
 */
#include "data/GenelMesaj.h"
#include "data/Oturum.h"

#include "data/Sabitler.h"
#include "platform/dataset/DatasetBase.h"
#include "platform/dataset/Exceptions.h"
#include "data/MesajServisi.h"

#include <stdexcept>

namespace {
// This is the caption of every question box.
const QString SoruBasligi = QStringLiteral("Soru");
}

void BilgiMesaji(const QString& metin)
{
    MesajServisi::aktif().goster(UygulamaBasligi() + QStringLiteral(" - Bilgi"), metin, MesajTuru::Bilgi,
                                 Dugme::Tamam);
}

// In each call the last argument is the preselected button.
Dugme OnaySor(int tur)
{
    switch (tur) {
    case 1:
        return MesajServisi::aktif().goster(SoruBasligi,
                                            QStringLiteral("Bu kaydı silmek istediğinizden emin misiniz?"),
                                            MesajTuru::Soru, Dugme::Evet | Dugme::Hayir, Dugme::Hayir);
    case 2:
        return MesajServisi::aktif().goster(
            SoruBasligi, QStringLiteral("Kart üzerindeki değişiklikleri kaydetmek ister misiniz?"), MesajTuru::Soru,
            Dugme::Evet | Dugme::Hayir | Dugme::Iptal, Dugme::Evet);
    case 3:
        return MesajServisi::aktif().goster(SoruBasligi, QStringLiteral("Hekimi değiştirmek istiyormusunuz ?"),
                                            MesajTuru::Soru, Dugme::Evet | Dugme::Hayir, Dugme::Evet);
    default:
        throw std::invalid_argument("OnaySor: bilinmeyen soru türü " + std::to_string(tur));
    }
}

Dugme SoruMesaji(const QString& metin, SeciliDugme secili)
{
    return MesajServisi::aktif().goster(SoruBasligi, metin, MesajTuru::Soru, Dugme::Evet | Dugme::Hayir,
                                        secili == SeciliDugme::Birinci ? Dugme::Evet : Dugme::Hayir);
}

void UyariDur(bool kosul, const QString& metin)
{
    if (!kosul)
        return;
    BilgiMesaji(metin);
    throw SessizIptal();
}

bool KartKapatSor(DatasetBase& ds)
{
    // When OturumBaglantisiKoptu reports true, the card closes without asking and neither post nor
    // cancel is attempted.
    if (!ds.isEditing() || OturumBaglantisiKoptu())
        return true;
    switch (OnaySor(2)) {
    case Dugme::Evet:
        ds.post();
        return true;
    case Dugme::Hayir:
        ds.cancel();
        return true;
    // Any other button, such as Iptal, returns false and leaves the row in edit.
    default:
        return false;
    }
}

bool KartKapatilabilir(DatasetBase& ds)
{
    bool kapat = false;
    // kapat starts false, so if KartKapatSor throws before returning, the window stays open.
    IslemYap([&] { kapat = KartKapatSor(ds); });
    return kapat;
}
