/*
 * Builds the price-list search on ISLEMSABIT and copies a chosen price-list row onto a job line:
 * its name, the price of the given level, the currency and the VAT rate, then the line amount.
 */
#include "jobs/IslemAramasi.h"

#include "data/DmGenelU.h"
#include "data/AramaKalibi.h"
#include "platform/dataset/SqlDataset.h"

void IslemAramaSorgusuKur(SqlDataset& sorgu, IslemAramaAlani alan, const QString& metin)
{
    sorgu.close();
    sorgu.clearParams();
    QStringList satirlar{QStringLiteral("SELECT * FROM ISLEMSABIT"), QStringLiteral("WHERE BLKODU>0")};
    // With Yok there is neither a condition nor an ordering; the row filter BLKODU>0 always
    // applies.
    if (alan != IslemAramaAlani::Yok) {
        const QString kolon = alan == IslemAramaAlani::Grup ? QStringLiteral("GRUP") : QStringLiteral("ISLEMTANIMI");
        // Empty text adds no LIKE condition, but the list is still ordered by the chosen column.
        if (!metin.isEmpty()) {
            satirlar << LikeKosulu(kolon, QStringLiteral("ARANAN"));
            sorgu.setParam(QStringLiteral("ARANAN"), LikeKalibi(metin, true));
        }
        satirlar << QStringLiteral("ORDER BY ") + kolon + QStringLiteral(" COLLATE PXW_TURK");
    }
    sorgu.sql() = satirlar;
}

void IslemSatirinaUygula(DatasetBase& satir, const DatasetBase& islem, int fiyatSeviyesi)
{
    auto fiyat = [&](const char* ad) { return islem.field(QLatin1String(ad)).asDouble(); };
    satir.field(QStringLiteral("ISLEMTANIMI")).setValue(islem.field(QStringLiteral("ISLEMTANIMI")).value());
    satir.field(QStringLiteral("BIRIMFIYAT"))
        .setValue(FiyatSec(fiyatSeviyesi, fiyat("FIYAT"), fiyat("FIYAT_2"), fiyat("FIYAT_3"), fiyat("FIYAT_4"),
                           fiyat("FIYAT_5")));
    Field& adet = satir.field(QStringLiteral("ADET"));
    // The quantity is set to 1 only when it is empty, so a quantity already typed is kept.
    if (adet.isNull())
        adet.setValue(1);
    satir.field(QStringLiteral("PARABIRIMI")).setValue(islem.field(QStringLiteral("PARABIRIMI")).value());
    // Runs after BIRIMFIYAT and ADET are set, because the amount is computed from both.
    SatirTutariHesapla(satir);
    satir.field(QStringLiteral("KDV")).setValue(islem.field(QStringLiteral("KDVORANI")).value());
}

void SatirTutariHesapla(DatasetBase& satir)
{
    // For example, 3 × 150.0 gives a TUTAR of 450.0.
    satir.field(QStringLiteral("TUTAR"))
        .setValue(satir.field(QStringLiteral("ADET")).asDouble() * satir.field(QStringLiteral("BIRIMFIYAT")).asDouble());
}
