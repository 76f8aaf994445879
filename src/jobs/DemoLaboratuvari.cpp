/*
 * Builds a demonstration laboratory from a seed and a reference date. It creates the empty
 * databases, saves the settings row through the normal login path, then bulk-loads one
 * transaction: Olusturucu writes price list, colours, staff, doctors, jobs with their lines and
 * account movements, payments and generator values, and the stocks, cash book and delete logs join
 * the same transaction. During that load forced writes are off and the plain indexes of the big
 * tables are inactive; both are restored after the commit. Invoices, stages, notes and pictures,
 * and SMS templates then follow through their own connections, in that order. Any exception
 * removes both database files and is rethrown.
 */
#include "jobs/DemoLaboratuvari.h"
#include "jobs/DemoAsamalari.h"

#include "invoicing/DemoFaturalari.h"
#include "jobs/DemoSilmeLoglari.h"
#include "jobs/DemoStoklari.h"
#include "cash/DemoKasasi.h"

#include "jobs/DemoResimleri.h"
#include "messaging/DemoSmsSablonlari.h"

#include "data/DmGenelU.h"
#include "data/AyarKurallari.h"
#include "data/CariBakiyeOzeti.h"
#include "data/D_GenelU.h"
#include "data/VeritabaniOlustur.h"
#include "data/VeritabaniSemasi.h"
#include "jobs/IslemHareketi.h"
#include "jobs/IslemKurallari.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <vector>

