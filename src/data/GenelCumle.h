#pragma once
// The general statement object of the data module (Genel_Sql): statements and
// single values on the main transaction, for the routines that run a
// statement of their own next to the shared datasets.

#include <QString>
#include <QVariantList>

namespace fb {
class Transaction;
}

class GenelCumle {
public:
    explicit GenelCumle(fb::Transaction& tr) : tr_(tr) {}
    fb::Transaction& transaction() const { return tr_; }
    // SqlCalistirInt on the main transaction.
    qint64 SqlCalistirInt(const QString& sql, bool commitEt = false, const QVariantList& parametreler = {}) const;
    // Runs a statement that returns no rows; nothing is committed.
    void calistir(const QString& sql, const QVariantList& parametreler = {}) const;

private:
    fb::Transaction& tr_;
};
