/*
 * Function-local statics give one session and one broken-connection flag per process.
 */
#include "Oturum.h"

Oturum& AktifOturum()
{
    static Oturum oturum;
    return oturum;
}

bool& OturumBaglantisiKoptu()
{
    static bool koptu = false;
    return koptu;
}