namespace {

// ---- the laboratory's vocabulary -------------------------------------------------------

const char* const KadinAdlari[] = {"Ayşe",  "Fatma", "Zeynep", "Elif",  "Emine", "Hatice", "Merve",  "Büşra",
                                   "Esra",  "Özlem", "Derya",  "Gül",   "Sevgi", "Şule",   "Yasemin", "Ebru",
                                   "Burcu", "Seda",  "Gizem",  "Çiğdem", "İrem", "Tuğba",  "Dilek",  "Hülya"};
const char* const ErkekAdlari[] = {"Mehmet", "Mustafa", "Ahmet", "Ali",   "Hüseyin", "Hasan",  "İbrahim", "İsmail",
                                   "Osman",  "Yusuf",   "Murat", "Ömer",  "Emre",    "Burak",  "Serkan",  "Kemal",
                                   "Cem",    "Oğuz",    "Barış", "Tolga", "Uğur",    "Gökhan", "Selim",   "Çağlar"};
const char* const Soyadlari[] = {"Yılmaz", "Kaya",    "Demir",  "Şahin",   "Çelik",  "Yıldız",  "Yıldırım", "Öztürk",
                                 "Aydın",  "Özdemir", "Arslan", "Doğan",   "Kılıç",  "Aslan",   "Çetin",    "Kara",
                                 "Koç",    "Kurt",    "Özkan",  "Şimşek",  "Polat",  "Erdoğan", "Güneş",    "Aksoy",
                                 "Avcı",   "Tekin",   "Bulut",  "Karaca",  "Uçar",   "Işık",    "Altun",    "Ünal",
                                 "Bozkurt", "Ateş",   "Türkmen", "Gündoğdu"};

// Every row of Sehirler is equally likely. İstanbul's two rows split its districts by area code,
// which gives the city twice the weight of the others.
struct Sehir {
    const char* il;
    std::array<const char*, 4> ilceler;
    const char* alanKodu;
};
const Sehir Sehirler[] = {
    {"İstanbul", {"Kadıköy", "Beşiktaş", "Şişli", "Üsküdar"}, "216"},
    {"İstanbul", {"Bakırköy", "Ataşehir", "Fatih", "Sarıyer"}, "212"},
    {"Ankara", {"Çankaya", "Keçiören", "Yenimahalle", "Etimesgut"}, "312"},
    {"İzmir", {"Karşıyaka", "Bornova", "Konak", "Buca"}, "232"},
    {"Bursa", {"Nilüfer", "Osmangazi", "Yıldırım", "Mudanya"}, "224"},
    {"Antalya", {"Muratpaşa", "Konyaaltı", "Kepez", "Alanya"}, "242"},
    {"Eskişehir", {"Tepebaşı", "Odunpazarı", "Tepebaşı", "Odunpazarı"}, "222"},
    {"Kocaeli", {"İzmit", "Gebze", "Gölcük", "Körfez"}, "262"},
};

// Index 0 is given to 55% of the doctors (see grupSira). The CARIGRUP keys are written 1..5 in
// this order.
const char* const Gruplar[] = {"MUAYENEHANE", "POLİKLİNİK", "ÖZEL HASTANE", "ÜNİVERSİTE", "KAMU"};
const char* const KlinikAdlari[] = {"Gülüş", "Beyaz İnci", "Diş Dünyası", "Sedef", "Mavi", "Ağız Sağlığı",
                                    "Estetik", "Dentakent", "Pırlanta", "Sağlıklı Gülüş"};

// How a procedure marks the teeth and which try-ins it goes through.
enum class Tur { MetalKron, SeramikKron, Govde, PostCore, Iskelet, TamProtez, Bolumlu, DisSiz };

// One entry per price-list row. The ISLEMSABIT key is the entry's index plus one, and fiyatlar_
// uses the same index.
struct Prosedur {
    const char* tanim;
    const char* grup;
    const char* para;
    double fiyat;  // level 1; the others follow from it
    Tur tur;
    // A relative weight for prosedurSec. The weights here total 155, so a metal-supported crown
    // (30) is drawn about 19% of the time.
    int agirlik;   // how often laboratories get it
};
const Prosedur Prosedurler[] = {
    {"Metal Destekli Porselen Kron", "METAL-SERAMİK", "TL", 1600, Tur::MetalKron, 30},
    {"Metal Destekli Porselen Köprü Gövdesi", "METAL-SERAMİK", "TL", 1600, Tur::Govde, 8},
    {"Zirkonyum Kron", "ZİRKONYUM", "TL", 3200, Tur::SeramikKron, 26},
    {"Zirkonyum Köprü Gövdesi", "ZİRKONYUM", "TL", 3200, Tur::Govde, 6},
    {"E-max Laminate Veneer", "E-MAX", "TL", 3800, Tur::SeramikKron, 8},
    {"E-max Kron", "E-MAX", "TL", 3600, Tur::SeramikKron, 6},
    {"Tam Seramik İnley / Onley", "E-MAX", "TL", 2400, Tur::SeramikKron, 4},
    {"Geçici Kron (PMMA)", "GEÇİCİ", "TL", 450, Tur::SeramikKron, 10},
    {"Döküm Post Core", "METAL-SERAMİK", "TL", 700, Tur::PostCore, 4},
    {"Tam Protez (Tek Çene)", "PROTEZ", "TL", 5200, Tur::TamProtez, 6},
    {"Bölümlü Akrilik Protez", "PROTEZ", "TL", 3400, Tur::Bolumlu, 4},
    {"İskelet Protez (Krom-Kobalt)", "İSKELET", "TL", 6200, Tur::Iskelet, 5},
    {"Hassas Tutuculu İskelet Protez", "İSKELET", "TL", 9800, Tur::Iskelet, 1},
    {"Protez Tamiri", "PROTEZ", "TL", 650, Tur::DisSiz, 5},
    {"Besleme (Rebazaj)", "PROTEZ", "TL", 1100, Tur::DisSiz, 3},
    {"Gece Plağı (Bruksizm)", "PLAK", "TL", 1400, Tur::DisSiz, 5},
    {"Şeffaf Ortodontik Plak", "PLAK", "TL", 1800, Tur::DisSiz, 2},
    {"Beyazlatma Plağı", "PLAK", "TL", 900, Tur::DisSiz, 2},
    {"Teşhis Modeli (Wax-up)", "MODEL", "TL", 300, Tur::SeramikKron, 3},
    {"İmplant Üstü Zirkonyum Kron", "İMPLANT", "€", 190, Tur::SeramikKron, 6},
    {"İmplant Üstü Metal Destekli Porselen", "İMPLANT", "$", 130, Tur::MetalKron, 4},
    {"Titanyum İmplant Abutment", "İMPLANT", "€", 120, Tur::SeramikKron, 4},
    {"CAD/CAM Kişiye Özel Abutment", "İMPLANT", "$", 160, Tur::SeramikKron, 2},
    {"İmplant Üstü Hibrit Protez (All-on-4)", "İMPLANT", "€", 1900, Tur::TamProtez, 1},
};

// Written as RENK keys 1..18 in this order; jobs draw their shade by index from the same list.
const char* const Renkler[] = {"A1", "A2", "A3", "A3,5", "A4", "B1", "B2", "B3", "B4",
                               "C1", "C2", "C3", "C4",   "D2", "D3", "D4", "BL1", "BL2"};

struct Personel {
    const char* kullanici;
    const char* adi;
    const char* soyadi;
    const char* gorev;
};
// Written as PERSONEL keys 1..6. The kullanici value doubles as PERSONEL_KODU on job lines.
const Personel PersonelListesi[] = {
    {"HAKAN", "Hakan", "Yıldız", "Seramik teknisyeni"}, {"SEVIL", "Sevil", "Aydın", "Seramik teknisyeni"},
    {"MURAT", "Murat", "Koç", "Metal ve döküm"},        {"GONUL", "Gönül", "Şahin", "Protez teknisyeni"},
    {"EMRE", "Emre", "Kurt", "CAD/CAM"},                {"NESLIHAN", "Neslihan", "Uçar", "Kabul ve sevkiyat"},
};

const char* const IsNotlari[] = {
    "Acil, hasta yurt dışına gidecek.",
    "Renk için hasta laboratuvara gelecek.",
    "Ölçü tekrar alınacak, ölçü kaşığı iade edildi.",
    "Okluzyon kontrol edilsin, hasta bruksizmli.",
    "Gingival porselen istenmiyor.",
    "Prova sonrası renk bir ton açılacak.",
};

// The name recorded as the author of generated account movements and settings.
const QString Yetkili = QStringLiteral("Yetkili");

// Every value depends on the order of the draws, so adding, removing or reordering a call changes
// all the data generated after it for the same seed.
class Rastgele {
public:
    explicit Rastgele(quint32 tohum) : m_(tohum) {}
    // Both bounds are inclusive: aralik(1, 4) yields 1, 2, 3 or 4.
    int aralik(int enAz, int enCok) { return std::uniform_int_distribution<int>(enAz, enCok)(m_); }
    // True with probability p; for example, olasilik(0.55) is true for about 55 of 100 calls.
    bool olasilik(double p) { return std::uniform_real_distribution<double>(0, 1)(m_) < p; }
    template <typename T, size_t N>
    const T& sec(const T (&dizi)[N])
    {
        return dizi[size_t(aralik(0, int(N) - 1))];
    }
    std::mt19937& motor() { return m_; }

private:
    std::mt19937 m_;
};

QString u(const char* s) { return QString::fromUtf8(s); }

// TL amounts are rounded to steps of 10 and other currencies to steps of 5. For example, 1600 ×
// 0.95 = 1520 TL stays 1520, and 190 × 0.9 = 171 € becomes 170.
double yuvarla(double fiyat, const char* para)
{
    const double adim = QLatin1String(para) == QLatin1String("TL") ? 10 : 5;
    return std::round(fiyat / adim) * adim;
}

// A Turkish identity number that passes the checksum.
QString tcNo(Rastgele& r)
{
    // The first digit is 1-9 and never 0. The tenth digit is (7 × the sum of digits 1,3,5,7,9 −
    // the sum of digits 2,4,6,8) mod 10, and the eleventh is the sum of the first ten mod 10.
    int d[11];
    d[0] = r.aralik(1, 9);
    for (int i = 1; i < 9; ++i)
        d[i] = r.aralik(0, 9);
    const int tek = d[0] + d[2] + d[4] + d[6] + d[8];
    const int cift = d[1] + d[3] + d[5] + d[7];
    // The +10 and second % keep the result in 0..9, because C++ % keeps the sign of a negative
    // difference. For example, tek = 2 and cift = 20 gives 14 − 20 = −6, then 4.
    d[9] = ((tek * 7 - cift) % 10 + 10) % 10;
    int toplam = 0;
    for (int i = 0; i < 10; ++i)
        toplam += d[i];
    d[10] = toplam % 10;
    QString s;
    for (int x : d)
        s += QChar(u'0' + x);
    return s;
}

// Working hours: 08:00 to 18:55 in five-minute steps.
QTime mesaiSaati(Rastgele& r) { return QTime(r.aralik(8, 18), r.aralik(0, 11) * 5); }

// Builds a land line such as "0216 345 67 89" from the city's area code.
QString telefon(Rastgele& r, const char* alanKodu)
{
    return QStringLiteral("0%1 %2 %3 %4")
        .arg(QLatin1String(alanKodu))
        .arg(r.aralik(200, 999))
        .arg(r.aralik(10, 99))
        .arg(r.aralik(10, 99));
}

// Builds a mobile number such as "0532 123 45 67"; the third digit is drawn from 0-5.
QString cepTelefonu(Rastgele& r)
{
    return QStringLiteral("05%1%2 %3 %4 %5")
        .arg(r.aralik(0, 5))
        .arg(r.aralik(0, 9))
        .arg(r.aralik(100, 999))
        .arg(r.aralik(10, 99))
        .arg(r.aralik(10, 99));
}

// The job's insert: its own columns bound one by one, the 128 tooth marks
// as one text of "0"/"1" split in the server (binding 170 values per job
// would cost more than writing the row).
struct IsKolonlari {
    // 4 charts × 4 quadrants × 8 positions; it also sets the VARCHAR size of the marks parameter.
    static constexpr int DisSayisi = 128;
    QStringList adlar;  // bound columns
    QStringList disler; // tooth columns, in the order of the marks text
    QHash<QString, int> sira;
    IsKolonlari()
    {
        // Positions 0..12 of this list are the fixed indexes used by koy() in isler(), so the
        // order must not change.
        adlar = QStringList{"BLKODU",      "BLCRKODU",         "HASTAADI",        "HASTASOYADI", "HASTATCNO",
                            "RENK",        "KAYITTARIHI",      "KAYITSAATI",      "ISLEMBITISTARIHI",
                            "ISLEMBITISSAATI", "ISLEMKODU",    "ACIKLAMA",        "FATURALANDI"};
        // The METAL and DENTIN columns end in TARIH/SAAT, the ISGELET and DIS columns in
        // TARIHI/SAATI. The eskiAd argument of asamaYeri must match these suffixes.
        for (const auto& [onek, tarih, saat] :
             {std::tuple{"METAL", "TARIH", "SAAT"}, std::tuple{"DENTIN", "TARIH", "SAAT"},
              std::tuple{"ISGELET", "TARIHI", "SAATI"}, std::tuple{"DIS", "TARIHI", "SAATI"}}) {
            const QString o = QLatin1String(onek);
            adlar << o + "GELIS" + tarih << o + "GELIS" + saat << o + "GIDIS" + tarih << o + "GIDIS" + saat
                  << o + "GITTI";
        }
        // Chart-major order, then quadrant SOLUST, SOLALT, SAGUST, SAGALT, then position 1-8;
        // disSirasi indexes into exactly this order.
        for (const char* onek : {"", "CEKIM", "ISKELET", "DIS"})
            for (const char* kok : {"SOLUST", "SOLALT", "SAGUST", "SAGALT"})
                for (int i = 1; i <= 8; ++i)
                    disler << QLatin1String(onek) + QLatin1String(kok) + QString::number(i);
        for (int i = 0; i < adlar.size(); ++i)
            sira.insert(adlar[i], i);
    }
    // The place of a tooth in the marks text: chart 0-3 ("", CEKIM, ISKELET,
    // DIS), FDI quadrant 1-4, position 1-8.
    static int disSirasi(int sema, int bolge, int konum)
    {
        // Index 0 is unused; FDI 1 maps to SOLUST, 2 to SAGUST, 3 to SAGALT, 4 to SOLALT. For
        // example, chart 3, quadrant 4, position 6 gives 96 + 8 + 5 = 109.
        static const int kok[] = {0, 0, 2, 3, 1};  // quadrant -> SOLUST, SOLALT, SAGUST, SAGALT
        return sema * 32 + kok[bolge] * 8 + konum - 1;
    }
    // Builds one EXECUTE BLOCK whose inputs are typed after their ISLEM columns. It takes
    // adlar.size() bound values plus the marks text D, and each tooth column gets its one
    // character through SUBSTRING.
    QString insertSql() const
    {
        QStringList girdiler, kolonlar, degerler;
        for (int i = 0; i < adlar.size(); ++i) {
            girdiler << QStringLiteral("P%1 TYPE OF COLUMN ISLEM.%2 = ?").arg(i).arg(adlar[i]);
            kolonlar << adlar[i];
            degerler << QStringLiteral(":P%1").arg(i);
        }
        girdiler << QStringLiteral("D VARCHAR(%1) = ?").arg(DisSayisi);
        for (int i = 0; i < disler.size(); ++i) {
            kolonlar << disler[i];
            degerler << QStringLiteral("SUBSTRING(:D FROM %1 FOR 1)").arg(i + 1);
        }
        return QStringLiteral("EXECUTE BLOCK (%1)\nAS\nBEGIN\n  INSERT INTO ISLEM (%2)\n  VALUES (%3);\nEND")
            .arg(girdiler.join(QStringLiteral(", ")), kolonlar.join(QStringLiteral(", ")),
                 degerler.join(QStringLiteral(", ")));
    }
};

// Where the bound values of one try-in stage go.
struct AsamaYeri {
    // Indexes into the bound value list of one job, looked up by column name from
    // IsKolonlari::sira.
    int gidisTarih, gidisSaat, gelisTarih, gelisSaat, gitti;
};

struct Hekim {
    IslemHekimi bilgi;
    // Price level 1-5. It picks the unit price of the doctor's lines and is written as the
    // doctor's KULLANILANFIYAT.
    int seviye = 1;
};

struct OdemeBirikimi {
    std::map<QString, double> borc;  // this month's debits per currency
};

class Olusturucu {
public:
    // Only references are kept, so the options and the transaction must outlive the generator.
    Olusturucu(const DemoSecenekleri& s, fb::Transaction& tr, const std::function<void(const QString&)>& ilerleme)
        : s_(s), r_(s.tohum), tr_(tr), ilerleme_(ilerleme)
    {
    }

