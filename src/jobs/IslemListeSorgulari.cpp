/*
 * Builds the SQL of the job list, the procedure-line list, their per-currency totals, a job's
 * lines and a line's stock movements as ListeCumlesi values, and fills a totals table from one.
 * Each builder writes a fixed head that ends in a WHERE clause, then hands its line list and
 * parameter list to a KosulYazici. Each KosulYazici method adds at most one " AND ..." line, with
 * its bound values, for a filled field. hekimHastaKosullari serves both lists, and the list
 * builders end with an ORDER BY picked from the sort columns. ListeCumlesi::uygula later puts the
 * lines and values into a dataset, and ToplamTablosuDoldur runs a totals statement and copies its
 * rows into a MemTable.
 */
#include "jobs/IslemListeSorgulari.h"

#include "data/AramaKalibi.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "platform/dataset/SqlDataset.h"
#include "platform/text/TurkceMetin.h"

#include <algorithm>

namespace {

// Text of only spaces counts as empty, which is how the blank " " entry of a choice field adds no
// condition.
bool dolu(const QString& metin) { return !metin.trimmed().isEmpty(); }

// Collects the condition lines of one statement with their bound values.
class KosulYazici {
public:
    // Writes straight into the statement's own line and parameter lists, so it must not outlive
    // the ListeCumlesi they belong to; every line it adds starts with " AND ", which needs the
    // statement to have opened its WHERE clause already.
    explicit KosulYazici(QStringList& satirlar, QList<QPair<QString, QVariant>>& parametreler)
        : satirlar_(satirlar), parametreler_(parametreler)
    {
    }

    // A line without a name binds nothing, as with the fixed flag conditions; a named line binds
    // its value under that name, which the line refers to as :name.
    void ekle(const QString& satir, const QString& ad = {}, const QVariant& deger = {})
    {
        satirlar_ << satir;
        if (!ad.isEmpty())
            parametreler_.append({ad, deger});
    }

    // Binds the trimmed text as a whole number passed as a double: "  42 " gives " AND
    // CARI.BLCRKODU>=:BLCRKODU_ILK" with 42.0, while "4a" or "4.5" throws VeriSetiHatasi and adds
    // no line.
    void sayi(const QString& kolon, const char* op, const QString& metin, const QString& ad)
    {
        if (!dolu(metin))
            return;
        bool tamam = false;
        const qint64 n = metin.trimmed().toLongLong(&tamam);
        if (!tamam)
            throw VeriSetiHatasi(QStringLiteral("Bil Cr.Kodu alanına yalnızca rakam girebilirsiniz."));
        ekle(QStringLiteral(" AND %1%2:%3").arg(kolon, QLatin1String(op), ad), ad, double(n));
    }

    // Upper-cased the Turkish way on both sides; " " (the blank entry) adds nothing.
    void esit(const QString& kolon, const QString& metin, const QString& ad)
    {
        // The value is trimmed before it is upper-cased, so "ali " compares equal to a column
        // holding "Ali" or "ALİ".
        if (dolu(metin))
            ekle(QStringLiteral(" AND %1=:%2").arg(TurkceUpper(kolon), ad), ad, TurkceBuyuk(metin.trimmed()));
    }

    void icinde(const QString& kolon, const QString& metin, const QString& ad) { benzer(kolon, metin, ad, true); }
    void basinda(const QString& kolon, const QString& metin, const QString& ad) { benzer(kolon, metin, ad, false); }

    // A code pattern: the user's own "%" and "_" are wildcards, nothing is added.
    void kalip(const QString& kolon, const QString& metin, const QString& ad)
    {
        // Tested with isEmpty rather than dolu, and bound untrimmed, so text of only spaces still
        // adds a condition; no ESCAPE clause is written, so "AB-%" matches every code starting
        // with "AB-".
        if (!metin.isEmpty())
            ekle(QStringLiteral(" AND %1 LIKE :%2").arg(TurkceUpper(kolon), ad), ad, TurkceBuyuk(metin));
    }

