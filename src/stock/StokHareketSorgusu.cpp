/*
 * Builds the stock movement list and its totals from one filter. kosullar turns each filled value
 * into a condition line with a numbered parameter and records which joined tables those lines
 * read. The list joins all three tables because its select list shows their columns, while the
 * totals join only the tables the conditions need. StokHareketSorgusuKur loads the list into a
 * dataset with computed amount columns. StokHareketToplamlari runs the totals straight in a
 * transaction, binding the same values by position.
 */
#include "stock/StokHareketSorgusu.h"

#include "data/AramaKalibi.h"
#include "data/ParaFormati.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/SqlDataset.h"
#include "platform/firebird/Firebird.h"
#include "platform/text/TurkceMetin.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// The tables joined to the movements, each by its key: a movement meets at
// most one row of each, so leaving out a join changes no total.
const QList<QPair<QString, QString>>& birlesimler()
{
    static const QList<QPair<QString, QString>> b{
        {QStringLiteral("CARI"), QStringLiteral("LEFT JOIN CARI ON (CARI.BLCRKODU = STOK_HR.BLCRKODU)")},
        {QStringLiteral("STOK"), QStringLiteral("LEFT JOIN STOK ON (STOK.BLSKKODU = STOK_HR.BLSTKODU)")},
        {QStringLiteral("FATURA"), QStringLiteral("LEFT JOIN FATURA ON (FATURA.BLKODU = STOK_HR.BLFTKODU)")}};
    return b;
}

// The joins of the tables in tablolar (of all of them with hepsi), then
// the start of the conditions.
QStringList kaynak(const QSet<QString>& tablolar, bool hepsi)
{
    // With hepsi false, only the joins the conditions read are kept. For example, a filter on
    // dates alone yields no join at all, just the WHERE line.
    QStringList s;
    for (const auto& [tablo, birlesim] : birlesimler())
        if (hepsi || tablolar.contains(tablo))
            s << birlesim;
    // Every condition line begins with " AND ", so this WHERE must close the source lines for them
    // to follow it.
    s << QStringLiteral("WHERE STOK_HR.BLSHKODU > 0");
    return s;
}

// Both "" and a blank list entry " " count as empty.
bool dolu(const QString& m) { return !m.trimmed().isEmpty(); }

class Kosullar {
public:
    QStringList satirlar;
    QList<QPair<QString, QVariant>> parametreler;
    // The joined tables the conditions read.
    QSet<QString> tablolar;

    void sayi(const QString& kolon, const char* op, const QString& metin, const QString& alanAdi)
    {
        if (!dolu(metin))
            return;
        bool tamam = false;
        // The text is trimmed before parsing, so " 12 " binds 12. "12a", or a number too large for
        // qint64, fails and throws with the field's caption.
        const qint64 n = metin.trimmed().toLongLong(&tamam);
        if (!tamam)
            throw VeriSetiHatasi(QStringLiteral("%1 alanına yalnızca rakam girebilirsiniz.").arg(alanAdi));
        ekle(QStringLiteral(" AND %1 %2 :%3").arg(kolon, QLatin1String(op)), n);
    }
    void esit(const QString& kolon, const QString& metin)
    {
        if (dolu(metin))
            ekle(QStringLiteral(" AND %1 = :%2").arg(TurkceUpper(kolon)), TurkceBuyuk(metin));
    }
    void icinde(const QString& kolon, const QString& metin)
    {
        if (dolu(metin))
            ekle(QStringLiteral(" AND %1 LIKE :%2 ESCAPE '\\'").arg(TurkceUpper(kolon)), LikeKalibi(metin, true));
    }
    void tarih(const char* op, const QDate& t)
    {
        if (t.isValid())
            ekle(QStringLiteral(" AND STOK_HR.KAYIT_TARIHI %1 :%2").arg(QLatin1String(op)), t);
    }
    void tur(const QString& t)
    {
        if (dolu(t))
            ekle(QStringLiteral(" AND STOK_HR.ISLEM_TURU = :%1"), t.trimmed());
    }

private:
    void ekle(const QString& kalip, const QVariant& deger)
    {
        // A table counts as read when its name followed by a dot appears in the line. "CARI.ADI"
        // marks CARI, while "STOK_HR.EVRAKNO" marks nothing, because "STOK." does not occur in it.
        for (const auto& b : birlesimler())
            if (kalip.contains(b.first + QLatin1Char('.')))
                tablolar.insert(b.first);
        // Names follow the count so far, so the first condition gets :P1 and the third :P3. That
        // textual order is what lets StokHareketToplamlari bind them by position.
        const QString ad = QStringLiteral("P%1").arg(parametreler.size() + 1);
        // The column and operator have already filled the lower placeholders, so arg puts the
        // parameter name into the one still free.
        satirlar << kalip.arg(ad);
        parametreler.append({ad, deger});
    }
};

