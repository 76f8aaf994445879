/*
 * Installs the new-row, edit, save and delete rules on a data module's shared movement dataset,
 * and supplies the settings reads and kind lists that these rules and the windows use.
 * CariHrKurallariniEkle hands CariHrKurallariKur to TD_Genel::kuralEkle once per process.
 * CariHrKurallariKur wires handlers that capture the module by reference. Settings come from
 * Ayar_Ds when it is open and has a row, and otherwise from a query on AYAR in Dental_Tr. A
 * process-wide depth counter, raised by FaturaHareketiSiliniyor objects, lets an invoice delete
 * its own movements past the invoice check.
 */
#include "accounts/CariHrKurallari.h"

#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "data/PencereKaydi.h"

#include <QDate>

namespace {

// "1" in TUTAR_TURU marks a debit; any other value counts as a credit, both in tarafaYaz and in
// the B_A field.
const QString Borc = QStringLiteral("1");

// The required-field checks and the job-posting guard run only while the movement card window is
// open, so rows written elsewhere skip them.
bool kartAcik() { return Pencereler().acikMi(PencereAdi::CariHareket); }

int& faturaSilmeDerinligi()
{
    // A counter rather than a flag, so nested FaturaHareketiSiliniyor scopes keep the check off
    // until the outermost ends: two nested objects give 2, then 1, then 0.
    static int derinlik = 0;
    return derinlik;
}

// Starts the transaction when needed and returns it, so the call can be written inline inside a
// query call.
fb::Transaction& basla(fb::Transaction& tr)
{
    if (!tr.isActive())
        tr.start();
    return tr;
}

void yeniHareket(TD_Genel& g, TabloVeriSeti& ds)
{
    const QDate bugun = QDate::currentDate();
    ds.field(QStringLiteral("TARIHI")).setValue(bugun);
    ds.field(QStringLiteral("VADESI")).setValue(bugun);
    ds.field(QStringLiteral("DEVIR")).setValue(QStringLiteral("0"));
    // The account data is copied before the kind and side defaults are set; when Cari_Ds is closed
    // or empty, the account fields stay unset.
    CariBilgileriniAktar(g, ds);
    ds.field(QStringLiteral("ISLEM_TURU")).setValue(QStringLiteral("Nakit"));
    ds.field(QStringLiteral("TUTAR_TURU")).setValue(Borc);
    ds.field(QStringLiteral("PARABIRIMI")).setValue(CariHrAyari(g, QStringLiteral("PARASIMGE")));
    // A settings value replaces the built-in "Nakit" or debit only when it holds non-blank text.
    const QString tur = CariHrAyari(g, QStringLiteral("CH_ISLEM_TURU"));
    if (!tur.trimmed().isEmpty())
        ds.field(QStringLiteral("ISLEM_TURU")).setValue(tur);
    const QString taraf = CariHrAyari(g, QStringLiteral("CH_TUTAR_TURU"));
    if (!taraf.trimmed().isEmpty())
        ds.field(QStringLiteral("TUTAR_TURU")).setValue(taraf);
}

void zorunlular(TabloVeriSeti& ds)
{
    if (!kartAcik())
        return;
    const Field& tutar = ds.field(QStringLiteral("TUTARI"));
    // Each check passes its condition and its message to UyariDur; an amount that is null, 0 or
    // negative meets the first condition.
    UyariDur(tutar.isNull() || tutar.asDouble() <= 0, QStringLiteral("İşlem tutarını giriniz.."));
    UyariDur(ds.field(QStringLiteral("TARIHI")).isNull(), QStringLiteral("İşlem tarihi giriniz.."));
    UyariDur(ds.field(QStringLiteral("PARABIRIMI")).asString().trimmed().isEmpty(),
             QStringLiteral("Para birimini giriniz."));
}

// The amount on its side; the other side stays empty.
void tarafaYaz(TabloVeriSeti& ds)
{
    const QVariant tutar = ds.field(QStringLiteral("TUTARI")).value();
    // Example: TUTAR_TURU "1" with TUTARI 250 gives TUTAR_BRC 250 and TUTAR_ALC null; "2" gives
    // the reverse.
    const bool borc = ds.field(QStringLiteral("TUTAR_TURU")).asString() == Borc;
    ds.field(QStringLiteral("TUTAR_BRC")).setValue(borc ? tutar : QVariant());
    ds.field(QStringLiteral("TUTAR_ALC")).setValue(borc ? QVariant() : tutar);
}

void faturaKontrol(TabloVeriSeti& ds, bool siliniyor)
{
    const Field& fatura = ds.field(QStringLiteral("BLFTKODU"));
    // A row with no invoice key (null or not above 0) passes. During a deletion, an active
    // FaturaHareketiSiliniyor also lets it pass; edits are never exempted this way.
    if (fatura.isNull() || fatura.asDouble() <= 0 || (siliniyor && FaturaHareketiSiliniyor::aktif()))
        return;
    UyariDur(true, siliniyor ? QStringLiteral("Bu cari hareket stok alış faturası ile entegredir.Bu kaydı silmek "
                                              "için faturasını silmeniz gerekmektedir !")
                             : QStringLiteral("Bu cari hareket stok alış faturası ile entegredir.Bu hareketin "
                                              "üzerinde değişikliği stok alış faturasından yapabilirsiniz !"));
}

void isHareketiKontrol(TD_Genel& g, TabloVeriSeti& ds)
{
    // Only rows with a non-blank ENTEGRASYON are guarded, and only from the movement card.
    if (!kartAcik() || ds.field(QStringLiteral("ENTEGRASYON")).asString().trimmed().isEmpty())
        return;
    // When ISLEN_ENT_MDH is anything but "1", the protection message is raised before any question
    // is asked.
    UyariDur(CariHrAyari(g, QStringLiteral("ISLEN_ENT_MDH")) != QLatin1String("1"), IsHareketiKorumaMesaji());
    const Dugme cevap = MesajServisi::aktif().goster(QStringLiteral("Soru"), IsHareketiSorusu(), MesajTuru::Uyari,
                                                      Dugme::Evet | Dugme::Hayir, Dugme::Hayir);
    // Any answer but Evet, including the default Hayir, aborts the edit or deletion by throwing
    // SessizIptal.
    if (cevap != Dugme::Evet)
        throw SessizIptal();
}

}  // namespace

