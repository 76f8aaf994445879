/*
 * Turns a double into OndalikSayi by formatting it in scientific notation with 15 significant
 * digits. It keeps the significant digits and the place of the decimal point. The whole part and
 * the fraction are then read from those digits and that place.
 */
#include "data/GenelOndalik.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

QString OndalikSayi::tamKisim() const
{
    if (noktaYeri <= 0)
        return QStringLiteral("0");
    if (noktaYeri >= rakamlar.size())
        return rakamlar + QString(noktaYeri - rakamlar.size(), QLatin1Char('0'));
    return rakamlar.left(noktaYeri);
}

QString OndalikSayi::kesirKisim() const
{
    if (noktaYeri >= rakamlar.size())
        return {};
    if (noktaYeri < 0)
        return QString(-noktaYeri, QLatin1Char('0')) + rakamlar;
    return rakamlar.mid(noktaYeri);
}

OndalikSayi OndalikYaz(double sayi)
{
    OndalikSayi s;
    // Zero and non-finite values keep the defaults: no digits, not negative.
    if (!std::isfinite(sayi) || sayi == 0)
        return s;
    s.negatif = sayi < 0;
    // "d.dddddddddddddde±x": 15 significant digits, rounded correctly and
    // independent of the locale.
    char tampon[64];
    const auto sonuc =
        std::to_chars(tampon, tampon + sizeof tampon, std::fabs(sayi), std::chars_format::scientific, 14);
    const QString metin = QString::fromLatin1(tampon, int(sonuc.ptr - tampon));
    const qsizetype e = metin.indexOf(QLatin1Char('e'));
    QString rakamlar = metin.left(e);
    rakamlar.remove(QLatin1Char('.'));
    // For 0.005 the text is "5.00000000000000e-03". The digits chop to "5", us is -3, and
    // noktaYeri becomes -2.
    const int us = metin.mid(e + 1).toInt();
    while (rakamlar.endsWith(QLatin1Char('0')))
        rakamlar.chop(1);
    s.rakamlar = rakamlar;
    s.noktaYeri = us + 1;
    return s;
}
