// Rebuilds one database file with the maintenance's own routine, in a process
// of its own, so that a test can have it killed part-way through the swap
// (KAVELMONT_GERIYUKLEME_KES) and check what the next start makes of it.
//   bakim_kesici DATABASE_FILE    exit 0 when rebuilt, 1 when not (log lines on stdout)

#include "maintenance/VeritabaniBakimi.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2)
        return 2;
    ServisAyari embedded;
    embedded.sunucu.clear();
    const BakimSonucu s = VeritabaniBakimiYap(args[1], embedded, {});
    QTextStream out(stdout);
    for (const QString& satir : s.logSatirlari)
        out << satir << '\n';
    return s.basarili ? 0 : 1;
}