Kosullar kosullar(const StokHareketFiltresi& f)
{
    Kosullar k;
    // The order of these calls fixes the order of the lines and so of P1, P2 and so on. The list
    // and the totals both call this function and share the numbering.
    k.sayi(QStringLiteral("CARI.BLCRKODU"), ">=", f.bilCrKoduIlk, QStringLiteral("Bil Cr.Kodu"));
    k.sayi(QStringLiteral("CARI.BLCRKODU"), "<=", f.bilCrKoduSon, QStringLiteral("Bil Cr.Kodu"));
    k.esit(QStringLiteral("CARI.CARIKODU"), f.cariKodu);
    k.icinde(QStringLiteral("CARI.ADI"), f.adi);
    k.icinde(QStringLiteral("CARI.SOYADI"), f.soyadi);
    k.icinde(QStringLiteral("CARI.UNVANI"), f.unvani);
    k.esit(QStringLiteral("CARI.GRUBU"), f.cariGrubu);
    k.esit(QStringLiteral("CARI.ALT_GRUBU"), f.cariAltGrubu);
    k.icinde(QStringLiteral("CARI.OZEL_KODU1"), f.ozelKodu1);
    k.sayi(QStringLiteral("STOK_HR.BLSHKODU"), ">=", f.bilShKoduIlk, QStringLiteral("Bil Ch.Kodu"));
    k.sayi(QStringLiteral("STOK_HR.BLSHKODU"), "<=", f.bilShKoduSon, QStringLiteral("Bil Ch.Kodu"));
    k.icinde(QStringLiteral("STOK_HR.EVRAKNO"), f.evrakNo);
    k.icinde(QStringLiteral("STOK_HR.OZELKODU"), f.ozelKodu);
    k.tarih(">=", f.tarihIlk);
    k.tarih("<=", f.tarihSon);
    // The movement's own card key: read through its index, not through the join.
    // Kept as a range even for one card: without index statistics (a
    // laboratory filled after its indexes were made) the optimizer still
    // intersects the card's index with the date's.
    k.sayi(QStringLiteral("STOK_HR.BLSTKODU"), ">=", f.bilStKoduIlk, QStringLiteral("Bil St.Kodu"));
    k.sayi(QStringLiteral("STOK_HR.BLSTKODU"), "<=", f.bilStKoduSon, QStringLiteral("Bil St.Kodu"));
    k.esit(QStringLiteral("STOK.STOK_KODU"), f.stokKodu);
    k.icinde(QStringLiteral("STOK.STOK_ADI"), f.stokAdi);
    k.esit(QStringLiteral("STOK.KALITE"), f.kalite);
    k.esit(QStringLiteral("STOK.GRUBU"), f.stokGrubu);
    k.esit(QStringLiteral("STOK.BIRIMI"), f.birimi);
    k.esit(QStringLiteral("STOK.ALT_GRUBU"), f.stokAltGrubu);
    k.esit(QStringLiteral("STOK_HR.KAYDEDEN"), f.kaydeden);
    k.esit(QStringLiteral("STOK_HR.DUZENLEYEN"), f.duzenleyen);
    k.tur(f.islemTuru);
    return k;
}

