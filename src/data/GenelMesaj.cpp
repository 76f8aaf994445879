#include "data/GenelMesaj.h"
#include "data/Oturum.h"

#include "components/Sabitler.h"
#include "platform/dataset/DatasetBase.h"
#include "platform/dataset/Exceptions.h"
#include "platform/desktop/MesajServisi.h"

#include <stdexcept>

namespace {
const QString SoruBasligi = QStringLiteral("Soru");
}

void BilgiMesaji(const QString& metin)
{
    MesajServisi::aktif().goster(UygulamaBasligi() + QStringLiteral(" - Bilgi"), metin, MesajTuru::Bilgi,
                                 QMessageBox::Ok);
}

QMessageBox::StandardButton OnaySor(int tur)
{
    switch (tur) {
    case 1:
        return MesajServisi::aktif().goster(SoruBasligi,
                                            QStringLiteral("Bu kaydı silmek istediğinizden emin misiniz?"),
                                            MesajTuru::Soru, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    case 2:
        return MesajServisi::aktif().goster(
            SoruBasligi, QStringLiteral("Kart üzerindeki değişiklikleri kaydetmek ister misiniz?"), MesajTuru::Soru,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    case 3:
        return MesajServisi::aktif().goster(SoruBasligi, QStringLiteral("Hekimi değiştirmek istiyormusunuz ?"),
                                            MesajTuru::Soru, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    default:
        throw std::invalid_argument("OnaySor: bilinmeyen soru türü " + std::to_string(tur));
    }
}

QMessageBox::StandardButton SoruMesaji(const QString& metin, SeciliDugme secili)
{
    return MesajServisi::aktif().goster(SoruBasligi, metin, MesajTuru::Soru, QMessageBox::Yes | QMessageBox::No,
                                        secili == SeciliDugme::Birinci ? QMessageBox::Yes : QMessageBox::No);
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
    if (!ds.isEditing() || OturumBaglantisiKoptu())
        return true;
    switch (OnaySor(2)) {
    case QMessageBox::Yes:
        ds.post();
        return true;
    case QMessageBox::No:
        ds.cancel();
        return true;
    default:
        return false;
    }
}

bool KartKapatilabilir(DatasetBase& ds)
{
    bool kapat = false;
    IslemYap([&] { kapat = KartKapatSor(ds); });
    return kapat;
}
