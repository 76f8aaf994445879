/*
 * Runs a currency-grouped sum statement through the transaction's kept prepared statement and
 * turns each row into a currency with its sums. The two overloads differ only in how parameters
 * are bound. Rows whose currency equals the local one are moved to the front.
 */
#include "data/ParaBirimiToplamlari.h"

#include "platform/firebird/Firebird.h"

QStringList ParaBirimleri(const QString& yerelPara)
{
    return {yerelPara, QStringLiteral("$"), QStringLiteral("€")};
}

QList<ParaBirimiToplami> ParaBirimineGoreTopla(fb::Transaction& tr, const QString& sql, double anahtar,
                                               const QString& yerelPara)
{
    // The prepared statement is asked of tr, so tr is started first.
    if (!tr.isActive())
        tr.start();
    // Kept prepared by the transaction: a card or a report asks again and again.
    const std::shared_ptr<fb::Statement> kept = tr.prepared(sql);
    fb::Statement& st = *kept;
    st.setParam(0, anahtar);
    st.execute();
    QList<ParaBirimiToplami> satirlar;
    while (st.fetch()) {
        // The last column is the currency: with three columns, columns 0 and 1 become the sums and
        // column 2 the currency.
        const int paraSutunu = st.columnCount() - 1;
        ParaBirimiToplami s{st.value(paraSutunu).toString(), {}};
        for (int i = 0; i < paraSutunu; ++i)
            s.tutarlar << st.value(i).toDouble();
        if (s.para == yerelPara)
            satirlar.prepend(s);
        else
            satirlar.append(s);
    }
    st.close();
    return satirlar;
}

QList<ParaBirimiToplami> ParaBirimineGoreTopla(fb::Transaction& tr, const QString& sql,
                                               const QVariantList& parametreler, const QString& yerelPara)
{
    if (!tr.isActive())
        tr.start();
    const std::shared_ptr<fb::Statement> kept = tr.prepared(sql);
    fb::Statement& st = *kept;
    st.setParams(parametreler);
    st.execute();
    QList<ParaBirimiToplami> satirlar;
    while (st.fetch()) {
        const int paraSutunu = st.columnCount() - 1;
        ParaBirimiToplami s{st.value(paraSutunu).toString(), {}};
        for (int i = 0; i < paraSutunu; ++i)
            s.tutarlar << st.value(i).toDouble();
        if (s.para == yerelPara)
            satirlar.prepend(s);
        else
            satirlar.append(s);
    }
    st.close();
    return satirlar;
}
