/*
 * Builds the stock search's shared query and its statement. The query is found by object name
 * among the module's direct children, so every call returns the same instance. StokAramaSorgusuKur
 * rewrites its text and parameter each time the search changes.
 */
#include "stock/StokAramasi.h"

#include "data/AramaKalibi.h"
#include "data/D_GenelU.h"
#include "platform/dataset/Query.h"

Query& StokAramaSorgusu(TD_Genel& genel)
{
    static const QString ad = QStringLiteral("StokArama_Q");
    if (auto* q = genel.findChild<Query*>(ad, Qt::FindDirectChildrenOnly))
        return *q;
    auto* q = new Query(genel.Dental_Tr, &genel);
    q->setObjectName(ad);
    return *q;
}

const QStringList& StokAramaAlanlari()
{
    static const QStringList a{QStringLiteral("STOK_KODU"), QStringLiteral("STOK_ADI"), QStringLiteral("GRUBU"),
                               QStringLiteral("ALT_GRUBU")};
    return a;
}

void StokAramaSorgusuKur(SqlDataset& sorgu, const QString& alan, const QString& metin)
{
    // An unknown field falls back to STOK_KODU, so only one of the four known names is spliced
    // into the text.
    const QString kolon = StokAramaAlanlari().contains(alan) ? alan : StokAramaAlanlari().first();
    sorgu.close();
    sorgu.clearParams();
    QStringList satirlar{QStringLiteral("SELECT * FROM STOK"), QStringLiteral("WHERE BLSKKODU>0")};
    if (!metin.isEmpty()) {
        satirlar << LikeKosulu(kolon, QStringLiteral("ARANAN"));
        sorgu.setParam(QStringLiteral("ARANAN"), LikeKalibi(metin, true));
    }
    satirlar << QStringLiteral("ORDER BY ") + kolon;
    sorgu.sql() = satirlar;
}
