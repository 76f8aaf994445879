// Numbers in words, rounding, zero padding and mobile numbers: pure rules.
#include "data/GenelMetin.h"
#include "data/GenelYaziyla.h"
#include "data/GenelYuvarla.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

struct MetinVaka {
    const char* girdi;
    const char* beklenen;
};

}  // namespace

TEST(Yaziyla, UcHane)
{
    const MetinVaka vakalar[] = {
        {"125", "yüzyirmibeş"}, {"105", "yüzbeş"}, {"010", "on"}, {"100", "yüz"},
        {"999", "dokuzyüzdoksandokuz"}, {"  7", "yedi"}, {"000", ""}, {"   ", ""}, {"40", "kırk"},
    };
    for (const auto& v : vakalar)
        EXPECT_EQ(UcHaneYaziyla(q(v.girdi)), q(v.beklenen)) << v.girdi;
}

TEST(Yaziyla, Sayi)
{
    const MetinVaka vakalar[] = {
        {"125", "Yüzyirmibeş ."},
        {"1000", "Bin ."},
        {"1001", "Bin bir ."},
        {"100", "Yüz ."},
        {"3", "üç ."},  // only a-z are upper-cased
        {"0", ""},
        {"", ""},
        {"2005", "Ikibin beş ."},
        {"1250000", "Birmilyon ikiyüzellibin ."},
        {"11000", "Onbirbin ."},  // only a lone "bir" before "bin" is dropped
        {"1000000", "Birmilyon ."},
        {"1000000000000000", "Birkatrilyon ."},
        {"40000000000", "Kırkmilyar ."},
        // Of a text longer than 18 characters the last 18 count.
        {"7001000000000000005", "Birkatrilyon beş ."},
    };
    for (const auto& v : vakalar)
        EXPECT_EQ(SayiYaziyla(q(v.girdi)), q(v.beklenen)) << v.girdi;
}

TEST(Yaziyla, Tutar)
{
    struct Vaka {
        int basamak;
        double tutar;
        const char* beklenen;
    };
    const Vaka vakalar[] = {
        {2, 125.5, "Yüzyirmibeş . TL Elli . Kr"},
        {2, 125, "Yüzyirmibeş . TL "},
        {2, 0.75, "Yetmişbeş . Kr"},
        {2, 12.056, "Oniki . TL Beş . Kr"},  // cut, not rounded
        {2, 0, ""},
        // Minor digits from the decimal text: 0.29 * 100 is 28.999... in binary.
        {2, 12.29, "Oniki . TL Yirmidokuz . Kr"},
        {2, 0.57, "Elliyedi . Kr"},
        {2, 1.1, "Bir . TL On . Kr"},
        // A fraction too small for the minor unit says nothing (not "1E" garbage).
        {2, 12.0000001, "Oniki . TL "},
        {0, 125.99, "Yüzyirmibeş . TL "},
        {3, 1.005, "Bir . TL Beş . Kr"},
        {2, 1500000, "Birmilyon beşyüzbin . TL "},
        {2, 1e15, "Birkatrilyon . TL "},  // plain digits, never exponent notation
        // Negative amounts: "Eksi " and the words of the magnitude.
        {2, -125.5, "Eksi Yüzyirmibeş . TL Elli . Kr"},
        {2, -0.75, "Eksi Yetmişbeş . Kr"},
        {2, -0.001, ""},
    };
    for (const auto& v : vakalar)
        EXPECT_EQ(TutarYaziyla(q("TL"), q("Kr"), v.basamak, v.tutar), q(v.beklenen)) << v.tutar;
    EXPECT_EQ(TutarYaziyla(q("TL"), q("Kr"), 2, std::nan("")), QString());
}

TEST(Yuvarla, Tablo)
{
    struct Vaka {
        int basamak;
        double tutar;
        double beklenen;
    };
    const Vaka vakalar[] = {
        {2, 0.125, 0.12},  // exact halves go to the even neighbour
        {2, 0.375, 0.38},
        {2, 12.3456, 12.35},
        {2, 0, 0},
        {2, 2.675, 2.68},   // a decimal half although the double lies below it
        {2, 1.005, 1.0},    // decimal half, even neighbour below
        {2, 1.015, 1.02},
        {2, 0.18 * 13.75, 2.48},  // 2.4749999999999996 reads as the half 2.475
        {2, 0.995, 1.0},    // carry into the whole part
        {2, 9.995, 10.0},
        {0, 2.5, 2},
        {0, 3.5, 4},
        {0, 0.4, 0},
        {2, 0.004, 0},
        {2, 0.006, 0.01},
        {2, 0.005, 0},
        {3, 1.0005, 1.0},
        {5, 1.234565, 1.23456},
        {2, 12.34, 12.34},  // nothing to round
        {2, 123456789012.345, 123456789012.34},
        {-1, 2.5, 2},       // a negative number of decimals counts as 0
        // Negative amounts keep their sign: credits and discounts keep their VAT.
        {2, -5, -5},
        {2, -0.125, -0.12},
        {2, -2.675, -2.68},
        {2, -12.3456, -12.35},
        {2, -0.004, 0},
    };
    for (const auto& v : vakalar) {
        const double sonuc = Yuvarla(v.basamak, v.tutar);
        EXPECT_EQ(sonuc, v.beklenen) << "Yuvarla(" << v.basamak << ", " << v.tutar << ")";
        EXPECT_FALSE(std::signbit(sonuc) && sonuc == 0) << "negative zero for " << v.tutar;
    }
}

TEST(OnekliSifirDoldur, Tablo)
{
    struct Vaka {
        const char* onek;
        const char* deger;
        int genislik;
        const char* taraf;
        const char* beklenen;
    };
    const Vaka vakalar[] = {
        {"AISL", "123", 10, "SOL", "AISL000123"},
        {"AISL", "123", 10, "SAG", "000AISL123"},
        {"AISL", "1234567", 10, "SOL", "AISL1234567"},
        {"AISL", "12345678", 10, "SOL", "AISL12345678"},  // longer than the width: no zeros
        {"", "7", 3, "SOL", "007"},
        {"CR", "5", 2, "SOL", "CR5"},
        {"AISL", "123", 10, "sol", "000AISL123"},  // only "SOL" puts the prefix first
    };
    for (const auto& v : vakalar)
        EXPECT_EQ(OnekliSifirDoldur(q(v.onek), q(v.deger), v.genislik, q(v.taraf)), q(v.beklenen))
            << v.onek << " " << v.deger << " " << v.taraf;
}

TEST(CepTelefonuDuzelt, Tablo)
{
    const MetinVaka vakalar[] = {
        {"0555 111 22 33", "90-555-1112233"},
        {"555-111-2233", "90-555-1112233"},
        {"+90 555 111 22 33", "90-555-1112233"},
        {"05551112233", "90-555-1112233"},
        {"905551112233", "90-555-1112233"},
        {"(0532) 987 65 43", "90-532-9876543"},
        {"0212 111 22 33", "????????????"},  // a land line
        {"555 12", "????????????"},
        {"", "????????????"},
        {"   ", "????????????"},
        {"0555 111 22 334", "????????????"},  // one digit too many
        {"90 212 111 22 33", "????????????"},
        {"tel: ٥٥٥ 0555 111 22 33", "90-555-1112233"},  // only 0-9 count as digits
    };
    for (const auto& v : vakalar)
        EXPECT_EQ(CepTelefonuDuzelt(q(v.girdi)), q(v.beklenen)) << v.girdi;
}
