#include "data/GenelYuvarla.h"

#include "data/GenelOndalik.h"

#include <QString>

#include <cmath>

double Yuvarla(int basamak, double tutar)
{
    if (!std::isfinite(tutar))
        return tutar;
    basamak = qMax(basamak, 0);
    const OndalikSayi s = OndalikYaz(tutar);
    if (s.sifir())
        return 0.0;
    // Digits that stay: those before the point and `basamak` after it.
    const int kalan = s.noktaYeri + basamak;
    if (kalan >= s.rakamlar.size())
        return tutar;  // nothing beyond the wanted decimals
    if (kalan < 0)
        return 0.0;  // below half of the last wanted decimal
    QString tut = s.rakamlar.left(kalan);
    const QString atilan = s.rakamlar.mid(kalan);
    bool yukari;
    if (atilan.at(0) != QLatin1Char('5'))
        yukari = atilan.at(0) > QLatin1Char('5');
    else if (atilan.size() > 1)
        yukari = true;  // above the half (no trailing zeros are kept)
    else
        yukari = !tut.isEmpty() && (tut.back().digitValue() % 2 == 1);  // exact half: to even
    if (yukari) {
        int i = int(tut.size()) - 1;
        while (i >= 0 && tut.at(i) == QLatin1Char('9')) {
            tut[i] = QLatin1Char('0');
            --i;
        }
        if (i < 0)
            tut.prepend(QLatin1Char('1'));
        else
            tut[i] = QChar(tut.at(i).unicode() + 1);
    }
    if (tut.isEmpty() || tut.count(QLatin1Char('0')) == tut.size())
        return 0.0;
    // tut holds the amount times 10^basamak; read it back as a decimal literal.
    const QString metin = tut + QStringLiteral("e-") + QString::number(basamak);
    const double mutlak = metin.toDouble();
    return s.negatif ? -mutlak : mutlak;
}
