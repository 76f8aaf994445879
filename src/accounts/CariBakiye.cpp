/*
 * Builds and fills the per-currency balance table of one account. BakiyeTablosuKur must run first,
 * because BakiyeTablosuDoldur writes the fields it adds. The filling sums that account's movements
 * in CARIHR by currency, puts the local currency's row first and marks it in KPB.
 */
#include "accounts/CariBakiye.h"

#include "data/DmGenelU.h"
#include "data/ParaFormati.h"
#include "platform/dataset/MemTable.h"
#include "platform/firebird/Firebird.h"

#include <cmath>

void BakiyeTablosuKur(MemTable& tablo)
{
    tablo.addField(QStringLiteral("HESAP"), FieldType::String, 6).setDisplayLabel(QStringLiteral("Hesap"));
    for (const auto& [ad, etiket] : {std::pair{"TUTAR_BORC", "Toplam Borç"}, std::pair{"TUTAR_ALC", "Toplam Alacak"},
                                     std::pair{"BAKIYE", "Toplam Bakiye"}}) {
        Field& f = tablo.addField(QLatin1String(ad), FieldType::Float);
        f.setDisplayLabel(QString::fromUtf8(etiket));
        f.setDisplayFormat(ParaGosterimFormati);
    }
    tablo.addField(QStringLiteral("BTR"), FieldType::String, 6).setDisplayLabel(QStringLiteral("B/A/S"));
    tablo.addField(QStringLiteral("KPB"), FieldType::Boolean);
}

void BakiyeTablosuDoldur(MemTable& tablo, fb::Transaction& tr, qint64 cariKodu, const QString& yerelPara)
{
    if (!tablo.isOpen())
        tablo.open();
    tablo.emptyTable();
    if (!tr.isActive())
        tr.start();
    // Reads the movements themselves, not the kept CARI_BAKIYE sums; an account without movements
    // gives no rows and leaves the table empty.
    fb::Statement st(tr, QStringLiteral("SELECT SUM(TUTAR_BRC), SUM(TUTAR_ALC) ,PARABIRIMI FROM CARIHR\n"
                                        "WHERE BLCRKODU=?\n"
                                        "GROUP BY PARABIRIMI"));
    st.setParam(0, double(cariKodu));
    st.execute();
    struct Satir {
        QString hesap;
        double borc, alacak;
    };
    QList<Satir> satirlar;
    while (st.fetch()) {
        // The columns are read by position: 0 is the debit sum, 1 the credit sum and 2 the
        // currency.
        const Satir s{st.value(2).toString(), st.value(0).toDouble(), st.value(1).toDouble()};
        // The local currency first; the others keep the statement's order.
        if (s.hesap == yerelPara)
            satirlar.prepend(s);
        else
            satirlar.append(s);
    }
    st.close();
    for (const Satir& s : satirlar) {
        tablo.append();
        tablo.field(QStringLiteral("HESAP")).setValue(s.hesap);
        tablo.field(QStringLiteral("TUTAR_BORC")).setValue(s.borc);
        tablo.field(QStringLiteral("TUTAR_ALC")).setValue(s.alacak);
        // A plain absolute difference: for a debit of 150 and a credit of 100, BAKIYE is 50, and
        // BakiyeYonu supplies the side word.
        tablo.field(QStringLiteral("BAKIYE")).setValue(std::fabs(s.borc - s.alacak));
        tablo.field(QStringLiteral("BTR"))
            .setValue(BakiyeYonu(QStringLiteral("Borç"), QStringLiteral("Alacak"), s.borc, s.alacak));
        // True only on the local-currency row.
        tablo.field(QStringLiteral("KPB")).setValue(s.hesap == yerelPara);
        tablo.post();
    }
    // Leaves the cursor on the first row, which is the local currency when that currency is
    // present.
    tablo.first();
}
