/*
 * Turns a BakiyeFiltresi into statement lines and named parameters for the balances list and its
 * per-currency totals, and shapes and fills the datasets that show them. gecerliKaynak picks the
 * source: either the kept sums of CARI_BAKIYE as the derived table B, or the movements of CARIHR
 * joined and grouped. kosullar then adds the same filter lines to either statement, so the list
 * and the totals filter alike. SorguyaYaz loads a built statement into a dataset,
 * BakiyeToplamlariOku runs the totals in a transaction and orders them, and OzetOkunabilirMi
 * probes whether the kept sums can be read at all.
 */
#include "accounts/BakiyeListesi.h"

#include "data/AramaKalibi.h"
#include "data/BakiyeFarki.h"
#include "data/DmGenelU.h"
#include "data/ParaFormati.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "platform/firebird/Firebird.h"
#include "platform/text/TurkceMetin.h"

#include <algorithm>
#include <cmath>

namespace {

const QString Bos = QStringLiteral(" ");

// Text that is empty after trimming, including the one-space blank entry, adds no filter line.
bool dolu(const QString& metin) { return !metin.trimmed().isEmpty() && metin != Bos; }

// The account columns of a row, in the list's column order.
const QString CariKolonlari = QStringLiteral(
    "CARI.BLCRKODU,CARI.ADI,CARI.SOYADI,CARI.ADRESI,CARI.ILI,CARI.ILCESI,CARI.TEL1,CARI.TEL2,\n"
    "CARI.GRUBU,CARI.OZEL_KODU1,CARI.OZEL_KODU2,CARI.OZEL_KODU3,CARI.KAYIT_TARIHI,CARI.VERGI_DAIRESI,\n"
    "CARI.VERGI_NO,CARI.EV_TEL,CARI.FAX,CARI.CEPTEL,CARI.NOT1,CARI.NOT2,CARI.E_MAIL,CARI.WEB,\n"
    "CARI.KAYDEDEN,CARI.UNVANI,CARI.CARIKODU,CARI.DUZENLEYEN,CARI.KULLANILANFIYAT,CARI.ALT_GRUBU");

// The movement sums and the kept sums, as expressions of the statement.
const QString HrBorc = QStringLiteral("SUM(COALESCE(CARIHR.TUTAR_BRC,0))");
// Like HrBorc: the LEFT JOIN gives an account with no movements one row of NULL movement columns,
// and COALESCE makes those 0.
const QString HrAlacak = QStringLiteral("SUM(COALESCE(CARIHR.TUTAR_ALC,0))");
// The summary sums are NULL when B has no row for the account; these read as 0.
const QString OzBorc = QStringLiteral("COALESCE(B.BORC,0)");
const QString OzAlacak = QStringLiteral("COALESCE(B.ALACAK,0)");

// The kept balances per account and currency; a currency whose movements
// were all deleted (its pieces add up to no movement) is not there.
const QString OzetTablosu = QStringLiteral(
    "LEFT JOIN (SELECT BLCRKODU, PARABIRIMI, SUM(TUTAR_BRC) AS BORC, SUM(TUTAR_ALC) AS ALACAK\n"
    "  FROM CARI_BAKIYE GROUP BY BLCRKODU, PARABIRIMI HAVING SUM(ADET) <> 0) B ON (B.BLCRKODU = CARI.BLCRKODU)");

// The filter lines shared by the list and the totals.
void kosullar(BakiyeSorgusu& s, const BakiyeFiltresi& f, BakiyeKaynagi kaynak)
{
    // The currency filter goes on the alias of the chosen source, B.PARABIRIMI or
    // CARIHR.PARABIRIMI.
    const QString hr = kaynak == BakiyeKaynagi::Ozet ? QStringLiteral("B") : QStringLiteral("CARIHR");
    // Adds the text line and its bound value together, so each :name in the statement has a
    // parameter.
    auto ekle = [&](const QString& satir, const QString& ad, const QVariant& deger) {
        s.satirlar << satir;
        s.parametreler.append({ad, deger});
    };
    // Parses a key bound: " 42 " gives 42.0, while "4a" throws the message before any line is
    // added.
    auto sayi = [](const QString& metin) {
        bool tamam = false;
        const qint64 n = metin.trimmed().toLongLong(&tamam);
        if (!tamam)
            throw VeriSetiHatasi(QStringLiteral("Bil Cr.Kodu alanına yalnızca rakam girebilirsiniz."));
        return double(n);
    };
    // ad: the parameter's name, kolon: the qualified column.
    auto like = [&](const QString& ad, const QString& kolon, const QString& metin, bool icinde) {
        if (dolu(metin))
            ekle(QStringLiteral(" AND %1 LIKE :%2 ESCAPE '\\'").arg(TurkceUpper(kolon), ad), ad,
                 LikeKalibi(metin, icinde));
    };
    auto esit = [&](const QString& ad, const QString& kolon, const QString& metin) {
        // The value is trimmed and Turkish upper-cased, then compared for equality with the
        // upper-cased column.
        if (dolu(metin))
            ekle(QStringLiteral(" AND %1=:%2").arg(TurkceUpper(kolon), ad), ad, TurkceBuyuk(metin.trimmed()));
    };
    // Both key bounds are inclusive, and either may be set alone.
    if (dolu(f.bilKoduIlk))
        ekle(QStringLiteral(" AND CARI.BLCRKODU>=:BLCRKODU_ILK"), QStringLiteral("BLCRKODU_ILK"), sayi(f.bilKoduIlk));
    if (dolu(f.bilKoduSon))
        ekle(QStringLiteral(" AND CARI.BLCRKODU<=:BLCRKODU_SON"), QStringLiteral("BLCRKODU_SON"), sayi(f.bilKoduSon));
    esit(QStringLiteral("CARIKODU"), QStringLiteral("CARI.CARIKODU"), f.cariKodu);
    like(QStringLiteral("ADI"), QStringLiteral("CARI.ADI"), f.adi, true);
    like(QStringLiteral("SOYADI"), QStringLiteral("CARI.SOYADI"), f.soyadi, true);
    like(QStringLiteral("UNVANI"), QStringLiteral("CARI.UNVANI"), f.unvani, true);
    esit(QStringLiteral("GRUBU"), QStringLiteral("CARI.GRUBU"), f.grubu);
    esit(QStringLiteral("ALT_GRUBU"), QStringLiteral("CARI.ALT_GRUBU"), f.altGrubu);
    like(QStringLiteral("OZEL_KODU1"), QStringLiteral("CARI.OZEL_KODU1"), f.ozelKodu1, false);
    like(QStringLiteral("OZEL_KODU2"), QStringLiteral("CARI.OZEL_KODU2"), f.ozelKodu2, false);
    like(QStringLiteral("OZEL_KODU3"), QStringLiteral("CARI.OZEL_KODU3"), f.ozelKodu3, false);
    like(QStringLiteral("ILI"), QStringLiteral("CARI.ILI"), f.ili, false);
    esit(QStringLiteral("PARABIRIMI"), hr + QStringLiteral(".PARABIRIMI"), f.paraBirimi);
    // The movement columns exist only in the movement statement. gecerliKaynak never picks the
    // summary when either of these two is set, so these filters are not lost.
    if (kaynak == BakiyeKaynagi::Hareketler) {
        like(QStringLiteral("KAYDEDEN"), QStringLiteral("CARIHR.KAYDEDEN"), f.kaydeden, false);
        like(QStringLiteral("DUZENLEYEN"), QStringLiteral("CARIHR.DUZENLEYEN"), f.duzenleyen, false);
    }
}

BakiyeKaynagi gecerliKaynak(const BakiyeFiltresi& f, BakiyeKaynagi istenen)
{
    // For example, asking for the summary with Kaydeden "AH" gives Hareketler, and asking for
    // Hareketler always gives Hareketler.
    return istenen == BakiyeKaynagi::Ozet && OzettenOkunabilir(f) ? BakiyeKaynagi::Ozet : BakiyeKaynagi::Hareketler;
}

Field& paraAlani(DatasetBase& ds, const QString& ad)
{
    // Reuses a field that is already present, so a second call adds none; the money pattern is set
    // either way.
    Field* f = ds.findField(ad);
    if (!f)
        f = &ds.addField(ad);
    f->setDisplayFormat(ParaGosterimFormati);
    return *f;
}

}  // namespace

