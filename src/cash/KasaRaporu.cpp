/*
 * Builds the SQL for the cash list and the per-currency totals from one KasaFiltresi, and fills
 * the two in-memory total tables. KasaKosullari turns each filled filter into an " AND ..." line
 * with a named parameter. The list query binds these by name, while the totals path rewrites them
 * as positional "?" values. Opening totals reuse the conditions without the date lines, plus one
 * "before the from-date" line, and may be copied into the report rows as carry-over.
 */
#include "cash/KasaRaporu.h"

#include "data/AramaKalibi.h"
#include "data/ParaBirimiToplamlari.h"
#include "data/ParaFormati.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/SqlDataset.h"
#include "platform/text/TurkceMetin.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// A single space is the "everyone/every group" entry of the combo boxes, so dolu treats it like
// empty text.
const QString Bos = QStringLiteral(" ");

bool dolu(const QString& metin) { return !metin.trimmed().isEmpty() && metin != Bos; }

// Keeps the condition lines and their parameters in step inside one KasaKosulu. Each parameter
// name must be unique within a condition, because konumsal and setParam look values up by name.
class KosulYazici {
public:
    explicit KosulYazici(KasaKosulu& k) : k_(k) {}

    void ekle(const QString& satir, const QString& ad, const QVariant& deger)
    {
        k_.satirlar << satir;
        k_.parametreler.append({ad, deger});
    }
    // Example: " 42 " for BIL_ILK is trimmed and parsed to 42, bound as a double under the line "
    // AND BLKHKODU>=:BIL_ILK". Text such as "4a" throws instead of being dropped.
    void sayi(const char* islec, const QString& ad, const QString& metin)
    {
        if (!dolu(metin))
            return;
        bool tamam = false;
        const qint64 n = metin.trimmed().toLongLong(&tamam);
        if (!tamam)
            throw VeriSetiHatasi(QStringLiteral("Bil Kodu alanına yalnızca rakam girebilirsiniz."));
        ekle(QStringLiteral(" AND BLKHKODU%1:%2").arg(QLatin1String(islec), ad), ad, double(n));
    }
    // kolon serves as both the column and the parameter name. The column side goes through
    // TurkceUpper and the value through LikeKalibi, where icinde picks "contains" over "begins
    // with". ESCAPE makes the backslash the escape character of the pattern.
    void like(const QString& kolon, const QString& metin, bool icinde)
    {
        if (dolu(metin))
            ekle(QStringLiteral(" AND %1 LIKE :%2 ESCAPE '\\'").arg(TurkceUpper(kolon), kolon), kolon,
                 LikeKalibi(metin, icinde));
    }
    // An invalid (null) date adds nothing, so an empty date box leaves that end of the range open.
    void tarih(const char* islec, const QString& ad, const QDate& t)
    {
        if (t.isValid())
            ekle(QStringLiteral(" AND TARIHI%1:%2").arg(QLatin1String(islec), ad), ad, t);
    }

private:
    KasaKosulu& k_;
};

// The named parameters of the lines as positional ones, in order.
QString konumsal(const KasaKosulu& k, QVariantList& degerler)
{
    static const QRegularExpression ad(QStringLiteral(":([A-Z0-9_]+)"));
    QStringList sonuc;
    for (QString satir : k.satirlar) {
        QRegularExpressionMatch m;
        while ((m = ad.match(satir)).hasMatch()) {
            for (const auto& [pAd, deger] : k.parametreler)
                if (pAd == m.captured(1)) {
                    degerler << deger;
                    break;
                }
            satir.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("?"));
        }
        sonuc << satir;
    }
    return sonuc.join(QLatin1Char('\n'));
}

// "WHERE BLKHKODU>0" comes first so every condition line can start with AND. Income is tutarlar[0]
// and expense tutarlar[1], following the SELECT order; devir stays 0 here.
QList<KasaToplami> topla(fb::Transaction& tr, const KasaKosulu& k, const QString& yerel)
{
    QVariantList degerler;
    const QString sql = QStringLiteral("SELECT SUM(TUTAR_GELIR), SUM(TUTAR_GIDER), PARABIRIMI FROM KASAHR\n"
                                       "WHERE BLKHKODU>0\n") +
                        konumsal(k, degerler) + QStringLiteral("\nGROUP BY PARABIRIMI");
    QList<KasaToplami> satirlar;
    // An empty sum (no income, or no expense, in a currency) reads as 0.
    for (const ParaBirimiToplami& s : ParaBirimineGoreTopla(tr, sql, degerler, yerel))
        satirlar.append({s.para, 0, s.tutarlar.value(0), s.tutarlar.value(1)});
    return satirlar;
}

