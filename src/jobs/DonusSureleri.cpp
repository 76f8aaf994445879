/*
 * Measures turnaround in days for jobs finished in a period: per job, from record to finish, and
 * per try-in, from departure to return, grouped by doctor or by procedure group.
 * DonusKayitlariniOku runs the query from DonusSorgusuYaz and reads one DonusKaydi per row.
 * DonusHesapla turns each record into IsSureleri and gathers the days per group, and once per job
 * for the total. DonusTablolariniDoldur writes the result into two memory tables laid out by
 * DonusTablosuKur and DonusOzetTablosuKur, each measure as count, mean and 90th percentile.
 */
#include "jobs/DonusSureleri.h"

#include "platform/dataset/Field.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace {

// Index 0 is the whole job and index i+1 the try-in Prova(i); headings and field names follow the
// same order.
const char* const olcuOnekleri[1 + ProvaSayisi] = {"IS", "METAL", "DENTIN", "ISKELET", "DIS"};

// No measure when either date is missing or the return comes before the departure; the 3rd to the
// 10th gives 7, and the same day gives 0.
std::optional<int> gunFarki(const QDate& ilk, const QDate& son)
{
    if (!ilk.isValid() || !son.isValid() || son < ilk)
        return std::nullopt;
    return int(ilk.daysTo(son));
}

// The days gathered for one row, measure by measure.
struct Gunler {
    // Only measures a job actually has are added, so each list's size is that measure's count.
    QList<int> is;
    QList<int> prova[ProvaSayisi];

    void ekle(const IsSureleri& s)
    {
        if (s.is)
            is << *s.is;
        for (int i = 0; i < ProvaSayisi; ++i)
            if (s.prova[i])
                prova[i] << *s.prova[i];
    }

    DonusSatiri satir(const QString& ad) const
    {
        DonusSatiri d;
        d.ad = ad;
        d.is = DonusOlcusuHesapla(is);
        for (int i = 0; i < ProvaSayisi; ++i)
            d.prova[i] = DonusOlcusuHesapla(prova[i]);
        return d;
    }
};

QString sutun(const char* tablo, const char* kolon)
{
    return QLatin1String(tablo) + QLatin1Char('.') + QLatin1String(kolon);
}

// The job's own columns the measures read, as IsDurumuOku names them.
QString isKolonlari()
{
    QStringList k{sutun("ISLEM", "BLKODU"), sutun("ISLEM", "KAYITTARIHI"), sutun("ISLEM", "ISLEMBITISTARIHI"),
                  sutun("ISLEM", "FATURALANDI")};
    // Five columns per try-in. The first column, ISLEM.BLKODU, is the one the queries order by
    // third.
    for (int i = 0; i < ProvaSayisi; ++i) {
        const ProvaKolonlari& p = Prova(i);
        for (const char* c : {p.gidisTarih, p.gidisSaat, p.gitti, p.gelisTarih, p.gelisSaat})
            k << sutun("ISLEM", c);
    }
    return k.join(QLatin1Char(','));
}

void olcuYaz(MemTable& t, const QString& onek, const DonusOlcusu& o)
{
    t.field(onek + QStringLiteral("_ADET")).setValue(o.adet);
    // An empty measure writes a null mean and P90 while its count stays 0.
    t.field(onek + QStringLiteral("_ORT")).setValue(o.ortalama ? QVariant(*o.ortalama) : QVariant());
    t.field(onek + QStringLiteral("_P90")).setValue(o.p90 ? QVariant(*o.p90) : QVariant());
}

void olcuAlanlari(MemTable& t)
{
    const QStringList basliklar = DonusOlcuBasliklari();
    // Uses <= because there is one more prefix than try-ins; heading i and prefix i describe the
    // same measure, giving e.g. METAL_ADET, METAL_ORT (one decimal) and METAL_P90.
    for (int i = 0; i <= ProvaSayisi; ++i) {
        const QString onek = QLatin1String(olcuOnekleri[i]);
        t.addField(onek + QStringLiteral("_ADET"), FieldType::Integer)
            .setDisplayLabel(basliklar[i] + QStringLiteral(" Adet"));
        Field& ort = t.addField(onek + QStringLiteral("_ORT"), FieldType::Float);
        ort.setDisplayLabel(basliklar[i] + QStringLiteral(" Ort. Gün"));
        ort.setDisplayFormat(QStringLiteral("0.0"));
        t.addField(onek + QStringLiteral("_P90"), FieldType::Integer)
            .setDisplayLabel(basliklar[i] + QStringLiteral(" P90 Gün"));
    }
}