    void tarih(const QString& kolon, const char* op, const QDate& gun, const QString& ad)
    {
        // An invalid QDate is an empty field and adds nothing.
        if (gun.isValid())
            ekle(QStringLiteral(" AND %1%2:%3").arg(kolon, QLatin1String(op), ad), ad, gun);
    }

    void aralik(const QString& tarihKolonu, const QString& saatKolonu, const TarihSaatAraligi& a, const QString& ad)
    {
        // The start and end dates are bound as ad_ILK and ad_SON; the time conditions below refer
        // to the same names, so each date is bound once and read twice.
        const QString ilk = ad + QStringLiteral("_ILK"), son = ad + QStringLiteral("_SON");
        tarih(tarihKolonu, " >=", a.ilk, ilk);
        tarih(tarihKolonu, " <=", a.son, son);
        // With a start date, the start time only cuts that day: for day D and 09:00, a row dated D
        // at 08:30 is dropped and a row dated the next day at 08:30 stays; without a start date
        // the time holds on every day, so only rows at 09:00 or later remain.
        if (a.ilkSaat.isValid()) {
            const QString saat = ad + QStringLiteral("_ILKSAAT");
            if (a.ilk.isValid())
                ekle(QStringLiteral(" AND NOT(%1 =:%2 AND %3 < :%4)").arg(tarihKolonu, ilk, saatKolonu, saat), saat,
                     a.ilkSaat);
            else
                ekle(QStringLiteral(" AND %1 >=:%2").arg(saatKolonu, saat), saat, a.ilkSaat);
        }
        // Mirrors the start case: with an end date, only rows of that day after the end time are
        // dropped; without one, rows after it on any day are dropped.
        if (a.sonSaat.isValid()) {
            const QString saat = ad + QStringLiteral("_SONSAAT");
            if (a.son.isValid())
                ekle(QStringLiteral(" AND NOT(%1 =:%2 AND %3 > :%4)").arg(tarihKolonu, son, saatKolonu, saat), saat,
                     a.sonSaat);
            else
                ekle(QStringLiteral(" AND %1 <=:%2").arg(saatKolonu, saat), saat, a.sonSaat);
        }
    }

private:
    // Contains when icinde is true, starts with otherwise; LikeKalibi builds the pattern, and the
    // ESCAPE '\\' clause lets a typed % or _ be matched as that character.
    void benzer(const QString& kolon, const QString& metin, const QString& ad, bool icinde)
    {
        if (!metin.isEmpty())
            ekle(QStringLiteral(" AND %1 LIKE :%2 ESCAPE '\\'").arg(TurkceUpper(kolon), ad), ad,
                 LikeKalibi(metin, icinde));
    }

