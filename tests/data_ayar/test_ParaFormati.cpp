// Money patterns from the laboratory's precision.
#include "data/ParaFormati.h"
#include "platform/text/SayiDesen.h"

#include <gtest/gtest.h>

// ParaFormatiHazirla sets three shared globals from a digit count: the precision, a display
// pattern with a leading ',' for grouping, and an editing pattern without grouping. Counts above
// five are capped at five decimals, and -1 gives no decimals.
TEST(ParaFormati, BasamakSayisinaGoreDesenler)
{
    struct Durum {
        int basamak;
        int hassasiyet;
        const char* gosterim;
        const char* duzenleme;
    };
    const Durum durumlar[] = {
        {0, 0, ",0.;-,0.", "0.;-0."},
        {1, 1, ",0.0;-,0.0", "0.0;-0.0"},
        {2, 2, ",0.00;-,0.00", "0.00;-0.00"},
        {3, 3, ",0.000;-,0.000", "0.000;-0.000"},
        {4, 4, ",0.0000;-,0.0000", "0.0000;-0.0000"},
        {5, 5, ",0.00000;-,0.00000", "0.00000;-0.00000"},
        {7, 5, ",0.00000;-,0.00000", "0.00000;-0.00000"},  // more than the patterns hold
        {-1, 0, ",0.;-,0.", "0.;-0."},
    };
    for (const Durum& d : durumlar) {
        ParaFormatiHazirla(d.basamak);
        EXPECT_EQ(ParaHassasiyeti, d.hassasiyet) << d.basamak;
        EXPECT_EQ(ParaGosterimFormati, QLatin1String(d.gosterim)) << d.basamak;
        EXPECT_EQ(ParaDuzenlemeFormati, QLatin1String(d.duzenleme)) << d.basamak;
    }
    // What an amount then looks like.
    ParaFormatiHazirla(0);
    // With no decimals, -1234.5 is rounded away from zero to 1235 and grouped with '.' as -1.235.
    EXPECT_EQ(SayiBicimle(ParaGosterimFormati, -1234.5), QStringLiteral("-1.235"));
    ParaFormatiHazirla(3);
    EXPECT_EQ(SayiBicimle(ParaGosterimFormati, 1234.5), QStringLiteral("1.234,500"));
    // The globals outlive this test, so it leaves them at two digits.
    ParaFormatiHazirla(2);
}
