/*
 * Builds the SQL text and named parameters for the invoice list, its totals and an invoice's stock
 * rows, and sets up the display formats and calculated fields of those datasets.
 * FaturaListeCumlesi and FaturaToplamCumlesi both pass the filter through kosullariYaz, so for the
 * same kind and filter the totals cover exactly the rows the list shows. uygula loads a built
 * statement into a dataset, while FaturaToplamlariHesapla runs the totals straight on a Firebird
 * transaction. Currency symbols come from the open settings dataset, or from a direct AYAR query
 * when it is closed or empty.
 */
#include "invoicing/FaturaListeSorgulari.h"

#include "data/AramaKalibi.h"
#include "data/D_GenelU.h"
#include "data/GenelYaziyla.h"
#include "data/ParaFormati.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/SqlDataset.h"
#include "platform/dataset/SqlParams.h"
#include "platform/firebird/Firebird.h"
#include "platform/text/TurkceMetin.h"
#include "stock/StokTutarlari.h"

namespace {

// Text of only spaces counts as empty, so such a filter box adds no condition.
bool dolu(const QString& metin) { return !metin.trimmed().isEmpty(); }

// Collects the condition lines with their bound values, named :P1, :P2 ...
class Kosullar {
public:
    // Keeps a reference to the statement, which must outlive this object; parameter numbers
    // continue from the parameters already there.
    explicit Kosullar(FaturaCumlesi& c) : c_(c) {}

    // Only whole numbers pass: " 42 " binds 42.0; "4a" or "4.5" fails toLongLong and throws, so
    // the list is not queried.
    void sayi(const QString& kolon, const char* op, const QString& metin)
    {
        if (!dolu(metin))
            return;
        bool tamam = false;
        const qint64 n = metin.trimmed().toLongLong(&tamam);
        if (!tamam)
            throw VeriSetiHatasi(QStringLiteral("Bil Ft.Kodu alanına yalnızca rakam girebilirsiniz."));
        // The first arg fills the column and the operator and leaves %3 for ekle: BLKODU with ">="
        // gives " AND BLKODU>=:%3", which becomes " AND BLKODU>=:P1".
        ekle(QStringLiteral(" AND %1%2:%3").arg(kolon, QLatin1String(op)), double(n));
    }
    void esit(const QString& kolon, const QString& metin)
    {
        // An exact match against the trimmed value uppercased with Turkish rules, so lowercase
        // input still finds uppercase stored codes.
        if (dolu(metin))
            ekle(QStringLiteral(" AND %1=:%2").arg(TurkceUpper(kolon)), TurkceBuyuk(metin.trimmed()));
    }
    void icinde(const QString& kolon, const QString& metin) { benzer(kolon, metin, true); }
    void basinda(const QString& kolon, const QString& metin) { benzer(kolon, metin, false); }
    // A null date adds nothing; both date bounds are inclusive.
    void tarih(const char* op, const QDate& gun)
    {
        if (gun.isValid())
            ekle(QStringLiteral(" AND TARIHI%1:%2").arg(QLatin1String(op)), gun);
    }

private:
    // With icinde true the pattern from LikeKalibi may match anywhere, otherwise only at the
    // start; ESCAPE '\' lets a backslash in the pattern make % or _ literal.
    void benzer(const QString& kolon, const QString& metin, bool icinde)
    {
        if (dolu(metin))
            ekle(QStringLiteral(" AND %1 LIKE :%2 ESCAPE '\\'").arg(TurkceUpper(kolon)), LikeKalibi(metin, icinde));
    }
    // The name is one past the count so far: the third condition binds :P3. kalip must have
    // exactly one placeholder left for that name.
    void ekle(const QString& kalip, const QVariant& deger)
    {
        const QString ad = QStringLiteral("P%1").arg(c_.parametreler.size() + 1);
        c_.satirlar << kalip.arg(ad);
        c_.parametreler.append({ad, deger});
    }

    FaturaCumlesi& c_;
};

// BLCRKODU>0 keeps only invoices with an account; ALISFATURASI '1' or '0' picks purchase or sales.
QString turKosulu(FaturaTuru tur)
{
    return tur == FaturaTuru::Alis ? QStringLiteral("WHERE BLCRKODU>0 AND ALISFATURASI='1'")
                                   : QStringLiteral("WHERE BLCRKODU>0 AND ALISFATURASI='0'");
}

// The WHERE line comes first, so each later condition can start with AND; the fixed call order
// fixes which value gets which :Pn.
void kosullariYaz(FaturaCumlesi& c, FaturaTuru tur, const FaturaListeFiltresi& f)
{
    c.satirlar << turKosulu(tur);
    Kosullar k(c);
    k.sayi(QStringLiteral("BLKODU"), ">=", f.bilKoduIlk);
    k.sayi(QStringLiteral("BLKODU"), "<=", f.bilKoduSon);
    k.esit(QStringLiteral("CARIKODU"), f.cariKodu);
    k.icinde(QStringLiteral("ADI_SOYADI"), f.yetkili);
    k.icinde(QStringLiteral("TICARI_UNVANI"), f.unvan);
    k.basinda(QStringLiteral("OZEL_KODU"), f.ozelKodu);
    k.icinde(QStringLiteral("ACIKLAMA"), f.aciklama);
    k.tarih(">=", f.tarihIlk);
    k.tarih("<=", f.tarihSon);
    k.basinda(QStringLiteral("KAYDEDEN"), f.kaydeden);
    k.basinda(QStringLiteral("DEGISTIREN"), f.duzenleyen);
}

// Index i here goes with heading i in FaturaSiralamaBasliklari; the two lists must stay in step.
const QStringList& siraKolonlari()
{
    static const QStringList k{QStringLiteral("BLKODU"),        QStringLiteral("CARIKODU"),
                               QStringLiteral("ADI_SOYADI"),    QStringLiteral("TICARI_UNVANI"),
                               QStringLiteral("OZEL_KODU"),     QStringLiteral("TARIHI")};
    return k;
}

}  // namespace