    QStringList& satirlar_;
    QList<QPair<QString, QVariant>>& parametreler_;
};

// Shared by both lists, so every column here must be reachable from both statements' FROM and JOIN
// lines; each field binds under its own name, and an empty field adds nothing.
void hekimHastaKosullari(KosulYazici& k, const HekimHastaFiltresi& f)
{
    k.sayi(QStringLiteral("CARI.BLCRKODU"), ">=", f.bilKoduIlk, QStringLiteral("BLCRKODU_ILK"));
    k.sayi(QStringLiteral("CARI.BLCRKODU"), "<=", f.bilKoduSon, QStringLiteral("BLCRKODU_SON"));
    k.esit(QStringLiteral("CARI.CARIKODU"), f.cariKodu, QStringLiteral("CARIKODU"));
    k.icinde(QStringLiteral("CARI.ADI"), f.hekimAdi, QStringLiteral("HEKIM_ADI"));
    k.icinde(QStringLiteral("CARI.SOYADI"), f.hekimSoyadi, QStringLiteral("HEKIM_SOYADI"));
    k.icinde(QStringLiteral("CARI.UNVANI"), f.unvani, QStringLiteral("UNVANI"));
    k.esit(QStringLiteral("CARI.GRUBU"), f.grubu, QStringLiteral("GRUBU"));
    k.esit(QStringLiteral("CARI.ALT_GRUBU"), f.altGrubu, QStringLiteral("ALT_GRUBU"));
    k.basinda(QStringLiteral("CARI.OZEL_KODU1"), f.ozelKodu1, QStringLiteral("OZEL_KODU1"));
    k.basinda(QStringLiteral("CARI.OZEL_KODU2"), f.ozelKodu2, QStringLiteral("OZEL_KODU2"));
    k.basinda(QStringLiteral("CARI.OZEL_KODU3"), f.ozelKodu3, QStringLiteral("OZEL_KODU3"));
    k.icinde(QStringLiteral("ISLEM.HASTAADI"), f.hastaAdi, QStringLiteral("HASTAADI"));
    k.icinde(QStringLiteral("ISLEM.HASTASOYADI"), f.hastaSoyadi, QStringLiteral("HASTASOYADI"));
    k.kalip(QStringLiteral("ISLEM.ISLEMKODU"), f.islemKodu, QStringLiteral("ISLEMKODU"));
}

// Indexed by the sort choice, so the order must match IslemSiralamaBasliklari: index 5 sorts by
// ISLEM.KAYITTARIHI under "İşlem Kayıt Tarihi".
const QStringList& islemSiralamaKolonlari()
{
    static const QStringList k{QStringLiteral("CARI.BLCRKODU"),      QStringLiteral("CARI.ADI"),
                               QStringLiteral("CARI.SOYADI"),        QStringLiteral("ISLEM.HASTAADI"),
                               QStringLiteral("ISLEM.HASTASOYADI"),  QStringLiteral("ISLEM.KAYITTARIHI"),
                               QStringLiteral("ISLEM.ISLEMBITISTARIHI")};
    return k;
}

QString siraSatiri(const QStringList& kolonlar, int siralama, bool ters)
{
    // An index outside the list falls back to the first column: siralama 9 with the seven job
    // columns gives "ORDER BY CARI.BLCRKODU". kolonlar must not be empty.
    return QStringLiteral("ORDER BY ") + kolonlar.value(siralama, kolonlar.first()) +
           (ters ? QStringLiteral(" DESC") : QString());
}

void islemKosullari(KosulYazici& k, const IslemListeFiltresi& f)
{
    hekimHastaKosullari(k, f);
    k.esit(QStringLiteral("ISLEM.HASTATCNO"), f.hastaTcNo, QStringLiteral("HASTATCNO"));
    // The stage flags compare to the literal '1' and bind nothing.
    if (f.metalGidenler)
        k.ekle(QStringLiteral(" AND ISLEM.METALGITTI='1'"));
    if (f.dentinGidenler)
        k.ekle(QStringLiteral(" AND ISLEM.DENTINGITTI='1'"));
    if (f.iskeletGidenler)
        k.ekle(QStringLiteral(" AND ISLEM.ISGELETGITTI='1'"));
    if (f.disGidenler)
        k.ekle(QStringLiteral(" AND ISLEM.DISGITTI='1'"));
    if (f.bitenleriGosterme)
        k.ekle(QStringLiteral(" AND ISLEM.ISLEMBITISTARIHI IS NULL"));
    // A job whose FATURALANDI is NULL counts as not invoiced, just as one with '0' does.
    if (f.faturalanmayanlar)
        k.ekle(QStringLiteral(" AND (ISLEM.FATURALANDI IS NULL OR ISLEM.FATURALANDI='0')"));
    // Every range is visited, and one whose dates and times are all invalid adds no line; names
    // run ARALIK0 to ARALIK9 by enum value, so Kayit (4) binds ARALIK4_ILK against
    // ISLEM.KAYITTARIHI.
    for (int i = 0; i < int(IslemAraligi::Sayi); ++i) {
        const auto [tarih, saat] = AralikKolonlari(IslemAraligi(i));
        k.aralik(QStringLiteral("ISLEM.") + tarih, QStringLiteral("ISLEM.") + saat, f.araliklar[i],
                 QStringLiteral("ARALIK%1").arg(i));
    }
}

// Combines the line filters with the shared doctor and patient ones; the columns assume the
// ISLEM_DETAY head with its ISLEM and CARI joins.
void altIslemKosullari(KosulYazici& k, const AltIslemListeFiltresi& f)
{
    hekimHastaKosullari(k, f);
    k.kalip(QStringLiteral("ISLEM_DETAY.ISLEMKODU"), f.satirKodu, QStringLiteral("SATIR_KODU"));
    k.basinda(QStringLiteral("ISLEM_DETAY.OZELKODU"), f.ozelKodu, QStringLiteral("SATIR_OZELKODU"));
    k.icinde(QStringLiteral("ISLEM_DETAY.ISLEMTANIMI"), f.islemTanimi, QStringLiteral("ISLEMTANIMI"));
    if (f.bitenleriGosterme)
        k.ekle(QStringLiteral(" AND ISLEM.ISLEMBITISTARIHI IS NULL"));
    // A staff member chosen from the list is that one, not every name beginning with it.
    k.esit(QStringLiteral("ISLEM_DETAY.PERSONEL_KODU"), f.islemiYapan, QStringLiteral("PERSONEL_KODU"));
    // Any price-list entry of the line's name may carry the group.
    if (dolu(f.isGrubu))
        k.ekle(QStringLiteral(" AND EXISTS(SELECT 1 FROM ISLEMSABIT G WHERE G.ISLEMTANIMI=ISLEM_DETAY.ISLEMTANIMI "
                              "AND %1 LIKE :IS_GRUBU ESCAPE '\\')")
                   .arg(TurkceUpper(QStringLiteral("G.GRUP"))),
               QStringLiteral("IS_GRUBU"), LikeKalibi(f.isGrubu.trimmed(), false));
    // The line's own date has no time column, so it gets plain bounds; the job's record and finish
    // ranges work as they do in the job list.
    k.tarih(QStringLiteral("ISLEM_DETAY.TARIH"), ">=", f.satirTarihiIlk, QStringLiteral("SATIR_TARIHI_ILK"));
    k.tarih(QStringLiteral("ISLEM_DETAY.TARIH"), "<=", f.satirTarihiSon, QStringLiteral("SATIR_TARIHI_SON"));
    k.aralik(QStringLiteral("ISLEM.KAYITTARIHI"), QStringLiteral("ISLEM.KAYITSAATI"), f.kayit, QStringLiteral("KAYIT"));
    k.aralik(QStringLiteral("ISLEM.ISLEMBITISTARIHI"), QStringLiteral("ISLEM.ISLEMBITISSAATI"), f.bitis,
             QStringLiteral("BITIS"));
}

// LEFT JOINs shared by the line list and its totals, so a line reaches its job and doctor the same
// way in both.
const QStringList AltIslemBaglantilari{
    QStringLiteral("LEFT JOIN ISLEM ON (ISLEM.BLKODU=ISLEM_DETAY.BLISLEMKODU)"),
    QStringLiteral("LEFT JOIN CARI ON (CARI.BLCRKODU=ISLEM.BLCRKODU)"),
};

}  // namespace

