// The statements of the job list and the procedure-line list on a small
// laboratory: each typed value selects exactly the rows it should, whatever
// its apostrophes, Turkish letters, "%" and "_", and the date-time ranges cut
// exactly at their edges.
#include "jobs/IslemListeSorgulari.h"

#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "support/LabVeritabani.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// Builds a small laboratory that each test queries. Three doctors have names, codes and groups
// that differ only in case, Turkish letters, apostrophes, "%" and "_". Around them are five jobs,
// a price list with one name twice, two staff members and three procedure lines.
class IslemListeSorgulari : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.attach(lab.dental());
        fb::Transaction t(db);
        // yaz runs each statement with bound values inside the one transaction, which is committed
        // at the end of SetUp so every test sees all the rows.
        auto yaz = [&](const char* sql, const QVariantList& degerler) { fb::execSql(t, QString::fromUtf8(sql), degerler); };
        const char* cari = "INSERT INTO CARI (BLCRKODU, CARIKODU, ADI, SOYADI, UNVANI, GRUBU, ALT_GRUBU, OZEL_KODU1) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
        // Doctor 2's code is lower case, and doctor 3's group is "istanbul" against doctor 1's
        // "İSTANBUL", so Turkish-aware case-insensitive matching must join them. Doctors 2 and 3
        // have no sub-group.
        yaz(cari, {1, "CR001", "Ali", "Öztürk", "O'Neil Diş", "İSTANBUL", "Kadıköy", "A1"});
        yaz(cari, {2, "cr002", "ALİ", "Işık", "Gülüş %50 Klinik", "İZMİR", QVariant(), "A_2"});
        yaz(cari, {3, "CR003", "ali", "Çelik", "Merkez_Klinik", "istanbul", QVariant(), "AX2"});

        const char* is = "INSERT INTO ISLEM (BLKODU, BLCRKODU, HASTAADI, HASTASOYADI, ISLEMKODU, HASTATCNO, "
                         "KAYITTARIHI, KAYITSAATI, METALGELISTARIH, METALGELISSAAT, METALGITTI, FATURALANDI, "
                         "ISLEMBITISTARIHI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        const QDate m1(2026, 3, 1), m2(2026, 3, 2), m3(2026, 3, 3), m4(2026, 3, 4);
        // Metal-arrival times: job 10 on m1 at 11:30, 11 on m1 at 9:15, 12 on m3 at 18:00, 13 on
        // m3 without a time, 14 on m2 at 10:00. Only job 11 has an end date (5 March), and only
        // job 10 has METALGITTI "1".
        yaz(is, {10, 1, "Ayşe", "D'Angelo", "2026-001", "11111111111", m1, QTime(10, 0), m1, QTime(11, 30), "1",
                 QVariant(), QVariant()});
        yaz(is, {11, 1, "AYŞEGÜL", "Kaya", "2026-002", QVariant(), m1, QTime(9, 15), m1, QTime(9, 15), "0", "0",
                 QDate(2026, 3, 5)});
        yaz(is, {12, 2, "AYSE", "İnce", "2026_003", QVariant(), m3, QTime(18, 0), m3, QTime(18, 0), QVariant(), "1",
                 QVariant()});
        // Job 13 has no KAYITSAATI, so a range that starts on its day with a start time cannot
        // include it.
        yaz(is, {13, 3, "İsmail", "Şahin", "X-100%", QVariant(), m4, QVariant(), m3, QVariant(), QVariant(),
                 QVariant(), QVariant()});
        yaz(is, {14, 3, "ismail", "o'brien", "X-200", QVariant(), m2, QTime(7, 0), m2, QTime(10, 0), QVariant(),
                 QVariant(), QVariant()});

        // Two entries of one name, in different groups.
        const char* sabit = "INSERT INTO ISLEMSABIT (BLKODU, ISLEMTANIMI, GRUP, PARABIRIMI) VALUES (?, ?, ?, ?)";
        yaz(sabit, {1, "Zirkonyum Kron", "SERAMİK", "TL"});
        yaz(sabit, {2, "Zirkonyum Kron", "ZİRKON", "TL"});
        yaz(sabit, {3, "Metal Destekli", "METAL", "$"});
        yaz("INSERT INTO PERSONEL (BLPERKODU, USERNAME, ADI, SOYADI) VALUES (?, ?, ?, ?)", {1, "ALI", "Ali", "Usta"});
        // "ALI_2" lets the staff filter show that "_" is compared as a letter: "ALI" must not find
        // it.
        yaz("INSERT INTO PERSONEL (BLPERKODU, USERNAME, ADI, SOYADI) VALUES (?, ?, ?, ?)",
            {2, "ALI_2", "Ali", "Çırak"});
        const char* satir = "INSERT INTO ISLEM_DETAY (BLKODU, BLISLEMKODU, ISLEMTANIMI, ADET, BIRIMFIYAT, TUTAR, "
                            "PARABIRIMI, PERSONEL_KODU, OZELKODU, ISLEMKODU, TARIH) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        yaz(satir, {100, 10, "Zirkonyum Kron", 2, 100.0, 200.0, "TL", "ALI", "Ö'1", "S-1", m1});
        yaz(satir, {101, 10, "Metal Destekli", 1, 50.0, 50.0, "$", "ALI_2", "Ö2", "S-2", m2});
        yaz(satir, {102, 12, "Zirkonyum Kron", 1, 100.5, 100.5, "TL", "VELİ", QVariant(), "T_1", m3});
        t.commit();
    }

    // Applies a list statement to a query in a fresh, uncommitted transaction. Returns the chosen
    // integer column of each row, in the order the statement yields them.
    std::vector<int> anahtarlar(const ListeCumlesi& c, const char* alan = "BLKODU")
    {
        fb::Transaction t(db);
        Query q(t);
        c.uygula(q);
        q.open();
        std::vector<int> sonuc;
        for (q.first(); !q.eof(); q.next())
            sonuc.push_back(q.field(QLatin1String(alan)).asInt());
        return sonuc;
    }

    // Uses sort choice 0, not reversed, and puts the keys into a set, so the job cases check which
    // jobs are selected and not their order.
    std::set<int> isler(const IslemListeFiltresi& f)
    {
        const auto v = anahtarlar(IslemListeCumlesi(f, 0, false));
        return {v.begin(), v.end()};
    }

    kvtest::LabVeritabani lab;
    fb::Database db;
};

