/*
 * Installs the invoice rules on a TD_Genel's Fatura_Ds and FaturaHr_Ds and implements
 * FaturaDuzenleme, the editor of one invoice. The rules give new invoices and lines their
 * defaults, compute line amounts and invoice totals before posts, and after an invoice post write
 * its stock rows (purchases only), its account movement and its source jobs' invoiced flag; an
 * invoice delete removes its lines, movements and stock rows first. The rules find the current
 * editor through a registry keyed by TD_Genel, which supplies the purchase flag, the jobs mode and
 * the job list. Each edit runs in an IslemKapsami that kaydet completes and iptal or the
 * destructor rolls back. Settings are read from the open Ayar_Ds row when it has the column,
 * otherwise from the AYAR table.
 */
#include "invoicing/FaturaKurallari.h"

#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/GenelMesaj.h"
#include "data/GenelYaziyla.h"
#include "data/IslemKapsami.h"
#include "data/ParaBirimiToplamlari.h"
#include "data/PencereKaydi.h"
#include "data/TopluKayit.h"
#include "stock/StokKurallari.h"

#include <QHash>
#include <QTime>

#include <cmath>

namespace {

// The key column of both FATURA and FATURAHR, used for opening, locating and linking rows.
const QString Anahtar = QStringLiteral("BLKODU");

fb::Transaction& basla(fb::Transaction& tr)
{
    if (!tr.isActive())
        tr.start();
    return tr;
}

// At most one editor per TD_Genel: a new editor replaces the entry, and the destructor removes it
// only while it still points to itself, so an older editor's destruction leaves a newer one
// registered.
QHash<const TD_Genel*, FaturaDuzenleme*>& duzenlemeler()
{
    static QHash<const TD_Genel*, FaturaDuzenleme*> d;
    return d;
}

QString metin(const TabloVeriSeti& ds, const char* alan) { return ds.field(QLatin1String(alan)).asString(); }
double sayi(const TabloVeriSeti& ds, const char* alan) { return ds.field(QLatin1String(alan)).asDouble(); }
void deger(TabloVeriSeti& ds, const char* alan, const QVariant& v) { ds.field(QLatin1String(alan)).setValue(v); }
// yazi writes text through SigdirarakYaz, while deger stores any value unchanged.
void yazi(TabloVeriSeti& ds, const char* alan, const QString& v) { SigdirarakYaz(ds.field(QLatin1String(alan)), v); }

// Used as "there is a current row"; a closed dataset counts as having none.
bool satirVar(const TabloVeriSeti& ds) { return ds.isOpen() && !ds.isEmpty(); }

// The header input of the VAT arithmetic: the VAT mode and the two rates from the invoice row, the
// local symbol and the decimal places from the settings.
KdvBaslik baslikOku(TD_Genel& g)
{
    const TabloVeriSeti& f = g.Fatura_Ds;
    KdvBaslik b;
    b.durum = KdvDurumuOku(metin(f, "KDVDURUM"));
    b.yerelPara = FaturaAyari(g, QStringLiteral("PARASIMGE"));
    b.dolarKur = sayi(f, "DOLARKUR");
    b.euroKur = sayi(f, "EUROKUR");
    b.basamak = int(FaturaAyarSayisi(g, QStringLiteral("PARA_HAS")));
    return b;
}

// The lines of the current invoice as the arithmetic reads them (all rows of
// FaturaHr_Ds, which holds the current invoice's lines).
QList<KdvSatirGirdisi> satirlariOku(TD_Genel& g)
{
    QList<KdvSatirGirdisi> satirlar;
    TabloVeriSeti& hr = g.FaturaHr_Ds;
    if (!hr.isOpen())
        return satirlar;
    // fetchAll first, so that fetchedCount covers every line and not only those loaded so far;
    // column indexes are looked up once outside the loop. A closed line table gives an empty list.
    hr.fetchAll();
    const int miktar = hr.field(QStringLiteral("MIKTAR")).index();
    const int fiyat = hr.field(QStringLiteral("FIYAT")).index();
    const int para = hr.field(QStringLiteral("PARABIRIMI")).index();
    const int oran = hr.field(QStringLiteral("KDVORANI")).index();
    const int kpb = hr.field(QStringLiteral("KPBKARSILIK")).index();
    for (int r = 0; r < hr.fetchedCount(); ++r) {
        KdvSatirGirdisi s;
        s.miktar = hr.rowValue(r, miktar).toDouble();
        s.fiyat = hr.rowValue(r, fiyat).toDouble();
        s.paraBirimi = hr.rowValue(r, para).toString();
        s.kdvOrani = hr.rowValue(r, oran).toDouble();
        s.kpbKarsilik = hr.rowValue(r, kpb).toDouble();
        satirlar << s;
    }
    return satirlar;
}

// The line arithmetic of one line (the current row of FaturaHr_Ds).
void satirHesapla(TD_Genel& g, TabloVeriSeti& hr)
{
    // Without a current invoice there are no header figures, so the line's stored amounts are left
    // as they are.
    if (!satirVar(g.Fatura_Ds))
        return;
    KdvSatirGirdisi s;
    s.miktar = sayi(hr, "MIKTAR");
    s.fiyat = sayi(hr, "FIYAT");
    s.paraBirimi = metin(hr, "PARABIRIMI");
    s.kdvOrani = sayi(hr, "KDVORANI");
    s.kpbKarsilik = sayi(hr, "KPBKARSILIK");
    // The arithmetic over a one-line list; value(0) yields a default result if the list comes back
    // empty.
    const KdvSatirSonucu r = KdvHesapla(baslikOku(g), {s}).satirlar.value(0);
    deger(hr, "TUTARI", r.tutari);
    deger(hr, "KPBKARSILIK", r.kpbKarsilik);
}

// A line in a currency the invoice cannot convert would add nothing to the
// local total without a word: it is refused, naming the ones it takes.
// A stored line keeps the currency it was saved with (an older program's
// code carries its own local amount); a new or changed one is checked.
void paraBirimiKontrolu(TD_Genel& g, TabloVeriSeti& hr)
{
    const QString para = metin(hr, "PARABIRIMI").trimmed();
    // A row being inserted is always checked; an edited row is checked only when its trimmed
    // currency differs from the stored one.
    if (hr.state() != DatasetBase::State::Insert &&
        hr.field(QStringLiteral("PARABIRIMI")).oldValue().toString().trimmed() == para)
        return;
    QStringList bilinen = ParaBirimleri(FaturaAyari(g, QStringLiteral("PARASIMGE")).trimmed());
    if (bilinen.contains(para))
        return;
    for (QString& b : bilinen)
        b = QLatin1Char('"') + b + QLatin1Char('"');
    // With known currencies A, B and C the choice reads "A", "B" ya da "C": all but the last
    // joined by commas, the last after "ya da".
    const QString secim = QStringLiteral("Para birimi olarak %1 ya da %2 seçiniz.")
                              .arg(bilinen.mid(0, bilinen.size() - 1).join(QStringLiteral(", ")), bilinen.last());
    const QString satir = metin(hr, "CINSI").trimmed();
    const QString kimin = satir.isEmpty() ? QString() : QStringLiteral(" (\"%1\")").arg(satir);
    UyariDur(true, para.isEmpty() ? QStringLiteral("Fatura satırının%1 para birimi boş.\r\n%2").arg(kimin, secim)
                                  : QStringLiteral("Fatura satırının%1 para birimi \"%2\" tanınmıyor.\r\n%3")
                                        .arg(kimin, para, secim));
}

void toplamlariYaz(TabloVeriSeti& f, const KdvSonucu& s)
{
    deger(f, "ARATOPLAM", s.araToplam);
    deger(f, "TOPLAM_KDV", s.toplamKdv);
    deger(f, "TOPLAM_GENEL", s.genelToplam);
}

// New invoice defaults: today's date and time, the settings' rates, KDVDURUM "1" only when the
// FTKDV setting is "1" and "2" otherwise, OTOFATURA 0, and ALISFATURASI "1" only when a purchase
// editor is registered.
void yeniFatura(TD_Genel& g, TabloVeriSeti& f)
{
    deger(f, "TARIHI", QDate::currentDate());
    deger(f, "SAATI", QTime::currentTime());
    deger(f, "DOLARKUR", FaturaAyarSayisi(g, QStringLiteral("DOLARKUR")));
    deger(f, "EUROKUR", FaturaAyarSayisi(g, QStringLiteral("EUROKUR")));
    const QString kdv = FaturaAyari(g, QStringLiteral("FTKDV")).trimmed();
    deger(f, "KDVDURUM", kdv == QLatin1String("1") ? kdv : QStringLiteral("2"));
    deger(f, "OTOFATURA", 0);
    FaturaDuzenleme* d = FaturaDuzenleme::bul(g);
    deger(f, "ALISFATURASI", d && d->alis() ? QStringLiteral("1") : QStringLiteral("0"));
}

// New line defaults: one piece in the local currency at 18%, linked to the current invoice when
// there is one.
void yeniSatir(TD_Genel& g, TabloVeriSeti& hr)
{
    deger(hr, "MIKTAR", 1);
    deger(hr, "BIRIM", QStringLiteral("Adet"));
    deger(hr, "PARABIRIMI", FaturaAyari(g, QStringLiteral("PARASIMGE")));
    deger(hr, "KDVORANI", 18);
    if (satirVar(g.Fatura_Ds))
        deger(hr, "BLFTKODU", g.Fatura_Ds.field(Anahtar).value());
}

// Before an invoice post: the purchase flag is set again from the editor, OTOFATURA becomes 1 in
// jobs mode, lines lacking a rate stop the post with EksikKurMesaji's text, and the totals are
// written from all lines.
void kayitKontrolleri(TD_Genel& g, TabloVeriSeti& f)
{
    FaturaDuzenleme* d = FaturaDuzenleme::bul(g);
    if (d) {
        deger(f, "ALISFATURASI", d->alis() ? QStringLiteral("1") : QStringLiteral("0"));
        if (d->islerModu())
            deger(f, "OTOFATURA", 1);
    }
    const QString eksik = EksikKurMesaji(baslikOku(g), satirlariOku(g));
    UyariDur(!eksik.isEmpty(), eksik);
    toplamlariYaz(f, KdvHesapla(baslikOku(g), satirlariOku(g)));
}

// Every stock row of a purchase invoice again, one per line.
void stokSatirlariniYaz(TD_Genel& g, TabloVeriSeti& f, double fatura)
{
    // Deleted first, and even when the invoice has no lines, so that a re-save never doubles the
    // stock rows and an invoice emptied of lines keeps none.
    fb::execSql(basla(g.Dental_Tr), QStringLiteral("DELETE FROM STOK_HR\nWHERE BLFTKODU = ?"), {fatura});
    TabloVeriSeti& hr = g.FaturaHr_Ds;
    if (!hr.isOpen() || hr.isEmpty())
        return;
    TabloVeriSeti& stok = g.StokHr_Ds;
    // Opened with a filter matching no row (BLSHKODU = -1): the dataset is only used to append.
    if (!stok.isOpen())
        TabloAc(stok, QStringLiteral("STOK_HR"), QStringLiteral("BLSHKODU=-1"), QStringLiteral("BLSHKODU"));
    const QString yerel = FaturaAyari(g, QStringLiteral("PARASIMGE"));
    hr.fetchAll();
    const int n = hr.fetchedCount();
    auto al = [&hr](int r, const char* alan) { return hr.rowValue(r, hr.field(QLatin1String(alan)).index()); };
    // Prepared once and reused for every line; an unknown stock key leaves the code and name text
    // empty.
    fb::Statement kart(basla(g.Dental_Tr), QStringLiteral("SELECT STOK_KODU, STOK_ADI\nFROM STOK\nWHERE BLSKKODU = ?"));
    for (int r = 0; r < n; ++r) {
        FaturaStokSatiri s;
        s.faturaKodu = fatura;
        s.cariKodu = sayi(f, "BLCRKODU");
        s.stokKodu = al(r, "BLSTKODU").toDouble();
        kart.setParam(0, s.stokKodu);
        kart.execute();
        if (kart.fetch()) {
            s.stokKoduMetni = kart.value(0).toString();
            s.stokAdi = kart.value(1).toString();
        }
        kart.close();
        s.miktar = al(r, "MIKTAR").toDouble();
        s.fiyat = al(r, "FIYAT").toDouble();
        s.kdvOrani = al(r, "KDVORANI").toDouble();
        s.kaydeden = metin(f, "KAYDEDEN");
        s.duzenleyen = metin(f, "DEGISTIREN");
        s.aciklama = al(r, "ACIKLAMA").toString();
        s.faturaNo = metin(f, "FATURA_NO");
        s.birimi = al(r, "BIRIM").toString();
        s.paraBirimi = al(r, "PARABIRIMI").toString();
        const QString para = s.paraBirimi.trimmed();
        // Euro lines take EUROKUR, dollar lines DOLARKUR and others 1; a currency equal to the
        // local symbol is then set to 1, so if the local symbol were "$" the dollar rate would not
        // be applied.
        s.kurTutari = para == QLatin1String("€")   ? sayi(f, "EUROKUR")
                      : para == QLatin1String("$") ? sayi(f, "DOLARKUR")
                                                   : 1.0;
        if (para == yerel.trimmed())
            s.kurTutari = 1.0;
        s.tarih = f.field(QStringLiteral("TARIHI")).asDate();
        FaturaStokSatiriYaz(stok, s);
    }
}

// Every account movement of the invoice goes; the one the settings ask for
// is written again from the invoice and its own account.
void cariHareketiniYaz(TD_Genel& g, TabloVeriSeti& f, double fatura)
{
    fb::Transaction& tr = basla(g.Dental_Tr);
    // Deleted whatever the settings say, so a re-save after the setting is switched off leaves the
    // invoice no movement.
    fb::execSql(tr, QStringLiteral("DELETE FROM CARIHR\nWHERE BLFTKODU = ?"), {fatura});
    const bool alis = metin(f, "ALISFATURASI") == QLatin1String("1");
    const bool islerden = f.field(QStringLiteral("OTOFATURA")).asInt() == 1;
    bool yaz;
    // A purchase writes its movement when STOKALISFATURASI is "1"; a sales invoice only when it is
    // not made from jobs, an editor is registered and SATISEK is "1".
    if (alis)
        yaz = FaturaAyari(g, QStringLiteral("STOKALISFATURASI")).trimmed() == QLatin1String("1");
    else
        yaz = !islerden && FaturaDuzenleme::bul(g) &&
              FaturaAyari(g, QStringLiteral("SATISEK")).trimmed() == QLatin1String("1");
    if (!yaz)
        return;

    const double cari = sayi(f, "BLCRKODU");
    QString grubu, ozelKodu;
    {
        fb::Statement s(tr, QStringLiteral("SELECT GRUBU, OZEL_KODU1\nFROM CARI\nWHERE BLCRKODU = ?"));
        s.setParam(0, cari);
        s.execute();
        if (s.fetch()) {
            grubu = s.value(0).toString();
            ozelKodu = s.value(1).toString();
        }
    }
    TabloVeriSeti& hr = g.CariHr_Ds;
    if (!hr.isOpen())
        TabloAc(hr, QStringLiteral("CARIHR"), QStringLiteral("BLCHKODU=-1"), QStringLiteral("BLCHKODU"));
    // The grand total in the local currency; a sale becomes a debit (TUTAR_TURU "1"), a purchase a
    // credit ("2").
    const double tutar = sayi(f, "TOPLAM_GENEL");
    const QDate tarih = f.field(QStringLiteral("TARIHI")).asDate();
    hr.append();
    deger(hr, "BLCRKODU", cari);
    deger(hr, "BLFTKODU", fatura);
    yazi(hr, "CR_GRUBU", grubu);
    yazi(hr, "CR_OZELKODU", ozelKodu);
    yazi(hr, "CARIKODU", metin(f, "CARIKODU"));
    yazi(hr, "UNVANI", metin(f, "TICARI_UNVANI"));
    yazi(hr, "ADI_SOYADI", metin(f, "ADI_SOYADI"));
    yazi(hr, "OZEL_KODU", QStringLiteral("<Fatura>") + metin(f, "OZEL_KODU"));
    yazi(hr, "EVRAK_NO", metin(f, "FATURA_NO"));
    yazi(hr, "ISLEM_TURU", QStringLiteral("Fatura"));
    deger(hr, "TARIHI", tarih);
    deger(hr, "VADESI", tarih);
    deger(hr, "TUTARI", tutar);
    deger(hr, "TUTAR_TURU", alis ? QStringLiteral("2") : QStringLiteral("1"));
    // The other side stays empty, as the movement rules leave it.
    deger(hr, "TUTAR_BRC", alis ? QVariant() : QVariant(tutar));
    deger(hr, "TUTAR_ALC", alis ? QVariant(tutar) : QVariant());
    deger(hr, "PARABIRIMI", FaturaAyari(g, QStringLiteral("PARASIMGE")));
    yazi(hr, "ACIKLAMA", metin(f, "ACIKLAMA"));
    // The recorder and editor names are copied from the invoice through icDegerAta; DUZENLEYEN
    // only when the invoice has one.
    hr.icDegerAta(QStringLiteral("KAYDEDEN"), metin(f, "KAYDEDEN"));
    if (!metin(f, "DEGISTIREN").isEmpty())
        hr.icDegerAta(QStringLiteral("DUZENLEYEN"), metin(f, "DEGISTIREN"));
    hr.post();
}

void isleriIsaretle(TD_Genel& g, const QList<double>& isler)
{
    if (isler.isEmpty())
        return;
    // One prepared update, run once per job key.
    fb::Statement s(basla(g.Dental_Tr), QStringLiteral("UPDATE ISLEM\nSET FATURALANDI = '1'\nWHERE BLKODU = ?"));
    for (double is : isler) {
        s.setParam(0, is);
        s.execute();
    }
}

// After an invoice post, in this order: stock rows (purchases only), the account movement, then
// the jobs' invoiced flag when the editor is in jobs mode.
void kayitSonrasi(TD_Genel& g, TabloVeriSeti& f)
{
    const double fatura = sayi(f, "BLKODU");
    if (metin(f, "ALISFATURASI") == QLatin1String("1"))
        stokSatirlariniYaz(g, f, fatura);
    cariHareketiniYaz(g, f, fatura);
    if (FaturaDuzenleme* d = FaturaDuzenleme::bul(g); d && d->islerModu())
        isleriIsaretle(g, d->isler());
}

// Runs before the FATURA row goes: its lines, movements and stock rows are deleted in the same
// transaction.
void silmeOncesi(TD_Genel& g, TabloVeriSeti& f)
{
    const QVariantList anahtar{sayi(f, "BLKODU")};
    fb::Transaction& tr = basla(g.Dental_Tr);
    fb::execSql(tr, QStringLiteral("DELETE FROM FATURAHR\nWHERE BLFTKODU = ?"), anahtar);
    fb::execSql(tr, QStringLiteral("DELETE FROM CARIHR\nWHERE BLFTKODU = ?"), anahtar);
    fb::execSql(tr, QStringLiteral("DELETE FROM STOK_HR\nWHERE BLFTKODU = ?"), anahtar);
}

}  // namespace

