// Turnaround statistics as pure functions: the percentile's rank, count,
// average and P90 of day lists, which days a job gives to each measure, and
// a job of two groups counted once in the total.
#include "jobs/DonusSureleri.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Fixed "today" for every case here, so a finish or arrival dated after 31 March 2026 counts as
// still to come and is left out of the measures.
const QDate Bugun(2026, 3, 31);

TEST(DonusSureleri, OlcuTablosu)
{
    // A missing average or P90 is an empty optional, not 0, so an empty list can be told apart
    // from a list of zero-day jobs.
    const struct {
        const char* ad;
        QList<int> gunler;
        int adet;
        std::optional<double> ortalama;
        std::optional<int> p90;
    } durumlar[] = {
        {"bos: ortalama ve P90 yok, 0 degil", {}, 0, std::nullopt, std::nullopt},
        {"tek is", {7}, 1, 7.0, 7},
        {"sifir gunluk is sayilir", {0, 0}, 2, 0.0, 0},
        {"tek sayida, sirasiz", {100, 3, 1, 4, 2}, 5, 22.0, 100},
        {"on is: dokuzuncu", {10, 1, 9, 2, 8, 3, 7, 4, 6, 5}, 10, 5.5, 9},
        {"on bir: onuncu", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 11, 6.0, 10},
        {"esitler", {3, 3, 3, 7}, 4, 4.0, 7},
        {"esitler sonda", {1, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 10, 4.6, 5},
        {"yirmi: on sekizinci", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 20, 10.5, 18},
    };
    // Worked case "tek sayida, sirasiz": sorted 1,2,3,4,100 has sum 110, so the average is 22.
    // Rank ceil(5·0.9) = 5 picks 100, so one slow job sets the P90.
    for (const auto& d : durumlar) {
        const DonusOlcusu o = DonusOlcusuHesapla(d.gunler);
        EXPECT_EQ(o.adet, d.adet) << d.ad;
        // ASSERT rather than EXPECT, because the next line dereferences the average only when the
        // expected one exists.
        ASSERT_EQ(o.ortalama.has_value(), d.ortalama.has_value()) << d.ad;
        if (d.ortalama) {
            EXPECT_DOUBLE_EQ(*o.ortalama, *d.ortalama) << d.ad;
        }
        EXPECT_EQ(o.p90, d.p90) << d.ad;
    }
}

// Each expected rank equals n·yuzde/100 rounded up: 10 → 9, 11 → 9.9 → 10, 101 → 90.9 → 91, 5 at
// 50 → 2.5 → 3. An empty list gives rank 0.
TEST(DonusSureleri, YakinSira)
{
    const struct {
        int n, yuzde, sira;
    } durumlar[] = {{0, 90, 0}, {1, 90, 1}, {9, 90, 9}, {10, 90, 9}, {11, 90, 10}, {100, 90, 90}, {101, 90, 91},
                    {4, 50, 2}, {5, 50, 3}, {3, 100, 3}};
    for (const auto& d : durumlar)
        EXPECT_EQ(YakinSira(d.n, d.yuzde), d.sira) << d.n << " " << d.yuzde;
}

// A job whose only known fact is its finish date; the other date fields stay default.
IsDurumu bitmis(const QDate& bitis)
{
    IsDurumu d;
    d.bitisTarihi = bitis;
    return d;
}

TEST(DonusSureleri, IsinOlculeri)
{
    // The job measure runs from this registration date to the finish. The metal measure runs from
    // the first try-in's departure to its arrival: 10 → 20 January gives 10, and 12 → 15 January
    // gives 3.
    const QDate kayit(2026, 1, 10);
    struct Durum {
        const char* ad;
        QDate kayit;
        IsDurumu durum;
        std::optional<int> is;
        std::optional<int> metal;
    };
    QList<Durum> durumlar;
    {
        IsDurumu d = bitmis(QDate(2026, 1, 20));
        d.provalar[0] = {QDate(2026, 1, 12), {}, true, QDate(2026, 1, 15), {}};
        durumlar.append({"bitmis, metal donmus", kayit, d, 10, 3});
    }
    {
        IsDurumu d = bitmis(QDate(2026, 1, 10));
        d.provalar[0] = {QDate(2026, 1, 10), {}, true, QDate(2026, 1, 10), {}};
        durumlar.append({"ayni gun: sifir gun", kayit, d, 0, 0});
    }
    {
        // A finish still to come is a promise; an arrival still to come an expectation.
        IsDurumu d = bitmis(QDate(2026, 4, 2));
        d.provalar[0] = {QDate(2026, 3, 30), {}, true, QDate(2026, 4, 1), {}};
        durumlar.append({"gelecekteki bitis ve gelis", kayit, d, std::nullopt, std::nullopt});
    }
    {
        IsDurumu d = bitmis(QDate(2026, 1, 5));
        d.provalar[0] = {QDate(2026, 1, 18), {}, true, QDate(2026, 1, 16), {}};
        durumlar.append({"tarihler ters: hatali giris sayilmaz", kayit, d, std::nullopt, std::nullopt});
    }
    {
        IsDurumu d = bitmis(QDate(2026, 1, 20));
        // Both the registration date and the try-in's arrival are missing here, so neither measure
        // can start or end.
        d.provalar[0] = {QDate(2026, 1, 12), {}, true, QDate(), {}};
        durumlar.append({"prova donmemis", QDate(), d, std::nullopt, std::nullopt});
    }
    {
        IsDurumu d = bitmis(QDate(2026, 1, 20));
        // With no departure and the flag false, the try-in gives no metal figure, but the job's
        // own 10 days still count.
        d.provalar[0] = {QDate(), {}, false, QDate(2026, 1, 15), {}};
        durumlar.append({"gidisi yazilmamis prova", kayit, d, 10, std::nullopt});
    }
    durumlar.append({"bitmemis is", kayit, IsDurumu{}, std::nullopt, std::nullopt});
    for (const Durum& d : durumlar) {
        // Only the first try-in is set in every case, so all later slots must stay empty.
        const IsSureleri s = IsSureleriniOlc(d.kayit, d.durum, Bugun);
        EXPECT_EQ(s.is, d.is) << d.ad;
        EXPECT_EQ(s.prova[0], d.metal) << d.ad;
        for (int i = 1; i < ProvaSayisi; ++i)
            EXPECT_FALSE(s.prova[i].has_value()) << d.ad;
    }
}

// Job 2 sits in both groups with 10 days. Hareketli averages (4+10)/2 = 7. Sabit's P90 is rank
// ceil(2·0.9) = 2 of 6,10, which is 10. The total counts jobs 1, 2 and 3 once each: (4+10+6)/3.
TEST(DonusSureleri, IkiGruptakiIsToplamdaBirKez)
{
    auto kayit = [](double is, const char* grup, int gun) {
        DonusKaydi k;
        k.isAnahtari = is;
        k.grupAnahtari = k.grupAdi = QString::fromUtf8(grup);
        k.kayitTarihi = QDate(2026, 1, 1);
        k.durum.bitisTarihi = k.kayitTarihi.addDays(gun);
        return k;
    };
    const DonusSonucu s =
        DonusHesapla({kayit(1, "Hareketli", 4), kayit(2, "Hareketli", 10), kayit(2, "Sabit", 10), kayit(3, "Sabit", 6)},
                     Bugun);
    ASSERT_EQ(s.satirlar.size(), 2);
    EXPECT_EQ(s.satirlar[0].ad, QStringLiteral("Hareketli"));
    EXPECT_EQ(s.satirlar[0].is.adet, 2);
    EXPECT_DOUBLE_EQ(*s.satirlar[0].is.ortalama, 7.0);
    EXPECT_EQ(s.satirlar[1].ad, QStringLiteral("Sabit"));
    EXPECT_EQ(*s.satirlar[1].is.p90, 10);
    EXPECT_EQ(s.toplam.is.adet, 3);
    EXPECT_DOUBLE_EQ(*s.toplam.is.ortalama, 20.0 / 3);
    // No record has a try-in, so the total's metal measure is empty with count 0.
    EXPECT_EQ(s.toplam.prova[0].adet, 0);
    EXPECT_FALSE(s.toplam.prova[0].ortalama.has_value());
}

TEST(DonusSureleri, DonemEngeli)
{
    // An empty message means the period is accepted; a one-day period passes, while an invalid
    // start or a start after the end returns text.
    EXPECT_TRUE(DonemEngeli(QDate(2026, 1, 1), QDate(2026, 1, 1)).isEmpty());
    EXPECT_FALSE(DonemEngeli(QDate(), QDate(2026, 1, 1)).isEmpty());
    EXPECT_EQ(DonemEngeli(QDate(2026, 2, 1), QDate(2026, 1, 1)),
              QStringLiteral("Dönemin başlangıç tarihi bitiş tarihinden sonra olamaz."));
}

}  // namespace