    DemoSonucu calistir()
    {
        // The steps depend on their order. sabitler fills the colours, prices and weights; isler
        // needs those and the doctors, and fills birikim_; odemeler reads birikim_ and counts the
        // documents; ureteclerVeAyar writes those counts.
        sabitler();
        hekimler();
        isler();
        odemeler();
        ureteclerVeAyar();
        return sonuc_;
    }

private:
    void bildir(const QString& m)
    {
        if (ilerleme_)
            ilerleme_(m);
    }

    void sabitler()
    {
        fb::Statement renk(tr_, QStringLiteral("INSERT INTO RENK (BLKODU, RENK, ACIKLAMA) VALUES (?, ?, ?)"));
        int n = 0;
        for (const char* ad : Renkler) {
            const QString a = u(ad);
            // The shade keys are 1..n in list order, and renkSayisi_ keeps n for the job shade
            // draws.
            renk.setParams({++n, a, a.startsWith(QLatin1String("BL")) ? QStringLiteral("Beyazlatılmış diş rengi")
                                                                        : QStringLiteral("Vita klasik renk skalası")});
            renk.execute();
        }
        renkSayisi_ = n;
        fb::Statement sabit(tr_, QStringLiteral("INSERT INTO ISLEMSABIT (BLKODU, ISLEMTANIMI, ACIKLAMA, FIYAT, FIYAT_2, "
                                                "FIYAT_3, FIYAT_4, FIYAT_5, PARABIRIMI, KDVORANI, GRUP)\n"
                                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        n = 0;
        for (const Prosedur& p : Prosedurler) {
            std::array<double, 5> f{};
            f[0] = p.fiyat;
            // Level i+1 is 5% × i below level 1 and rounded by yuvarla. For example, a 1600 TL
            // procedure costs 1520, 1440, 1360 and 1280 at levels 2 to 5, unless a level of 4 or 5
            // was drawn as 0.
            for (int i = 1; i < 5; ++i)
                // Some procedures have no price at the lower levels: those
                // doctors pay the list price.
                f[size_t(i)] = (i >= 3 && r_.olasilik(0.3)) ? 0 : yuvarla(p.fiyat * (1.0 - 0.05 * i), p.para);
            // Kept at the procedure's index so that job lines can price by level without reading
            // ISLEMSABIT back.
            fiyatlar_.push_back(f);
            sabit.setParams({++n, u(p.tanim),
                             p.tur == Tur::Govde ? QStringLiteral("Köprüde eksik diş yerine") : QVariant(), f[0], f[1],
                             f[2], f[3], f[4], u(p.para), 10.0, u(p.grup)});
            sabit.execute();
        }
        // The total weight is the upper bound of the draw in prosedurSec.
        for (const Prosedur& p : Prosedurler)
            toplamAgirlik_ += p.agirlik;

        fb::Statement grup(tr_, QStringLiteral("INSERT INTO CARIGRUP (BLCGKODU, GRUP_ADI, ACIKLAMA) VALUES (?, ?, ?)"));
        n = 0;
        for (const char* g : Gruplar) {
            grup.setParams({++n, u(g), QStringLiteral("Hekim grubu")});
            grup.execute();
        }
        fb::Statement personel(tr_, QStringLiteral("INSERT INTO PERSONEL (BLPERKODU, ADI, SOYADI, USERNAME, "
                                                   "ACIKLAMA1, CEP_TEL, G_INSERT, G_UPDATE, G_DELETE)\n"
                                                   "VALUES (?, ?, ?, ?, ?, ?, '1', '1', '0')"));
        n = 0;
        for (const Personel& p : PersonelListesi) {
            personel.setParams({++n, u(p.adi), u(p.soyadi), u(p.kullanici), u(p.gorev), cepTelefonu(r_)});
            personel.execute();
        }
        bildir(QStringLiteral("Fiyat listesi (%1 işlem), %2 renk, %3 personel yazıldı.")
                   .arg(std::size(Prosedurler))
                   .arg(renkSayisi_)
                   .arg(std::size(PersonelListesi)));
    }

    void hekimler()
    {
        fb::Statement cari(tr_, QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, ADI, SOYADI, UNVANI, GRUBU, "
                                               "OZEL_KODU1, ILI, ILCESI, ADRESI, TEL1, CEPTEL, E_MAIL, "
                                               "KULLANILANFIYAT, KAYIT_TARIHI, KAYDEDEN, VERGI_DAIRESI, VERGI_NO)\n"
                                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Doctors were registered 0 to 900 days before the two-year window that the jobs cover.
        const QDate baslangic = s_.bugun.addYears(-2);
        for (int i = 1; i <= s_.hekimSayisi; ++i) {
            Hekim h;
            const bool kadin = r_.olasilik(0.55);
            const QString adi = u(kadin ? r_.sec(KadinAdlari) : r_.sec(ErkekAdlari));
            const QString soyadi = u(r_.sec(Soyadlari));
            const Sehir& sehir = r_.sec(Sehirler);
            const QString ilce = u(sehir.ilceler[size_t(r_.aralik(0, 3))]);
            // 55% of doctors are private practices (group 0); the rest are spread evenly over
            // groups 1-4, which also choose the title format below.
            const int grupSira = r_.aralik(0, 99) < 55 ? 0 : r_.aralik(1, 4);
            QString unvan;
            switch (grupSira) {
            case 0:
                unvan = QStringLiteral("Dt. %1 %2 Muayenehanesi").arg(adi, soyadi);
                break;
            case 1:
                unvan = QStringLiteral("Özel %1 Ağız ve Diş Sağlığı Polikliniği").arg(u(r_.sec(KlinikAdlari)));
                break;
            case 2:
                unvan = QStringLiteral("Özel %1 %2 Hastanesi Diş Ünitesi").arg(ilce, u(r_.sec(KlinikAdlari)));
                break;
            case 3:
                unvan = QStringLiteral("%1 Üniversitesi Diş Hekimliği Fakültesi").arg(u(sehir.il));
                break;
            default:
                unvan = QStringLiteral("%1 Ağız ve Diş Sağlığı Merkezi").arg(ilce);
                break;
            }
            const int seviyeZar = r_.aralik(1, 100);
            // Levels are spread 40/20/20/10/10%.
            h.seviye = seviyeZar <= 40 ? 1 : seviyeZar <= 60 ? 2 : seviyeZar <= 80 ? 3 : seviyeZar <= 90 ? 4 : 5;
            h.bilgi.blcrkodu = i;
            h.bilgi.adi = adi;
            h.bilgi.soyadi = soyadi;
            h.bilgi.grubu = u(Gruplar[grupSira]);
            // The city is cut to 15 characters for OZEL_KODU1, the title to 80.
            h.bilgi.ozelKodu1 = u(sehir.il).left(15);
            // The account code is CR plus the key padded to five digits, e.g. CR00042.
            h.bilgi.cariKodu = QStringLiteral("CR%1").arg(i, 5, 10, QLatin1Char('0'));
            h.bilgi.unvani = unvan.left(80);
            const QString eposta = QStringLiteral("dt.%1@ornekklinik.com.tr").arg(i);
            cari.setParams({i, h.bilgi.cariKodu, adi, soyadi, h.bilgi.unvani, h.bilgi.grubu, h.bilgi.ozelKodu1,
                            u(sehir.il), ilce,
                            QStringLiteral("%1 Cad. No:%2 %3/%4").arg(u(r_.sec(Soyadlari))).arg(r_.aralik(1, 180)).arg(ilce, u(sehir.il)),
                            telefon(r_, sehir.alanKodu), cepTelefonu(r_), eposta, h.seviye,
                            baslangic.addDays(-r_.aralik(0, 900)), Yetkili,
                            ilce + QStringLiteral(" V.D."), QString::number(r_.aralik(1000000, 9999999)) + QStringLiteral("000")});
            cari.execute();
            // Doctor key i sits at index i−1; odemeler relies on this to find a doctor from a
            // birikim_ key.
            hekimler_.push_back(h);
        }
        sonuc_.hekim = s_.hekimSayisi;
        bildir(QStringLiteral("%1 hekim / klinik yazıldı.").arg(s_.hekimSayisi));
    }

    int prosedurSec()
    {
        // Subtracts weights until the draw is used up. For example, a draw of 35 leaves 5 after
        // the first entry (30) and −3 after the second (8), so index 1 is chosen.
        int zar = r_.aralik(1, toplamAgirlik_);
        for (int i = 0; i < int(std::size(Prosedurler)); ++i) {
            zar -= Prosedurler[i].agirlik;
            if (zar <= 0)
                return i;
        }
        return 0;
    }

    // Marks n neighbouring teeth of one quadrant in a chart (0-3); returns their FDI numbers.
    QList<int> disIsaretle(QByteArray& disler, int sema, int n)
    {
        // The quadrant is 1-4 and the start is chosen so that the last tooth is at most position
        // 8; with n = 3, the start is 1-6. A tooth marked again by another line stays '1'.
        const int q = r_.aralik(1, 4);
        n = std::clamp(n, 1, 8);
        const int bas = r_.aralik(1, 9 - n);
        QList<int> fdi;
        for (int k = bas; k < bas + n; ++k) {
            disler[IsKolonlari::disSirasi(sema, q, k)] = '1';
            // FDI number: quadrant × 10 + position, e.g. quadrant 2, position 4 gives 24.
            fdi << q * 10 + k;
        }
        return fdi;
    }

    // Every composed name must exist in adlar, because QHash::value returns 0 for an unknown key,
    // which would point at column 0.
    AsamaYeri asamaYeri(const char* onek, bool eskiAd) const
    {
        const QString o = QLatin1String(onek);
        const QString t = eskiAd ? QStringLiteral("TARIH") : QStringLiteral("TARIHI");
        const QString st = eskiAd ? QStringLiteral("SAAT") : QStringLiteral("SAATI");
        return {kolonlar_.sira.value(o + "GIDIS" + t), kolonlar_.sira.value(o + "GIDIS" + st),
                kolonlar_.sira.value(o + "GELIS" + t), kolonlar_.sira.value(o + "GELIS" + st),
                kolonlar_.sira.value(o + "GITTI")};
    }

    // The departure is 2-4 days after gun and the return 1-5 days after that. For example, gun 1
    // March with draws 3 and 2 leaves on 4 March, comes back on 6 March, and moves gun to 6 March.
    void asama(QVariantList& is, const AsamaYeri& y, QDate& gun, QTime saat)
    {
        const QDate gidis = gun.addDays(r_.aralik(2, 4));
        // A departure after bugun means the try-in has not happened: nothing is written and gun
        // stays where it was.
        if (gidis > s_.bugun)
            return;
        is[y.gidisTarih] = gidis;
        is[y.gidisSaat] = saat;
        is[y.gitti] = QStringLiteral("1");
        const QDate gelis = gidis.addDays(r_.aralik(1, 5));
        gun = gidis;
        // A job out at this try-in keeps its return columns empty, and gun moves only to the
        // departure.
        if (gelis > s_.bugun)
            return;
        is[y.gelisTarih] = gelis;
        is[y.gelisSaat] = mesaiSaati(r_);
        gun = gelis;
    }

    void isler()
    {
        const int isSayisi = s_.isSayisi;
        const int ortalama = std::max(1, s_.satirOrtalamasi);
        // Dates over the last two years, in order: keys grow with the date.
        std::vector<int> gunler(size_t(std::max(0, isSayisi)));
        for (int& g : gunler)
            g = r_.aralik(0, 729);
        std::sort(gunler.begin(), gunler.end(), std::greater<int>());

        // Each statement is prepared once and reused for every job.
        fb::Statement isEkle(tr_, kolonlar_.insertSql());
        fb::Statement satirEkle(tr_, QStringLiteral("INSERT INTO ISLEM_DETAY (BLKODU, BLISLEMKODU, ISLEMTANIMI, ADET, "
                                                    "BIRIMFIYAT, TUTAR, PARABIRIMI, ACIKLAMA, KDV, PERSONEL_KODU, "
                                                    "TARIH, ISLEMKODU)\n"
                                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        fb::Statement hareketEkle(tr_, IslemHareketSql());
        // Doctors send unevenly: a few clinics send most of the work.
        std::vector<double> agirlik(hekimler_.size());
        for (double& a : agirlik)
            a = std::pow(r_.aralik(1, 100) / 100.0, 2.0) + 0.02;
        std::discrete_distribution<int> hekimSec(agirlik.begin(), agirlik.end());

        const AsamaYeri metalYeri = asamaYeri("METAL", true), dentinYeri = asamaYeri("DENTIN", true),
                        iskeletYeri = asamaYeri("ISGELET", false), disYeri = asamaYeri("DIS", false);
        qint64 satirAnahtari = 0;
        // Kept between iterations, so the deviation drawn for an odd job is taken back from the
        // next even job.
        int sapma = 0;
        for (int n = 1; n <= isSayisi; ++n) {
            Hekim& h = hekimler_[size_t(hekimSec(r_.motor()))];
            const QDate kayit = s_.bugun.addDays(-gunler[size_t(n - 1)]);
            // Holds one value per column in adlar, plus a last slot for the marks text.
            QVariantList is(kolonlar_.adlar.size() + 1);
            // GITTI is "0" unless asama() sends the job out for that try-in.
            for (const AsamaYeri* y : {&metalYeri, &dentinYeri, &iskeletYeri, &disYeri})
                is[y->gitti] = QStringLiteral("0");
            QByteArray isaretler(IsKolonlari::DisSayisi, '0');
            const bool kadin = r_.olasilik(0.55);
            const QString hastaAdi = u(kadin ? r_.sec(KadinAdlari) : r_.sec(ErkekAdlari));
            const QString hastaSoyadi = u(r_.sec(Soyadlari));
            const QString isKodu = QStringLiteral("IS") + SifirDoldur(QString::number(n), QStringLiteral("5 Basamağa tamamla"));
            auto koy = [&](int yer, const QVariant& v) { is[yer] = v; };
            // Columns 8 and 9 (the finish) stay null unless the finish has already come; see
            // below.
            koy(0, n);
            koy(1, h.bilgi.blcrkodu);
            koy(2, hastaAdi);
            koy(3, hastaSoyadi);
            koy(4, tcNo(r_));
            koy(5, u(Renkler[size_t(r_.aralik(0, renkSayisi_ - 1))]));
            koy(6, kayit);
            koy(7, mesaiSaati(r_));
            koy(10, isKodu);
            // Every job starts uninvoiced; the invoices written later mark the jobs they cover.
            koy(12, QStringLiteral("0"));
            if (r_.olasilik(0.12))
                koy(11, u(r_.sec(IsNotlari)));

            // Lines: on average `ortalama` per job, paired so that the total is exact.
            int satirSayisi = ortalama;
            // Pairs of jobs total exactly 2 × ortalama: with ortalama 3 and sapma 2, an odd job
            // gets 5 lines and the next gets 1. The last job, when the count is odd, gets
            // ortalama, and sapma ≤ ortalama−1 keeps every job at one line or more.
            if (ortalama > 1) {
                if (n % 2 == 1) {
                    sapma = r_.aralik(0, ortalama - 1);
                    satirSayisi = ortalama + (n == isSayisi ? 0 : sapma);
                } else {
                    satirSayisi = ortalama - sapma;
                }
            }
            // These flags collect which try-ins the job's lines require; they are used after all
            // lines are drawn.
            bool metal = false, seramik = false, iskelet = false, protez = false;
            struct Yazilacak {
                int prosedur;
                qint64 adet;
                QString aciklama;
            };
            std::vector<Yazilacak> yazilacaklar;
            for (int k = 0; k < satirSayisi; ++k) {
                const int p = prosedurSec();
                const Prosedur& pr = Prosedurler[p];
                qint64 adet = 1;
                QList<int> disler;
                // The charts are: 0 for crowns and post cores, 1 (CEKIM) for bridge pontics, 2
                // (ISKELET) for frameworks, and 3 (DIS) for dentures.
                switch (pr.tur) {
                case Tur::MetalKron:
                    adet = r_.aralik(1, 4);
                    disler = disIsaretle(isaretler, 0, int(adet));
                    metal = true;
                    seramik = true;
                    break;
                case Tur::SeramikKron:
                    adet = r_.aralik(1, 4);
                    disler = disIsaretle(isaretler, 0, int(adet));
                    seramik = true;
                    break;
                case Tur::Govde:
                    adet = r_.aralik(1, 2);
                    disler = disIsaretle(isaretler, 1, int(adet));
                    metal = true;
                    break;
                case Tur::PostCore:
                    adet = r_.aralik(1, 2);
                    disler = disIsaretle(isaretler, 0, int(adet));
                    break;
                case Tur::Iskelet:
                    disler = disIsaretle(isaretler, 2, r_.aralik(2, 6));
                    iskelet = true;
                    break;
                case Tur::TamProtez: {
                    // The whole upper or lower jaw.
                    const bool ust = r_.olasilik(0.5);
                    // Quadrants 1 and 2 form the upper jaw, 3 and 4 the lower jaw; all 16 teeth
                    // are marked in chart 3.
                    for (int q : ust ? std::array<int, 2>{1, 2} : std::array<int, 2>{3, 4})
                        for (int d = 1; d <= 8; ++d)
                            isaretler[IsKolonlari::disSirasi(3, q, d)] = '1';
                    // Not a tooth number: 1 or 2 only tells the description below which jaw was
                    // taken.
                    disler = {ust ? 1 : 2};
                    protez = true;
                    break;
                }
                case Tur::Bolumlu:
                    disler = disIsaretle(isaretler, 3, r_.aralik(2, 5));
                    protez = true;
                    break;
                case Tur::DisSiz:
                    break;
                }
                QString aciklama;
                // Other lines list their FDI range, first to last, e.g. "Dişler: 24-26"; a line
                // without teeth gets no description.
                if (pr.tur == Tur::TamProtez)
                    aciklama = disler.value(0) == 1 ? QStringLiteral("Üst çene") : QStringLiteral("Alt çene");
                else if (!disler.isEmpty())
                    aciklama = QStringLiteral("Dişler: %1").arg(disler.size() == 1
                                                                   ? QString::number(disler.first())
                                                                   : QStringLiteral("%1-%2").arg(disler.first()).arg(disler.last()));
                yazilacaklar.push_back({p, adet, aciklama});
            }

            // Try-ins in the order the work goes, then the finish.
            QDate gun = kayit;
            if (metal)
                asama(is, metalYeri, gun, mesaiSaati(r_));
            if (seramik)
                asama(is, dentinYeri, gun, mesaiSaati(r_));
            if (iskelet)
                asama(is, iskeletYeri, gun, mesaiSaati(r_));
            if (protez || iskelet)
                asama(is, disYeri, gun, mesaiSaati(r_));
            // The finish comes 1-3 days after the last recorded event. A finish after bugun leaves
            // the job open with empty finish columns.
            const QDate bitis = gun.addDays(r_.aralik(1, 3));
            if (bitis <= s_.bugun) {
                koy(8, bitis);
                koy(9, mesaiSaati(r_));
            }
            is[kolonlar_.adlar.size()] = isaretler;
            isEkle.setParams(is);
            isEkle.execute();

            IslemBasligi baslik;
            baslik.blkodu = n;
            baslik.islemKodu = isKodu;
            baslik.hastaAdi = hastaAdi;
            baslik.hastaSoyadi = hastaSoyadi;
            baslik.kayitTarihi = kayit;
            // The job was last saved when its last line was entered.
            HareketDamgasi damga{Yetkili, kayit};
            for (const Yazilacak& y : yazilacaklar) {
                const Prosedur& pr = Prosedurler[y.prosedur];
                const auto& f = fiyatlar_[size_t(y.prosedur)];
                IslemSatiri satir;
                satir.islemTanimi = u(pr.tanim);
                satir.adet = y.adet;
                satir.birimFiyat = FiyatSec(h.seviye, f[0], f[1], f[2], f[3], f[4]);
                satir.tutar = double(y.adet) * satir.birimFiyat;
                satir.paraBirimi = u(pr.para);
                // A line is dated 0-3 days after registration, but never after bugun.
                satir.tarih = std::min(s_.bugun, kayit.addDays(r_.aralik(0, 3)));
                damga.bugun = std::max(damga.bugun, satir.tarih);
                // Line keys run on across all jobs; the final count also becomes ISLEM_DETAY_GEN.
                ++satirAnahtari;
                satirEkle.setParams({double(satirAnahtari), double(n), satir.islemTanimi, satir.adet, satir.birimFiyat,
                                     satir.tutar, satir.paraBirimi,
                                     y.aciklama.isEmpty() ? QVariant() : QVariant(y.aciklama), 10.0,
                                     u(r_.sec(PersonelListesi).kullanici), satir.tarih,
                                     IslemSatirKodu(double(satirAnahtari))});
                satirEkle.execute();
                satirlar_.push_back(satir);
            }
            // Runs in a second loop, after all lines of the job exist, so every movement carries
            // the same final damga: the latest line date.
            for (const IslemSatiri& satir : satirlar_) {
                hareketEkle.setParams(IslemHareketDegerleri(baslik, satir, h.bilgi, damga));
                hareketEkle.execute();
                ++sonuc_.hareket;
                odemeBirikimi(h, satir);
            }
            satirlar_.clear();
            // Reports progress every 20000 jobs.
            if (n % 20000 == 0)
                bildir(QStringLiteral("%1 iş yazıldı...").arg(n));
        }
        sonuc_.islem = isSayisi;
        sonuc_.satir = satirAnahtari;
        bildir(QStringLiteral("%1 iş, %2 işlem satırı ve cari hareketleri yazıldı.").arg(isSayisi).arg(satirAnahtari));
    }

    // Debits of each doctor per month and currency, paid in the next month.
    void odemeBirikimi(const Hekim& h, const IslemSatiri& satir)
    {
        // A month index: March 2025 gives 2025 × 12 + 2 = 24302, which odemeler turns back into a
        // date.
        const int ay = satir.tarih.year() * 12 + satir.tarih.month() - 1;
        // Totals per (doctor key, month) and then per currency; the std::map keeps the payments in
        // key order.
        birikim_[{qint64(h.bilgi.blcrkodu), ay}][satir.paraBirimi] += satir.tutar.toDouble();
    }

    void odemeler()
    {
        fb::Statement hareket(tr_, QStringLiteral(
                                       "INSERT INTO CARIHR (BLCHKODU, KAYDEDEN, VADESI, DEVIR, BLCRKODU, CR_GRUBU, "
                                       "CR_OZELKODU, CARIKODU, UNVANI, ADI_SOYADI, EVRAK_NO, ISLEM_TURU, TUTAR_TURU, "
                                       "PARABIRIMI, TUTARI, TARIHI, ACIKLAMA, TUTAR_BRC, TUTAR_ALC)\n"
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        fb::Statement kasa(tr_, QStringLiteral("INSERT INTO KASAHR (BLKHKODU, EVRAK_NO, TARIHI, TUTARI, TUTAR_TURU, "
                                               "ACIKLAMA, TUTAR_GIDER, TUTAR_GELIR, BLCHKODU, KAYDEDEN, PARABIRIMI)\n"
                                               "VALUES (?, ?, ?, ?, '2', ?, NULL, ?, ?, ?, ?)"));
        // Keys above every job entry.
        qint64 anahtar = fb::generatorValue(tr_, QStringLiteral("CARIHR_GEN"), 0);
        qint64 evrak = 0, kasaAnahtari = 0;
        // A debit fills TUTAR_BRC with TUTAR_TURU "1", a credit fills TUTAR_ALC with "2". Document
        // numbers run CH00001 upward.
        auto yaz = [&](const Hekim& h, const QString& tur, bool devir, bool borc, const QString& para, double tutar,
                       const QDate& tarih, const QString& aciklama) {
            ++anahtar;
            const QString evrakNo = QStringLiteral("CH") + SifirDoldur(QString::number(++evrak), QStringLiteral("5"));
            hareket.setParams({double(anahtar), Yetkili, tarih, devir ? QStringLiteral("1") : QStringLiteral("0"),
                               h.bilgi.blcrkodu, h.bilgi.grubu, h.bilgi.ozelKodu1, h.bilgi.cariKodu, h.bilgi.unvani,
                               (h.bilgi.adi + QLatin1Char(' ') + h.bilgi.soyadi).left(51), evrakNo, tur,
                               borc ? QStringLiteral("1") : QStringLiteral("2"), para, tutar, tarih, aciklama,
                               // The other side stays empty, as the movement rules write it.
                               borc ? QVariant(tutar) : QVariant(), borc ? QVariant() : QVariant(tutar)});
            hareket.execute();
            // Only a cash payment also gets a cash-book row, linked through BLCHKODU to its
            // account movement.
            if (tur == QLatin1String("Nakit")) {
                // The cash book's mirror of a cash payment.
                kasa.setParams({double(++kasaAnahtari), evrakNo, tarih, tutar,
                                (h.bilgi.unvani + QLatin1Char(' ') + h.bilgi.adi + QLatin1Char(' ') + h.bilgi.soyadi +
                                 QStringLiteral(" - ") + aciklama)
                                    .left(100),
                                tutar, double(anahtar), Yetkili, para});
                kasa.execute();
                ++sonuc_.kasa;
            }
        };
        // Opening balances are dated the day before the two-year window starts.
        const QDate devirTarihi = s_.bugun.addYears(-2).addDays(-1);
        for (const Hekim& h : hekimler_) {
            // Half the doctors get an opening balance; 80% of those are debits.
            if (!r_.olasilik(0.5))
                continue;
            const bool borc = r_.olasilik(0.8);
            yaz(h, QStringLiteral("Devir"), true, borc, QStringLiteral("TL"), yuvarla(r_.aralik(500, 25000), "TL"),
                devirTarihi, QStringLiteral("Önceki dönemden devir"));
            ++sonuc_.devir;
        }
        // The kinds of a hand-entered payment (a credit: "Slip", not "Kredi Kartı").
        static const char* const Turler[] = {"Havale", "EFT", "Nakit", "Çek", "Slip", "Havale", "Nakit", "Senet", "Dekont"};
        for (const auto& [anahtarAy, paralar] : birikim_) {
            const Hekim& h = hekimler_[size_t(anahtarAy.first - 1)];
            const int ay = anahtarAy.second;
            // The payment falls on day 1 to 15 of the month after the debits. With 24302 this is 1
            // April 2025 plus 0 to 14 days; a date after bugun means no payment.
            const QDate tarih = QDate(ay / 12, ay % 12 + 1, 1).addMonths(1).addDays(r_.aralik(0, 14));
            if (tarih > s_.bugun)
                continue;
            for (const auto& [para, borc] : paralar) {
                // Most doctors pay most of the month; some fall behind.
                const double oran = r_.olasilik(0.85) ? r_.aralik(80, 100) / 100.0 : r_.aralik(0, 60) / 100.0;
                // Non-TL amounts are rounded through the "$" branch of yuvarla, which steps by 5
                // for any currency other than TL.
                const double tutar = yuvarla(borc * oran, para == QLatin1String("TL") ? "TL" : "$");
                // A zero amount (e.g. a 0% draw) writes no movement.
                if (tutar <= 0)
                    continue;
                const QString tur = u(r_.sec(Turler));
                yaz(h, tur, false, false, para, tutar, tarih,
                    QStringLiteral("%1 ayı ödemesi").arg(QLocale(QLocale::Turkish).monthName(ay % 12 + 1)));
                ++sonuc_.odeme;
            }
        }
        // Kept for ureteclerVeAyar, which sets the document and cash generators.
        evrak_ = evrak;
        kasaAnahtari_ = kasaAnahtari;
        fb::execSql(tr_, QStringLiteral("SET GENERATOR CARIHR_GEN TO %1").arg(anahtar));
        bildir(QStringLiteral("%1 ödeme, %2 devir hareketi, %3 kasa hareketi yazıldı.")
                   .arg(sonuc_.odeme)
                   .arg(sonuc_.devir)
                   .arg(sonuc_.kasa));
    }

    void ureteclerVeAyar()
    {
        // Rows were written with explicit keys 1..n, so each generator is set to n and the next
        // key the program takes is n+1.
        const std::pair<const char*, qint64> uretecler[] = {
            {"RENK_GEN", renkSayisi_},
            {"ISLEMSABIT_GEN", qint64(std::size(Prosedurler))},
            {"CARIGRUP_GEN", qint64(std::size(Gruplar))},
            {"PERSONEL_GEN", qint64(std::size(PersonelListesi))},
            {"CARI_GEN", s_.hekimSayisi},
            {"CARIKODU_GEN", s_.hekimSayisi},
            {"ISLEM_GEN", sonuc_.islem},
            {"ISLEMNO_GEN", sonuc_.islem},
            {"ISLEM_DETAY_GEN", sonuc_.satir},
            {"CARIHR_EVRAKNO_GEN", evrak_},
            {"KASAHR_GEN", kasaAnahtari_},
        };
        for (const auto& [ad, deger] : uretecler)
            fb::execSql(tr_, QStringLiteral("SET GENERATOR %1 TO %2").arg(QLatin1String(ad)).arg(deger));
        // The settings' next numbers follow the counts: the next doctor, account document and job
        // number.
        fb::execSql(tr_, QStringLiteral("UPDATE AYAR SET CRNO = ?, CHNO = ?, ISLEMNO = ?"),
                    {double(s_.hekimSayisi + 1), double(evrak_ + 1), double(sonuc_.islem + 1)});
    }

    const DemoSecenekleri& s_;
    Rastgele r_;
    fb::Transaction& tr_;
    std::function<void(const QString&)> ilerleme_;
    DemoSonucu sonuc_;
    IsKolonlari kolonlar_;
    std::vector<std::array<double, 5>> fiyatlar_;
    std::vector<Hekim> hekimler_;
    std::vector<IslemSatiri> satirlar_;
    std::map<std::pair<qint64, int>, std::map<QString, double>> birikim_;
    int toplamAgirlik_ = 0;
    int renkSayisi_ = 0;
    qint64 evrak_ = 0, kasaAnahtari_ = 0;
};

// An embedded attachment (Providers=Engine12) as SYSDBA, with the schema's character set.
fb::ConnectParams gomulu(const QString& yol, const QString& sifre)
{
    fb::ConnectParams p;
    p.database = yol;
    p.user = QStringLiteral("SYSDBA");
    p.password = sifre;
    p.charset = VeritabaniSemasi::KarakterSeti;
    p.config = QStringLiteral("Providers=Engine12");
    return p;
}

// The plain indexes of the tables the load fills (not those of keys and
// constraints). Kept up row by row they cost the load more than building each
// once after it from the sorted values.
QStringList yuklemeIndeksleri(fb::Database& db)
{
    fb::Transaction tr(db);
    fb::Statement s(tr, QStringLiteral("SELECT TRIM(I.RDB$INDEX_NAME)\n"
                                       "FROM RDB$INDICES I\n"
                                       "WHERE I.RDB$RELATION_NAME IN ('ISLEM', 'ISLEM_DETAY', 'CARIHR', 'KASAHR')\n"
                                       "AND COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0\n"
                                       "AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0\n"
                                       "AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS C\n"
                                       "                WHERE C.RDB$INDEX_NAME = I.RDB$INDEX_NAME)"));
    s.execute();
    QStringList adlar;
    while (s.fetch())
        adlar << s.value(0).toString();
    s.close();
    tr.commit();
    return adlar;
}

// Each ALTER INDEX runs and commits in its own transaction.
void indeksleriAyarla(fb::Database& db, const QStringList& adlar, bool etkin)
{
    for (const QString& ad : adlar) {
        fb::Transaction tr(db);
        fb::execSql(tr, QStringLiteral("ALTER INDEX %1 %2").arg(ad, etkin ? QStringLiteral("ACTIVE")
                                                                            : QStringLiteral("INACTIVE")));
        tr.commit();
    }
}

// The settings row as the first login saves it, with the laboratory's data.
void ayarYaz(const fb::ConnectParams& baglanti)
{
    // The settings row is saved through TD_Genel and AyarVarsayilan, under a session named
    // Yetkili, in a connection of its own that is closed afterwards.
    AyarVeNumaralamaKurallariniEkle();
    TD_Genel genel([] { return OturumKimligi{Yetkili, QString(), QString()}; });
    genel.Dental_DBBaglan(baglanti);
    AyarVarsayilan(genel, [](TD_Genel& g) {
        TabloVeriSeti& a = g.Ayar_Ds;
        const std::pair<const char*, QVariant> degerler[] = {
            {"TICARIUNVAN", QStringLiteral("Örnek Diş Protez Laboratuvarı")},
            {"YETKILISI", QStringLiteral("Tekn. Kemal Arslan")},
            {"TELEFON", QStringLiteral("0216 345 67 89")},
            {"FAX", QStringLiteral("0216 345 67 90")},
            {"ADRESI", QStringLiteral("Bağdat Cad. No:215 Kadıköy/İstanbul")},
            {"DOLARKUR", 34.5},
            {"EUROKUR", 37.2},
        };
        for (const auto& [kolon, deger] : degerler)
            if (Field* f = a.findField(QLatin1String(kolon)))
                f->setValue(deger);
        a.post();
    });
    genel.Dental_DBKes();
}

}  // namespace

namespace {

void stoklariYaz(fb::Transaction& tr, const QString& dosyaYolu, const DemoSecenekleri& secenekler,
                 const std::function<void(const QString&)>& ilerleme)
{
    if (ilerleme)
        ilerleme(QStringLiteral("Stoklar yazılıyor..."));
    // The stock data reads or writes the second database file through its own attachment, while
    // the laboratory side writes in tr.
    fb::Database dosya;
    dosya.attach(gomulu(dosyaYolu, secenekler.sifre));
    DemoStoklariYaz(tr, dosya, secenekler.tohum, secenekler.bugun);
    dosya.detach();
}

}  // namespace

DemoSonucu DemoLaboratuvarOlustur(const QString& klasor, const DemoSecenekleri& secenekler,
                                  const std::function<void(const QString&)>& ilerleme)
{
    // Creates both database files; the catch below removes them if anything later fails.
    VeritabaniOlustur(klasor, secenekler.sifre);
    const QDir d(klasor);
    const QString dental = d.absoluteFilePath(VeritabaniSemasi::DentalDosyaAdi);
    try {
        const fb::ConnectParams baglanti = gomulu(dental, secenekler.sifre);
        // Runs before the bulk attachment, so the settings are already committed when the load
        // begins.
        ayarYaz(baglanti);
        // The load syncs once at its end instead of at every page the cache
        // gives up; the laboratory's database then writes through again.
        fb::ConnectParams yukleme = baglanti;
        // These settings apply only to this attachment; pageBuffers gives it a larger page cache.
        yukleme.forcedWrites = 0;
        yukleme.pageBuffers = 32768;
        fb::Database db;
        db.attach(yukleme);
        // Listed before they are deactivated, so the same list is activated again after the load.
        const QStringList indeksler = yuklemeIndeksleri(db);
        indeksleriAyarla(db, indeksler, false);
        // Called with true before the bulk load and with false after the indexes are active again.
        CariBakiyeTopluYukleme(db, true);
        DemoSonucu sonuc;
        {
            // Every write of the load, including stocks, cash and delete logs, is committed
            // together or not at all.
            fb::Transaction tr(db);
            tr.start();
            Olusturucu olusturucu(secenekler, tr, ilerleme);
            sonuc = olusturucu.calistir();
            stoklariYaz(tr, d.absoluteFilePath(VeritabaniSemasi::DosyaDosyaAdi), secenekler, ilerleme);
            const DemoKasaSonucu kasa = DemoKasasiYaz(tr, secenekler.tohum, secenekler.bugun);
            sonuc.kasaGrubu = kasa.grup;
            sonuc.kasaHareketi = kasa.hareket;
            DemoSilmeLoglariYaz(tr, secenekler.tohum, secenekler.bugun);
            tr.commit();
        }
        if (ilerleme)
            ilerleme(QStringLiteral("İndeksler kuruluyor..."));
        indeksleriAyarla(db, indeksler, true);
        CariBakiyeTopluYukleme(db, false);
        db.detach();
        fb::ConnectParams guvenli = baglanti;
        guvenli.forcedWrites = 1;
        // An attach and detach with no work, made only to store forced writes as on again.
        db.attach(guvenli);
        db.detach();
        // Invoices are written before the stages, because the stage pass counts finished jobs that
        // are still uninvoiced.
        DemoFaturalariYaz(baglanti, secenekler.tohum, secenekler.bugun);
        DemoAsamalariYaz(baglanti, secenekler.tohum, secenekler.bugun);
        DemoNotVeResimleriYaz(baglanti, gomulu(d.absoluteFilePath(VeritabaniSemasi::DosyaDosyaAdi), secenekler.sifre),
                              secenekler.tohum, ilerleme);
        DemoSmsSablonlariYaz(klasor);
        return sonuc;
    } catch (...) {
        QFile::remove(dental);
        QFile::remove(d.absoluteFilePath(VeritabaniSemasi::DosyaDosyaAdi));
        throw;
    }
}
