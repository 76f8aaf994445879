/*
 * Hangs the stock rules on the shared data module. StokKurallariKur adds handlers to the rule
 * lists of the stock card, group, sub-group and movement datasets. StokKurallariniEkle registers
 * it once, so that each module the process creates gets those handlers. The checks refuse through
 * UyariDur with a Turkish message. FaturaStokSatiriYaz writes an invoice's stock row into the same
 * movement dataset, so the movement rules also run on that row.
 */
#include "stock/StokKurallari.h"

#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "data/PencereKaydi.h"
#include "stock/StokTutarlari.h"

#include <QDate>

namespace {

QString metin(const TabloVeriSeti& ds, const char* alan) { return ds.field(QLatin1String(alan)).asString(); }

// Starts the module's transaction only when it is idle, so a lookup can run whatever state the
// transaction is in.
fb::Transaction& basla(fb::Transaction& tr)
{
    if (!tr.isActive())
        tr.start();
    return tr;
}

bool satirVar(const TabloVeriSeti& ds)
{
    // A row being inserted counts as no row, so a new movement takes no price from an unsaved
    // stock card.
    return ds.isOpen() && !ds.isEmpty() && ds.state() != DatasetBase::State::Insert;
}

// ---- stock card -----------------------------------------------------------------------

}  // namespace

QString StokYerelPara(TD_Genel& g)
{
    // The open settings row is read first; AYAR is queried only when that row is closed or empty.
    if (g.Ayar_Ds.isOpen() && !g.Ayar_Ds.isEmpty())
        return metin(g.Ayar_Ds, "PARASIMGE");
    return fb::scalar(basla(g.Dental_Tr), QStringLiteral("SELECT PARASIMGE\nFROM AYAR")).toString();
}

namespace {

void kartKontrolleri(TabloVeriSeti& ds)
{
    // These fields are trimmed, so a value of only spaces is refused. GRUP_ADI below is refused
    // only when it is really empty.
    UyariDur(metin(ds, "PARABIRIMI").trimmed().isEmpty(), QStringLiteral("Para birimini belirtiniz..."));
    UyariDur(metin(ds, "STOK_ADI").trimmed().isEmpty(), QStringLiteral("Stok adını belirtiniz..."));
    UyariDur(metin(ds, "BIRIMI").trimmed().isEmpty(), QStringLiteral("Birimi belirtiniz..."));
}

void grupAdiZorunlu(TabloVeriSeti& ds)
{
    UyariDur(metin(ds, "GRUP_ADI").isEmpty(), QStringLiteral("Grup Adını Boş Geçemezsiniz !"));
}

// ---- movements ------------------------------------------------------------------------

void yeniHareket(TD_Genel& g, TabloVeriSeti& ds)
{
    ds.field(QStringLiteral("ISLEM_TURU")).setValue(StokGiren);
    ds.field(QStringLiteral("KAYIT_TARIHI")).setValue(QDate::currentDate());
    ds.field(QStringLiteral("BLFTKODU")).setValue(0);
    ds.field(QStringLiteral("BLMASKODU")).setValue(0);
    // A new movement starts as an incoming row dated today, with KURTUTARI 1. BLFTKODU 0 marks it
    // as not from an invoice, which is the list's VAT rule test.
    ds.field(QStringLiteral("KURTUTARI")).setValue(1);
    const TabloVeriSeti& stok = g.Stok_Ds;
    if (!satirVar(stok))
        return;
    ds.field(QStringLiteral("FIYAT")).setValue(stok.field(QStringLiteral("SATIS_FIYATI")).value());
    ds.field(QStringLiteral("KDV_ORANI")).setValue(stok.field(QStringLiteral("KDV_ORANI")).value());
    ds.field(QStringLiteral("PARABIRIMI")).setValue(stok.field(QStringLiteral("PARABIRIMI")).value());
}

// The movement card's checks: the row takes the card's account and stock.
void kartHareketi(TD_Genel& g, TabloVeriSeti& ds)
{
    UyariDur(ds.field(QStringLiteral("KAYIT_TARIHI")).isNull(), QStringLiteral("Tarihi belirtiniz..."));
    const double miktar = ds.field(QStringLiteral("MIKTAR")).asDouble();
    // Zero is tested through ParaEsit, so a quantity close enough to count as equal to 0 is
    // refused, as is any negative one.
    UyariDur(miktar < 0 || ParaEsit(miktar, 0), QStringLiteral("Miktarı belirtiniz..."));
    const TabloVeriSeti& cari = g.Cari_Ds;
    // The account key is always overwritten, from the current account row or with 0 when there is
    // none.
    ds.field(QStringLiteral("BLCRKODU")).setValue(satirVar(cari) ? cari.field(QStringLiteral("BLCRKODU")).asDouble() : 0.0);
    const TabloVeriSeti& stok = g.Stok_Ds;
    const bool stokVar = satirVar(stok);
    const double stokKodu = stokVar ? stok.field(QStringLiteral("BLSKKODU")).asDouble() : 0.0;
    ds.field(QStringLiteral("BLSTKODU")).setValue(stokKodu);
    if (stokVar) {
        SigdirarakYaz(ds.field(QStringLiteral("STOK_ADI")), metin(stok, "STOK_ADI"));
        SigdirarakYaz(ds.field(QStringLiteral("STOK_KODU")), metin(stok, "STOK_KODU"));
    }
    // Checked after the name and code are copied, so the refusal comes only when there is no
    // current stock row or its key is 0.
    UyariDur(stokKodu == 0, QStringLiteral("Stok belirtmelisiniz..."));
    // Runs after the checks, so GIREN and CIKAN follow the final MIKTAR and ISLEM_TURU.
    StokMiktarDagit(ds);
}

void faturaHareketi(TabloVeriSeti& ds)
{
    UyariDur(ParaEsit(ds.field(QStringLiteral("MIKTAR")).asDouble(), 0), QStringLiteral("Miktar belirtmelisiniz..."));
    UyariDur(ds.field(QStringLiteral("BLSTKODU")).asDouble() == 0, QStringLiteral("Stok belirtmelisiniz..."));
}

}  // namespace

