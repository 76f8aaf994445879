#pragma once
// Savepoints of the main transaction, set by the units of work (IslemKapsami).
// Every save and delete of a shared dataset runs between a savepoint and its
// release, so that a save that fails
// half-way takes back everything it wrote (the cash mirror's row, a job's
// postings) instead of leaving it pending for the next unrelated commit.
// Operations nest (the cash mirror saves a cash row inside the save of an
// account movement): savepoints form a stack, and the depth tells whether an
// outer operation is still open. Each savepoint has a name of its own for its
// unit of work; in the database it is named by its depth, so the few
// statements that set and end savepoints are prepared once and kept.

#include <QString>
#include <QStringList>

namespace fb {
class Transaction;
}

class KayitNoktalari {
public:
    explicit KayitNoktalari(fb::Transaction& tr) : tr_(tr) {}

    // Sets a new savepoint (starting the transaction when needed) and returns its name.
    QString ac();
    // The operation succeeded: its savepoint (and any later one) is released.
    void birak(const QString& ad);
    // The operation failed: everything written since the savepoint is undone and
    // the savepoint released. Never throws: it runs while an error is on its way.
    void geriAl(const QString& ad);

    // Savepoints open: above 0 while an operation is in progress.
    int derinlik() const { return int(acik_.size()); }
    bool acikMi(const QString& ad) const { return acik_.contains(ad); }
    // The transaction ended by other means (disconnect): no savepoint is left.
    void sifirla() { acik_.clear(); }

private:
    void kapat(const QString& ad, const QStringList& cumleler);
    static QString sqlAdi(int derinlik);

    fb::Transaction& tr_;
    QStringList acik_;
    quint64 sayac_ = 0;
};