// The column name is put into the SQL text itself, so kolon must be an AYAR column name and not
// user text.
QString FaturaAyari(TD_Genel& g, const QString& kolon)
{
    if (satirVar(g.Ayar_Ds))
        if (const Field* f = g.Ayar_Ds.findField(kolon))
            return f->asString();
    return fb::scalar(basla(g.Dental_Tr), QStringLiteral("SELECT %1\nFROM AYAR").arg(kolon)).toString();
}

double FaturaAyarSayisi(TD_Genel& g, const QString& kolon)
{
    if (satirVar(g.Ayar_Ds))
        if (const Field* f = g.Ayar_Ds.findField(kolon))
            return f->asDouble();
    return fb::scalar(basla(g.Dental_Tr), QStringLiteral("SELECT %1\nFROM AYAR").arg(kolon)).toDouble();
}

namespace {

// The jobs an invoice is made from, read once: their codes (in the order
// given) and their doctor; refused with a message when one is missing or they
// belong to more than one doctor.
struct FaturaIsleri {
    // Empty when the jobs are accepted; hekim and kodlar are valid only then.
    QString engel;
    double hekim = 0;
    QStringList kodlar;
};

// One query per job, stopping at the first missing one; the doctors are collected without repeats,
// so jobs of doctors 3 and 3 give hekim 3, while 3 and 4 give the refusal.
FaturaIsleri isleriOku(TD_Genel& g, const QList<double>& isler)
{
    FaturaIsleri sonuc;
    if (isler.isEmpty()) {
        sonuc.engel = QStringLiteral("Faturalandırılacak işlem seçilmemiş.");
        return sonuc;
    }
    fb::Statement s(basla(g.Dental_Tr), QStringLiteral("SELECT BLCRKODU, ISLEMKODU\nFROM ISLEM\nWHERE BLKODU = ?"));
    QList<double> hekimler;
    for (double is : isler) {
        s.setParam(0, is);
        s.execute();
        if (!s.fetch()) {
            sonuc.engel = QStringLiteral("Seçilen işlemlerden biri bulunamadı (silinmiş olabilir). Listeyi yenileyiniz.");
            return sonuc;
        }
        const double h = s.value(0).toDouble();
        sonuc.kodlar << s.value(1).toString();
        s.close();
        if (!hekimler.contains(h))
            hekimler << h;
    }
    if (hekimler.size() > 1)
        sonuc.engel = QStringLiteral("Seçilen işlemler birden fazla hekime ait.\r\nBir faturada yalnız bir hekimin "
                                     "işlemleri faturalandırılabilir.");
    else
        sonuc.hekim = hekimler.front();
    return sonuc;
}

}  // namespace

