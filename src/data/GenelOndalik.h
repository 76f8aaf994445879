#pragma once
// An amount as the decimal number the program shows: at most 15 significant
// digits, so that binary residue (0.29 * 100 = 28.999999999999996) never
// reaches words or rounding decisions.

#include <QString>

struct OndalikSayi {
    bool negatif = false;
    // Significant digits without leading or trailing zeros; empty for zero.
    QString rakamlar;
    // How many of the digits stand before the decimal point; may be negative
    // (0.005: rakamlar "5", noktaYeri -2) or beyond the digits (1200: "12", 4).
    int noktaYeri = 0;

    bool sifir() const { return rakamlar.isEmpty(); }
    // The whole part's digits without sign ("0" when below 1).
    QString tamKisim() const;
    // The digits after the decimal point (empty when none).
    QString kesirKisim() const;
};

// Not for NaN or infinity (they give zero).
OndalikSayi OndalikYaz(double sayi);