// One job-list case: its name for failure messages, the filter settings and the exact set of job
// keys expected.
struct IsDurumu {
    const char* ad;
    std::function<void(IslemListeFiltresi&)> doldur;
    std::set<int> beklenen;
};

TEST_F(IslemListeSorgulari, HerFiltreTamBeklenenIsleriSecer)
{
    using A = IslemAraligi;
    // For the metal-arrival range from m1 10:00 to m3: job 11 (m1 9:15) falls before the start
    // time; job 13 (m3, no time) stays in because the end has no time; job 12 (m3 18:00) stays in
    // for the same reason. With only an end time of 9:15, job 11 alone qualifies, since the end is
    // inclusive.
    const QDate m1(2026, 3, 1), m2(2026, 3, 2), m3(2026, 3, 3), m4(2026, 3, 4);
    const IsDurumu durumlar[] = {
        {"filtresiz", [](auto&) {}, {10, 11, 12, 13, 14}},
        {"hasta adı Türkçe içerir", [](auto& f) { f.hastaAdi = QStringLiteral("ayşe"); }, {10, 11}},
        {"hasta adı i/İ", [](auto& f) { f.hastaAdi = QStringLiteral("ismail"); }, {13, 14}},
        {"hasta adı büyük İ", [](auto& f) { f.hastaAdi = QStringLiteral("İSMAİL"); }, {13, 14}},
        {"noktasız I başka harf", [](auto& f) { f.hastaAdi = QStringLiteral("ISMAIL"); }, {}},
        {"kesme işareti", [](auto& f) { f.hastaSoyadi = QStringLiteral("d'angelo"); }, {10}},
        {"kesme işareti büyük", [](auto& f) { f.hastaSoyadi = QStringLiteral("O'B"); }, {14}},
        {"kaçamayan kesme", [](auto& f) { f.hastaSoyadi = QStringLiteral("x' OR 'a'='a"); }, {}},
        {"hekim adı üç yazılış", [](auto& f) { f.hekimAdi = QStringLiteral("ali"); }, {10, 11, 12, 13, 14}},
        {"hekim soyadı ı/I", [](auto& f) { f.hekimSoyadi = QStringLiteral("ışık"); }, {12}},
        {"ünvanda % harf", [](auto& f) { f.unvani = QStringLiteral("%50"); }, {12}},
        {"ünvanda _ harf", [](auto& f) { f.unvani = QStringLiteral("_"); }, {13, 14}},
        {"ünvanda kesme", [](auto& f) { f.unvani = QStringLiteral("o'neil"); }, {10, 11}},
        {"özel kod _ ile başlar", [](auto& f) { f.ozelKodu1 = QStringLiteral("a_"); }, {12}},
        {"cari kodu küçük yazılmış", [](auto& f) { f.cariKodu = QStringLiteral("CR002"); }, {12}},
        {"cari kodu eşit", [](auto& f) { f.cariKodu = QStringLiteral("cr001"); }, {10, 11}},
        {"grup İstanbul", [](auto& f) { f.grubu = QStringLiteral("istanbul"); }, {10, 11, 13, 14}},
        {"boş grup", [](auto& f) { f.grubu = QStringLiteral(" "); }, {10, 11, 12, 13, 14}},
        {"alt grup", [](auto& f) { f.altGrubu = QStringLiteral("KADIKÖY"); }, {10, 11}},
        {"işlem kodu kalıp %", [](auto& f) { f.islemKodu = QStringLiteral("2026-%"); }, {10, 11}},
        {"işlem kodu kalıp _", [](auto& f) { f.islemKodu = QStringLiteral("2026_00_"); }, {10, 11, 12}},
        {"işlem kodu eşit", [](auto& f) { f.islemKodu = QStringLiteral("x-200"); }, {14}},
        {"tc no", [](auto& f) { f.hastaTcNo = QStringLiteral("11111111111"); }, {10}},
        {"bil kodu aralığı", [](auto& f) { f.bilKoduIlk = QStringLiteral("2"); f.bilKoduSon = QStringLiteral("2"); }, {12}},
        {"metal provaya gidenler", [](auto& f) { f.metalGidenler = true; }, {10}},
        {"bitenleri gösterme", [](auto& f) { f.bitenleriGosterme = true; }, {10, 12, 13, 14}},
        {"faturalanmayanlar boş ve 0", [](auto& f) { f.faturalanmayanlar = true; }, {10, 11, 13, 14}},
        {"tarih-saat aralığı, bitiş saatsiz",
         [&](auto& f) { f.aralik(A::MetalGelis) = {m1, m3, QTime(10, 0), QTime()}; }, {10, 12, 13, 14}},
        {"yalnız başlangıç saati, her gün",
         [](auto& f) { f.aralik(A::MetalGelis).ilkSaat = QTime(10, 0); }, {10, 12, 14}},
        {"bitiş günü ve saati dahil",
         [&](auto& f) { f.aralik(A::MetalGelis) = {QDate(), m2, QTime(), QTime(10, 0)}; }, {10, 11, 14}},
        {"yalnız bitiş saati", [](auto& f) { f.aralik(A::MetalGelis).sonSaat = QTime(9, 15); }, {11}},
        {"kayıt tarihi, saati boş olan iş", [&](auto& f) { f.aralik(A::Kayit).ilk = m4; }, {13}},
        // A job without a time on the first day of a range with a start time
        // cannot be shown to be after it.
        {"başlangıç günü saati boş",
         [&](auto& f) { f.aralik(A::Kayit) = {m4, QDate(), QTime(0, 0), QTime()}; }, {}},
        {"bitiş tarihi aralığı",
         [&](auto& f) { f.aralik(A::Bitis) = {QDate(2026, 3, 5), QDate(2026, 3, 5), QTime(), QTime()}; }, {11}},
    };
    // Each case gets a fresh filter. The try keeps a throwing statement from ending the loop and
    // names the case that threw.
    for (const IsDurumu& d : durumlar) {
        IslemListeFiltresi f;
        d.doldur(f);
        try {
            EXPECT_EQ(isler(f), d.beklenen) << d.ad;
        } catch (const std::exception& h) {
            ADD_FAILURE() << d.ad << ": " << h.what();
        }
    }
}

