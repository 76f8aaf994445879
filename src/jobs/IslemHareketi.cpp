/*
 * Builds a job's debit entries in CARIHR. IslemHareketDegerleri turns the job, one line, the
 * doctor and the writer/date stamp into the 15 parameters of IslemHareketSql, in placeholder
 * order. Text goes through metinVeya to fit the column widths, and the description is built by
 * IslemHareketAciklamasi and DuzSayi. IslemHareketleriniYenile deletes the job's entries and then
 * writes one per ISLEM_DETAY line with a single prepared insert. The integrity check expects
 * exactly what it writes.
 */
#include "jobs/IslemHareketi.h"

#include <QLocale>

#include <algorithm>

namespace {

// CARIHR widths of the columns filled from other tables.
constexpr int AciklamaGenisligi = 100;
// The other widths are written inline in IslemHareketDegerleri.
constexpr int AdiSoyadiGenisligi = 51;
constexpr int KaydedenGenisligi = 20;

// A null string stays SQL NULL; an empty string is written as ''. Longer text is cut to the width.
QVariant metinVeya(const QString& metin, int genislik)
{
    return metin.isNull() ? QVariant() : QVariant(metin.left(genislik));
}

}  // namespace

// Any fraction of the key is dropped, as in the integrity check's parse.
QString IslemEntegrasyonu(double islemKodu)
{
    return QStringLiteral("IS_") + QString::number(qint64(islemKodu));
}