void satirYaz(MemTable& t, const DonusSatiri& s)
{
    olcuYaz(t, QLatin1String(olcuOnekleri[0]), s.is);
    for (int i = 0; i < ProvaSayisi; ++i)
        olcuYaz(t, QLatin1String(olcuOnekleri[i + 1]), s.prova[i]);
}

}  // namespace

QString GruplamaBasligi(DonusGruplamasi g)
{
    return g == DonusGruplamasi::Hekim ? QStringLiteral("Hekim") : QStringLiteral("İşlem Grubu");
}

// Nearest rank: with n = 10 at 90 this gives (900+99)/100 = 9, and with n = 7 it gives 729/100 =
// 7. The clamp keeps the result within 1..n, so a zero percentage still gives rank 1.
int YakinSira(int n, int yuzde)
{
    if (n <= 0)
        return 0;
    // ceil(yuzde * n / 100) in integers: no rounding surprise at exact ranks.
    return std::clamp((yuzde * n + 99) / 100, 1, n);
}

// The list is taken by value, so sorting leaves the caller's list alone, and the sum is kept in
// qint64. Example: {2, 5, 9, 3} sorts to {2, 3, 5, 9}, with mean 4.75 and rank 4 of 4, so P90 is
// 9.
DonusOlcusu DonusOlcusuHesapla(QList<int> gunler)
{
    DonusOlcusu o;
    o.adet = int(gunler.size());
    if (gunler.isEmpty())
        return o;
    std::sort(gunler.begin(), gunler.end());
    o.ortalama = double(std::accumulate(gunler.cbegin(), gunler.cend(), qint64(0))) / double(gunler.size());
    o.p90 = gunler[YakinSira(o.adet, 90) - 1];
    return o;
}

IsSureleri IsSureleriniOlc(const QDate& kayitTarihi, const IsDurumu& durum, const QDate& bugun)
{
    IsSureleri s;
    // The job's own duration counts only once Bitti says it is finished by bugun.
    if (Bitti(durum, bugun))
        s.is = gunFarki(kayitTarihi, durum.bitisTarihi);
    // A try-in counts only when its return date is valid and not after bugun; with today the 10th,
    // a return on the 12th is left out.
    for (int i = 0; i < ProvaSayisi; ++i) {
        const ProvaDurumu& p = durum.provalar[i];
        // An arrival still to come is the day the try-in is expected back.
        if (p.gelisTarih.isValid() && p.gelisTarih <= bugun)
            s.prova[i] = gunFarki(p.gidisTarih, p.gelisTarih);
    }
    return s;
}

DonusSonucu DonusHesapla(const QList<DonusKaydi>& kayitlar, const QDate& bugun)
{
    // sira keeps groups in first-seen order, which follows the query's ORDER BY (name, key, job);
    // adlar keeps each group's name from its first row.
    QList<QString> sira;
    QHash<QString, QString> adlar;
    QHash<QString, Gunler> gruplar;
    Gunler tumu;
    QSet<double> sayilan;
    for (const DonusKaydi& k : kayitlar) {
        const IsSureleri s = IsSureleriniOlc(k.kayitTarihi, k.durum, bugun);
        if (!gruplar.contains(k.grupAnahtari)) {
            sira << k.grupAnahtari;
            adlar.insert(k.grupAnahtari, k.grupAdi);
        }
        gruplar[k.grupAnahtari].ekle(s);
        // A job in several groups comes once per group: the total counts it once.
        if (!sayilan.contains(k.isAnahtari)) {
            sayilan.insert(k.isAnahtari);
            tumu.ekle(s);
        }
    }
    DonusSonucu sonuc;
    for (const QString& anahtar : std::as_const(sira))
        sonuc.satirlar << gruplar.value(anahtar).satir(adlar.value(anahtar));
    // The total row is named ToplamSatiriAdi and counts each job key once.
    sonuc.toplam = tumu.satir(ToplamSatiriAdi);
    return sonuc;
}