const QStringList& StokBirimleri()
{
    static const QStringList b{QStringLiteral("Kg (Kilo)"),        QStringLiteral("G  (Gram)"),
                               QStringLiteral("Adet"),             QStringLiteral("Lt (Litre)"),
                               QStringLiteral("mlt (Mili Litre)"), QStringLiteral("M (Metre)"),
                               QStringLiteral("Mm (Mili Metre)")};
    return b;
}

const QStringList& StokKaliteleri()
{
    static const QStringList k{QStringLiteral("1. Kalite"), QStringLiteral("2. Kalite"), QStringLiteral("3. Kalite"),
                               QStringLiteral("4. Kalite"), QStringLiteral("5. Kalite")};
    return k;
}

void StokMiktarDagit(TabloVeriSeti& ds)
{
    const double miktar = ds.field(QStringLiteral("MIKTAR")).asDouble();
    const bool giren = metin(ds, "ISLEM_TURU") == StokGiren;
    ds.field(QStringLiteral("GIREN")).setValue(giren ? miktar : 0.0);
    ds.field(QStringLiteral("CIKAN")).setValue(giren ? 0.0 : miktar);
}

QString StokSilmeEngeli(TD_Genel& genel, double stokKodu)
{
    // Counts the movements whose BLSTKODU is the card's key. Any count above 0 refuses; with 3
    // movements the message says "3 stok hareketi".
    const qint64 sayi = fb::scalar(basla(genel.Dental_Tr), QStringLiteral("SELECT COUNT(*)\nFROM STOK_HR\nWHERE BLSTKODU = ?"),
                                   {stokKodu})
                            .toLongLong();
    if (sayi == 0)
        return {};
    return QStringLiteral("Bu stok kartına ait %1 stok hareketi var.\r\nÖncelikle hareketleri siliniz...").arg(sayi);
}