// The doctor is written only when the pointer is given and the jobs are accepted; the return is
// the refusal text, empty on success.
QString IsHekimiKontrolu(TD_Genel& g, const QList<double>& isler, double* hekim)
{
    const FaturaIsleri i = isleriOku(g, isler);
    if (hekim && i.engel.isEmpty())
        *hekim = i.hekim;
    return i.engel;
}

// The rules capture g by reference; g holds both datasets, so the reference stays valid as long as
// the rules can run.
void FaturaKurallariKur(TD_Genel& g)
{
    TabloVeriSeti& f = g.Fatura_Ds;
    f.kurallar.onNewRecord.ekle([&g](TabloVeriSeti& ds) { yeniFatura(g, ds); });
    f.kurallar.beforePost.ekle([&g](TabloVeriSeti& ds) { kayitKontrolleri(g, ds); });
    // After numbering: only a number that is still empty is refused.
    f.kurallar.anahtarSonrasi.ekle([](TabloVeriSeti& ds) {
        UyariDur(metin(ds, "FATURA_NO").trimmed().isEmpty(), QStringLiteral("Fatura numarasını giriniz"));
    });
    f.kurallar.afterPost.ekle([&g](TabloVeriSeti& ds) { kayitSonrasi(g, ds); });
    f.kurallar.beforeDelete.ekle([&g](TabloVeriSeti& ds) { silmeOncesi(g, ds); });

    // The grand total in words, as the printed invoice writes it.
    f.addCalcField(QStringLiteral("YAZIILE"), FieldType::String, 200);
    f.onCalcFields = [&g](DatasetBase& d) {
        QString yazi;
        try {
            // Any exception while reading the settings or writing the words leaves the text empty
            // instead of failing the field calculation; the result is cut to the field's 200
            // characters.
            yazi = TutarYaziyla(FaturaAyari(g, QStringLiteral("PARASIMGE")),
                                FaturaAyari(g, QStringLiteral("PARAKUCUKSIMGE")),
                                int(FaturaAyarSayisi(g, QStringLiteral("PARA_HAS"))),
                                d.field(QStringLiteral("TOPLAM_GENEL")).asDouble());
        } catch (...) {
        }
        d.field(QStringLiteral("YAZIILE")).setValue(yazi.left(200));
    };

    TabloVeriSeti& hr = g.FaturaHr_Ds;
    // Shown, not stored: the price and the local amount without VAT.
    hr.addCalcField(QStringLiteral("KDVSIZFIYAT"), FieldType::Float);
    hr.addCalcField(QStringLiteral("KDVSIZTUTAR"), FieldType::Float);
    // Run on every change of a line's field: only the two figures.
    hr.onCalcFields = [&g](DatasetBase& d) {
        KdvsizDegerler k;
        if (satirVar(g.Fatura_Ds)) {
            // Two decimal places are used when PARA_HAS cannot be read.
            int basamak = 2;
            try {
                basamak = int(FaturaAyarSayisi(g, QStringLiteral("PARA_HAS")));
            } catch (...) {
            }
            // The stored local amount stands as it is.
            k = KdvsizHesapla(KdvDurumuOku(metin(g.Fatura_Ds, "KDVDURUM")), basamak,
                              d.field(QStringLiteral("FIYAT")).asDouble(),
                              d.field(QStringLiteral("KPBKARSILIK")).asDouble(),
                              d.field(QStringLiteral("KDVORANI")).asDouble());
        }
        d.field(QStringLiteral("KDVSIZFIYAT")).setValue(k.fiyat);
        d.field(QStringLiteral("KDVSIZTUTAR")).setValue(k.tutar);
    };
    hr.kurallar.onNewRecord.ekle([&g](TabloVeriSeti& ds) { yeniSatir(g, ds); });
    // Before a line post: linked to the current invoice, its currency checked, then its amounts
    // computed, so an unknown currency is refused before any arithmetic.
    hr.kurallar.beforePost.ekle([&g](TabloVeriSeti& ds) {
        if (satirVar(g.Fatura_Ds))
            deger(ds, "BLFTKODU", g.Fatura_Ds.field(Anahtar).value());
        paraBirimiKontrolu(g, ds);
        satirHesapla(g, ds);
    });
}