const QStringList& siraKolonlari()
{
    static const QStringList k{QStringLiteral("STOK_HR.BLSHKODU"), QStringLiteral("CARI.BLCRKODU"),
                               QStringLiteral("CARI.CARIKODU"),    QStringLiteral("ADISOYADI"),
                               QStringLiteral("CARI.UNVANI"),      QStringLiteral("STOK_HR.EVRAKNO"),
                               QStringLiteral("STOK_HR.KAYIT_TARIHI")};
    return k;
}

bool tekKart(const StokHareketFiltresi& f)
{
    // True only when the first bound is filled and both bounds, trimmed, are equal. "15" and " 15"
    // count as one card; "15" and "" do not.
    return dolu(f.bilStKoduIlk) && f.bilStKoduIlk.trimmed() == f.bilStKoduSon.trimmed();
}

}  // namespace

const QStringList& StokHareketSiralamalari()
{
    static const QStringList s{QStringLiteral("Bil. Stok Hareket Kodu"), QStringLiteral("Bil. Cari Kodu"),
                               QStringLiteral("Cari Kodu"),              QStringLiteral("Adı Soyadı"),
                               QStringLiteral("Tic. Ünvanı"),            QStringLiteral("Evrak No"),
                               QStringLiteral("İşlem Tarihi")};
    return s;
}

StokHareketCumlesi StokHareketListeCumlesi(const StokHareketFiltresi& f, int siralama, bool ters)
{
    Kosullar k = kosullar(f);
    StokHareketCumlesi c;
    c.satirlar << QStringLiteral("SELECT STOK_HR.*,STOK.STOK_KODU AS KART_STOK_KODU,STOK.STOK_ADI AS KART_STOK_ADI,"
                                 "STOK.KALITE,STOK.BIRIMI AS KART_BIRIMI,(CARI.ADI || ' ' || CARI.SOYADI) AS ADISOYADI,"
                                 "CARI.ADI,CARI.SOYADI,CARI.UNVANI,")
               << QStringLiteral("CARI.GRUBU,CARI.ALT_GRUBU,CARI.CARIKODU,CARI.OZEL_KODU1,FATURA.KDVDURUM FROM STOK_HR");
    // All three joins are kept, whatever the filter, because the select list reads CARI, STOK and
    // FATURA columns.
    c.satirlar << kaynak(k.tablolar, true) << k.satirlar;
    // A sort choice outside the seven falls back to the movement key.
    QString sira = siraKolonlari().value(siralama, siraKolonlari().first());
    // One card's movements in date order come straight from the card's date
    // index (the card key is the same on every row).
    if (tekKart(f) && sira == QLatin1String("STOK_HR.KAYIT_TARIHI"))
        sira = QStringLiteral("STOK_HR.BLSTKODU, STOK_HR.KAYIT_TARIHI");
    c.satirlar << QStringLiteral(" ORDER BY ") + sira;
    // DESC applies only to the last sort column. In the one-card date order BLSTKODU stays
    // ascending, which changes nothing because it is the same on every row.
    if (ters)
        c.satirlar << QStringLiteral("DESC");
    c.parametreler = k.parametreler;
    return c;
}

StokHareketCumlesi StokHareketToplamCumlesi(const StokHareketFiltresi& f)
{
    Kosullar k = kosullar(f);
    StokHareketCumlesi c;
    c.satirlar << QStringLiteral("SELECT SUM(COALESCE(STOK_HR.GIREN,0)) AS GIREN, SUM(COALESCE(STOK_HR.CIKAN,0)) AS CIKAN "
                                 "FROM STOK_HR");
    // Only the joins the conditions read are added. Since each join meets at most one row, the
    // sums cover the same movements the list shows.
    c.satirlar << kaynak(k.tablolar, false) << k.satirlar;
    c.parametreler = k.parametreler;
    return c;
}

