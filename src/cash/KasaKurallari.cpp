/*
 * Attaches rules to the cash dataset KasaHr_Ds of one data module: defaults for a new row, a guard
 * before editing or deleting a row tied to an account movement, and checks plus the income/expense
 * split before each save. The date, amount, currency, group and link checks run only while the
 * cash movement card is open, so other writers pass through with only the split. Settings are read
 * from the settings dataset when it holds a row in Browse state, otherwise with a query on AYAR in
 * the module's transaction.
 */
#include "cash/KasaKurallari.h"

#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "data/PencereKaydi.h"

#include <QDate>

namespace {

// Each user-facing check below depends on this, so a row posted while the card is closed skips the
// date, amount, currency, group and link checks.
bool kartAcik() { return Pencereler().acikMi(PencereAdi::KasaHareketKarti); }

// Starts tr only when it is not already active, so a settings read inside an ongoing transaction
// joins it instead of starting another.
fb::Transaction& basla(fb::Transaction& tr)
{
    if (!tr.isActive())
        tr.start();
    return tr;
}

// The in-memory settings row is used only when it is open, non-empty and in Browse state, so an
// edited row's unsaved values are never read; in every other case the column comes from a
// single-value SELECT on AYAR.
QString ayar(TD_Genel& g, const QString& kolon)
{
    TabloVeriSeti& a = g.Ayar_Ds;
    if (a.isOpen() && !a.isEmpty() && a.state() == DatasetBase::State::Browse)
        if (const Field* f = a.findField(kolon))
            return f->asString();
    return fb::scalar(basla(g.Dental_Tr), QStringLiteral("SELECT %1\nFROM AYAR").arg(kolon)).toString();
}

// A row written by an account movement belongs to it: the cash card changes
// or deletes it only when the settings allow it, and after a warning.
void baglantiKontrolu(TD_Genel& g, TabloVeriSeti& ds)
{
    if (!kartAcik())
        return;
    const Field& bagli = ds.field(QStringLiteral("BLCHKODU"));
    // A null, zero or negative BLCHKODU means no account movement stands behind the row, so it may
    // be changed freely.
    if (bagli.isNull() || bagli.asDouble() <= 0)
        return;
    UyariDur(ayar(g, QStringLiteral("KASA_ENT_MUD")) == QLatin1String("0"), KasaBaglantiReddi());
    // Hayır is the default button, and any answer other than Evet ends the edit or delete with
    // SessizIptal.
    const Dugme cevap = MesajServisi::aktif().goster(QStringLiteral("Soru"), KasaBaglantiSorusu(), MesajTuru::Uyari,
                                                      Dugme::Evet | Dugme::Hayir, Dugme::Hayir);
    if (cevap != Dugme::Evet)
        throw SessizIptal();
}

void kartKontrolleri(TabloVeriSeti& ds)
{
    UyariDur(ds.field(QStringLiteral("TARIHI")).isNull(), QStringLiteral("İşlem tarihini giriniz..."));
    const Field& tutar = ds.field(QStringLiteral("TUTARI"));
    // An amount of 0 or below is rejected, just like an empty one.
    UyariDur(tutar.isNull() || !(tutar.asDouble() > 0), QStringLiteral("İşlem tutarını giriniz"));
    UyariDur(ds.field(QStringLiteral("PARABIRIMI")).asString().trimmed().isEmpty(),
             QStringLiteral("Para birimini giriniz."));
}

}  // namespace

// The loop re-reads the field after the group window closes, so the question is asked again while
// the group is still unknown. If the window cannot be opened, the value is left as it is. If the
// user declines, the field is cleared only when the dataset is being edited.
void KasaGrupKontrol(TD_Genel& g, TabloVeriSeti& ds)
{
    const QString alan = QStringLiteral("GRUBU");
    for (;;) {
        const QString grup = ds.field(alan).asString();
        if (grup.isEmpty() || g.GrupVarMi(QStringLiteral("KASAGRUP"), grup))
            return;
        if (SoruMesaji(QStringLiteral("Böyle bir grup kaydı bulunamadı... Şimdi eklemek ister misiniz?")) ==
            Dugme::Evet) {
            if (!Pencereler().ac(PencereAdi::Grup, g,
                                 {{QStringLiteral("tablo"), QStringLiteral("KASAGRUP")},
                                  {QStringLiteral("yeniGrup"), grup}}))
                return;
            continue;
        }
        if (ds.isEditing())
            ds.field(alan).clear();
        return;
    }
}

QString KasaTurAdi(const QString& tutarTuru)
{
    return tutarTuru == KasaGider ? QStringLiteral("Gider") : QStringLiteral("Gelir");
}

// Example: TUTARI 150 with TUTAR_TURU "1" gives TUTAR_GIDER 150 and TUTAR_GELIR null; with "2" or
// an empty type, TUTAR_GELIR becomes 150 and TUTAR_GIDER null.
void KasaTutarDagit(TabloVeriSeti& ds)
{
    const QVariant tutar = ds.field(QStringLiteral("TUTARI")).value();
    const bool gider = ds.field(QStringLiteral("TUTAR_TURU")).asString() == KasaGider;
    ds.field(QStringLiteral("TUTAR_GIDER")).setValue(gider ? tutar : QVariant());
    ds.field(QStringLiteral("TUTAR_GELIR")).setValue(gider ? QVariant() : tutar);
}

QString KasaYerelPara(TD_Genel& g) { return ayar(g, QStringLiteral("PARASIMGE")); }

QString KasaBaglantiSorusu()
{
    return QStringLiteral("Dikkat : Bu Kasa Hareketi, Cari Hareketine bağlıdır.\r\nDevam ederseniz hesaplarınızda "
                          "problem olabilir!.\r\nDevam etmek istiyor musunuz?");
}

QString KasaBaglantiReddi()
{
    return QStringLiteral("Bu hareket cari hareketidir.\r\nDüzeltme işlemleri için Cari Hareket bölümünü "
                          "kullanınız.\r\nYada Kasa Hareket Ayarları bölümünden\r\nKasa hareketlerine müdahale "
                          "edilsin seçeneğini seçiniz");
}

void KasaKurallariKur(TD_Genel& g)
{
    TabloVeriSeti& kasa = g.KasaHr_Ds;
    // g is captured by reference; the rules sit on g's own KasaHr_Ds, so they live exactly as long
    // as the module they point to.
    kasa.kurallar.onNewRecord.ekle([&g](TabloVeriSeti& ds) {
        ds.field(QStringLiteral("TARIHI")).setValue(QDate::currentDate());
        ds.field(QStringLiteral("TUTAR_TURU")).setValue(KasaGider);
        ds.field(QStringLiteral("PARABIRIMI")).setValue(KasaYerelPara(g));
    });
    kasa.kurallar.beforeEdit.ekle([&g](TabloVeriSeti& ds) { baglantiKontrolu(g, ds); });
    kasa.kurallar.silmeKontrol.ekle([&g](TabloVeriSeti& ds) { baglantiKontrolu(g, ds); });
    // The split comes last so it copies the TUTARI that passed the checks; if a check throws, the
    // save stops before the split.
    kasa.kurallar.beforePost.ekle([&g](TabloVeriSeti& ds) {
        if (kartAcik()) {
            kartKontrolleri(ds);
            KasaGrupKontrol(g, ds);
        }
        // Every row, the mirrored ones too: the reports add up these two columns.
        KasaTutarDagit(ds);
    });
}

void KasaKurallariniEkle()
{
    // The function-local static makes the registration run on the first call only.
    static const int numara = TD_Genel::kuralEkle(KasaKurallariKur);
    (void)numara;
}