// Closes and clears first, so parameters of the previous statement do not stay bound to the new
// SQL.
void FaturaCumlesi::uygula(SqlDataset& sorgu) const
{
    sorgu.close();
    sorgu.clearParams();
    sorgu.sql() = satirlar;
    for (const auto& [ad, deger] : parametreler)
        sorgu.setParam(ad, deger);
}

const QStringList& FaturaSiralamaBasliklari()
{
    static const QStringList b{QStringLiteral("Bil. Fat Kodu"), QStringLiteral("Cari Kodu"),
                               QStringLiteral("Adı Soyadı"),    QStringLiteral("Tic. Ünvanı"),
                               QStringLiteral("Özel Kodu"),     QStringLiteral("Tarihi")};
    return b;
}

// An index outside the list falls back to BLKODU: (9, false) gives "BLKODU", (2, true) gives
// "ADI_SOYADI DESC".
QString FaturaSiralamaKolonu(int siralama, bool ters)
{
    const QString kolon = siraKolonlari().value(siralama, siraKolonlari().first());
    return ters ? kolon + QStringLiteral(" DESC") : kolon;
}

FaturaCumlesi FaturaListeCumlesi(FaturaTuru tur, const FaturaListeFiltresi& filtre, int siralama, bool ters)
{
    FaturaCumlesi c;
    c.satirlar << QStringLiteral("SELECT * FROM FATURA");
    kosullariYaz(c, tur, filtre);
    // Uses the same fallback as FaturaSiralamaKolonu, with DESC as its own line.
    c.satirlar << QStringLiteral("ORDER BY ") + siraKolonlari().value(siralama, siraKolonlari().first());
    if (ters)
        c.satirlar << QStringLiteral("DESC");
    return c;
}

FaturaCumlesi FaturaToplamCumlesi(FaturaTuru tur, const FaturaListeFiltresi& filtre)
{
    FaturaCumlesi c;
    c.satirlar << QStringLiteral("SELECT SUM(TOPLAM_KDV), SUM(TOPLAM_GENEL) FROM FATURA");
    kosullariYaz(c, tur, filtre);
    return c;
}

FaturaToplamlari FaturaToplamlariHesapla(fb::Transaction& tr, FaturaTuru tur, const FaturaListeFiltresi& filtre)
{
    const FaturaCumlesi c = FaturaToplamCumlesi(tur, filtre);
    // Starts the transaction when needed and leaves it open for the caller.
    if (!tr.isActive())
        tr.start();
    // Named parameters become positional ones; position i gets the value whose name matches
    // case-insensitively, so a name used twice is bound at both positions.
    const NamedSql cumle = parseNamedParams(c.satirlar.join(QLatin1Char('\n')));
    fb::Statement st(tr, cumle.sql);
    for (int i = 0; i < cumle.names.size(); ++i)
        for (const auto& [ad, deger] : c.parametreler)
            if (ad.compare(cumle.names[i], Qt::CaseInsensitive) == 0)
                st.setParam(i, deger);
    st.execute();
    FaturaToplamlari t;
    // SUM over no rows is NULL: nothing listed is 0.
    if (st.fetch()) {
        t.kdv = st.value(0).isNull() ? 0.0 : st.value(0).toDouble();
        t.genel = st.value(1).isNull() ? 0.0 : st.value(1).toDouble();
    }
    st.close();
    return t;
}