bool OzettenOkunabilir(const BakiyeFiltresi& f) { return !dolu(f.kaydeden) && !dolu(f.duzenleyen); }

const QStringList& BakiyeSiralamaKolonlari()
{
    // The indexes must match the order of the sort choice, because BakiyeListeSorgusu maps its
    // siralama through this list.
    static const QStringList k{QStringLiteral("BLCRKODU"),   QStringLiteral("CARIKODU"), QStringLiteral("ADI"),
                               QStringLiteral("SOYADI"),     QStringLiteral("UNVANI"),   QStringLiteral("OZEL_KODU1"),
                               QStringLiteral("GRUBU"),      QStringLiteral("ILI")};
    return k;
}

BakiyeSorgusu BakiyeListeSorgusu(const BakiyeFiltresi& f, int siralama, bool ters, BakiyeKaynagi istenen)
{
    const BakiyeKaynagi kaynak = gecerliKaynak(f, istenen);
    BakiyeSorgusu s;
    if (kaynak == BakiyeKaynagi::Ozet) {
        // No GROUP BY is needed here, because B already holds one row per account and currency.
        // The LEFT JOIN keeps an account without kept sums as one row with a NULL currency and
        // zero sums.
        s.satirlar << QStringLiteral("SELECT B.PARABIRIMI,") + CariKolonlari + QLatin1Char(',')
                   << QStringLiteral("%1 AS BORC,%2 AS ALACAK,ABS(%1 - %2) AS BAKIYE").arg(OzBorc, OzAlacak)
                   << QStringLiteral("FROM CARI") << OzetTablosu << QStringLiteral("WHERE CARI.BLCRKODU>0");
        kosullar(s, f, kaynak);
        // Without grouping, the settled check is a WHERE line here, where the movement path needs
        // HAVING. It is added after kosullar, whose lines all start with AND.
        if (f.bakiyesiOlanlariGosterme)
            s.satirlar << QStringLiteral(" AND %1 <> 0").arg(BakiyeFarkiSql(OzBorc, OzAlacak));
    } else {
        // The movement path joins every movement and then groups by the currency plus every
        // account column in the select, which gives one row per account and currency.
        s.satirlar << QStringLiteral("SELECT CARIHR.PARABIRIMI,") + CariKolonlari + QLatin1Char(',')
                   << QStringLiteral("%1 AS BORC,%2 AS ALACAK,ABS(%1 - %2) AS BAKIYE").arg(HrBorc, HrAlacak)
                   << QStringLiteral("FROM CARI") << QStringLiteral("LEFT JOIN CARIHR ON (CARIHR.BLCRKODU = CARI.BLCRKODU)")
                   << QStringLiteral("WHERE CARI.BLCRKODU>0");
        kosullar(s, f, kaynak);
        s.satirlar << QStringLiteral("GROUP BY CARIHR.PARABIRIMI,") + CariKolonlari;
        // Compared at the money precision: residue of binary sums is no balance.
        if (f.bakiyesiOlanlariGosterme)
            s.satirlar << QStringLiteral("HAVING %1 <> 0").arg(BakiyeFarkiSql(HrBorc, HrAlacak));
    }
    const QStringList& kolonlar = BakiyeSiralamaKolonlari();
    // siralama 2 with ters gives "ADI DESC"; -1 or 99 falls back to "BLCRKODU".
    s.sira = kolonlar.value(siralama, kolonlar.first()) + (ters ? QStringLiteral(" DESC") : QString());
    // The currency keeps an account's rows in one order from run to run.
    s.satirlar << QStringLiteral("ORDER BY ") + s.sira + QStringLiteral(", 1");
    return s;
}

