/*
 * Builds the print query of one job. kolonlar lists every selected column, with aliases for names
 * that repeat across CARI, ISLEM and ISLEM_DETAY. IslemYazdirmaSorgusuAc joins the three tables on
 * the doctor and job keys, binds both keys, opens the query and positions it on the requested
 * line.
 */
#include "jobs/IslemYazdirma.h"

#include "data/DmGenelU.h"
#include "platform/dataset/Query.h"

#include <QStringList>

namespace {

QStringList kolonlar()
{
    QStringList k;
    for (const char* c : {"BLCRKODU", "ADI", "SOYADI", "ADRESI", "ILI", "ILCESI", "TEL1", "TEL2", "GRUBU", "OZEL_KODU1",
                          "OZEL_KODU2", "OZEL_KODU3", "KAYIT_TARIHI", "VERGI_DAIRESI", "VERGI_NO", "EV_TEL", "FAX",
                          "CEPTEL", "NOT1", "NOT2", "E_MAIL", "WEB", "KAYDEDEN", "UNVANI", "CARIKODU", "DUZENLEYEN",
                          "KULLANILANFIYAT", "ALT_GRUBU"})
        k << QStringLiteral("CARI.") + QLatin1String(c);
    // ISLEM.BLCRKODU gets the alias BLCRKODU1 because CARI.BLCRKODU is already selected under the
    // plain name.
    k << QStringLiteral("ISLEM.BLKODU") << QStringLiteral("ISLEM.BLCRKODU AS BLCRKODU1")
      << QStringLiteral("ISLEM.HASTAADI") << QStringLiteral("ISLEM.HASTASOYADI");
    // Gives eight stage columns, from ISLEM.METALGELISTARIH to ISLEM.DENTINGIDISSAAT.
    for (const char* asama : {"METAL", "DENTIN"})
        for (const char* c : {"GELISTARIH", "GELISSAAT", "GIDISTARIH", "GIDISSAAT"})
            k << QStringLiteral("ISLEM.") + QLatin1String(asama) + QLatin1String(c);
    k << QStringLiteral("ISLEM.METALGITTI") << QStringLiteral("ISLEM.DENTINGITTI")
      << QStringLiteral("ISLEM.ISLEMBITISTARIHI");
    // The Dentin chart, then the Metal chart, in the table's column order.
    for (const char* onek : {"", "CEKIM"})
        for (const char* kok : {"SOLUST", "SOLALT", "SAGUST", "SAGALT"})
            for (int sira = 1; sira <= 8; ++sira)
                k << QStringLiteral("ISLEM.%1%2%3").arg(QLatin1String(onek), QLatin1String(kok)).arg(sira);
    // These follow the 64 chart columns built above: two prefixes times four stems times positions
    // 1 to 8, for example ISLEM.CEKIMSOLALT3.
    for (const char* c :
         {"RENK", "KAYITTARIHI", "ACIKLAMA", "ISLEMKODU", "KAYITSAATI", "ISLEMBITISSAATI", "FATURALANDI"})
        k << QStringLiteral("ISLEM.") + QLatin1String(c);
    // ISLEM_DETAY.BLKODU is renamed BLKODU1, the name the line lookup in IslemYazdirmaSorgusuAc
    // searches by.
    k << QStringLiteral("ISLEM_DETAY.BLKODU AS BLKODU1");
    for (const char* c : {"BLISLEMKODU", "ISLEMTANIMI", "ADET", "BIRIMFIYAT", "TUTAR", "PARABIRIMI"})
        k << QStringLiteral("ISLEM_DETAY.") + QLatin1String(c);
    k << QStringLiteral("ISLEM_DETAY.ACIKLAMA AS ACIKLAMA1");
    for (const char* c : {"OZELKODU", "KDV", "PERSONEL_KODU", "TARIH"})
        k << QStringLiteral("ISLEM_DETAY.") + QLatin1String(c);
    // Both CASE branches are cast to VARCHAR(1) so the result column has one type. A GITTI value
    // other than '1', null included, yields the empty string.
    for (const char* asama : {"METAL", "DENTIN"})
        k << QStringLiteral("CASE WHEN ISLEM.%1GITTI='1' THEN CAST('X' AS VARCHAR(1)) "
                            "ELSE CAST('' AS VARCHAR(1)) END AS X_%1GITTI")
                 .arg(QLatin1String(asama));
    return k;
}

}  // namespace

void IslemYazdirmaSorgusuAc(Query& sorgu, double hekim, double islem, double satir)
{
    // Built once, on the first call, since the column list is the same every time.
    static const QString secim = QStringLiteral("SELECT ") + kolonlar().join(QStringLiteral(", "));
    sorgu.close();
    sorgu.clearParams();
    // The comma joins act as inner joins, so a job without ISLEM_DETAY rows, or one whose doctor
    // is not HEKIM, returns no rows.
    sorgu.sql() = {secim,
                   QStringLiteral("FROM CARI,ISLEM,ISLEM_DETAY"),
                   QStringLiteral("WHERE CARI.BLCRKODU=ISLEM.BLCRKODU"),
                   QStringLiteral("AND ISLEM_DETAY.BLISLEMKODU=ISLEM.BLKODU"),
                   QStringLiteral("AND CARI.BLCRKODU=:HEKIM"),
                   QStringLiteral("AND ISLEM.BLKODU=:ISLEM")};
    sorgu.setParam(QStringLiteral("HEKIM"), hekim);
    sorgu.setParam(QStringLiteral("ISLEM"), islem);
    sorgu.open();
    // When SessizKonumla reports false for the line key satir, the cursor goes to the first row
    // instead.
    if (!SessizKonumla(sorgu, QStringLiteral("BLKODU1"), satir))
        sorgu.first();
}