TEST_F(IslemListeSorgulari, SiralamaVeSayiOlmayanKodHatasi)
{
    IslemListeFiltresi f;
    // Newest record first, reversed.
    const std::vector<int> sira = anahtarlar(IslemListeCumlesi(f, 5, true));
    ASSERT_EQ(sira.size(), 5u);
    // Jobs 13, 12 and 14 have KAYITTARIHI m4, m3 and m2, descending. Jobs 10 and 11 share m1 and
    // are left out of the comparison.
    EXPECT_EQ(std::vector<int>(sira.begin(), sira.begin() + 3), (std::vector<int>{13, 12, 14}));
    // The job's doctor key comes second in the row (the doctor's own first).
    fb::Transaction t(db);
    Query q(t);
    IslemListeCumlesi(f, 0, false).uygula(q);
    q.open();
    // The first row carries BLCRKODU twice, once from the doctor and once from the job; the join
    // must pair them, so the two are equal.
    EXPECT_EQ(q.field(QStringLiteral("BLCRKODU")).asInt(), q.field(QStringLiteral("BLCRKODU_1")).asInt());
    f.bilKoduIlk = QStringLiteral("1 OR 1=1");
    // A non-numeric key range is refused while the statement is being built, so VeriSetiHatasi is
    // thrown before any query opens.
    EXPECT_THROW(IslemListeCumlesi(f, 0, false), VeriSetiHatasi);
}