BakiyeSorgusu BakiyeToplamSorgusu(const BakiyeFiltresi& f, BakiyeKaynagi istenen)
{
    const BakiyeKaynagi kaynak = gecerliKaynak(f, istenen);
    BakiyeSorgusu s;
    if (kaynak == BakiyeKaynagi::Ozet) {
        // Sums the kept sums of all filtered accounts per currency; accounts without a kept row
        // fall into one NULL-currency group.
        s.satirlar << QStringLiteral("SELECT B.PARABIRIMI AS PARABIRIMI,SUM(%1) AS BORC,SUM(%2) AS ALACAK")
                          .arg(OzBorc, OzAlacak)
                   << QStringLiteral("FROM CARI") << OzetTablosu << QStringLiteral("WHERE CARI.BLCRKODU>0");
        kosullar(s, f, kaynak);
        s.satirlar << QStringLiteral("GROUP BY B.PARABIRIMI");
    } else {
        // Sums the joined movements directly per currency, with no grouping by account.
        s.satirlar << QStringLiteral("SELECT CARIHR.PARABIRIMI AS PARABIRIMI,%1 AS BORC,%2 AS ALACAK").arg(HrBorc, HrAlacak)
                   << QStringLiteral("FROM CARI") << QStringLiteral("LEFT JOIN CARIHR ON (CARIHR.BLCRKODU = CARI.BLCRKODU)")
                   << QStringLiteral("WHERE CARI.BLCRKODU>0");
        kosullar(s, f, kaynak);
        s.satirlar << QStringLiteral("GROUP BY CARIHR.PARABIRIMI");
    }
    return s;
}