// Row i holds the column pair of the range with enum value i, so the rows must follow the order of
// IslemAraligi: Kayit (4) reads KAYITTARIHI and KAYITSAATI. aralik must be below Sayi.
QPair<QString, QString> AralikKolonlari(IslemAraligi aralik)
{
    static const char* const kolonlar[][2] = {
        {"METALGELISTARIH", "METALGELISSAAT"},       {"METALGIDISTARIH", "METALGIDISSAAT"},
        {"DENTINGELISTARIH", "DENTINGELISSAAT"},     {"DENTINGIDISTARIH", "DENTINGIDISSAAT"},
        {"KAYITTARIHI", "KAYITSAATI"},               {"ISLEMBITISTARIHI", "ISLEMBITISSAATI"},
        {"ISGELETGIDISTARIHI", "ISGELETGIDISSAATI"}, {"ISGELETGELISTARIHI", "ISGELETGELISSAATI"},
        {"DISGIDISTARIHI", "DISGIDISSAATI"},         {"DISGELISTARIHI", "DISGELISSAATI"},
    };
    const auto& k = kolonlar[int(aralik)];
    return {QLatin1String(k[0]), QLatin1String(k[1])};
}

void ListeCumlesi::uygula(SqlDataset& sorgu) const
{
    // Closed before the SQL changes, and the old parameters are cleared so that no name from a
    // previous statement stays bound.
    sorgu.close();
    sorgu.clearParams();
    sorgu.sql() = satirlar;
    // Values are set by name after the SQL is in place, so each name must appear in the lines as
    // :name.
    for (const auto& [ad, deger] : parametreler)
        sorgu.setParam(ad, deger);
}

