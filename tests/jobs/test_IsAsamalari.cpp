// Where an open job stands: its board column, its due date, late or due
// today, and the try-in event a scan records next.
#include "IslemFixture.h"

#include "jobs/IsAsamalari.h"

namespace {

// Fixed reference day; gun() turns the relative days of each case into dates around it.
const QDate bugun(2026, 12, 13);

QDate gun(int fark)
{
    return bugun.addDays(fark);
}

// Indexes into provalar: 0 metal, 1 dentin, 2 skeleton, 3 tooth. The scan test below relies on the
// same order when it adds the index to MetalProvasinda.
enum { M, D, I, S };

// A job described by what happened: "g" = gone (flag), "p" = departure date
// planned without the flag, "a" = arrival; the day of each relative to today.
struct Olay {
    int prova;
    char tur;
    int gun;
};

// Builds a job from events in any order. bitis is the finish's offset from today, and when it is
// empty the finish date stays unset. fatura sets the invoiced flag.
IsDurumu isKur(std::initializer_list<Olay> olaylar, std::optional<int> bitis = {}, bool fatura = false)
{
    IsDurumu is;
    for (const Olay& o : olaylar) {
        ProvaDurumu& p = is.provalar[o.prova];
        if (o.tur == 'a') {
            p.gelisTarih = gun(o.gun);
        } else {
            p.gidisTarih = gun(o.gun);
            // 'p' writes the departure date but leaves the gone flag false, so the try-in is only
            // planned. 'g' writes the date and sets the flag.
            p.gitti = o.tur == 'g';
        }
    }
    if (bitis)
        is.bitisTarihi = gun(*bitis);
    is.faturalandi = fatura;
    return is;
}

}  // namespace

TEST(IsAsamalari, AsamaTeslimVeSiradakiKayit)
{
    using A = IsAsamasi;
    using G = Gecikme;
    using K = SiradakiKayit;
    struct Durum {
        const char* ne;
        IsDurumu is;
        A asama;
        QDate teslim;
        G gecikme;
        K::Sonuc sonuc;
        const char* kod;
    };
    // Due date rules shown here: a planned departure, else an expected arrival, else the promised
    // finish. A planned departure two days ago is late, and one for today is due today. A try-in
    // that is out with no return date and no finish has no due date and is never late.
    const Durum durumlar[] = {
        {"new job, nothing planned", isKur({}), A::Kayit, {}, G::Yok, K::Kaydedilir, "METAL_GITTI"},
        {"metal planned for today", isKur({{M, 'p', 0}}), A::Kayit, gun(0), G::Bugun, K::Kaydedilir, "METAL_GITTI"},
        {"metal planned, missed", isKur({{M, 'p', -2}}), A::Kayit, gun(-2), G::Gecikti, K::Kaydedilir,
         "METAL_GITTI"},
        {"metal gone, expected back tomorrow", isKur({{M, 'g', -1}, {M, 'a', 1}}), A::MetalProvasinda, gun(1),
         G::Yok, K::Kaydedilir, "METAL_GELDI"},
        {"metal back, dentin planned in 3 days, finish promised in 9",
         isKur({{M, 'g', -4}, {M, 'a', -1}, {D, 'p', 3}}, 9), A::ProvaGeldi, gun(3), G::Yok, K::Kaydedilir,
         "DENTIN_GITTI"},
        {"at the dentin try-in, no return date: due on the promised finish", isKur({{D, 'g', -1}}, 5),
         A::DentinProvasinda, gun(5), G::Yok, K::Kaydedilir, "DENTIN_GELDI"},
        {"registered, finish promised in 2 days", isKur({}, 2), A::Kayit, gun(2), G::Yok, K::Kaydedilir,
         "METAL_GITTI"},
        {"dentin gone, no return date", isKur({{M, 'g', -4}, {M, 'a', -3}, {D, 'g', -1}}), A::DentinProvasinda,
         {}, G::Yok, K::Kaydedilir, "DENTIN_GELDI"},
        {"a removable job starts at the skeleton", isKur({{I, 'g', -1}}), A::IskeletProvasinda, {}, G::Yok,
         K::Kaydedilir, "ISKELET_GELDI"},
        {"skeleton back: metal and dentin are passed over", isKur({{I, 'g', -3}, {I, 'a', 0}, {S, 'p', 2}}),
         A::ProvaGeldi, gun(2), G::Yok, K::Kaydedilir, "DIS_GITTI"},
        {"arrival typed without the flag counts", isKur({{D, 'a', -1}}), A::ProvaGeldi, {}, G::Yok,
         K::Kaydedilir, "ISKELET_GITTI"},
        {"tooth try-in gone", isKur({{S, 'g', -1}}), A::DisProvasinda, {}, G::Yok, K::Kaydedilir, "DIS_GELDI"},
        {"tooth try-in back: nothing left", isKur({{S, 'g', -2}, {S, 'a', 0}}), A::ProvaGeldi, {}, G::Yok,
         K::KayitKalmadi, ""},
        {"finished yesterday, not delivered", isKur({{M, 'g', -9}}, -1), A::BittiTeslimBekliyor, gun(-1),
         G::Gecikti, K::IsBitmis, ""},
        {"finished today", isKur({}, 0), A::BittiTeslimBekliyor, gun(0), G::Bugun, K::IsBitmis, ""},
    };
    // SCOPED_TRACE names the failing case, since all cases share these few EXPECT lines.
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        EXPECT_EQ(Asama(d.is, bugun), d.asama);
        EXPECT_EQ(TeslimTarihi(d.is, bugun), d.teslim);
        EXPECT_EQ(GecikmeDurumu(d.is, bugun), d.gecikme);
        const SiradakiKayit k = SiradakiAsama(d.is, bugun);
        EXPECT_EQ(k.sonuc, d.sonuc);
        // A finished job and a job whose tooth try-in is back give an empty stage code; only
        // Kaydedilir cases carry one.
        EXPECT_EQ(k.asamaKodu(), QString::fromLatin1(d.kod));
    }

    // Delivered only when invoiced and finished on a past day. An invoice without a finish, or
    // with a finish tomorrow, is not enough, and neither is a past finish without the invoice.
    EXPECT_FALSE(TeslimEdildi(isKur({}, -1), bugun));
    EXPECT_FALSE(TeslimEdildi(isKur({}, {}, true), bugun));
    EXPECT_FALSE(TeslimEdildi(isKur({}, 1, true), bugun));
    EXPECT_TRUE(TeslimEdildi(isKur({}, -1, true), bugun));
    EXPECT_EQ(AsamaBasligi(A::BittiTeslimBekliyor), QStringLiteral("Bitti – Teslim Bekliyor"));
}