struct SatirDurumu {
    const char* ad;
    std::function<void(AltIslemListeFiltresi&)> doldur;
    std::vector<int> beklenen;  // in line-key order
};

TEST_F(IslemListeSorgulari, AltIslemFiltreleriHerSatiriBirKezVerir)
{
    const SatirDurumu durumlar[] = {
        // A name listed twice in the price list still lists its lines once.
        {"filtresiz", [](auto&) {}, {100, 101, 102}},
        {"personel tam eşit", [](auto& f) { f.islemiYapan = QStringLiteral("ALI"); }, {100}},
        {"personel alt çizgili", [](auto& f) { f.islemiYapan = QStringLiteral("ALI_2"); }, {101}},
        {"personel boş", [](auto& f) { f.islemiYapan = QStringLiteral(" "); }, {100, 101, 102}},
        {"ikinci kaydın grubu", [](auto& f) { f.isGrubu = QStringLiteral("zirkon"); }, {100, 102}},
        {"ilk kaydın grubu", [](auto& f) { f.isGrubu = QStringLiteral("seramik"); }, {100, 102}},
        {"işlem tanımı içerir", [](auto& f) { f.islemTanimi = QStringLiteral("KRON"); }, {100, 102}},
        {"satır kodu kalıp", [](auto& f) { f.satirKodu = QStringLiteral("s-%"); }, {100, 101}},
        {"satır kodu _ kalıp", [](auto& f) { f.satirKodu = QStringLiteral("T_1"); }, {102}},
        {"özel kod kesmeli", [](auto& f) { f.ozelKodu = QStringLiteral("ö'"); }, {100}},
        {"satır tarihi", [](auto& f) { f.satirTarihiIlk = QDate(2026, 3, 2); }, {101, 102}},
        {"hekim", [](auto& f) { f.cariKodu = QStringLiteral("cr002"); }, {102}},
        {"kayıt aralığı", [](auto& f) { f.kayit = {QDate(2026, 3, 1), QDate(2026, 3, 1), QTime(10, 0), QTime()}; },
         {100, 101}},
    };
    for (const SatirDurumu& d : durumlar) {
        AltIslemListeFiltresi f;
        d.doldur(f);
        try {
            // Sort choice 7 yields the line-key order these expectations are written in. Unlike
            // the job cases' set, the vector also catches a line that appears twice.
            EXPECT_EQ(anahtarlar(AltIslemListeCumlesi(f, 7, false)), d.beklenen) << d.ad;
        } catch (const std::exception& h) {
            ADD_FAILURE() << d.ad << ": " << h.what();
        }
    }

    // The line's names: the staff member through PERSONEL_ADLARI, the first price-list entry's group.
    fb::Transaction t(db);
    Query q(t);
    AltIslemListeCumlesi({}, 7, false).uygula(q);
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("PERADISOYADI")).asString(), QStringLiteral("Ali Usta"));
    // "SERAMİK" belongs to price-list entry 1, the first of the two "Zirkonyum Kron" entries.
    EXPECT_EQ(q.field(QStringLiteral("GRUP")).asString(), QStringLiteral("SERAMİK"));
    EXPECT_EQ(q.field(QStringLiteral("HASTAADISOYADI")).asString(), QStringLiteral("Ayşe D'Angelo"));
    // ISLEMKODU1 is the job's code; the line's own ISLEMKODU is "S-1".
    EXPECT_EQ(q.field(QStringLiteral("ISLEMKODU1")).asString(), QStringLiteral("2026-001"));
}