void FaturaStokSatiriYaz(TabloVeriSeti& h, const FaturaStokSatiri& s)
{
    // The fields below overwrite whatever values the new row started with.
    h.append();
    auto deger = [&h](const char* alan, const QVariant& v) { h.field(QLatin1String(alan)).setValue(v); };
    auto yazi = [&h](const char* alan, const QString& v) { SigdirarakYaz(h.field(QLatin1String(alan)), v); };
    deger("BLFTKODU", s.faturaKodu);
    deger("BLCRKODU", s.cariKodu);
    deger("BLSTKODU", s.stokKodu);
    yazi("STOK_KODU", s.stokKoduMetni);
    yazi("STOK_ADI", s.stokAdi);
    deger("MIKTAR", s.miktar);
    // An invoice row is always incoming: the whole quantity goes to GIREN and CIKAN is 0, as
    // StokMiktarDagit gives for kind "1".
    deger("GIREN", s.miktar);
    deger("CIKAN", 0.0);
    deger("FIYAT", s.fiyat);
    deger("KDV_ORANI", s.kdvOrani);
    yazi("KAYDEDEN", s.kaydeden);
    yazi("DUZENLEYEN", s.duzenleyen);
    yazi("ACIKLAMA", QStringLiteral("<Fatura> ") + s.aciklama);
    yazi("OZELKODU", QStringLiteral("<Fatura>"));
    yazi("EVRAKNO", s.faturaNo);
    yazi("EVRAKTURU", AlisFaturasiEvrakTuru);
    yazi("BIRIMI", s.birimi);
    yazi("PARABIRIMI", s.paraBirimi);
    deger("KURTUTARI", s.kurTutari);
    deger("KAYIT_TARIHI", s.tarih);
    deger("ISLEM_TURU", StokGiren);
    h.post();
}

void StokKurallariKur(TD_Genel& g)
{
    TabloVeriSeti& stok = g.Stok_Ds;
    stok.kurallar.onNewRecord.ekle([&g](TabloVeriSeti& ds) {
        ds.field(QStringLiteral("PARABIRIMI")).setValue(StokYerelPara(g));
    });
    stok.kurallar.beforePost.ekle([](TabloVeriSeti& ds) { kartKontrolleri(ds); });
    // After numbering: only a code that is still empty is refused.
    stok.kurallar.anahtarSonrasi.ekle([](TabloVeriSeti& ds) {
        UyariDur(metin(ds, "STOK_KODU").isEmpty(), QStringLiteral("Stok Kodunu Giriniz..."));
    });
    // Movements without their card would drop out of every stock figure.
    stok.kurallar.silmeKontrol.ekle([&g](TabloVeriSeti& ds) {
        const QString engel = StokSilmeEngeli(g, ds.field(QStringLiteral("BLSKKODU")).asDouble());
        UyariDur(!engel.isEmpty(), engel);
    });

    g.StokGrup_Ds.kurallar.beforePost.ekle([](TabloVeriSeti& ds) { grupAdiZorunlu(ds); });
    g.StokAltGrup_Ds.kurallar.beforePost.ekle([&g](TabloVeriSeti& ds) {
        grupAdiZorunlu(ds);
        // Only when a group row is current; otherwise ANAGRUP_ADI keeps the value it had.
        if (satirVar(g.StokGrup_Ds))
            ds.field(QStringLiteral("ANAGRUP_ADI")).setValue(metin(g.StokGrup_Ds, "GRUP_ADI"));
    });

    TabloVeriSeti& hr = g.StokHr_Ds;
    StokHareketHesapAlanlariKur(hr);
    hr.kurallar.onNewRecord.ekle([&g](TabloVeriSeti& ds) { yeniHareket(g, ds); });
    hr.kurallar.beforePost.ekle([&g](TabloVeriSeti& ds) {
        // When both windows are open, the movement card's checks win. With neither open, no check
        // here runs on the save.
        if (Pencereler().acikMi(PencereAdi::StokHareketKarti))
            kartHareketi(g, ds);
        else if (Pencereler().acikMi(PencereAdi::Fatura))
            faturaHareketi(ds);
    });
}

void StokKurallariniEkle()
{
    // The function-local static runs kuralEkle only once, so a second call registers nothing.
    static const int numara = TD_Genel::kuralEkle(StokKurallariKur);
    (void)numara;
}
