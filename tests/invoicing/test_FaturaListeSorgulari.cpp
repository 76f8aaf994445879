// The invoice lists' statements on real Firebird: which invoices each list
// shows, the filters bound and compared the Turkish way, the totals of a
// date range, and the amounts of a purchase invoice's stock rows.

#include "FaturaListeFixture.h"

#include "platform/dataset/Exceptions.h"

#include <tuple>

// Each list shows its own kind only, and never an invoice without an account.
TEST_F(FaturaListeTest, TurlerAyriHesapsizFaturaGizli)
{
    OrnekFatura f;
    f.anahtar = 1;
    faturaYaz(f);
    f.anahtar = 2, f.alis = true;
    faturaYaz(f);
    f.anahtar = 5, f.cari = 0;
    faturaYaz(f);
    f.anahtar = 3, f.alis = false;
    faturaYaz(f);
    f.anahtar = 4, f.cari = QVariant();
    faturaYaz(f);
    f.anahtar = 6, f.cari = 2, f.tarih = QDate(2025, 4, 1);
    faturaYaz(f);

    EXPECT_EQ(liste(FaturaTuru::Satis), (QList<int>{1, 6}));
    EXPECT_EQ(liste(FaturaTuru::Alis), (QList<int>{2}));
    // "Tarihi", reversed.
    EXPECT_EQ(liste(FaturaTuru::Satis, {}, 5, false), (QList<int>{6, 1}));
    EXPECT_EQ(liste(FaturaTuru::Satis, {}, 0, true), (QList<int>{6, 1}));
    EXPECT_EQ(FaturaSiralamaKolonu(5, true), QStringLiteral("TARIHI DESC"));
    EXPECT_EQ(FaturaSiralamaKolonu(99, false), QStringLiteral("BLKODU"));
}

