#include "Oturum.h"

Oturum& AktifOturum()
{
    static Oturum oturum;
    return oturum;
}