// An empty string means the period can be used.
QString DonemEngeli(const QDate& ilk, const QDate& son)
{
    if (!ilk.isValid() || !son.isValid())
        return QStringLiteral("Dönemin başlangıç ve bitiş tarihini giriniz.");
    if (ilk > son)
        return QStringLiteral("Dönemin başlangıç tarihi bitiş tarihinden sonra olamaz.");
    return {};
}

DonusSorgusu DonusSorgusuYaz(DonusGruplamasi g, const QDate& ilk, const QDate& son)
{
    DonusSorgusu c;
    // The group key is the doctor's CARI key as text. The name is "ADI SOYADI" trimmed, then
    // UNVANI when that is blank, then ''.
    if (g == DonusGruplamasi::Hekim) {
        // A doctor without a name is shown by the clinic's title.
        c.satirlar << QStringLiteral("SELECT CAST(ISLEM.BLCRKODU AS VARCHAR(20)) AS GRUPANAHTARI,")
                   << QStringLiteral("COALESCE(NULLIF(TRIM(COALESCE(CARI.ADI,'') || ' ' || COALESCE(CARI.SOYADI,'')),''),"
                                     "CARI.UNVANI,'') COLLATE PXW_TURK AS GRUPADI,")
                   << isKolonlari()
                   << QStringLiteral("FROM ISLEM")
                   << QStringLiteral("LEFT JOIN CARI ON (CARI.BLCRKODU=ISLEM.BLCRKODU)");
    } else {
        // One price-list entry per name (the first recorded) gives a line its
        // group; DISTINCT keeps one row per job and group.
        c.satirlar << QStringLiteral("SELECT DISTINCT COALESCE(NULLIF(TRIM(ISLEMSABIT.GRUP),''),'') COLLATE PXW_TURK "
                                     "AS GRUPANAHTARI,")
                   << QStringLiteral("COALESCE(NULLIF(TRIM(ISLEMSABIT.GRUP),''),'') COLLATE PXW_TURK AS GRUPADI,")
                   << isKolonlari()
                   << QStringLiteral("FROM ISLEM")
                   << QStringLiteral("LEFT JOIN ISLEM_DETAY ON (ISLEM_DETAY.BLISLEMKODU=ISLEM.BLKODU)")
                   << QStringLiteral("LEFT JOIN (SELECT ISLEMTANIMI, MIN(BLKODU) AS ILK FROM ISLEMSABIT "
                                     "GROUP BY ISLEMTANIMI) SABIT_ILK ON (SABIT_ILK.ISLEMTANIMI=ISLEM_DETAY.ISLEMTANIMI)")
                   << QStringLiteral("LEFT JOIN ISLEMSABIT ON (ISLEMSABIT.BLKODU=SABIT_ILK.ILK)");
    }
    // Jobs are chosen by finish date, both ends included. ORDER BY 2, 1, 3 sorts by group name,
    // group key, then ISLEM.BLKODU. By procedure group, a job with no lines or an unmatched
    // description gets key and name ''.
    c.satirlar << QStringLiteral("WHERE ISLEM.ISLEMBITISTARIHI BETWEEN :ILK AND :SON")
               << QStringLiteral("ORDER BY 2, 1, 3");
    c.parametreler << qMakePair(QStringLiteral("ILK"), QVariant(ilk)) << qMakePair(QStringLiteral("SON"), QVariant(son));
    return c;
}