const QStringList& IslemSiralamaBasliklari()
{
    // Seven labels, one for each column of islemSiralamaKolonlari and in the same order.
    static const QStringList b{QStringLiteral("Hekim Bl. Kodu"),     QStringLiteral("Hekim Adı"),
                               QStringLiteral("Hekim Soyadı"),       QStringLiteral("Hasta Adı"),
                               QStringLiteral("Hasta Soyadı"),       QStringLiteral("İşlem Kayıt Tarihi"),
                               QStringLiteral("İşlem Bitiş Tarihi")};
    return b;
}

const QStringList& AltIslemSiralamaBasliklari()
{
    // The eighth label goes with ISLEM_DETAY.TARIH, which AltIslemListeCumlesi adds as the eighth
    // sort column.
    static const QStringList b = IslemSiralamaBasliklari() + QStringList{QStringLiteral("Alt İşlem Tarihi")};
    return b;
}

ListeCumlesi IslemListeCumlesi(const IslemListeFiltresi& filtre, int siralama, bool ters)
{
    ListeCumlesi c;
    // The second line opens the WHERE clause with the join, so every condition line can start with
    // AND.
    c.satirlar << QStringLiteral("SELECT * FROM CARI,ISLEM") << QStringLiteral("WHERE CARI.BLCRKODU=ISLEM.BLCRKODU");
    KosulYazici k(c.satirlar, c.parametreler);
    islemKosullari(k, filtre);
    c.satirlar << siraSatiri(islemSiralamaKolonlari(), siralama, ters);
    return c;
}

ListeCumlesi IslemToplamCumlesi(const IslemListeFiltresi& filtre)
{
    ListeCumlesi c;
    // Inner joins on the lines: a job that passes the filters but has no lines adds nothing to any
    // sum.
    c.satirlar << QStringLiteral("SELECT ISLEM_DETAY.PARABIRIMI, SUM(ISLEM_DETAY.TUTAR) AS TOPLAM, "
                                 "SUM(ISLEM_DETAY.ADET) AS ADET FROM CARI,ISLEM,ISLEM_DETAY")
               << QStringLiteral("WHERE CARI.BLCRKODU=ISLEM.BLCRKODU AND ISLEM_DETAY.BLISLEMKODU=ISLEM.BLKODU");
    KosulYazici k(c.satirlar, c.parametreler);
    islemKosullari(k, filtre);
    // There is no ORDER BY; ToplamTablosuDoldur sets the row order itself.
    c.satirlar << QStringLiteral("GROUP BY ISLEM_DETAY.PARABIRIMI");
    return c;
}

