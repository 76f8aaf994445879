/*
 * Builds and fills the period analysis of account movements. AnalizKosullariniYaz turns the
 * window's filter inputs into " AND " lines with named parameters F1, F2 and so on.
 * AnalizSorgusuKur puts those lines into one grouped SELECT over CARIHR and CARI. After the caller
 * opens the statement, AnalizTablolariniDoldur copies its rows into the period table and a one-row
 * totals table, whose fields AnalizTablosuKur and AnalizToplamTablosuKur must add first.
 * AnalizRengi maps the side text written into BTR to a row colour.
 */
#include "accounts/CariHrkAnalizi.h"

#include "accounts/CariHrRaporu.h"
#include "data/AramaKalibi.h"
#include "data/GenelYuvarla.h"
#include "data/ParaFormati.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/SqlDataset.h"
#include "platform/text/TurkceMetin.h"

const QStringList& AnalizTipleri()
{
    // The position in this list is the kind number the SQL period functions receive, so reordering
    // it changes what each choice computes; index 2 is VarsayilanAnalizTipi.
    static const QStringList t{QStringLiteral("Günlük"), QStringLiteral("Haftalık (İSO 8601 Standardı)"),
                               QStringLiteral("Aylık"),  QStringLiteral("3 Aylık"),
                               QStringLiteral("6 Aylık"), QStringLiteral("Yıllık")};
    return t;
}

QString AnalizEngeli(const QString& paraBirimi)
{
    return paraBirimi.trimmed().isEmpty() ? QStringLiteral("Analiz icin doviz birimini seciniz.") : QString();
}

namespace {

// "%" and "_" typed by the user are looked for as themselves.
QString likeKacir(const QString& metin)
{
    // Backslash is escaped too, since it is the ESCAPE character of the LIKE clause built below;
    // e.g. 50%_a becomes 50\%\_a.
    QString k;
    for (const QChar c : metin) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            k += QLatin1Char('\\');
        k += c;
    }
    return k;
}

// Esit, IleBaslar and Icerir all map to "="; text inputs with the last two never reach here,
// because they become LIKE.
const char* islec(AnalizKosulu::Karsilastirma k)
{
    switch (k) {
    case AnalizKosulu::Karsilastirma::BuyukEsit: return ">=";
    case AnalizKosulu::Karsilastirma::KucukEsit: return "<=";
    default: return "=";
    }
}

}  // namespace