// Example with local symbol L: [EUR, L, USD] becomes [L, EUR, USD]. The sort is stable, so rows
// with equal symbols keep their order.
void sirala(QList<KasaToplami>& satirlar, const QString& yerel)
{
    std::stable_sort(satirlar.begin(), satirlar.end(), [&](const KasaToplami& a, const KasaToplami& b) {
        const bool ay = a.hesap == yerel, by = b.hesap == yerel;
        if (ay != by)
            return ay;
        return a.hesap < b.hesap;
    });
}

// Labels are decoded as UTF-8 because they contain Turkish letters.
Field& tutarAlani(MemTable& tablo, const char* ad, const char* etiket)
{
    Field& f = tablo.addField(QLatin1String(ad), FieldType::Float);
    f.setDisplayLabel(QString::fromUtf8(etiket));
    f.setDisplayFormat(ParaGosterimFormati);
    return f;
}

}  // namespace

// tarihler false leaves out both date lines; the opening totals need this to set their own date
// bound.
KasaKosulu KasaKosullari(const KasaFiltresi& f, bool tarihler)
{
    KasaKosulu k;
    KosulYazici y(k);
    y.sayi(">=", QStringLiteral("BIL_ILK"), f.bilIlk);
    y.sayi("<=", QStringLiteral("BIL_SON"), f.bilSon);
    y.like(QStringLiteral("OZEL_KODU"), f.ozelKodu, false);
    y.like(QStringLiteral("EVRAK_NO"), f.evrakNo, false);
    // The group is compared for equality, with both sides in Turkish upper case, so differences in
    // letter case do not matter.
    if (dolu(f.grubu))
        y.ekle(QStringLiteral(" AND %1=:GRUBU").arg(TurkceUpper(QStringLiteral("GRUBU"))), QStringLiteral("GRUBU"),
               TurkceBuyuk(f.grubu));
    // A bound of 0 counts as no bound, so 0 itself can never act as a limit.
    if (f.tutarMin > 0)
        y.ekle(QStringLiteral(" AND TUTARI>=:TUTAR_MIN"), QStringLiteral("TUTAR_MIN"), f.tutarMin);
    if (f.tutarMax > 0)
        y.ekle(QStringLiteral(" AND TUTARI<=:TUTAR_MAX"), QStringLiteral("TUTAR_MAX"), f.tutarMax);
    // Any other value, including empty, filters neither kind, so both appear.
    if (f.tutarTuru == QLatin1String("1") || f.tutarTuru == QLatin1String("2"))
        y.ekle(QStringLiteral(" AND TUTAR_TURU=:TUTAR_TURU"), QStringLiteral("TUTAR_TURU"), f.tutarTuru);
    y.like(QStringLiteral("KAYDEDEN"), f.kaydeden, true);
    y.like(QStringLiteral("DUZENLEYEN"), f.duzenleyen, true);
    if (tarihler) {
        y.tarih(">=", QStringLiteral("TARIH_ILK"), f.tarihIlk);
        y.tarih("<=", QStringLiteral("TARIH_SON"), f.tarihSon);
    }
    return k;
}

const QStringList& KasaSiralamaKolonlari()
{
    static const QStringList k{QStringLiteral("BLKHKODU"), QStringLiteral("EVRAK_NO"),   QStringLiteral("OZEL_KODU"),
                               QStringLiteral("GRUBU"),    QStringLiteral("TUTAR_TURU"), QStringLiteral("TUTARI")};
    return k;
}

// value() falls back to the first column for an index out of range, e.g. -1 when nothing is
// selected, which gives "BLKHKODU".
QString KasaSiralamasi(int siralama, bool ters)
{
    const QStringList& k = KasaSiralamaKolonlari();
    return k.value(siralama, k.first()) + (ters ? QStringLiteral(" DESC") : QString());
}

