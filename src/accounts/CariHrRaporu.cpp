/*
 * Builds the movement report's SQL from a filter record and computes its totals and balances per
 * currency. KosulYazici turns each filled filter field into an " AND ..." line with a named
 * parameter inside CariHrKosulu. CariHrSorgusuKur puts those lines into a dataset with named
 * binding, while counting and totalling rewrite them into positional "?" markers through konumsal
 * for plain statements. Totals are summed per currency by ParaBirimineGoreTopla, sorted local
 * currency first, merged with the opening balances from before the from-date, and converted into
 * one local-currency total. They then fill a memory table, and CariHrBakiyeSorgusu derives each
 * row's balance from the running sums the query returns.
 */
#include "accounts/CariHrRaporu.h"

#include "data/AramaKalibi.h"
#include "data/BakiyeFarki.h"
#include "data/DmGenelU.h"
#include "data/GenelYuvarla.h"
#include "data/ParaBirimiToplamlari.h"
#include "data/ParaFormati.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/SqlDataset.h"
#include "platform/text/TurkceMetin.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

const QString Bos = QStringLiteral(" ");

// Empty, whitespace-only and single-space texts all count as unfilled, so they add no condition.
bool dolu(const QString& metin) { return !metin.trimmed().isEmpty() && metin != Bos; }

class KosulYazici {
public:
    explicit KosulYazici(CariHrKosulu& k) : k_(k) {}

    // The line refers to its parameter as :ad; the pair is later found by that name, both for
    // named binding and in konumsal.
    void ekle(const QString& satir, const QString& ad, const QVariant& deger)
    {
        k_.satirlar << satir;
        k_.parametreler.append({ad, deger});
    }
    void sayi(const QString& kolon, const char* islec, const QString& ad, const QString& metin,
              const QString& etiket)
    {
        if (!dolu(metin))
            return;
        bool tamam = false;
        // Example: " 42 " is bound as 42.0; "4a" throws with the field's label in the message; an
        // unfilled text adds nothing.
        const qint64 n = metin.trimmed().toLongLong(&tamam);
        if (!tamam)
            throw VeriSetiHatasi(QStringLiteral("%1 alanına yalnızca rakam girebilirsiniz.").arg(etiket));
        ekle(QStringLiteral(" AND %1%2:%3").arg(kolon, QLatin1String(islec), ad), ad, double(n));
    }
    void esit(const QString& kolon, const QString& ad, const QString& metin)
    {
        // Both the column and the value pass through the Turkish upper-casing helpers, so the
        // comparison ignores case the Turkish way.
        if (dolu(metin))
            ekle(QStringLiteral(" AND %1=:%2").arg(TurkceUpper(kolon), ad), ad, TurkceBuyuk(metin));
    }
    void like(const QString& kolon, const QString& ad, const QString& metin, bool icinde)
    {
        if (dolu(metin))
            ekle(QStringLiteral(" AND %1 LIKE :%2 ESCAPE '\\'").arg(TurkceUpper(kolon), ad), ad,
                 LikeKalibi(metin, icinde));
    }
    void tarih(const QString& kolon, const char* islec, const QString& ad, const QDate& t)
    {
        // An invalid (null) date adds no condition.
        if (t.isValid())
            ekle(QStringLiteral(" AND %1%2:%3").arg(kolon, QLatin1String(islec), ad), ad, t);
    }

private:
    CariHrKosulu& k_;
};