void FaturaKurallariniEkle()
{
    // A function-local static, so the rule set is registered once however often this is called.
    static const int numara = TD_Genel::kuralEkle(FaturaKurallariKur);
    (void)numara;
}

// ---- the editing of one invoice ------------------------------------------------------------

FaturaDuzenleme::FaturaDuzenleme(TD_Genel& genel, bool alis) : g_(genel), alis_(alis)
{
    // The editor registers itself for its TD_Genel and opens the invoice window entry, which
    // answers PencereDegeri::Alis with the purchase flag.
    duzenlemeler().insert(&g_, this);
    Pencereler().acildi(PencereAdi::Fatura, &acik_, [this](const QString& ad) {
        return ad == PencereDegeri::Alis ? QVariant(alis_) : QVariant();
    });
}

FaturaDuzenleme::~FaturaDuzenleme()
{
    // An edit that was never saved is rolled back when the editor goes.
    if (oturum_)
        oturum_->geriAl();
    oturum_.reset();
    if (duzenlemeler().value(&g_) == this)
        duzenlemeler().remove(&g_);
    Pencereler().kapandi(&acik_);
}

FaturaDuzenleme* FaturaDuzenleme::bul(TD_Genel& genel) { return duzenlemeler().value(&genel); }

bool FaturaDuzenleme::faturaVar() const { return satirVar(g_.Fatura_Ds); }

