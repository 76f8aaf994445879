/*
 * Builds the captions from the name constants and treats a version with three dots as a beta
 * build.
 */
#include "Sabitler.h"

QString UygulamaBasligi()
{
    return SirketAdi + QLatin1Char(' ') + ProgramAdi;
}

QString AnaPencereBasligi(const QString& surum)
{
    if (surum.count(QLatin1Char('.')) == 3)
        return UygulamaBasligi() + QLatin1Char(' ') + surum.left(surum.size() - 3) + QStringLiteral(" (Beta-") +
               surum.right(2) + QLatin1Char(')');
    return UygulamaBasligi() + QLatin1Char(' ') + surum;
}
