/*
 * Stock movement amount arithmetic, plus a hook that turns it into calculated fields on a movement
 * dataset. StokTutarHesapla splits price times quantity into net, VAT and gross, taking the VAT
 * out or adding it on, and scales all three by the exchange rate. StokHareketHesapAlanlariKur adds
 * the fields and an onCalcFields handler that runs that computation for each row.
 */
#include "stock/StokTutarlari.h"

#include "data/BakiyeFarki.h"
#include "data/DmGenelU.h"
#include "data/GenelYuvarla.h"
#include "data/ParaFormati.h"
#include "platform/dataset/DatasetBase.h"
#include "platform/dataset/Field.h"

#include <cmath>

StokTutarlari StokTutarHesapla(double fiyat, double miktar, double kdvOrani, double kurTutari, bool kdvDahil)
{
    StokTutarlari t;
    const double brut = fiyat * miktar;
    if (kdvDahil) {
        // VAT taken out of a VAT-inclusive gross, e.g. price 118, quantity 1, rate 18: VAT = 118 /
        // 118 × 18 = 18, net 100, gross 118.
        t.kdvTutari = brut / (kdvOrani + 100) * kdvOrani;
        t.araTutar = brut - t.kdvTutari;
        t.toplamTutar = brut;
    } else {
        // VAT added on top, e.g. 100 × 1 at rate 18: VAT = 100 / 100 × 18 = 18, net 100, gross
        // 118.
        t.kdvTutari = brut / 100 * kdvOrani;
        t.araTutar = brut;
        t.toplamTutar = t.araTutar + t.kdvTutari;
    }
    t.kpbAraTutar = t.araTutar * kurTutari;
    t.kpbKdvTutari = t.kdvTutari * kurTutari;
    t.kpbTutari = t.toplamTutar * kurTutari;
    return t;
}

// The difference is rounded to ParaHassasiyeti decimals, so float residues such as 1e-12 count as
// equal.
bool ParaEsit(double a, double b) { return Yuvarla(ParaHassasiyeti, a - b) == 0.0; }

StokBakiyesi StokBakiyesiHesapla(double giren, double cikan)
{
    StokBakiyesi b;
    b.giren = giren;
    b.cikan = cikan;
    // Kept as an absolute value; which side is larger is carried in gcs instead.
    b.bakiye = std::fabs(BakiyeFarki(giren, cikan));
    b.gcs = BakiyeYonu(QStringLiteral("Giren"), QStringLiteral("Çıkan"), giren, cikan);
    return b;
}

void StokHareketHesapAlanlariKur(DatasetBase& hareket)
{
    // Fields are added only when missing, so a second call adds no duplicates.
    for (const char* ad : {"ARATOPLAM", "KDVTUTARI", "TOPLAMTUTAR", "KPBARATOPLAM", "KPBKDVTUTARI", "KPBTUTARI"})
        if (!hareket.findField(QLatin1String(ad)))
            hareket.addCalcField(QLatin1String(ad), FieldType::Float).setDisplayFormat(ParaGosterimFormati);
    hareket.onCalcFields = [](DatasetBase& ds) {
        auto deger = [&ds](const char* ad) { return ds.field(QLatin1String(ad)).asDouble(); };
        const Field& kur = ds.field(QStringLiteral("KURTUTARI"));
        const StokTutarlari t = StokTutarHesapla(deger("FIYAT"), deger("MIKTAR"), deger("KDV_ORANI"),
                                                 kur.isNull() ? 1.0 : kur.asDouble(), false);
        ds.field(QStringLiteral("ARATOPLAM")).setValue(t.araTutar);
        ds.field(QStringLiteral("KDVTUTARI")).setValue(t.kdvTutari);
        ds.field(QStringLiteral("TOPLAMTUTAR")).setValue(t.toplamTutar);
        ds.field(QStringLiteral("KPBARATOPLAM")).setValue(t.kpbAraTutar);
        ds.field(QStringLiteral("KPBKDVTUTARI")).setValue(t.kpbKdvTutari);
        ds.field(QStringLiteral("KPBTUTARI")).setValue(t.kpbTutari);
    };
}