ListeCumlesi AltIslemListeCumlesi(const AltIslemListeFiltresi& filtre, int siralama, bool ters)
{
    ListeCumlesi c;
    // Joined columns whose names would clash with ISLEM_DETAY.* or CARI.* are renamed (BLKODU1,
    // ACIKLAMA1, ...); each name pair is joined with a space and trimmed, with a missing part read
    // as empty, so no first name and the surname "X" gives "X".
    c.satirlar << QStringLiteral(
                      "SELECT ISLEM_DETAY.*,CARI.*,ISLEM.BLKODU AS BLKODU1,ISLEM.ACIKLAMA AS ACIKLAMA1,"
                      "ISLEM.ISLEMKODU AS ISLEMKODU1,ISLEM.HASTAADI,ISLEM.HASTASOYADI,ISLEM.HASTATCNO,ISLEM.RENK,"
                      "ISLEM.KAYITTARIHI,ISLEM.KAYITSAATI,ISLEM.ISLEMBITISTARIHI,ISLEM.ISLEMBITISSAATI,"
                      "ISLEMSABIT.BLKODU AS BLKODU2,ISLEMSABIT.ISLEMTANIMI AS ISLEMTANIMI1,"
                      "ISLEMSABIT.ACIKLAMA AS ACIKLAMA2,ISLEMSABIT.PARABIRIMI AS PARABIRIMI1,ISLEMSABIT.GRUP,"
                      "PERSONEL_ADLARI.ADI AS ADI1,PERSONEL_ADLARI.SOYADI AS SOYADI1,"
                      "TRIM(COALESCE(CARI.ADI,'') || ' ' || COALESCE(CARI.SOYADI,'')) AS HEKIMADISOYADI,"
                      "TRIM(COALESCE(ISLEM.HASTAADI,'') || ' ' || COALESCE(ISLEM.HASTASOYADI,'')) AS HASTAADISOYADI,"
                      "TRIM(COALESCE(PERSONEL_ADLARI.ADI,'') || ' ' || COALESCE(PERSONEL_ADLARI.SOYADI,'')) "
                      "AS PERADISOYADI FROM ISLEM_DETAY")
               << AltIslemBaglantilari
               // One price-list entry per name (the first recorded), so a
               // name listed twice does not list its lines twice.
               << QStringLiteral("LEFT JOIN (SELECT ISLEMTANIMI, MIN(BLKODU) AS ILK FROM ISLEMSABIT "
                                 "GROUP BY ISLEMTANIMI) SABIT_ILK ON (SABIT_ILK.ISLEMTANIMI=ISLEM_DETAY.ISLEMTANIMI)")
               << QStringLiteral("LEFT JOIN ISLEMSABIT ON (ISLEMSABIT.BLKODU=SABIT_ILK.ILK)")
               << QStringLiteral("LEFT JOIN PERSONEL_ADLARI ON (PERSONEL_ADLARI.USERNAME=ISLEM_DETAY.PERSONEL_KODU)")
               << QStringLiteral("WHERE ISLEM_DETAY.BLKODU >-1");
    // The head ends with a WHERE on ISLEM_DETAY.BLKODU, so the AND lines the writer adds extend
    // it.
    KosulYazici k(c.satirlar, c.parametreler);
    altIslemKosullari(k, filtre);
    QStringList kolonlar = islemSiralamaKolonlari();
    // The line's own date becomes sort choice 7.
    kolonlar << QStringLiteral("ISLEM_DETAY.TARIH");
    c.satirlar << siraSatiri(kolonlar, siralama, ters);
    return c;
}

ListeCumlesi AltIslemToplamCumlesi(const AltIslemListeFiltresi& filtre)
{
    ListeCumlesi c;
    // Leaves out the price-list and staff joins of the list, and the group filter works through
    // EXISTS, so no join repeats a line and each line is summed once.
    c.satirlar << QStringLiteral("SELECT ISLEM_DETAY.PARABIRIMI, SUM(ISLEM_DETAY.TUTAR) AS TOPLAM, "
                                 "SUM(ISLEM_DETAY.ADET) AS ADET FROM ISLEM_DETAY")
               << AltIslemBaglantilari << QStringLiteral("WHERE ISLEM_DETAY.BLKODU >-1");
    KosulYazici k(c.satirlar, c.parametreler);
    altIslemKosullari(k, filtre);
    c.satirlar << QStringLiteral("GROUP BY ISLEM_DETAY.PARABIRIMI");
    return c;
}