// Scanning a saved job again and again walks it through the four try-ins on
// the real table, writing what the card writes, and the stage read back from
// the stored row follows.
TEST_F(IslemTest, TaramalarProvalariSirayla)
{
    const double kod = yeniIs(QStringLiteral("Ayşe"), QStringLiteral("Kaya"));
    TabloVeriSeti& ds = genel->Islem_Ds;
    // The real date is used because the written departure and arrival dates come from `an`, which
    // is built on it, and the stage must be judged on the same day.
    const QDate bugunGercek = QDate::currentDate();
    const QStringList beklenen{"METAL_GITTI", "METAL_GELDI", "DENTIN_GITTI", "DENTIN_GELDI",
                               "ISKELET_GITTI", "ISKELET_GELDI", "DIS_GITTI", "DIS_GELDI"};
    QStringList kayitlar;
    QDateTime an(bugunGercek, QTime(9, 5, 41));
    // Loops while the next step is still Kaydedilir. The ASSERT inside stops the loop after eight
    // steps, so a stage that never advances fails the test instead of hanging it.
    for (;;) {
        const SiradakiKayit k = SiradakiAsama(IsDurumuOku(ds), bugunGercek);
        if (k.sonuc != SiradakiKayit::Kaydedilir)
            break;
        ASSERT_LT(kayitlar.size(), beklenen.size());
        kayitlar << k.asamaKodu();
        ds.edit();
        SiradakiAsamayiYaz(ds, k, an);
        ds.post();
        // Reopens the row from the table so the checks read what was stored, not what is still in
        // the dataset's buffer.
        TabloAc(ds, QStringLiteral("ISLEM"), QStringLiteral("BLKODU=%1").arg(kod), QString());
        const IsDurumu okunan = IsDurumuOku(ds);
        // A departure puts the job at that try-in's stage, found by adding the index to
        // MetalProvasinda. An arrival always gives ProvaGeldi.
        EXPECT_EQ(Asama(okunan, bugunGercek),
                  k.gidis ? static_cast<IsAsamasi>(static_cast<int>(IsAsamasi::MetalProvasinda) + k.prova)
                          : IsAsamasi::ProvaGeldi);
        const ProvaDurumu& p = okunan.provalar[k.prova];
        EXPECT_EQ(k.gidis ? p.gidisTarih : p.gelisTarih, bugunGercek);
        // `an` starts at 09:05:41 and moves one minute per step, so step n expects 09:(05+n−1):00,
        // with the 41 seconds lost in storage.
        EXPECT_EQ(k.gidis ? p.gidisSaat : p.gelisSaat, QTime(9, 5 + kayitlar.size() - 1));  // seconds dropped
        EXPECT_TRUE(p.gitti);
        an = an.addSecs(60);
    }
    EXPECT_EQ(kayitlar, beklenen);
    EXPECT_EQ(SiradakiAsama(IsDurumuOku(ds), bugunGercek).sonuc, SiradakiKayit::KayitKalmadi);
    EXPECT_EQ(SiradakiKayit{}.aciklama(), QString());
    SiradakiKayit k;
    k.sonuc = SiradakiKayit::Kaydedilir;
    // Index 2 with a departure is the skeleton try-in leaving, matching the order of the expected
    // codes above.
    k.prova = 2;
    k.gidis = true;
    EXPECT_EQ(k.aciklama(), QStringLiteral("İskelet provası gitti"));
}