// -1 when there is no current invoice.
double FaturaDuzenleme::faturaKodu() const { return faturaVar() ? sayi(g_.Fatura_Ds, "BLKODU") : -1; }

bool FaturaDuzenleme::duzenlemede() const { return g_.Fatura_Ds.isEditing(); }

void FaturaDuzenleme::bosAc()
{
    if (!g_.Fatura_Ds.isOpen())
        TabloAc(g_.Fatura_Ds, QStringLiteral("FATURA"), QStringLiteral("BLKODU=-1"), Anahtar);
}

// The filter also holds ALISFATURASI, so a sales editor never opens a purchase invoice or the
// reverse; jobs mode is taken only for a found sales invoice whose OTOFATURA is 1.
bool FaturaDuzenleme::ac(double blkodu)
{
    // Only the invoice worked on: what is printed and saved is always this one.
    TabloAc(g_.Fatura_Ds, QStringLiteral("FATURA"),
            QStringLiteral("ALISFATURASI=%1 AND BLKODU=%2").arg(alis_ ? 1 : 0).arg(qint64(blkodu)), Anahtar);
    const bool var = g_.Fatura_Ds.locate(Anahtar, blkodu);
    if (var)
        islerModu_ = !alis_ && g_.Fatura_Ds.field(QStringLiteral("OTOFATURA")).asInt() == 1;
    satirlariAc();
    tabloyuYenidenKur();
    return var;
}