ListeCumlesi IslemSatirlariCumlesi(double islemAnahtari)
{
    ListeCumlesi c;
    // Bound to the job's key, ISLEM.BLKODU, which ISLEM_DETAY keeps in BLISLEMKODU.
    c.satirlar << QStringLiteral("SELECT * FROM ISLEM_DETAY") << QStringLiteral("WHERE BLISLEMKODU=:BLISLEMKODU");
    c.parametreler.append({QStringLiteral("BLISLEMKODU"), islemAnahtari});
    return c;
}

ListeCumlesi SatirStokCumlesi(double satirAnahtari)
{
    ListeCumlesi c;
    // TOPLAMTUTAR reads a missing quantity or price as 0: MIKTAR 3 with FIYAT NULL gives 0, not
    // NULL.
    c.satirlar << QStringLiteral("SELECT STOK_HR.*,STOK.STOK_KODU AS STOK_KODU1,STOK.STOK_ADI AS STOK_ADI1,STOK.KALITE,"
                                 "STOK.BIRIMI AS BIRIMI1,"
                                 "TRIM(COALESCE(CARI.ADI,'') || ' ' || COALESCE(CARI.SOYADI,'')) AS ADISOYADI,"
                                 "CARI.ADI,CARI.SOYADI,CARI.UNVANI,")
               << QStringLiteral("CARI.GRUBU,CARI.ALT_GRUBU,CARI.CARIKODU,CARI.OZEL_KODU1,"
                                 "COALESCE(STOK_HR.MIKTAR,0)*COALESCE(STOK_HR.FIYAT,0) AS TOPLAMTUTAR FROM STOK_HR")
               << QStringLiteral("LEFT JOIN CARI ON (CARI.BLCRKODU = STOK_HR.BLCRKODU)")
               << QStringLiteral("LEFT JOIN STOK ON (STOK.BLSKKODU = STOK_HR.BLSTKODU)")
               << QStringLiteral("WHERE STOK_HR.BLMASKODU =:BLMASKODU");
    // Matched against BLMASKODU, the column in which a movement keeps the key of its procedure
    // line.
    c.parametreler.append({QStringLiteral("BLMASKODU"), satirAnahtari});
    return c;
}

void ToplamTablosuDoldur(MemTable& tablo, fb::Transaction& tr, const ListeCumlesi& cumle, const QString& yerelPara)
{
    // Fields are only made on a table that has none, so a table reused for later totals keeps its
    // fields and is simply emptied.
    if (tablo.fieldCount() == 0) {
        tablo.addField(QStringLiteral("PARABIRIMI"), FieldType::String, 10);
        tablo.addField(QStringLiteral("TOPLAM"), FieldType::Float);
        tablo.addField(QStringLiteral("ADET"), FieldType::Float);
        tablo.addField(QStringLiteral("KPB"), FieldType::Boolean);
    }
    if (!tablo.isOpen())
        tablo.open();
    // Removes the rows of any earlier fill before the new ones are written.
    tablo.emptyTable();

    struct Satir {
        QString para;
        double toplam, adet;
    };
    QList<Satir> satirlar;
    {
        Query q(tr);
        cumle.uygula(q);
        q.open();
        for (q.first(); !q.eof(); q.next())
            satirlar.append({q.field(QStringLiteral("PARABIRIMI")).asString(),
                             q.field(QStringLiteral("TOPLAM")).asDouble(), q.field(QStringLiteral("ADET")).asDouble()});
    }
    // Moves the local currency's rows to the front and keeps the rest in the statement's order:
    // USD, TL, EUR with TL as local becomes TL, USD, EUR.
    std::stable_partition(satirlar.begin(), satirlar.end(), [&](const Satir& s) { return s.para == yerelPara; });
    for (const Satir& s : satirlar) {
        tablo.append();
        tablo.field(QStringLiteral("PARABIRIMI")).setValue(s.para);
        tablo.field(QStringLiteral("TOPLAM")).setValue(s.toplam);
        tablo.field(QStringLiteral("ADET")).setValue(s.adet);
        tablo.field(QStringLiteral("KPB")).setValue(s.para == yerelPara);
        tablo.post();
    }
    // Leaves the table on its first row, which is the local currency's when it has one.
    tablo.first();
}
