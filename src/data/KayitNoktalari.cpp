#include "data/KayitNoktalari.h"

#include "platform/firebird/Firebird.h"

QString KayitNoktalari::sqlAdi(int derinlik) { return QStringLiteral("KV_NOKTA_%1").arg(derinlik); }

QString KayitNoktalari::ac()
{
    const QString ad = QStringLiteral("KV_NOKTA_%1").arg(++sayac_);
    fb::execPrepared(tr_, QStringLiteral("SAVEPOINT ") + sqlAdi(int(acik_.size()) + 1));
    acik_.append(ad);
    return ad;
}

// Forgets the savepoint and the later ones, then runs the statements that end
// it. A commit in between (a rule that committed on its own) has already ended
// the savepoint; an error here (savepoint or connection gone) must not hide
// the error that started a rollback.
void KayitNoktalari::kapat(const QString& ad, const QStringList& cumleler)
{
    const int i = int(acik_.indexOf(ad));
    if (i < 0)
        return;
    acik_.erase(acik_.begin() + i, acik_.end());
    if (!tr_.isActive())
        return;
    try {
        for (const QString& c : cumleler)
            fb::execPrepared(tr_, c + sqlAdi(i + 1));
    } catch (const fb::FbError&) {
    }
}

void KayitNoktalari::birak(const QString& ad) { kapat(ad, {QStringLiteral("RELEASE SAVEPOINT ")}); }

void KayitNoktalari::geriAl(const QString& ad)
{
    kapat(ad, {QStringLiteral("ROLLBACK TO SAVEPOINT "), QStringLiteral("RELEASE SAVEPOINT ")});
}
