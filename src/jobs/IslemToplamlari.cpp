#include "jobs/IslemToplamlari.h"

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
    tablo.emptyTable();
    if (!tr.isActive())
        tr.start();
    fb::Statement st(tr, QStringLiteral("SELECT SUM(TUTAR),PARABIRIMI FROM ISLEM_DETAY\n"
                                        "WHERE BLISLEMKODU=?\n"
                                        "GROUP BY PARABIRIMI"));
    st.setParam(0, islemKodu);
    st.execute();
    struct Satir {
        QString para;
        double toplam;
        std::optional<double> karsilik;
    };
    QList<Satir> satirlar;
    double genel = 0;
    while (st.fetch()) {
        Satir s{st.value(1).toString(), st.value(0).toDouble(), std::nullopt};
        if (s.para == kurlar.yerelPara)
            s.karsilik = s.toplam;
        else if (s.para == QLatin1String("$"))
            s.karsilik = s.toplam * kurlar.dolar;
        else if (s.para == QStringLiteral("€"))
            s.karsilik = s.toplam * kurlar.euro;
        genel += s.karsilik.value_or(0);
        // The local currency first; the others keep the statement's order.
        if (s.para == kurlar.yerelPara)
            satirlar.prepend(s);
        else
            satirlar.append(s);
    }
    st.close();
    for (const Satir& s : satirlar) {
        tablo.append();
        tablo.field(QStringLiteral("PARABIRIMI")).setValue(s.para);
        tablo.field(QStringLiteral("TOPLAM")).setValue(s.toplam);
        tablo.field(QStringLiteral("KPB")).setValue(s.para == kurlar.yerelPara);
        if (s.karsilik)
            tablo.field(QStringLiteral("KARSILIK")).setValue(*s.karsilik);
        tablo.post();
    }
    tablo.append();
    tablo.field(QStringLiteral("PARABIRIMI")).setValue(QStringLiteral("GENEL TOP."));
    tablo.field(QStringLiteral("KARSILIK")).setValue(genel);
    tablo.post();
    tablo.first();
}
