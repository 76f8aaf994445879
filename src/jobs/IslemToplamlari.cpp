/*
 * Builds and fills the in-memory totals table of a job. IslemToplamTablosuKur defines the four
 * fields once, on the closed table. IslemToplamTablosuDoldur can be called again and again because
 * it clears the table first. It appends one row per currency, summed from ISLEM_DETAY, then a
 * closing grand-total row.
 */
#include "jobs/IslemToplamlari.h"

#include "data/ParaBirimiToplamlari.h"
#include "data/ParaFormati.h"
#include "platform/dataset/MemTable.h"
#include "platform/firebird/Firebird.h"

#include <optional>

void IslemToplamTablosuKur(MemTable& tablo)
{
    tablo.addField(QStringLiteral("PARABIRIMI"), FieldType::String, 10).setDisplayLabel(QStringLiteral("Para Birimi"));
    Field& toplam = tablo.addField(QStringLiteral("TOPLAM"), FieldType::Float);
    toplam.setDisplayLabel(QStringLiteral("Toplam"));
    toplam.setDisplayFormat(ParaGosterimFormati);
    tablo.addField(QStringLiteral("KPB"), FieldType::Boolean);
    Field& karsilik = tablo.addField(QStringLiteral("KARSILIK"), FieldType::Float);
    karsilik.setDisplayLabel(QStringLiteral("KPB Karsiligi"));
    karsilik.setDisplayFormat(ParaGosterimFormati);
}

void IslemToplamTablosuDoldur(MemTable& tablo, fb::Transaction& tr, double islemKodu, const ParaKurlari& kurlar)
{
    if (!tablo.isOpen())
        tablo.open();
    // Clearing first lets the same table be refilled for another job without keeping the old rows.
    tablo.emptyTable();
    double genel = 0;
    for (const ParaBirimiToplami& s : ParaBirimineGoreTopla(tr,
                                                            QStringLiteral("SELECT SUM(TUTAR),PARABIRIMI FROM ISLEM_DETAY\n"
                                                                           "WHERE BLISLEMKODU=?\n"
                                                                           "GROUP BY PARABIRIMI"),
                                                            islemKodu, kurlar.yerelPara)) {
        const double toplam = s.tutarlar.at(0);
        std::optional<double> karsilik;
        // Only the local currency, "$" and "€" get a KARSILIK. For example, 100 in "$" at a dollar
        // rate of 30 gives 3000, while any other currency leaves KARSILIK null and adds 0 to the
        // grand total.
        if (s.para == kurlar.yerelPara)
            karsilik = toplam;
        else if (s.para == QLatin1String("$"))
            karsilik = toplam * kurlar.dolar;
        else if (s.para == QStringLiteral("€"))
            karsilik = toplam * kurlar.euro;
        genel += karsilik.value_or(0);
        tablo.append();
        tablo.field(QStringLiteral("PARABIRIMI")).setValue(s.para);
        tablo.field(QStringLiteral("TOPLAM")).setValue(toplam);
        tablo.field(QStringLiteral("KPB")).setValue(s.para == kurlar.yerelPara);
        if (karsilik)
            tablo.field(QStringLiteral("KARSILIK")).setValue(*karsilik);
        tablo.post();
    }
    // The grand-total row sets no TOPLAM, since amounts in different currencies are not summed;
    // only its KARSILIK carries genel.
    tablo.append();
    tablo.field(QStringLiteral("PARABIRIMI")).setValue(QStringLiteral("GENEL TOP."));
    tablo.field(QStringLiteral("KARSILIK")).setValue(genel);
    tablo.post();
    // Leaves the cursor on the first row rather than on the grand-total row just posted.
    tablo.first();
}