void FaturaDuzenleme::satirlariAc()
{
    TabloVeriSeti& hr = g_.FaturaHr_Ds;
    if (!faturaVar()) {
        hr.close();
        return;
    }
    // The lines are filtered to the current invoice's key; without an invoice the line table is
    // closed.
    TabloAc(hr, QStringLiteral("FATURAHR"), QStringLiteral("BLFTKODU=%1").arg(qint64(faturaKodu())), Anahtar);
}

void FaturaDuzenleme::oturumAc()
{
    // Created on first need and kept for the whole edit, so all changes until kaydet or iptal
    // share one unit of work.
    if (!oturum_)
        oturum_ = std::make_unique<IslemKapsami>(g_);
}

void FaturaDuzenleme::cariBilgileri(double cariKodu)
{
    fb::Statement s(basla(g_.Dental_Tr),
                    QStringLiteral("SELECT CARIKODU, UNVANI, ADI, SOYADI, VERGI_NO, VERGI_DAIRESI, TEL1, FAX, ADRESI, "
                                   "ILI, ILCESI\nFROM CARI\nWHERE BLCRKODU = ?"));
    s.setParam(0, cariKodu);
    s.execute();
    // The account must exist; its name and surname are joined with one space.
    UyariDur(!s.fetch(), QStringLiteral("Cari kart bulunamadı."));
    TabloVeriSeti& f = g_.Fatura_Ds;
    deger(f, "BLCRKODU", cariKodu);
    yazi(f, "CARIKODU", s.value(0).toString());
    yazi(f, "TICARI_UNVANI", s.value(1).toString());
    yazi(f, "ADI_SOYADI", s.value(2).toString() + QLatin1Char(' ') + s.value(3).toString());
    yazi(f, "VERGI_NO", s.value(4).toString());
    yazi(f, "VERGI_DAIRESI", s.value(5).toString());
    yazi(f, "TEL1", s.value(6).toString());
    yazi(f, "FAKS", s.value(7).toString());
    yazi(f, "ADRESI", s.value(8).toString());
    yazi(f, "ILI", s.value(9).toString());
    yazi(f, "ILCESI", s.value(10).toString());
}