// The named parameters of the condition lines as positional ones, in order,
// for a plain statement.
QString konumsal(const QStringList& satirlar, const CariHrKosulu& k, QVariantList& degerler)
{
    // A parameter name is a colon followed by uppercase letters, digits or underscores.
    static const QRegularExpression ad(QStringLiteral(":([A-Z0-9_]+)"));
    QStringList sonuc;
    for (QString satir : satirlar) {
        QRegularExpressionMatch m;
        // Matching restarts from the start after each replacement because the text has shifted;
        // "?" never matches, so the loop ends once no name is left.
        while ((m = ad.match(satir)).hasMatch()) {
            // Values are appended in the order their markers appear, which is what positional
            // binding needs.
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

QList<CariHrToplami> topla(fb::Transaction& tr, const CariHrKosulu& k, const QString& yerel)
{
    QVariantList degerler;
    // BLCHKODU > -1 is the base condition that every filter line joins with AND.
    const QString sql = QStringLiteral("SELECT SUM(CARIHR.TUTAR_BRC), SUM(CARIHR.TUTAR_ALC) ,CARIHR.PARABIRIMI "
                                       "FROM CARIHR LEFT JOIN CARI ON(CARI.BLCRKODU=CARIHR.BLCRKODU) "
                                       "WHERE CARIHR.BLCHKODU > -1\n") +
                        konumsal(k.satirlar, k, degerler) + QStringLiteral("\nGROUP BY CARIHR.PARABIRIMI");
    QList<CariHrToplami> satirlar;
    for (const ParaBirimiToplami& s : ParaBirimineGoreTopla(tr, sql, degerler, yerel))
        satirlar.append({s.para, s.tutarlar.value(0), s.tutarlar.value(1)});
    return satirlar;
}

// "KPB;HESAP" descending: the local currency first, then the others by code, descending.
void sirala(QList<CariHrToplami>& satirlar, const QString& yerel)
{
    std::stable_sort(satirlar.begin(), satirlar.end(), [&](const CariHrToplami& a, const CariHrToplami& b) {
        // Example: with yerel "TL", the rows "$", "TL", "€" sort to "TL", "€", "$", since "€"
        // compares above "$"; the stable sort keeps the order of equal keys.
        const bool ay = a.hesap == yerel, by = b.hesap == yerel;
        if (ay != by)
            return ay;
        return a.hesap > b.hesap;
    });
}

}  // namespace

CariHrKosulu CariHrKosullari(const CariHrFiltresi& f, bool islemTarihi)
{
    CariHrKosulu k;
    KosulYazici y(k);
    // The movement's own account key: the same rows as the account's (the
    // join is on it), but the movements' index serves it, so one doctor's
    // report reads that doctor's rows only.
    y.sayi(QStringLiteral("CARIHR.BLCRKODU"), ">=", QStringLiteral("BLCR_ILK"), f.bilCrIlk, QStringLiteral("Bil Cr.Kodu"));
    y.sayi(QStringLiteral("CARIHR.BLCRKODU"), "<=", QStringLiteral("BLCR_SON"), f.bilCrSon, QStringLiteral("Bil Cr.Kodu"));
    // Only an empty text skips this condition; unlike the helpers, a space-only code still adds
    // it.
    if (!f.cariKodu.isEmpty())
        y.ekle(QStringLiteral(" AND %1=:CARIKODU").arg(TurkceUpper(QStringLiteral("CARI.CARIKODU"))),
               QStringLiteral("CARIKODU"), TurkceBuyuk(f.cariKodu));
    y.like(QStringLiteral("CARI.ADI"), QStringLiteral("ADI"), f.adi, true);
    y.like(QStringLiteral("CARI.SOYADI"), QStringLiteral("SOYADI"), f.soyadi, true);
    y.like(QStringLiteral("CARI.UNVANI"), QStringLiteral("UNVANI"), f.unvani, true);
    y.esit(QStringLiteral("CARI.GRUBU"), QStringLiteral("GRUBU"), f.grubu);
    y.esit(QStringLiteral("CARI.ALT_GRUBU"), QStringLiteral("ALT_GRUBU"), f.altGrubu);
    y.like(QStringLiteral("CARI.OZEL_KODU1"), QStringLiteral("OZEL_KODU1"), f.ozelKodu1, false);
    y.sayi(QStringLiteral("CARIHR.BLCHKODU"), ">=", QStringLiteral("BLCH_ILK"), f.bilChIlk, QStringLiteral("Bil Ch.Kodu"));
    y.sayi(QStringLiteral("CARIHR.BLCHKODU"), "<=", QStringLiteral("BLCH_SON"), f.bilChSon, QStringLiteral("Bil Ch.Kodu"));
    y.like(QStringLiteral("CARIHR.EVRAK_NO"), QStringLiteral("EVRAK_NO"), f.evrakNo, false);
    y.like(QStringLiteral("CARIHR.OZEL_KODU"), QStringLiteral("OZEL_KODU"), f.ozelKodu, false);
    y.esit(QStringLiteral("CARIHR.ISLEM_TURU"), QStringLiteral("ISLEM_TURU"), f.islemTuru);
    // Any tutarTuru other than "1" or "2" lists both sides.
    if (f.tutarTuru == QLatin1String("1") || f.tutarTuru == QLatin1String("2"))
        y.ekle(QStringLiteral(" AND CARIHR.TUTAR_TURU=:TUTAR_TURU"), QStringLiteral("TUTAR_TURU"), f.tutarTuru);
    // A bound of 0 or below is left off.
    if (f.tutarMin > 0)
        y.ekle(QStringLiteral(" AND CARIHR.TUTARI>=:TUTAR_MIN"), QStringLiteral("TUTAR_MIN"), f.tutarMin);
    if (f.tutarMax > 0)
        y.ekle(QStringLiteral(" AND CARIHR.TUTARI<=:TUTAR_MAX"), QStringLiteral("TUTAR_MAX"), f.tutarMax);
    y.tarih(QStringLiteral("CARIHR.VADESI"), ">=", QStringLiteral("VADE_ILK"), f.vadeIlk);
    y.tarih(QStringLiteral("CARIHR.VADESI"), "<=", QStringLiteral("VADE_SON"), f.vadeSon);
    y.like(QStringLiteral("CARIHR.KAYDEDEN"), QStringLiteral("KAYDEDEN"), f.kaydeden, false);
    y.like(QStringLiteral("CARIHR.DUZENLEYEN"), QStringLiteral("DUZENLEYEN"), f.duzenleyen, false);
    // The opening totals pass false here and then add a single "before the from-date" line of
    // their own.
    if (islemTarihi) {
        y.tarih(QStringLiteral("CARIHR.TARIHI"), ">=", QStringLiteral("TARIH_ILK"), f.tarihIlk);
        y.tarih(QStringLiteral("CARIHR.TARIHI"), "<=", QStringLiteral("TARIH_SON"), f.tarihSon);
    }
    return k;
}

const QStringList& CariHrSiralamaKolonlari()
{
    // The position in this list is the sort choice's index.
    static const QStringList k{QStringLiteral("CARIHR.BLCHKODU"),  QStringLiteral("CARI.BLCRKODU"),
                               QStringLiteral("CARI.CARIKODU"),    QStringLiteral("CARI.ADI"),
                               QStringLiteral("CARI.UNVANI"),      QStringLiteral("CARIHR.EVRAK_NO"),
                               QStringLiteral("CARIHR.TUTAR_BRC"), QStringLiteral("CARIHR.TUTAR_ALC"),
                               QStringLiteral("CARIHR.ISLEM_TURU"), QStringLiteral("CARIHR.TARIHI")};
    return k;
}

void CariHrSorgusuKur(SqlDataset& sorgu, const CariHrFiltresi& f, int siralama, bool ters, bool bakiye)
{
    const CariHrKosulu k = CariHrKosullari(f);
    const QStringList& kolonlar = CariHrSiralamaKolonlari();
    // The key last: rows of one date stay in the order they were written,
    // so the running balance is the same at every listing (and the running
    // sums below have no ties: each row's sum ends at that row).
    QString sira = kolonlar.value(siralama, kolonlar.first()) + (ters ? QStringLiteral(" DESC") : QString());
    // When the order already starts with the key, no tie-breaker is added. Example: choice 9 with
    // ters gives "CARIHR.TARIHI DESC,CARIHR.BLCHKODU DESC".
    if (!sira.startsWith(QLatin1String("CARIHR.BLCHKODU")))
        sira += QStringLiteral(",CARIHR.BLCHKODU") + (ters ? QStringLiteral(" DESC") : QString());
    // The movement's columns first: they keep their own names (KAYDEDEN,
    // CARIKODU...), the account's columns of the same name get "_1".
    // BA: the side as a word ("Borç" / "Alacak") for the grid and the designs.
    const QString secim = QStringLiteral("SELECT CARIHR.*,CARI.*,IIF(CARIHR.TUTAR_TURU='1','Borç','Alacak') AS BA");
    // The LEFT JOIN keeps movements whose account row is missing, with null CARI columns.
    const QString kaynak = QStringLiteral("LEFT JOIN CARI ON(CARI.BLCRKODU=CARIHR.BLCRKODU) WHERE CARIHR.BLCHKODU > -1");
    QStringList satirlar;
    if (bakiye) {
        // The running sums are taken over the movements' keys, amounts and
        // sort columns only, then joined to the whole rows by key: summing
        // over the whole rows would have the server hold every column of
        // every listed row before it sends the first. A missing amount
        // counts as 0 and a missing currency as the blank one.
        const QString pencere = QStringLiteral(" OVER (PARTITION BY COALESCE(CARIHR.PARABIRIMI,'') ORDER BY ") + sira +
                                QStringLiteral(")");
        satirlar << secim + QStringLiteral(",BAKIYELER.BAKIYE_BRC,BAKIYELER.BAKIYE_ALC FROM")
                 << QStringLiteral("(SELECT CARIHR.BLCHKODU,") +
                        QStringLiteral("SUM(COALESCE(CARIHR.TUTAR_BRC,0))") + pencere + QStringLiteral(" AS BAKIYE_BRC,") +
                        QStringLiteral("SUM(COALESCE(CARIHR.TUTAR_ALC,0))") + pencere + QStringLiteral(" AS BAKIYE_ALC")
                 << QStringLiteral("FROM CARIHR")
                 // The account's row only where a filter or the order reads it.
                 << (k.satirlar.join(QLatin1Char(' ')).contains(QLatin1String("CARI.")) ||
                             sira.contains(QLatin1String("CARI."))
                         ? kaynak
                         : QStringLiteral("WHERE CARIHR.BLCHKODU > -1"))
                 << k.satirlar
                 // The listed keys first, so that the server finds each whole
                 // row by its key (the other way round it reads every movement).
                 << QStringLiteral(") BAKIYELER JOIN CARIHR ON (CARIHR.BLCHKODU=BAKIYELER.BLCHKODU)")
                 << QStringLiteral("LEFT JOIN CARI ON(CARI.BLCRKODU=CARIHR.BLCRKODU)");
    } else {
        satirlar << secim + QStringLiteral(" FROM CARIHR") << kaynak << k.satirlar;
    }
    satirlar << QStringLiteral("ORDER BY ") + sira;
    // The old statement is closed and its parameters cleared before the new text and each named
    // value are set; opening the dataset is left to the caller.
    sorgu.close();
    sorgu.clearParams();
    sorgu.sql() = satirlar;
    for (const auto& [ad, deger] : k.parametreler)
        sorgu.setParam(ad, deger);
}

qint64 CariHrSayisi(fb::Transaction& tr, const CariHrFiltresi& f)
{
    // Uses the same conditions as the list, including the İşlem Tarihi lines, with the named
    // parameters made positional.
    const CariHrKosulu k = CariHrKosullari(f);
    QVariantList degerler;
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM CARIHR LEFT JOIN CARI ON(CARI.BLCRKODU=CARIHR.BLCRKODU) "
                                       "WHERE CARIHR.BLCHKODU > -1\n") +
                        konumsal(k.satirlar, k, degerler);
    return fb::scalarPrepared(tr, sql, degerler).toLongLong();
}

bool TekCariListeleniyor(const CariHrFiltresi& f)
{
    if (!f.cariKodu.isEmpty())
        return true;
    bool a = false, b = false;
    // Both limits must parse and be equal: "5" and "5" counts as one account, "5" and an empty
    // limit does not.
    const qint64 ilk = f.bilCrIlk.trimmed().toLongLong(&a), son = f.bilCrSon.trimmed().toLongLong(&b);
    return a && b && ilk == son;
}

ParaBakiyesi BakiyeHesapla(double borc, double alacak)
{
    // The difference is made non-negative; BakiyeYonu supplies its side word.
    return {std::fabs(BakiyeFarki(borc, alacak)), BakiyeYonu(QStringLiteral("Borç"), QStringLiteral("Alacak"), borc, alacak)};
}

ParaBakiyesi CevrilmisToplam(const QList<CariHrToplami>& genel, const Kurlar& kurlar)
{
    double toplam = 0;
    for (const CariHrToplami& s : genel) {
        double kur = 0;
        // A local row counts at rate 1; a dollar or euro rate left at 0 in Kurlar makes that
        // currency add nothing.
        if (s.hesap == kurlar.yerel)
            kur = 1;
        else if (s.hesap == QLatin1String("$"))
            kur = kurlar.dolar;
        else if (s.hesap == QStringLiteral("€"))
            kur = kurlar.euro;
        else
            continue;
        // Each row's balance as shown (rounded), then converted.
        const ParaBakiyesi b = BakiyeHesapla(s.borc, s.alacak);
        // A "Sıfır" row adds nothing.
        if (b.tur == QStringLiteral("Borç"))
            toplam += b.tutar * kur;
        else if (b.tur == QLatin1String("Alacak"))
            toplam -= b.tutar * kur;
    }
    // A negative sum is a net credit, so its magnitude is passed as the credit. Example: TL 100
    // debit and $10 credit at rate 30 give 100 − 300 = −200, which becomes Alacak 200.
    return toplam >= 0 ? BakiyeHesapla(toplam, 0) : BakiyeHesapla(0, -toplam);
}

CariHrToplamlari CariHrToplamlariHesapla(fb::Transaction& tr, const CariHrFiltresi& f, const Kurlar& kurlar)
{
    CariHrToplamlari t;
    // The opening and merged totals are computed only when a from-date is set.
    t.acilisVar = f.tarihIlk.isValid();
    t.donem = topla(tr, CariHrKosullari(f), kurlar.yerel);
    sirala(t.donem, kurlar.yerel);
    t.genel = t.donem;
    if (t.acilisVar) {
        CariHrKosulu ust = CariHrKosullari(f, false);
        // ust keeps every filter except the transaction dates, plus TARIHI < from-date, which
        // selects everything before the period.
        KosulYazici(ust).tarih(QStringLiteral("CARIHR.TARIHI"), "<", QStringLiteral("TARIH_ONCE"), f.tarihIlk);
        t.acilis = topla(tr, ust, kurlar.yerel);
        sirala(t.acilis, kurlar.yerel);
        // Each opening currency's net balance, not its raw sums, goes onto its side of that
        // currency's general row. A currency missing from the period gets a zero row first.
        // Example: an opening TL 500 debit and 200 credit adds 300 to general TL borc.
        for (const CariHrToplami& a : std::as_const(t.acilis)) {
            auto it = std::find_if(t.genel.begin(), t.genel.end(),
                                   [&](const CariHrToplami& g) { return g.hesap == a.hesap; });
            if (it == t.genel.end()) {
                t.genel.append({a.hesap, 0, 0});
                it = t.genel.end() - 1;
            }
            const ParaBakiyesi b = BakiyeHesapla(a.borc, a.alacak);
            if (b.tur == QStringLiteral("Borç"))
                it->borc += b.tutar;
            else if (b.tur == QLatin1String("Alacak"))
                it->alacak += b.tutar;
        }
        // Sorted again because appended currencies were placed at the end.
        sirala(t.genel, kurlar.yerel);
    }
    t.toplam = CevrilmisToplam(t.genel, kurlar);
    return t;
}

void CariHrToplamTablosuKur(MemTable& tablo)
{
    tablo.addField(QStringLiteral("HESAP"), FieldType::String, 20).setDisplayLabel(QStringLiteral("Hesap"));
    // The three float columns share the money display pattern.
    for (const auto& [ad, etiket] : {std::pair{"TUTAR_BORC", "Toplam Borç"}, std::pair{"TUTAR_ALC", "Toplam Alacak"},
                                     std::pair{"BAKIYE", "Toplam Bakiye"}}) {
        Field& f = tablo.addField(QLatin1String(ad), FieldType::Float);
        f.setDisplayLabel(QString::fromUtf8(etiket));
        f.setDisplayFormat(ParaGosterimFormati);
    }
    tablo.addField(QStringLiteral("BTR"), FieldType::String, 6).setDisplayLabel(QStringLiteral("B/A/S"));
    // True only on the local currency's row.
    tablo.addField(QStringLiteral("KPB"), FieldType::Boolean);
}

void CariHrToplamTablosuDoldur(MemTable& tablo, const QList<CariHrToplami>& satirlar, const Kurlar& kurlar,
                               const ParaBakiyesi* toplamSatiri)
{
    if (!tablo.isOpen())
        tablo.open();
    // Controls are disabled while the table is rebuilt, and re-enabled after the cursor moves to
    // the first row.
    tablo.disableControls();
    tablo.emptyTable();
    auto yaz = [&](const QString& hesap, const QVariant& borc, const QVariant& alacak, const ParaBakiyesi& b, bool kpb) {
        tablo.append();
        tablo.field(QStringLiteral("HESAP")).setValue(hesap);
        tablo.field(QStringLiteral("TUTAR_BORC")).setValue(borc);
        tablo.field(QStringLiteral("TUTAR_ALC")).setValue(alacak);
        tablo.field(QStringLiteral("BAKIYE")).setValue(b.tutar);
        tablo.field(QStringLiteral("BTR")).setValue(b.tur);
        tablo.field(QStringLiteral("KPB")).setValue(kpb);
        tablo.post();
    };
    for (const CariHrToplami& s : satirlar)
        yaz(s.hesap, s.borc, s.alacak, BakiyeHesapla(s.borc, s.alacak), s.hesap == kurlar.yerel);
    if (toplamSatiri)
        yaz(QStringLiteral("TOPLAM (") + kurlar.yerel + QStringLiteral(")"), QVariant(), QVariant(), *toplamSatiri,
            false);
    tablo.first();
    tablo.enableControls();
}

CariHrBakiyeSorgusu::CariHrBakiyeSorgusu(fb::Transaction& tr, QObject* ebeveyn) : Query(tr, ebeveyn)
{
    addCalcField(QStringLiteral("BAKIYE"), FieldType::Float).setDisplayFormat(ParaGosterimFormati);
    addCalcField(QStringLiteral("BAKIYETURU"), FieldType::String, 50);
    onCalcFields = [](DatasetBase& ds) {
        // Without the running-sum columns, that is a statement built without bakiye, BAKIYE and
        // BAKIYETURU stay unset.
        const Field* borc = ds.findField(QStringLiteral("BAKIYE_BRC"));
        const Field* alacak = ds.findField(QStringLiteral("BAKIYE_ALC"));
        if (!borc || !alacak)
            return;
        const ParaBakiyesi b = BakiyeHesapla(borc->asDouble(), alacak->asDouble());
        ds.field(QStringLiteral("BAKIYE")).setValue(b.tutar);
        ds.field(QStringLiteral("BAKIYETURU")).setValue(b.tur);
    };
}
