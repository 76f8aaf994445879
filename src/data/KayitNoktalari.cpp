#include "data/KayitNoktalari.h"

#include "platform/firebird/Firebird.h"

QString KayitNoktalari::ac()
{
    const QString ad = QStringLiteral("KV_NOKTA_%1").arg(++sayac_);
    fb::execSql(tr_, QStringLiteral("SAVEPOINT ") + ad);
    acik_.append(ad);
    return ad;
}

void KayitNoktalari::birak(const QString& ad)
{
    const int i = int(acik_.indexOf(ad));
    if (i < 0)
        return;
    acik_.erase(acik_.begin() + i, acik_.end());
    // A commit in between (a rule that committed on its own) has already ended
    // the savepoint: nothing is left to release.
    if (!tr_.isActive())
        return;
    try {
        fb::execSql(tr_, QStringLiteral("RELEASE SAVEPOINT ") + ad);
    } catch (const fb::FbError&) {
    }
}

void KayitNoktalari::geriAl(const QString& ad)
{
    const int i = int(acik_.indexOf(ad));
    if (i < 0)
        return;
    acik_.erase(acik_.begin() + i, acik_.end());
    if (!tr_.isActive())
        return;
    try {
        fb::execSql(tr_, QStringLiteral("ROLLBACK TO SAVEPOINT ") + ad);
        fb::execSql(tr_, QStringLiteral("RELEASE SAVEPOINT ") + ad);
    } catch (const fb::FbError&) {
        // The savepoint is gone (a commit ended it) or the connection is: the
        // error that started the rollback is the one the user has to see.
    }
}