QString DuzSayi(double deger)
{
    // Ten fixed decimals, then trailing zeros and the point are removed. 12.5 becomes
    // "12.5000000000", then "12.5", then "12,5" under a comma locale; 150 becomes "150".
    QString s = QString::number(deger, 'f', 10);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    // A tiny negative value formats as "-0.0000000000", which is trimmed to "-0" and then written
    // as "0".
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString IslemHareketAciklamasi(const QString& hastaAdi, const QString& hastaSoyadi, const QString& islemTanimi,
                               qint64 adet, double birimFiyat, const QString& paraBirimi)
{
    const QString hasta = hastaAdi + QLatin1Char(' ') + hastaSoyadi;
    const QString tutar = QStringLiteral("( ") + QString::number(adet) + QStringLiteral(" Adet X ") +
                          DuzSayi(birimFiyat) + QLatin1Char(' ') + paraBirimi + QStringLiteral(" )");
    const QString ara = QStringLiteral(" - ");
    QString tam = hasta + ara + islemTanimi + QLatin1Char(' ') + tutar;
    if (tam.size() <= AciklamaGenisligi)
        return tam;
    // The amount is what the doctor is charged: it stays whole. The two names
    // share what is left; a short one leaves its unused share to the other.
    const int kalan = AciklamaGenisligi - int(ara.size()) - 1 - int(tutar.size());
    // When the amount part alone leaves no room, the last 100 characters are kept, so the amount's
    // end survives.
    if (kalan <= 0)
        return tam.right(AciklamaGenisligi);
    int hastaPayi = std::min<int>(hasta.size(), kalan / 2);
    const int islemPayi = std::min<int>(islemTanimi.size(), kalan - hastaPayi);
    // Second pass: the patient gets back whatever the procedure did not use.
    hastaPayi = std::min<int>(hasta.size(), kalan - islemPayi);
    return hasta.left(hastaPayi).trimmed() + ara + islemTanimi.left(islemPayi).trimmed() + QLatin1Char(' ') + tutar;
}

const QString& IslemHareketSql()
{
    // Built once. The fixed values are DEVIR '0', ISLEM_TURU 'Evrak', TUTAR_TURU '1' and TUTAR_ALC
    // 0, which together make each entry a plain debit.
    static const QString sql = QStringLiteral(
        "INSERT INTO CARIHR (BLCHKODU, KAYDEDEN, VADESI, DEVIR, BLCRKODU, CR_GRUBU, CR_OZELKODU, CARIKODU,\n"
        " UNVANI, ADI_SOYADI, ISLEM_TURU, TUTAR_TURU, PARABIRIMI, TUTARI, TARIHI, ENTEGRASYON, EVRAK_NO,\n"
        " ACIKLAMA, TUTAR_BRC, TUTAR_ALC)\n"
        "VALUES (GEN_ID(CARIHR_GEN, 1), ?, ?, '0', ?, ?, ?, ?, ?, ?, 'Evrak', '1', ?, ?, ?, ?, ?, ?, ?, 0)");
    return sql;
}

QVariantList IslemHareketDegerleri(const IslemBasligi& islem, const IslemSatiri& satir, const IslemHekimi& hekim,
                                   const HareketDamgasi& damga)
{
    // An undated line takes the job's date of record; if both are invalid, TARIHI is NULL.
    const QDate tarih = satir.tarih.isValid() ? satir.tarih : islem.kayitTarihi;
    // The amount fills both TUTARI and TUTAR_BRC; the integrity check requires them equal.
    // ADI_SOYADI skips metinVeya, so it is never NULL.
    return {metinVeya(damga.kaydeden, KaydedenGenisligi),
            damga.bugun,
            hekim.blcrkodu,
            metinVeya(hekim.grubu, 25),
            metinVeya(hekim.ozelKodu1, 15),
            metinVeya(hekim.cariKodu, 30),
            metinVeya(hekim.unvani, 80),
            (hekim.adi + QLatin1Char(' ') + hekim.soyadi).left(AdiSoyadiGenisligi),
            metinVeya(satir.paraBirimi, 10),
            satir.tutar,
            tarih.isValid() ? QVariant(tarih) : QVariant(),
            IslemEntegrasyonu(islem.blkodu),
            metinVeya(islem.islemKodu, 30),
            IslemHareketAciklamasi(islem.hastaAdi, islem.hastaSoyadi, satir.islemTanimi, satir.adet,
                                   satir.birimFiyat, satir.paraBirimi),
            satir.tutar};
}

IslemHekimi IslemHekimiOku(fb::Transaction& tr, double blcrkodu)
{
    fb::Statement s(tr, QStringLiteral("SELECT BLCRKODU, ADI, SOYADI, GRUBU, OZEL_KODU1, CARIKODU, UNVANI\n"
                                       "FROM CARI\n"
                                       "WHERE BLCRKODU = ?"));
    s.setParam(0, blcrkodu);
    s.execute();
    IslemHekimi h;
    // No account row: the default, with blcrkodu 0, is returned.
    if (!s.fetch())
        return h;
    h.blcrkodu = s.value(0).toDouble();
    h.adi = s.value(1).toString();
    h.soyadi = s.value(2).toString();
    h.grubu = s.value(3).toString();
    h.ozelKodu1 = s.value(4).toString();
    h.cariKodu = s.value(5).toString();
    h.unvani = s.value(6).toString();
    return h;
}

int IslemHareketleriniYenile(fb::Transaction& tr, const IslemBasligi& islem, const IslemHekimi& hekim,
                             const HareketDamgasi& damga)
{
    const QString isaret = IslemEntegrasyonu(islem.blkodu);
    // The old entries go first, so saving again never duplicates them and a deleted line loses its
    // entry.
    fb::execPrepared(tr, QStringLiteral("DELETE FROM CARIHR\nWHERE ENTEGRASYON = ?"), {isaret});

    const std::shared_ptr<fb::Statement> satirlar =
        tr.prepared(QStringLiteral("SELECT ISLEMTANIMI, ADET, BIRIMFIYAT, TUTAR, PARABIRIMI, TARIH\n"
                                   "FROM ISLEM_DETAY\n"
                                   "WHERE BLISLEMKODU = ?"));
    satirlar->setParam(0, islem.blkodu);
    satirlar->execute();
    const std::shared_ptr<fb::Statement> ekle = tr.prepared(IslemHareketSql());
    int sayi = 0;
    while (satirlar->fetch()) {
        IslemSatiri s;
        s.islemTanimi = satirlar->value(0).toString();
        s.adet = satirlar->value(1).toLongLong();
        s.birimFiyat = satirlar->value(2).toDouble();
        // A null TUTAR stays null and reaches both amount columns as NULL.
        s.tutar = satirlar->isNull(3) ? QVariant() : satirlar->value(3);
        s.paraBirimi = satirlar->value(4).toString();
        s.tarih = satirlar->value(5).toDate();
        // The same prepared insert is reused with new parameters for each line.
        ekle->setParams(IslemHareketDegerleri(islem, s, hekim, damga));
        ekle->execute();
        ++sayi;
    }
    satirlar->close();
    return sayi;
}