// A pending edit is cancelled first; if the append or the account read fails, the half-made
// invoice is rolled back and the error passed on; the last result is cleared.
void FaturaDuzenleme::yeni(double cariKodu)
{
    if (duzenlemede())
        iptal();
    TabloAc(g_.Fatura_Ds, QStringLiteral("FATURA"), QStringLiteral("BLKODU=-1"), Anahtar);
    oturumAc();
    try {
        g_.Fatura_Ds.append();
        cariBilgileri(cariKodu);
    } catch (...) {
        iptal();
        throw;
    }
    satirlariAc();
    son_ = {};
}

void FaturaDuzenleme::cariDegistir(double cariKodu)
{
    // With no invoice open and none being edited, changing the account starts a new invoice for
    // it.
    if (!faturaVar() && !duzenlemede()) {
        yeni(cariKodu);
        return;
    }
    duzenlemeyeAl();
    cariBilgileri(cariKodu);
}

void FaturaDuzenleme::islerdenOlustur(const QList<double>& isler)
{
    // Refused before any state changes; jobs mode and the job list are set before yeni, so the
    // save's rules see them.
    const FaturaIsleri okunan = isleriOku(g_, isler);
    UyariDur(!okunan.engel.isEmpty(), okunan.engel);
    islerModu_ = true;
    isler_ = isler;
    yeni(okunan.hekim);
    fb::Statement detay(basla(g_.Dental_Tr),
                        QStringLiteral("SELECT ISLEMTANIMI, ADET, BIRIMFIYAT, PARABIRIMI, KDV\nFROM ISLEM_DETAY\n"
                                       "WHERE BLISLEMKODU = ?\nORDER BY BLKODU"));
    const QString yerel = FaturaAyari(g_, QStringLiteral("PARASIMGE"));
    QList<FaturaSatiri> satirlar;
    for (double anahtar : isler) {
        detay.setParam(0, anahtar);
        detay.execute();
        while (detay.fetch()) {
            FaturaSatiri s;
            s.cinsi = detay.value(0).toString();
            s.miktar = detay.value(1).toDouble();
            s.fiyat = detay.value(2).toDouble();
            // A detail without a currency takes the local one.
            s.paraBirimi = detay.value(3).isNull() ? yerel : detay.value(3).toString();
            s.kdvOrani = detay.value(4).toDouble();
            satirlar << s;
        }
        detay.close();
    }
    try {
        // The lines are one batch in the invoice's unit of work: one
        // savepoint for all of them, and a refused line undoes them all.
        {
            TopluKayit toplu(g_.FaturaHr_Ds);
            for (const FaturaSatiri& s : satirlar)
                satirEkle(s);
        }
        // The invoice's note lists the jobs' codes in the given order, e.g. "A1,A2".
        yazi(g_.Fatura_Ds, "ACIKLAMA", okunan.kodlar.join(QLatin1Char(',')));
        hesapla();
    } catch (...) {
        // A line refused (a currency the invoice cannot take): no half-made invoice stays.
        iptal();
        throw;
    }
}

void FaturaDuzenleme::duzenlemeyeAl()
{
    // Refused when there is neither a current invoice nor an edit; an edit already running only
    // needs its session.
    UyariDur(!faturaVar() && !duzenlemede(), QStringLiteral("Öncelikle fatura açınız."));
    if (duzenlemede()) {
        oturumAc();
        return;
    }
    g_.Fatura_Ds.edit();
    oturumAc();
}

