/*
 * Holds the two hand-over keys, unset (-1), and their one-shot read.
 */
#include "data/AktarimAnahtarlari.h"

qint64 LocateKey = -1;
qint64 OpenKey = -1;

qint64 AnahtarAl(qint64& anahtar)
{
    const qint64 deger = anahtar;
    anahtar = -1;
    return deger;
}
