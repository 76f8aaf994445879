#include "reports/RaporBaglama.h"

#include "platform/dataset/DatasetBase.h"

namespace {

template <class Is>
void herBaglama(const RaporTanimi& rapor, Is is)
{
    for (const auto& s : rapor.sayfalar) {
        is(s.veriSeti(), QString());
        for (const auto& b : s.bantlar) {
            is(b.ipucu.deger(QStringLiteral("DATASET")), QString());
            for (const auto& k : b.kalemler)
                is(k.veriSeti(), k.veriAlani());
        }
    }
}

}  // namespace

QString BaglamaSonucu::mesaj() const
{
    if (!eksikVeriSetleri.isEmpty())
        return UygunFormdaDegilsinizMesaji;
    return QStringLiteral("Raporda kullanılan alanlar bulunamadı: ") + eksikAlanlar.join(QStringLiteral(", "));
}

QStringList RaporVeriSetleri(const RaporTanimi& rapor)
{
    QStringList adlar;
    herBaglama(rapor, [&](const QString& ad, const QString&) {
        if (!ad.isEmpty() && !adlar.contains(ad.toUpper()))
            adlar << ad.toUpper();
    });
    return adlar;
}

BaglamaSonucu RaporuBagla(const RaporTanimi& rapor, const RaporSorulari& sorular)
{
    BaglamaSonucu sonuc;
    herBaglama(rapor, [&](const QString& ad, const QString& alan) {
        if (ad.isEmpty())
            return;
        DatasetBase* ds = sorular.veriSeti ? sorular.veriSeti(ad) : nullptr;
        if (!ds) {
            if (!sonuc.eksikVeriSetleri.contains(ad.toUpper()))
                sonuc.eksikVeriSetleri << ad.toUpper();
            return;
        }
        // A field the dataset lacks would print as nothing; the design is
        // out of step with the window, so say so instead.
        const QString tam = ad.toUpper() + QLatin1Char('.') + alan.toUpper();
        if (!alan.isEmpty() && ds->isOpen() && !ds->findField(alan) && !sonuc.eksikAlanlar.contains(tam))
            sonuc.eksikAlanlar << tam;
    });
    return sonuc;
}