QList<DonusKaydi> DonusKayitlariniOku(fb::Transaction& tr, DonusGruplamasi g, const QDate& ilk, const QDate& son,
                                      const QDate& bugun)
{
    QList<DonusKaydi> kayitlar;
    // The end is capped at today, so a period lying wholly after today returns an empty list
    // without querying.
    const QDate sonGun = std::min(son, bugun);
    if (sonGun < ilk)
        return kayitlar;
    const DonusSorgusu c = DonusSorgusuYaz(g, ilk, sonGun);
    Query q(tr);
    q.sql() = c.satirlar;
    for (const auto& [ad, deger] : c.parametreler)
        q.setParam(ad, deger);
    q.open();
    const bool grup = g == DonusGruplamasi::IslemGrubu;
    for (q.first(); !q.eof(); q.next()) {
        DonusKaydi k;
        k.isAnahtari = q.field(QStringLiteral("BLKODU")).asDouble();
        k.grupAnahtari = q.field(QStringLiteral("GRUPANAHTARI")).asString();
        k.grupAdi = q.field(QStringLiteral("GRUPADI")).asString();
        // Only grouping by procedure group turns an empty name into GrubuYok; a doctor without a
        // name stays blank.
        if (grup && k.grupAdi.isEmpty())
            k.grupAdi = GrubuYok;
        k.kayitTarihi = q.field(QStringLiteral("KAYITTARIHI")).asDate();
        // IsDurumuOku reads the finish and try-in columns that isKolonlari put into the SELECT.
        k.durum = IsDurumuOku(q);
        kayitlar << k;
    }
    return kayitlar;
}

QStringList DonusOlcuOnekleri()
{
    QStringList s;
    for (const char* o : olcuOnekleri)
        s << QLatin1String(o);
    return s;
}

QStringList DonusOlcuBasliklari()
{
    QStringList s{QStringLiteral("İş")};
    for (int i = 0; i < ProvaSayisi; ++i)
        s << QString::fromUtf8(Prova(i).ad);
    return s;
}

void DonusTablosuKur(MemTable& tablo)
{
    tablo.addField(QStringLiteral("GRUPADI"), FieldType::String, 60).setDisplayLabel(QStringLiteral("Grup"));
    olcuAlanlari(tablo);
}

void DonusOzetTablosuKur(MemTable& tablo)
{
    tablo.addField(QStringLiteral("DONEM"), FieldType::String, 80).setDisplayLabel(QStringLiteral("Dönem"));
    tablo.addField(QStringLiteral("GRUPLAMA"), FieldType::String, 20).setDisplayLabel(QStringLiteral("Gruplama"));
    tablo.addField(QStringLiteral("GRUPSAYISI"), FieldType::Integer).setDisplayLabel(QStringLiteral("Grup Sayısı"));
    tablo.addField(QStringLiteral("GRUPADI"), FieldType::String, 60).setDisplayLabel(QStringLiteral("Grup"));
    olcuAlanlari(tablo);
}

QString DonemMetni(const QDate& ilk, const QDate& son)
{
    const QString b = QStringLiteral("dd.MM.yyyy");
    return QStringLiteral("Bitişi %1 – %2 arasında olan işler").arg(ilk.toString(b), son.toString(b));
}

void DonusTablolariniDoldur(const DonusSonucu& sonuc, DonusGruplamasi g, const QDate& ilk, const QDate& son,
                            MemTable& satirlar, MemTable& ozet)
{
    // Both tables are opened if needed and emptied, so a repeated fill replaces the rows rather
    // than adding to them. With no groups, the summary row still holds the total with zero counts.
    for (MemTable* t : {&satirlar, &ozet}) {
        if (!t->isOpen())
            t->open();
        t->emptyTable();
    }
    for (const DonusSatiri& s : sonuc.satirlar) {
        satirlar.append();
        satirlar.field(QStringLiteral("GRUPADI")).setValue(s.ad);
        satirYaz(satirlar, s);
        satirlar.post();
    }
    ozet.append();
    ozet.field(QStringLiteral("DONEM")).setValue(DonemMetni(ilk, son));
    ozet.field(QStringLiteral("GRUPLAMA")).setValue(GruplamaBasligi(g));
    ozet.field(QStringLiteral("GRUPSAYISI")).setValue(int(sonuc.satirlar.size()));
    ozet.field(QStringLiteral("GRUPADI")).setValue(sonuc.toplam.ad);
    satirYaz(ozet, sonuc.toplam);
    ozet.post();
    // Both cursors end on their first row.
    satirlar.first();
    ozet.first();
}
