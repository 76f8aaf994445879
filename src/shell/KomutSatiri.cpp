/*
 * Reads the start-up flags from the first parameter; without one, or with any other text, both
 * stay false.
 */
#include "KomutSatiri.h"

KomutSatiri KomutSatiriOku(const QStringList& argumanlar)
{
    KomutSatiri k;
    if (argumanlar.size() < 2)
        return k;
    const QString ilk = argumanlar.at(1).toLower();
    k.splashYok = ilk == QLatin1String("-sp");
    k.geriYuklemeModu = ilk == QLatin1String("-g");
    return k;
}