void FaturaDuzenleme::satirEkle(const FaturaSatiri& s)
{
    duzenlemeyeAl();
    TabloVeriSeti& hr = g_.FaturaHr_Ds;
    if (!hr.isOpen())
        satirlariAc();
    // A line still being edited is posted first, so its rules run before the next line is
    // appended.
    if (hr.isEditing())
        hr.post();
    hr.append();
    yazi(hr, "CINSI", s.cinsi);
    deger(hr, "MIKTAR", s.miktar);
    yazi(hr, "BIRIM", s.birim);
    deger(hr, "FIYAT", s.fiyat);
    // An empty currency keeps yeniSatir's local default; a stock key is written only when
    // positive.
    if (!s.paraBirimi.trimmed().isEmpty())
        yazi(hr, "PARABIRIMI", s.paraBirimi);
    deger(hr, "KDVORANI", s.kdvOrani);
    yazi(hr, "ACIKLAMA", s.aciklama);
    if (s.stokKodu > 0)
        deger(hr, "BLSTKODU", s.stokKodu);
    hr.post();
}

void FaturaDuzenleme::satirSil()
{
    TabloVeriSeti& hr = g_.FaturaHr_Ds;
    if (!satirVar(hr))
        return;
    duzenlemeyeAl();
    // The delete question is turned off for this removal and restored afterwards, also when the
    // removal throws.
    const bool soru = hr.silmeSorusu;
    hr.silmeSorusu = false;
    try {
        hr.remove();
    } catch (...) {
        hr.silmeSorusu = soru;
        throw;
    }
    hr.silmeSorusu = soru;
    hesapla();
}

KdvSonucu FaturaDuzenleme::hesapla()
{
    TabloVeriSeti& f = g_.Fatura_Ds;
    TabloVeriSeti& hr = g_.FaturaHr_Ds;
    // Nothing to compute: the last result is cleared and returned.
    if (!faturaVar() && !duzenlemede())
        return son_ = {};
    if (hr.isEditing())
        hr.post();
    const KdvBaslik baslik = baslikOku(g_);
    const QList<KdvSatirGirdisi> girdiler = satirlariOku(g_);
    KdvSonucu s = KdvHesapla(baslik, girdiler);
    if (duzenlemede() && hr.isOpen()) {
        // Lines whose stored amounts no longer follow (a rate changed) are saved again.
        const int yer = hr.recNo();
        for (int r = 0; r < s.satirlar.size(); ++r) {
            const int tutari = hr.field(QStringLiteral("TUTARI")).index();
            const int kpb = hr.field(QStringLiteral("KPBKARSILIK")).index();
            if (hr.rowValue(r, tutari).toDouble() == s.satirlar[r].tutari &&
                hr.rowValue(r, kpb).toDouble() == s.satirlar[r].kpbKarsilik)
                continue;
            hr.moveTo(r);
            hr.edit();
            hr.post();
        }
        if (yer >= 0 && yer < hr.fetchedCount())
            hr.moveTo(yer);
        toplamlariYaz(f, s);
    }
    return son_ = s;
}

KdvSonucu FaturaDuzenleme::tabloyuYenidenKur()
{
    // Recomputes the figures shown for the open invoice without writing any field.
    if (!faturaVar())
        return son_ = {};
    return son_ = KdvHesapla(baslikOku(g_), satirlariOku(g_));
}

void FaturaDuzenleme::kaydet()
{
    if (!duzenlemede())
        return;
    // The totals are brought up to date before the post, whose rules check them and then write the
    // stock rows, the movement and the job flags.
    hesapla();
    oturumAc();
    g_.Fatura_Ds.post();
    if (oturum_) {
        // The session is moved out before it is completed, so the destructor cannot roll back a
        // unit of work that has been handed to tamamla.
        std::unique_ptr<IslemKapsami> o = std::move(oturum_);
        o->tamamla();
    }
    // The job card shows its job as it is now: invoiced.
    if (islerModu_ && !isler_.isEmpty() && g_.Islem_Ds.isOpen() && !g_.Islem_Ds.isEmpty() &&
        !g_.Islem_Ds.isEditing() && isler_.contains(g_.Islem_Ds.field(Anahtar).asDouble()))
        g_.Islem_Ds.satiriTazele();
    // The job list is used once: a later save of the same editor marks no jobs again.
    isler_.clear();
    tabloyuYenidenKur();
}

void FaturaDuzenleme::iptal()
{
    // The pending line and the invoice edit are cancelled before the session is rolled back, then
    // the lines are read again from the database.
    TabloVeriSeti& hr = g_.FaturaHr_Ds;
    if (hr.isEditing())
        hr.cancel();
    if (g_.Fatura_Ds.isEditing())
        g_.Fatura_Ds.cancel();
    if (std::unique_ptr<IslemKapsami> o = std::move(oturum_))
        o->geriAl();
    satirlariAc();
    tabloyuYenidenKur();
}

void FaturaDuzenleme::sil()
{
    if (duzenlemede())
        iptal();
    if (!faturaVar())
        return;
    // The invoice's beforeDelete rule removes its lines, movements and stock rows; reopening the
    // lines afterwards closes them when no invoice is left.
    g_.Fatura_Ds.remove();
    satirlariAc();
    tabloyuYenidenKur();
}