const QStringList& BorcIslemTurleri()
{
    static const QStringList t{QStringLiteral("Çek"),   QStringLiteral("Dekont"),      QStringLiteral("EFT"),
                               QStringLiteral("Evrak"), QStringLiteral("Havale"),      QStringLiteral("Kredi Kartı"),
                               QStringLiteral("Nakit"), QStringLiteral("Senet")};
    return t;
}

const QStringList& AlacakIslemTurleri()
{
    static const QStringList t{QStringLiteral("Çek"),   QStringLiteral("Dekont"), QStringLiteral("EFT"),
                               QStringLiteral("Evrak"), QStringLiteral("Havale"), QStringLiteral("Slip"),
                               QStringLiteral("Nakit"), QStringLiteral("Senet")};
    return t;
}

const QStringList& TumIslemTurleri()
{
    // The full set in alphabetical order, adding "Devir" and "Fatura", which the hand-entry lists
    // lack.
    static const QStringList t{QStringLiteral("Çek"),    QStringLiteral("Dekont"), QStringLiteral("Devir"),
                               QStringLiteral("EFT"),    QStringLiteral("Evrak"),  QStringLiteral("Fatura"),
                               QStringLiteral("Havale"), QStringLiteral("Kredi Kartı"), QStringLiteral("Nakit"),
                               QStringLiteral("Senet"),  QStringLiteral("Slip")};
    return t;
}

QString CariHrAyari(TD_Genel& g, const QString& kolon)
{
    TabloVeriSeti& ayar = g.Ayar_Ds;
    if (ayar.isOpen() && !ayar.isEmpty())
        if (const Field* f = ayar.findField(kolon))
            return f->asString();
    // Fallback when the settings dataset is unusable: kolon is formatted straight into the
    // statement text, so it must be a column name of AYAR.
    return fb::scalar(basla(g.Dental_Tr), QStringLiteral("SELECT %1\nFROM AYAR").arg(kolon)).toString();
}

double CariHrAyarSayisi(TD_Genel& g, const QString& kolon)
{
    TabloVeriSeti& ayar = g.Ayar_Ds;
    if (ayar.isOpen() && !ayar.isEmpty())
        if (const Field* f = ayar.findField(kolon))
            return f->asDouble();
    return fb::scalar(basla(g.Dental_Tr), QStringLiteral("SELECT %1\nFROM AYAR").arg(kolon)).toDouble();
}