void KasaSorgusuKur(SqlDataset& sorgu, const KasaFiltresi& f, int siralama, bool ters)
{
    const KasaKosulu k = KasaKosullari(f);
    QStringList satirlar{QStringLiteral("SELECT KASAHR.*, IIF(TUTAR_TURU='1','Gider','Gelir') AS TUTAR_TURU2 FROM KASAHR"),
                         QStringLiteral("WHERE BLKHKODU>0")};
    satirlar << k.satirlar;
    QString sira = KasaSiralamasi(siralama, ters);
    // The key last: rows of equal sort value keep one order at every listing.
    if (!sira.startsWith(QLatin1String("BLKHKODU")))
        sira += QStringLiteral(",BLKHKODU");
    satirlar << QStringLiteral("ORDER BY ") + sira;
    // Closing and clearing the parameters first keeps bindings from an earlier filter off the new
    // statement.
    sorgu.close();
    sorgu.clearParams();
    sorgu.sql() = satirlar;
    for (const auto& [ad, deger] : k.parametreler)
        sorgu.setParam(ad, deger);
}

// The opening totals swap the date lines for TARIHI before the from-date, so the to-date has no
// effect on them. With devirEkle, a currency missing from the report period gets a row with income
// and expense 0.
KasaToplamlari KasaToplamlariHesapla(fb::Transaction& tr, const KasaFiltresi& f, const QString& yerel)
{
    KasaToplamlari t;
    t.acilisVar = f.tarihIlk.isValid();
    t.rapor = topla(tr, KasaKosullari(f), yerel);
    if (t.acilisVar) {
        KasaKosulu ust = KasaKosullari(f, false);
        KosulYazici(ust).tarih("<", QStringLiteral("TARIH_ONCE"), f.tarihIlk);
        t.acilis = topla(tr, ust, yerel);
        sirala(t.acilis, yerel);
        if (f.devirEkle)
            for (const KasaToplami& a : std::as_const(t.acilis)) {
                auto it = std::find_if(t.rapor.begin(), t.rapor.end(),
                                       [&](const KasaToplami& r) { return r.hesap == a.hesap; });
                if (it == t.rapor.end()) {
                    t.rapor.append({a.hesap, 0, 0, 0});
                    it = t.rapor.end() - 1;
                }
                // Example: opening income 500 and expense 200 in L give devir 300; with report
                // income 100 and expense 50, bakiye is 100 + 300 - 50 = 350.
                it->devir = a.bakiye();
            }
    }
    // The sort runs after the carry-over step because rows added there go to the end.
    sirala(t.rapor, yerel);
    return t;
}

void KasaUstTablosuKur(MemTable& tablo)
{
    tablo.addField(QStringLiteral("HESAP"), FieldType::String, 6).setDisplayLabel(QStringLiteral("Hesap"));
    tutarAlani(tablo, "GELIR", "Gelir Toplamı");
    tutarAlani(tablo, "GIDER", "Gider Toplamı");
    tutarAlani(tablo, "BAKIYE", "Devir Toplami");
    tablo.addField(QStringLiteral("KPB"), FieldType::Boolean);
}

void KasaAltTablosuKur(MemTable& tablo)
{
    tablo.addField(QStringLiteral("HESAP"), FieldType::String, 6).setDisplayLabel(QStringLiteral("Hesap"));
    tutarAlani(tablo, "DEVIR", "Devir Toplamı");
    tutarAlani(tablo, "GELIR", "Gelir Toplamı");
    tutarAlani(tablo, "GIDER", "Gider Toplamı");
    tutarAlani(tablo, "BAKIYE", "Bugünkü Kasa Toplamı");
    tablo.addField(QStringLiteral("KPB"), FieldType::Boolean);
}

// DEVIR is written only when the table has that column, so one routine fills both the opening and
// the report table. Controls are disabled while the rows are rebuilt, KPB marks the local currency
// row, and the cursor ends on the first row.
void KasaToplamTablosuDoldur(MemTable& tablo, const QList<KasaToplami>& satirlar, const QString& yerel)
{
    if (!tablo.isOpen())
        tablo.open();
    tablo.disableControls();
    tablo.emptyTable();
    const bool devirli = tablo.findField(QStringLiteral("DEVIR")) != nullptr;
    for (const KasaToplami& s : satirlar) {
        tablo.append();
        tablo.field(QStringLiteral("HESAP")).setValue(s.hesap);
        if (devirli)
            tablo.field(QStringLiteral("DEVIR")).setValue(s.devir);
        tablo.field(QStringLiteral("GELIR")).setValue(s.gelir);
        tablo.field(QStringLiteral("GIDER")).setValue(s.gider);
        tablo.field(QStringLiteral("BAKIYE")).setValue(s.bakiye());
        tablo.field(QStringLiteral("KPB")).setValue(s.hesap == yerel);
        tablo.post();
    }
    tablo.first();
    tablo.enableControls();
}
