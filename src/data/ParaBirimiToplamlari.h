#pragma once
// Sums grouped by currency, as the balance and the totals tables show them:
// the local currency first, the others in the statement's order.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace fb {
class Transaction;
}

// The currencies the program knows, in the order they are offered: the local
// one (AYAR.PARASIMGE), "$" and "€".
QStringList ParaBirimleri(const QString& yerelPara);

struct ParaBirimiToplami {
    QString para;
    QList<double> tutarlar;  // the statement's sums, in its column order
};

// Runs sql in tr (started when it is not) with anahtar as its one parameter.
// The statement's last column is the currency, the columns before it are sums
// (an empty sum reads as 0).
QList<ParaBirimiToplami> ParaBirimineGoreTopla(fb::Transaction& tr, const QString& sql, double anahtar,
                                               const QString& yerelPara);

// The same with any number of positional parameters ("?", in order).
QList<ParaBirimiToplami> ParaBirimineGoreTopla(fb::Transaction& tr, const QString& sql,
                                               const QVariantList& parametreler, const QString& yerelPara);