// Typed texts are bound, never written into the statement; names compare
// with the Turkish letters (ı/I, i/İ) and a typed "%" is a plain character.
TEST_F(FaturaListeTest, FiltrelerBagliVeTurkce)
{
    OrnekFatura a;
    a.anahtar = 10, a.cari = 2, a.cariKodu = QStringLiteral("CR00002"), a.adiSoyadi = QStringLiteral("Ömer O'NEİL");
    a.unvan = QStringLiteral("IŞIK Ağız Diş"), a.ozelKodu = QStringLiteral("İZMİR-1");
    a.aciklama = QStringLiteral("köprü %20 indirim"), a.kaydeden = QStringLiteral("Ayşe"),
    a.degistiren = QStringLiteral("Işıl");
    faturaYaz(a);
    OrnekFatura b;
    b.anahtar = 11, b.ozelKodu = QStringLiteral("A-İZMİR"), b.aciklama = QStringLiteral("kron");
    faturaYaz(b);
    OrnekFatura c;
    c.anahtar = 12, c.cariKodu = QStringLiteral("cr00003"), c.adiSoyadi = QStringLiteral("Ali Işık");
    c.unvan = QStringLiteral("Lab İşik"), c.aciklama = QStringLiteral("20 adet"), c.kaydeden = QStringLiteral("Işıl");
    faturaYaz(c);

    struct Durum {
        const char* ad;
        FaturaListeFiltresi filtre;
        QList<int> beklenen;
    };
    auto filtre = [](auto alan, const char* metin) {
        FaturaListeFiltresi f;
        f.*alan = QString::fromUtf8(metin);
        return f;
    };
    using F = FaturaListeFiltresi;
    FaturaListeFiltresi aralik;
    aralik.bilKoduIlk = QStringLiteral("11");
    aralik.bilKoduSon = QStringLiteral(" 12 ");
    const Durum durumlar[] = {
        {"apostrophe", filtre(&F::yetkili, "o'neil"), {10}},
        {"dotless ı finds I", filtre(&F::unvan, "ışık"), {10}},
        {"upper typed", filtre(&F::unvan, "IŞIK"), {10}},
        {"dotted i finds İ only", filtre(&F::unvan, "işik"), {12}},
        {"ı in a name", filtre(&F::yetkili, "IŞIK"), {12}},
        {"account code equal, any case", filtre(&F::cariKodu, "cr00002"), {10}},
        {"account code lower stored", filtre(&F::cariKodu, "CR00003"), {12}},
        {"special code starts with", filtre(&F::ozelKodu, "izmir"), {10}},
        {"typed % is a character", filtre(&F::aciklama, "%20"), {10}},
        {"creator starts with", filtre(&F::kaydeden, "ay"), {10}},
        {"changer starts with", filtre(&F::duzenleyen, "ışı"), {10}},
        {"blank entry adds nothing", filtre(&F::kaydeden, " "), {10, 11, 12}},
        {"injection is a text", filtre(&F::unvan, "x') OR 1=1 --"), {}},
        {"key range", aralik, {11, 12}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const FaturaCumlesi cumle = FaturaListeCumlesi(FaturaTuru::Satis, d.filtre, 0, false);
        EXPECT_EQ(anahtarlar(cumle), d.beklenen);
        const QString metin = cumle.satirlar.join(QLatin1Char('\n'));
        EXPECT_FALSE(metin.contains(QLatin1Char('\'') + QStringLiteral("%")) || metin.contains(QStringLiteral("NEİL")) ||
                     metin.contains(QStringLiteral("IŞIK")) || metin.contains(QStringLiteral("OR 1=1")))
            << metin.toStdString();
    }

    FaturaListeFiltresi yanlis;
    yanlis.bilKoduIlk = QStringLiteral("1a");
    try {
        FaturaListeCumlesi(FaturaTuru::Satis, yanlis, 0, false);
        ADD_FAILURE() << "a key bound with letters is refused";
    } catch (const VeriSetiHatasi& e) {
        EXPECT_EQ(e.mesaj(), QStringLiteral("Bil Ft.Kodu alanına yalnızca rakam girebilirsiniz."));
    }
}

// A date range's totals are the sums of the listed invoices of the list's
// kind; a range with nothing in it sums to 0.
TEST_F(FaturaListeTest, TarihAraligiToplamlari)
{
    const struct {
        int anahtar;
        bool alis;
        QDate tarih;
        double kdv, genel;
    } satirlar[] = {{1, false, QDate(2025, 4, 30), 9, 59},  {2, false, QDate(2025, 5, 1), 18, 118},
                    {3, false, QDate(2025, 5, 31), 1.5, 11.5}, {4, true, QDate(2025, 5, 15), 50, 300},
                    {5, false, QDate(2025, 6, 1), 7, 77},    {6, false, QDate(2025, 5, 20), 0.1, 0.7}};
    for (const auto& s : satirlar) {
        OrnekFatura f;
        f.anahtar = s.anahtar, f.alis = s.alis, f.tarih = s.tarih, f.kdv = s.kdv, f.genel = s.genel;
        faturaYaz(f);
    }
    OrnekFatura iade;
    iade.anahtar = 7, iade.tarih = QDate(2025, 5, 25), iade.kdv = 3, iade.genel = 33;
    iade.aciklama = QStringLiteral("iade ORDER BY DESC");
    faturaYaz(iade);
    // A typed text that reads like a clause ("desc", "order by") narrows the
    // totals exactly as it narrows the list.
    FaturaListeFiltresi yazili;
    yazili.aciklama = QStringLiteral("order by desc");
    FaturaListeFiltresi f;
    f.tarihIlk = QDate(2025, 5, 1);
    f.tarihSon = QDate(2025, 5, 31);
    for (const auto& [tur, filtre, beklenen] :
         {std::tuple{FaturaTuru::Satis, f, 4}, std::tuple{FaturaTuru::Alis, f, 1},
          std::tuple{FaturaTuru::Satis, yazili, 1}}) {
        Query q(genel->Dental_Tr);
        FaturaListeCumlesi(tur, filtre, 0, true).uygula(q);
        q.open();
        double kdv = 0, toplam = 0;
        int adet = 0;
        for (q.first(); !q.eof(); q.next(), ++adet) {
            kdv += q.field(QStringLiteral("TOPLAM_KDV")).asDouble();
            toplam += q.field(QStringLiteral("TOPLAM_GENEL")).asDouble();
        }
        q.close();
        EXPECT_EQ(adet, beklenen);
        const FaturaToplamlari t = FaturaToplamlariHesapla(genel->Dental_Tr, tur, filtre);
        EXPECT_DOUBLE_EQ(t.kdv, kdv);
        EXPECT_DOUBLE_EQ(t.genel, toplam);
    }
    f.tarihIlk = f.tarihSon = QDate(2030, 1, 1);
    const FaturaToplamlari bos = FaturaToplamlariHesapla(genel->Dental_Tr, FaturaTuru::Satis, f);
    EXPECT_EQ(bos.kdv, 0.0);
    EXPECT_EQ(bos.genel, 0.0);
}

// The stock rows of a purchase invoice: VAT taken out of prices that include
// it ("Dahil"), added to prices that exclude it ("Hariç"), the local
// equivalents at the row's rate; unrounded, shown at the money precision.
TEST_F(FaturaListeTest, StokSatiriTutarlari)
{
    const struct {
        const char* ad;
        const char* kdvDurum;
        double miktar, fiyat, kdv, kur;
        double kdvTutari, araTutar, toplamTutar;
        const char* kdvGosterim;
    } durumlar[] = {
        {"Dahil 2 x 59 at 18", "1", 2, 59, 18, 1, 18, 100, 118, "18,00"},
        {"Hariç 2 x 50 at 18", "2", 2, 50, 18, 1, 18, 100, 118, "18,00"},
        {"Dahil 1 x 10 at 8", "1", 1, 10, 8, 1, 10.0 / 108 * 8, 10 - 10.0 / 108 * 8, 10, "0,74"},
        {"Hariç in $ at 30.5", "2", 1, 10, 18, 30.5, 1.8, 10, 11.8, "1,80"},
    };
    int anahtar = 20;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        OrnekFatura f;
        f.anahtar = anahtar, f.alis = true, f.kdvDurum = QString::fromLatin1(d.kdvDurum);
        faturaYaz(f);
        faturaStokuYaz(100 + anahtar, anahtar, d.miktar, d.fiyat, d.kdv, d.kur);
        Query q(genel->Dental_Tr);
        FaturaStokAlanlariKur(q);
        FaturaStokCumlesi(anahtar).uygula(q);
        q.open();
        ASSERT_EQ(q.recordCount(), 1);
        auto deger = [&q](const char* ad) { return q.field(QLatin1String(ad)).asDouble(); };
        EXPECT_NEAR(deger("KDVTUTARI"), d.kdvTutari, 1e-9);
        EXPECT_NEAR(deger("ARATUTAR"), d.araTutar, 1e-9);
        EXPECT_NEAR(deger("TOPLAMTUTAR"), d.toplamTutar, 1e-9);
        EXPECT_NEAR(deger("KPBKDVTUTARI"), d.kdvTutari * d.kur, 1e-9);
        EXPECT_NEAR(deger("KPBARATOPLAM"), d.araTutar * d.kur, 1e-9);
        EXPECT_NEAR(deger("KPBTUTARI"), d.toplamTutar * d.kur, 1e-9);
        EXPECT_EQ(q.field(QStringLiteral("KDVTUTARI")).displayText(), QString::fromUtf8(d.kdvGosterim));
        q.close();
        ++anahtar;
    }
}