AnalizKosullari AnalizKosullariniYaz(const QList<AnalizKosulu>& girdiler)
{
    using K = AnalizKosulu::Karsilastirma;
    AnalizKosullari sonuc;
    // One counter serves all inputs, so the parameter names F1, F2, … stay unique across the whole
    // statement even when one input yields several values.
    int sira = 0;
    for (const AnalizKosulu& g : girdiler) {
        if (g.kolon.trimmed().isEmpty())
            continue;
        if (g.tur == AnalizKosulu::Tur::Tarih) {
            if (!g.tarih.isValid())
                continue;
            // A date input yields exactly one condition, with no space between column and
            // operator, e.g. " AND kolon>=:F3".
            const QString ad = QStringLiteral("F%1").arg(++sira);
            sonuc.satirlar << QStringLiteral(" AND %1%2:%3").arg(g.kolon, QLatin1String(islec(g.karsilastirma)), ad);
            sonuc.parametreler.append({ad, g.tarih});
            continue;
        }
        // Parts are trimmed and blanks dropped: "a, ,b" with ayirac ',' gives two values, and a
        // text of only separators gives none, so the input adds no line.
        QStringList parcalar;
        for (const QString& p : g.metin.split(g.ayirac))
            if (!p.trimmed().isEmpty())
                parcalar << p.trimmed();
        QStringList kosullar;
        for (const QString& p : std::as_const(parcalar)) {
            const QString ad = QStringLiteral("F%1").arg(++sira);
            if (g.tur == AnalizKosulu::Tur::Sayi) {
                bool tamam = false;
                // Anything toLongLong rejects, or a negative value, throws with the input's
                // caption; accepted values are bound as double, e.g. "42" binds 42.0.
                const qint64 n = p.toLongLong(&tamam);
                if (!tamam || n < 0)
                    throw VeriSetiHatasi(
                        QStringLiteral("\"%1\" alanına yalnızca rakam girebilirsiniz.").arg(g.etiket));
                kosullar << QStringLiteral("%1%2:%3").arg(g.kolon, QLatin1String(islec(g.karsilastirma)), ad);
                sonuc.parametreler.append({ad, double(n)});
                continue;
            }
            // Both the column and the value go through Turkish upper casing, so the comparison
            // ignores case the Turkish way (i/İ, ı/I).
            const QString kolon = g.turkceBuyuk ? TurkceUpper(g.kolon) : g.kolon;
            const QString deger = g.turkceBuyuk ? TurkceBuyuk(p) : p;
            if (g.karsilastirma == K::IleBaslar || g.karsilastirma == K::Icerir) {
                // Icerir puts % on both sides and IleBaslar only after: "ali" with Icerir and
                // turkceBuyuk becomes "%ALİ%".
                const QString kalip = (g.karsilastirma == K::Icerir ? QStringLiteral("%") : QString()) +
                                      likeKacir(deger) + QStringLiteral("%");
                kosullar << QStringLiteral("%1 LIKE :%2 ESCAPE '\\'").arg(kolon, ad);
                sonuc.parametreler.append({ad, kalip});
            } else {
                kosullar << QStringLiteral("%1%2:%3").arg(kolon, QLatin1String(islec(g.karsilastirma)), ad);
                sonuc.parametreler.append({ad, deger});
            }
        }
        // One value gives " AND c". Several are ORed inside brackets so they don't bind with the
        // AND lines around them, e.g. " AND (c1 OR c2)". Zero values add nothing.
        if (kosullar.size() == 1)
            sonuc.satirlar << QStringLiteral(" AND ") + kosullar.first();
        else if (kosullar.size() > 1)
            sonuc.satirlar << QStringLiteral(" AND (") + kosullar.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    return sonuc;
}

void AnalizSorgusuKur(SqlDataset& sorgu, int tur, const AnalizKosullari& kosullar)
{
    // A kind outside 0..5 falls back to the monthly default; e.g. -1 or 6 becomes 2.
    const int t = tur >= 0 && tur < AnalizTipleri().size() ? tur : VarsayilanAnalizTipi;
    // Closing and clearing first lets the same dataset be set up again without earlier parameters
    // lingering.
    sorgu.close();
    sorgu.clearParams();
    // %1 appears twice, so the same kind reaches both period functions; COALESCE gives 0 instead
    // of NULL for a period without debits or credits.
    QStringList satirlar{
        QStringLiteral("SELECT ANALIZGUNBUL(%1,CARIHR.TARIHI) AS ANALIZ,ANALIZGUNBULSIRA(%1,CARIHR.TARIHI) AS SIRA,"
                       "COALESCE(SUM(CARIHR.TUTAR_BRC),0) AS BORC, COALESCE(SUM(CARIHR.TUTAR_ALC),0) AS ALACAK"
                       "  FROM CARIHR,CARI")
            .arg(t),
        QStringLiteral("WHERE CARIHR.BLCRKODU=CARI.BLCRKODU ")};
    satirlar << kosullar.satirlar;
    // Rows are grouped by the period's name and order, and ordering by the order column keeps
    // periods in time order rather than by their names.
    satirlar << QStringLiteral("GROUP BY 1,2 ORDER BY 2");
    sorgu.sql() = satirlar;
    for (const auto& [ad, deger] : kosullar.parametreler)
        sorgu.setParam(ad, deger);
}

void AnalizTablosuKur(MemTable& tablo)
{
    tablo.addField(QStringLiteral("ANALIZ"), FieldType::String, 25).setDisplayLabel(QStringLiteral("Hareket Zamanı"));
    tablo.addField(QStringLiteral("SIRA"), FieldType::Integer);
    // BAKIYE_2 is the signed value filled for the chart, yet it carries the same caption as
    // BAKIYE.
    for (const auto& [ad, etiket] : {std::pair{"BORC", "Toplam Borç"}, std::pair{"ALACAK", "Toplam Alacak"},
                                     std::pair{"BAKIYE", "Bakiye"}, std::pair{"BAKIYE_2", "Bakiye"}}) {
        Field& f = tablo.addField(QLatin1String(ad), FieldType::Float);
        f.setDisplayLabel(QString::fromUtf8(etiket));
        f.setDisplayFormat(ParaGosterimFormati);
    }
    tablo.addField(QStringLiteral("BTR"), FieldType::String, 6).setDisplayLabel(QStringLiteral("B/A/S"));
    tablo.addField(QStringLiteral("PARABIRIMI"), FieldType::String, 5).setDisplayLabel(QStringLiteral("Para Birimi"));
}

void AnalizToplamTablosuKur(MemTable& tablo)
{
    for (const auto& [ad, etiket] : {std::pair{"BORC_TOPLAMI", "Toplam Borç"},
                                     std::pair{"ALACAK_TOPLAMI", "Toplam Alacak"},
                                     std::pair{"BAKIYE", "Toplam Bakiye"}}) {
        Field& f = tablo.addField(QLatin1String(ad), FieldType::Float);
        f.setDisplayLabel(QString::fromUtf8(etiket));
        f.setDisplayFormat(ParaGosterimFormati);
    }
    tablo.addField(QStringLiteral("BTR"), FieldType::String, 6).setDisplayLabel(QStringLiteral("B/A/S"));
}

void AnalizTablolariniDoldur(DatasetBase& sorgu, const QString& paraBirimi, MemTable& donemler, MemTable& toplam)
{
    // Both tables are opened if needed and emptied, so a second run replaces rather than appends.
    for (MemTable* t : {&donemler, &toplam}) {
        if (!t->isOpen())
            t->open();
        t->emptyTable();
    }
    double borcToplami = 0, alacakToplami = 0;
    // With a closed statement no period row is written, but the totals table still gets its one
    // row, with zero sums.
    if (sorgu.isOpen()) {
        // All rows are fetched first so fetchedCount covers the whole result; the field indexes
        // are looked up once, outside the loop.
        sorgu.fetchAll();
        const int analiz = sorgu.field(QStringLiteral("ANALIZ")).index();
        const int sira = sorgu.field(QStringLiteral("SIRA")).index();
        const int borcAlani = sorgu.field(QStringLiteral("BORC")).index();
        const int alacakAlani = sorgu.field(QStringLiteral("ALACAK")).index();
        for (int i = 0; i < sorgu.fetchedCount(); ++i) {
            const double borc = sorgu.rowValue(i, borcAlani).toDouble();
            const double alacak = sorgu.rowValue(i, alacakAlani).toDouble();
            const ParaBakiyesi b = BakiyeHesapla(borc, alacak);
            donemler.append();
            donemler.field(QStringLiteral("ANALIZ")).setValue(sorgu.rowValue(i, analiz).toString());
            donemler.field(QStringLiteral("SIRA")).setValue(sorgu.rowValue(i, sira));
            donemler.field(QStringLiteral("BORC")).setValue(borc);
            donemler.field(QStringLiteral("ALACAK")).setValue(alacak);
            donemler.field(QStringLiteral("BAKIYE")).setValue(b.tutar);
            donemler.field(QStringLiteral("BTR")).setValue(b.tur);
            // Signed, with the same rounding: a balanced period is exactly 0 on the chart.
            donemler.field(QStringLiteral("BAKIYE_2")).setValue(Yuvarla(ParaHassasiyeti, borc - alacak));
            donemler.field(QStringLiteral("PARABIRIMI")).setValue(paraBirimi.trimmed());
            donemler.post();
            // Totals add the unrounded sums, and BakiyeHesapla decides the side on them; e.g.
            // periods 100/150 and 80/0 give 180 debit and 150 credit.
            borcToplami += borc;
            alacakToplami += alacak;
        }
    }
    const ParaBakiyesi b = BakiyeHesapla(borcToplami, alacakToplami);
    toplam.append();
    toplam.field(QStringLiteral("BORC_TOPLAMI")).setValue(borcToplami);
    toplam.field(QStringLiteral("ALACAK_TOPLAMI")).setValue(alacakToplami);
    toplam.field(QStringLiteral("BAKIYE")).setValue(b.tutar);
    toplam.field(QStringLiteral("BTR")).setValue(b.tur);
    toplam.post();
    donemler.first();
    toplam.first();
}

QString AnalizRengi(const QString& btr)
{
    // A side text other than these three gets an empty string.
    if (btr == QStringLiteral("Sıfır"))
        return QStringLiteral("#FFF3CE");
    if (btr == QLatin1String("Alacak"))
        return QStringLiteral("#CEFFE8");
    if (btr == QStringLiteral("Borç"))
        return QStringLiteral("#DADEFE");
    return {};
}