void SorguyaYaz(SqlDataset& sorgu, const BakiyeSorgusu& s)
{
    // The dataset is closed first so its text and parameters can be replaced, and clearParams
    // drops any values bound by an earlier filter.
    sorgu.close();
    sorgu.clearParams();
    sorgu.sql() = s.satirlar;
    for (const auto& [ad, deger] : s.parametreler)
        sorgu.setParam(ad, deger);
}

void BakiyeListeAlanlariKur(DatasetBase& liste)
{
    for (const char* ad : {"BORC", "ALACAK", "BAKIYE"})
        paraAlani(liste, QLatin1String(ad));
    // Calculated fields are added only when missing, so a dataset can be set up again without
    // duplicates; onCalcFields is simply replaced.
    if (!liste.findField(QStringLiteral("BTR")))
        liste.addCalcField(QStringLiteral("BTR"), FieldType::String, 10);
    // The report dictionary names the sums TUTAR_BRC / TUTAR_ALC: designs
    // made from it read the same amounts.
    for (const char* ad : {"TUTAR_BRC", "TUTAR_ALC"})
        if (!liste.findField(QLatin1String(ad)))
            liste.addCalcField(QLatin1String(ad), FieldType::Float).setDisplayFormat(ParaGosterimFormati);
    // Runs for each row: it derives the side word from the two sums and copies the sums under the
    // report names.
    liste.onCalcFields = [](DatasetBase& d) {
        const double borc = d.field(QStringLiteral("BORC")).asDouble();
        const double alacak = d.field(QStringLiteral("ALACAK")).asDouble();
        d.field(QStringLiteral("BTR")).setValue(BakiyeYonu(QStringLiteral("Borç"), QStringLiteral("Alacak"), borc, alacak));
        d.field(QStringLiteral("TUTAR_BRC")).setValue(borc);
        d.field(QStringLiteral("TUTAR_ALC")).setValue(alacak);
    };
}