void StokHareketSorgusuKur(SqlDataset& sorgu, const StokHareketFiltresi& f, int siralama, bool ters)
{
    const StokHareketCumlesi c = StokHareketListeCumlesi(f, siralama, ters);
    sorgu.close();
    sorgu.clearParams();
    sorgu.sql() = c.satirlar;
    for (const auto& [ad, deger] : c.parametreler)
        sorgu.setParam(ad, deger);
    // Calculated fields are added only when missing, so rebuilding the query for a new filter
    // never adds them twice.
    for (const char* ad : {"KDVTUTARI", "ARATUTAR", "TOPLAMTUTAR"})
        if (!sorgu.findField(QLatin1String(ad)))
            sorgu.addCalcField(QLatin1String(ad), FieldType::Float);
    if (!sorgu.findField(QStringLiteral("ISLEM_TURU_STR")))
        sorgu.addCalcField(QStringLiteral("ISLEM_TURU_STR"), FieldType::String, 10);
    for (const char* ad : {"KDVTUTARI", "ARATUTAR", "TOPLAMTUTAR"})
        sorgu.field(QLatin1String(ad)).setDisplayFormat(ParaGosterimFormati);
    sorgu.onCalcFields = [](DatasetBase& ds) {
        auto d = [&ds](const char* ad) { return ds.field(QLatin1String(ad)).asDouble(); };
        // VAT counts as included only for a row from an invoice (BLFTKODU above 0) whose KDVDURUM
        // is "1". A hand-entered row has BLFTKODU 0, so its VAT is always added.
        const bool dahil = d("BLFTKODU") > 0 && ds.field(QStringLiteral("KDVDURUM")).asString() == QLatin1String("1");
        const StokTutarlari t = StokTutarHesapla(d("FIYAT"), d("MIKTAR"), d("KDV_ORANI"), 1.0, dahil);
        ds.field(QStringLiteral("KDVTUTARI")).setValue(t.kdvTutari);
        ds.field(QStringLiteral("ARATUTAR")).setValue(t.araTutar);
        ds.field(QStringLiteral("TOPLAMTUTAR")).setValue(t.toplamTutar);
        ds.field(QStringLiteral("ISLEM_TURU_STR"))
            .setValue(ds.field(QStringLiteral("ISLEM_TURU")).asString() == QLatin1String("1") ? QStringLiteral("Giren")
                                                                                               : QStringLiteral("Çıkan"));
    };
}

StokBakiyesi StokHareketToplamlari(fb::Transaction& tr, const StokHareketFiltresi& f)
{
    const StokHareketCumlesi c = StokHareketToplamCumlesi(f);
    // tr is started only when it is idle, so a transaction the caller already has running is used
    // as it is.
    if (!tr.isActive())
        tr.start();
    // The parameters are named in the order they appear: bound by position.
    QString sql = c.satirlar.join(QLatin1Char('\n'));
    // \d+ takes every digit, so :P12 becomes one ? and not "?2". The lines " AND CARI.ADI LIKE :P1
    // ..." and " AND STOK_HR.KAYIT_TARIHI >= :P2" become two ?, bound in parametreler order.
    sql.replace(QRegularExpression(QStringLiteral(":P\\d+")), QStringLiteral("?"));
    QVariantList degerler;
    for (const auto& p : c.parametreler)
        degerler << p.second;
    fb::Statement st(tr, sql);
    st.setParams(degerler);
    st.execute();
    double giren = 0, cikan = 0;
    // If no row is fetched, both totals stay 0.
    if (st.fetch()) {
        giren = st.value(0).toDouble();
        cikan = st.value(1).toDouble();
    }
    st.close();
    return StokBakiyesiHesapla(giren, cikan);
}
