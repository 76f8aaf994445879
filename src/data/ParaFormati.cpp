/*
 * Holds the program-wide money precision and patterns, two decimals until ParaFormatiHazirla
 * rebuilds them.
 */
#include "data/ParaFormati.h"

#include <algorithm>

int ParaHassasiyeti = 2;
QString ParaGosterimFormati = QStringLiteral(",0.00;-,0.00");
QString ParaDuzenlemeFormati = QStringLiteral("0.00;-0.00");

void ParaFormatiHazirla(int basamak)
{
    ParaHassasiyeti = std::clamp(basamak, 0, 5);
    const QString sifirlar(ParaHassasiyeti, QLatin1Char('0'));
    // For 3 decimals sifirlar is "000", giving ",0.000;-,0.000".
    ParaGosterimFormati = QStringLiteral(",0.%1;-,0.%1").arg(sifirlar);
    ParaDuzenlemeFormati = QStringLiteral("0.%1;-0.%1").arg(sifirlar);
}