void BakiyeToplamTablosuKur(MemTable& tablo)
{
    tablo.addField(QStringLiteral("HESAP"), FieldType::String, 10).setDisplayLabel(QStringLiteral("Hesap"));
    // TUTAR_BORC / TUTAR_ALC: the same sums under the report dictionary's names.
    for (const auto& [ad, etiket] : {std::pair{"BORC", "Toplam Borç"}, std::pair{"ALACAK", "Toplam Alacak"},
                                     std::pair{"BAKIYE", "Toplam Bakiye"}, std::pair{"TUTAR_BORC", "Borç"},
                                     std::pair{"TUTAR_ALC", "Alacak"}}) {
        Field& f = tablo.addField(QLatin1String(ad), FieldType::Float);
        f.setDisplayLabel(QString::fromUtf8(etiket));
        f.setDisplayFormat(ParaGosterimFormati);
    }
    tablo.addField(QStringLiteral("BTR"), FieldType::String, 6).setDisplayLabel(QStringLiteral("B/A/S"));
}

QList<BakiyeToplami> BakiyeToplamlariOku(fb::Transaction& tr, const BakiyeFiltresi& f, BakiyeKaynagi kaynak,
                                         const QString& yerelPara)
{
    // Started here when idle, and left open after reading.
    if (!tr.isActive())
        tr.start();
    Query q(tr);
    SorguyaYaz(q, BakiyeToplamSorgusu(f, kaynak));
    q.open();
    QList<BakiyeToplami> t;
    for (q.first(); !q.eof(); q.next()) {
        const Field& para = q.field(QStringLiteral("PARABIRIMI"));
        const double borc = q.field(QStringLiteral("BORC")).asDouble();
        const double alacak = q.field(QStringLiteral("ALACAK")).asDouble();
        // The accounts without movements: no currency and nothing to add.
        if (para.asString().isEmpty() && borc <= 0 && alacak <= 0)
            continue;
        // A row reaches this point when it has a currency, or when it has an empty currency and
        // some sum above 0.
        t.append({para.asString(), borc, alacak});
    }
    q.close();
    // stable_sort puts the local currency first and the rest by symbol: with a local currency of
    // "TL", the order USD, TL, EUR becomes TL, EUR, USD.
    std::stable_sort(t.begin(), t.end(), [&](const BakiyeToplami& a, const BakiyeToplami& b) {
        const bool ay = a.hesap == yerelPara, by = b.hesap == yerelPara;
        if (ay != by)
            return ay;
        return a.hesap < b.hesap;
    });
    return t;
}

void BakiyeToplamTablosuDoldur(MemTable& tablo, const QList<BakiyeToplami>& toplamlar)
{
    if (!tablo.isOpen())
        tablo.open();
    // The table is opened when needed and then emptied, so earlier totals never mix with new ones.
    tablo.emptyTable();
    for (const BakiyeToplami& s : toplamlar) {
        tablo.append();
        tablo.field(QStringLiteral("HESAP")).setValue(s.hesap);
        tablo.field(QStringLiteral("BORC")).setValue(s.borc);
        tablo.field(QStringLiteral("ALACAK")).setValue(s.alacak);
        tablo.field(QStringLiteral("TUTAR_BORC")).setValue(s.borc);
        tablo.field(QStringLiteral("TUTAR_ALC")).setValue(s.alacak);
        // The balance is the absolute difference as rounded by BakiyeFarki, the same rounding that
        // the side word and the hide check use.
        tablo.field(QStringLiteral("BAKIYE")).setValue(std::fabs(BakiyeFarki(s.borc, s.alacak)));
        tablo.field(QStringLiteral("BTR")).setValue(BakiyeYonu(QStringLiteral("Borç"), QStringLiteral("Alacak"), s.borc, s.alacak));
        tablo.post();
    }
    // Leaves the cursor on the first total.
    tablo.first();
}

bool OzetOkunabilirMi(fb::Transaction& tr)
{
    if (!tr.isActive())
        tr.start();
    try {
        // Only whether the statement runs counts. An engine error, such as a refused read, gives
        // false, and an empty table still gives true because the fetch result is ignored.
        fb::Statement st(tr, QStringLiteral("SELECT FIRST 1 BLCRKODU FROM CARI_BAKIYE"));
        st.execute();
        st.fetch();
        return true;
    } catch (const fb::FbError&) {
        return false;
    }
}