void CariBilgileriniAktar(TD_Genel& g, TabloVeriSeti& ds)
{
    TabloVeriSeti& cari = g.Cari_Ds;
    // Nothing is copied when there is no current account.
    if (!cari.isOpen() || cari.isEmpty())
        return;
    auto metin = [&](const char* ad) { return cari.field(QLatin1String(ad)).asString(); };
    ds.field(QStringLiteral("BLCRKODU")).setValue(cari.field(QStringLiteral("BLCRKODU")).value());
    SigdirarakYaz(ds.field(QStringLiteral("CR_GRUBU")), metin("GRUBU"));
    SigdirarakYaz(ds.field(QStringLiteral("CR_OZELKODU")), metin("OZEL_KODU1"));
    SigdirarakYaz(ds.field(QStringLiteral("CARIKODU")), metin("CARIKODU"));
    SigdirarakYaz(ds.field(QStringLiteral("UNVANI")), metin("UNVANI"));
    // The full name joins ADI and SOYADI with one space, so an account with neither gives a single
    // space.
    SigdirarakYaz(ds.field(QStringLiteral("ADI_SOYADI")), metin("ADI") + QLatin1Char(' ') + metin("SOYADI"));
}

FaturaHareketiSiliniyor::FaturaHareketiSiliniyor() { ++faturaSilmeDerinligi(); }
FaturaHareketiSiliniyor::~FaturaHareketiSiliniyor() { --faturaSilmeDerinligi(); }
bool FaturaHareketiSiliniyor::aktif() { return faturaSilmeDerinligi() > 0; }

QString IsHareketiKorumaMesaji()
{
    return QStringLiteral("Bu hareket dental işlem hareketidir.\r\nDüzeltme işlemleri için işlemler bölümünü "
                          "kullanınız.\r\nYada İşlem Kart Ayarları bölümünden\r\nİşlem hareketlerine müdahale "
                          "edilsin seçeneğini seçiniz");
}

QString IsHareketiSorusu()
{
    // The job's save deletes and writes its postings again: the user must
    // know that a change made here does not last.
    return QStringLiteral("Dikkat : Bu Cari Hareketi, Dental işlem hareketine bağlıdır.\r\nDevam ederseniz "
                          "hesaplarınızda problem olabilir!.\r\nBu hareketteki değişiklik, işlem kartı bir sonraki "
                          "kaydedilişinde yeniden yazılır.\r\nDevam etmek istiyor musunuz?");
}

void CariHrKurallariKur(TD_Genel& g)
{
    TabloVeriSeti& hr = g.CariHr_Ds;
    // "B/A" of the movement grids: "Borç" for a debit, "Alacak" otherwise.
    hr.addCalcField(QStringLiteral("B_A"), FieldType::String, 6);
    // Computed for each row from TUTAR_TURU, so it follows the side without being stored.
    hr.onCalcFields = [](DatasetBase& d) {
        d.field(QStringLiteral("B_A"))
            .setValue(d.field(QStringLiteral("TUTAR_TURU")).asString() == Borc ? QStringLiteral("Borç")
                                                                              : QStringLiteral("Alacak"));
    };
    // The handlers capture g by reference and are attached to hr, which is g's own dataset.
    hr.kurallar.onNewRecord.ekle([&g](TabloVeriSeti& ds) { yeniHareket(g, ds); });
    hr.kurallar.beforeEdit.ekle([&g](TabloVeriSeti& ds) {
        faturaKontrol(ds, false);
        isHareketiKontrol(g, ds);
    });
    // The required checks run first, then the amount is split onto its side.
    hr.kurallar.beforePost.ekle([](TabloVeriSeti& ds) {
        zorunlular(ds);
        tarafaYaz(ds);
    });
    // Deletion runs the invoice check with siliniyor true, so FaturaHareketiSiliniyor can lift it,
    // and then the same job-posting guard that edits get.
    hr.kurallar.silmeKontrol.ekle([&g](TabloVeriSeti& ds) {
        faturaKontrol(ds, true);
        isHareketiKontrol(g, ds);
    });
}

void CariHrKurallariniEkle()
{
    // The static's initializer runs only once, so registration happens on the first call; the
    // returned number is kept only to force that.
    static const int numara = TD_Genel::kuralEkle(CariHrKurallariKur);
    (void)numara;
}