TEST_F(IslemListeSorgulari, ToplamlarParaBiriminceVeSatirBasinaBirKez)
{
    fb::Transaction t(db);
    MemTable toplam;
    // Reads every row of the totals table as currency, total, quantity and KPB flag, in table
    // order.
    auto oku = [&] {
        std::vector<std::tuple<QString, double, double, bool>> satirlar;
        for (toplam.first(); !toplam.eof(); toplam.next())
            satirlar.emplace_back(toplam.field(QStringLiteral("PARABIRIMI")).asString(),
                                  toplam.field(QStringLiteral("TOPLAM")).asDouble(),
                                  toplam.field(QStringLiteral("ADET")).asDouble(),
                                  toplam.field(QStringLiteral("KPB")).asBool());
        return satirlar;
    };
    using S = std::vector<std::tuple<QString, double, double, bool>>;

    // The duplicate "Zirkonyum Kron" counts each of its lines once; local currency first.
    ToplamTablosuDoldur(toplam, t, AltIslemToplamCumlesi({}), QStringLiteral("TL"));
    EXPECT_EQ(oku(), (S{{"TL", 300.5, 3, true}, {"$", 50, 1, false}}));

    AltIslemListeFiltresi grup;
    grup.isGrubu = QStringLiteral("ZİRKON");
    ToplamTablosuDoldur(toplam, t, AltIslemToplamCumlesi(grup), QStringLiteral("TL"));
    EXPECT_EQ(oku(), (S{{"TL", 300.5, 3, true}}));

    AltIslemListeFiltresi hic;
    hic.hastaAdi = QStringLiteral("yok böyle");
    ToplamTablosuDoldur(toplam, t, AltIslemToplamCumlesi(hic), QStringLiteral("TL"));
    // The table is refilled on each call, so no row from the previous fill survives an empty
    // result.
    EXPECT_TRUE(oku().empty());

    // The job list's totals are the listed jobs' lines.
    IslemListeFiltresi f;
    f.cariKodu = QStringLiteral("CR001");
    ToplamTablosuDoldur(toplam, t, IslemToplamCumlesi(f), QStringLiteral("$"));
    EXPECT_EQ(oku(), (S{{"$", 50, 1, true}, {"TL", 200, 2, false}}));
}

}  // namespace