// Fields are added only when missing, so calling again on the same dataset adds nothing, but the
// calculation handler is replaced each time.
void FaturaListeAlanlariKur(SqlDataset& liste, FaturaTuru tur, const QString& paraSimge, const QString& kucukSimge)
{
    for (const char* ad : {"ARATOPLAM", "TOPLAM_KDV", "TOPLAM_GENEL"})
        if (!liste.findField(QLatin1String(ad)))
            liste.addField(QLatin1String(ad)).setDisplayFormat(ParaGosterimFormati);
    // The sales list shows the rates with four decimals, the purchase list as money.
    const QString kurFormati = tur == FaturaTuru::Satis ? QStringLiteral(",0.0000") : ParaGosterimFormati;
    for (const char* ad : {"DOLARKUR", "EUROKUR"})
        if (!liste.findField(QLatin1String(ad)))
            liste.addField(QLatin1String(ad)).setDisplayFormat(kurFormati);
    if (!liste.findField(QStringLiteral("YAZIILE")))
        liste.addCalcField(QStringLiteral("YAZIILE"), FieldType::String, 200);
    const bool satis = tur == FaturaTuru::Satis;
    if (satis && !liste.findField(QStringLiteral("KDVCALC")))
        liste.addCalcField(QStringLiteral("KDVCALC"), FieldType::String, 5);
    // The symbols are captured by value, so later settings changes reach the list only after this
    // is called again.
    liste.onCalcFields = [satis, paraSimge, kucukSimge](DatasetBase& ds) {
        const double toplam = ds.field(QStringLiteral("TOPLAM_GENEL")).asDouble();
        // The amount in words is cut to 200 characters to fit the calculated field.
        ds.field(QStringLiteral("YAZIILE"))
            .setValue(TutarYaziyla(paraSimge, kucukSimge, ParaHassasiyeti, toplam).left(200));
        if (satis)
            ds.field(QStringLiteral("KDVCALC"))
                .setValue(ds.field(QStringLiteral("KDVDURUM")).asString() == QLatin1String("2")
                              ? QStringLiteral("Hariç")
                              : QStringLiteral("Dahil"));
    };
}

// The join brings the invoice's VAT mode under its own name, so it does not clash with STOK_HR
// columns; rows keep their insertion key order.
FaturaCumlesi FaturaStokCumlesi(double faturaAnahtari)
{
    FaturaCumlesi c;
    c.satirlar << QStringLiteral("SELECT STOK_HR.*, FATURA.KDVDURUM AS FATURA_KDVDURUM FROM STOK_HR")
               << QStringLiteral("LEFT JOIN FATURA ON (FATURA.BLKODU = STOK_HR.BLFTKODU)")
               << QStringLiteral("WHERE STOK_HR.BLFTKODU=:FATURA") << QStringLiteral("ORDER BY STOK_HR.BLSHKODU");
    c.parametreler.append({QStringLiteral("FATURA"), faturaAnahtari});
    return c;
}

void FaturaStokAlanlariKur(SqlDataset& stok)
{
    for (const char* ad : {"FIYAT", "GIREN"})
        if (!stok.findField(QLatin1String(ad)))
            stok.addField(QLatin1String(ad)).setDisplayFormat(ParaGosterimFormati);
    for (const char* ad : {"KDVTUTARI", "ARATUTAR", "TOPLAMTUTAR", "KPBTUTARI", "KPBKDVTUTARI", "KPBARATOPLAM"})
        if (!stok.findField(QLatin1String(ad)))
            stok.addCalcField(QLatin1String(ad), FieldType::Float).setDisplayFormat(ParaGosterimFormati);
    stok.onCalcFields = [](DatasetBase& ds) {
        auto d = [&ds](const char* ad) { return ds.field(QLatin1String(ad)).asDouble(); };
        const Field& kur = ds.field(QStringLiteral("KURTUTARI"));
        // Prices count as VAT-inclusive only when the invoice's mode is "1"; rows whose invoice is
        // not found count as exclusive.
        const bool dahil = ds.field(QStringLiteral("FATURA_KDVDURUM")).asString() == QLatin1String("1");
        const StokTutarlari t =
            StokTutarHesapla(d("FIYAT"), d("MIKTAR"), d("KDV_ORANI"), kur.isNull() ? 1.0 : kur.asDouble(), dahil);
        ds.field(QStringLiteral("KDVTUTARI")).setValue(t.kdvTutari);
        ds.field(QStringLiteral("ARATUTAR")).setValue(t.araTutar);
        ds.field(QStringLiteral("TOPLAMTUTAR")).setValue(t.toplamTutar);
        ds.field(QStringLiteral("KPBTUTARI")).setValue(t.kpbTutari);
        ds.field(QStringLiteral("KPBKDVTUTARI")).setValue(t.kpbKdvTutari);
        ds.field(QStringLiteral("KPBARATOPLAM")).setValue(t.kpbAraTutar);
    };
}

FaturaParaSimgeleri FaturaParaSimgeleriOku(TD_Genel& genel)
{
    // Open settings with a row are used as they are, untrimmed.
    DatasetBase& ayar = genel.Ayar_Ds;
    if (ayar.isOpen() && !ayar.isEmpty())
        return {ayar.field(QStringLiteral("PARASIMGE")).asString(), ayar.field(QStringLiteral("PARAKUCUKSIMGE")).asString()};
    fb::Transaction& tr = genel.Dental_Tr;
    if (!tr.isActive())
        tr.start();
    // The fallback reads the first AYAR row and trims both symbols; with no row both stay empty.
    fb::Statement st(tr, QStringLiteral("SELECT PARASIMGE, PARAKUCUKSIMGE\nFROM AYAR"));
    st.execute();
    FaturaParaSimgeleri s;
    if (st.fetch()) {
        s.para = st.value(0).toString().trimmed();
        s.kucuk = st.value(1).toString().trimmed();
    }
    st.close();
    return s;
}
