/*
 * Hangs validation and default-value rules on the shared data module's account, group, sub-group
 * and cash group datasets through their kurallar hooks. The rules therefore apply whichever window
 * edits those datasets. CariKurallariniEkle registers CariKurallariKur once with TD_Genel, and the
 * lambdas hold the module by reference. The account hooks call CariGrupKontrol before a save and
 * CariSilmeEngeli before a delete; the latter counts linked rows in the module's shared
 * transaction.
 */
#include "accounts/CariKurallari.h"

#include "data/D_GenelU.h"
#include "data/PencereKaydi.h"
#include "data/GenelMesaj.h"


namespace {

const QString Grup = QStringLiteral("GRUBU");

qint64 say(TD_Genel& g, const QString& sql, double anahtar)
{
    // The counts run in the module's shared transaction, which is started here when inactive.
    fb::Transaction& tr = g.Dental_Tr;
    if (!tr.isActive())
        tr.start();
    return fb::scalar(tr, sql, {anahtar}).toLongLong();
}

void grupAdiZorunlu(TabloVeriSeti& ds, const QString& mesaj, bool kirp)
{
    const QString ad = ds.field(QStringLiteral("GRUP_ADI")).asString();
    // kirp decides whether a name of only spaces counts as empty: main groups pass false,
    // sub-groups pass true.
    if ((kirp ? ad.trimmed() : ad).isEmpty())
        UyariDur(true, mesaj);
}

}  // namespace

bool CariGrupKontrol(TD_Genel& genel, TabloVeriSeti& cari)
{
    // Each Yes opens the group window once; a user who closes it without
    // saving is asked again, as long as he keeps answering Yes.
    for (;;) {
        const QString grup = cari.field(Grup).asString();
        if (grup.isEmpty() || genel.GrupVarMi(QStringLiteral("CARIGRUP"), grup))
            return true;
        if (SoruMesaji(QStringLiteral("Böyle bir grup kaydı bulunamadı... Şimdi eklemek ister misiniz?")) ==
            Dugme::Evet) {
            // If the group window can't be opened, the check gives up with false.
            if (!Pencereler().ac(PencereAdi::Grup, genel,
                                 {{QStringLiteral("tablo"), QStringLiteral("CARIGRUP")},
                                  {QStringLiteral("yeniGrup"), grup}}))
                return false;
            continue;
        }
        // On No the field is only cleared while editing; outside an edit it keeps the unknown
        // group and the result is false.
        if (cari.isEditing())
            cari.field(Grup).clear();
        return cari.field(Grup).isNull() || cari.field(Grup).asString().isEmpty();
    }
}

QString CariSilmeEngeli(TD_Genel& genel, double cariKodu)
{
    struct Bagli {
        const char* sql;
        const char* ad;
    };
    // The tables are checked in this order, which is also the order their names appear in the
    // message.
    static const Bagli bagliler[] = {
        {"SELECT COUNT(*) FROM CARIHR WHERE BLCRKODU=?", "hareketler"},
        {"SELECT COUNT(*) FROM ISLEM WHERE BLCRKODU=?", "işlem kayıtları"},
        {"SELECT COUNT(*) FROM FATURA WHERE BLCRKODU=?", "faturalar"},
        {"SELECT COUNT(*) FROM STOK_HR WHERE BLCRKODU=?", "stok hareketleri"},
    };
    QStringList var;
    for (const Bagli& b : bagliler)
        if (say(genel, QLatin1String(b.sql), cariKodu) > 0)
            var << QString::fromUtf8(b.ad);
    if (var.isEmpty())
        return {};
    // Movements alone get their own wording. Otherwise the names are joined with commas and " ve "
    // before the last, e.g. hareketler and faturalar give "hareketler ve faturalar".
    if (var == QStringList{QStringLiteral("hareketler")})
        return QStringLiteral("Bu cari kartına ait hareketler var.\r\nÖncelikle hareketleri siliniz...");
    const QString liste = var.size() == 1 ? var.first()
                                          : var.mid(0, var.size() - 1).join(QStringLiteral(", ")) +
                                                QStringLiteral(" ve ") + var.last();
    return QStringLiteral("Bu cari kartına ait %1 var.\r\nÖncelikle bu kayıtları siliniz...").arg(liste);
}

void CariKurallariKur(TD_Genel& g)
{
    TabloVeriSeti& cari = g.Cari_Ds;
    cari.kurallar.onNewRecord.ekle(
        [](TabloVeriSeti& ds) { ds.field(QStringLiteral("KULLANILANFIYAT")).setValue(1); });
    cari.kurallar.beforePost.ekle([&g](TabloVeriSeti& ds) { CariGrupKontrol(g, ds); });
    // After numbering: only a code that is still empty is refused.
    cari.kurallar.anahtarSonrasi.ekle([](TabloVeriSeti& ds) {
        UyariDur(ds.field(QStringLiteral("CARIKODU")).asString().trimmed().isEmpty(),
                 QStringLiteral("Cari Kodunu giriniz"));
    });
    // The delete is stopped through UyariDur only when CariSilmeEngeli returns a message.
    cari.kurallar.silmeKontrol.ekle([&g](TabloVeriSeti& ds) {
        const QString engel = CariSilmeEngeli(g, ds.field(QStringLiteral("BLCRKODU")).asDouble());
        UyariDur(!engel.isEmpty(), engel);
    });

    for (TabloVeriSeti* grup : {&g.CariGrup_Ds, &g.KasaGrup_Ds})
        grup->kurallar.beforePost.ekle(
            [](TabloVeriSeti& ds) { grupAdiZorunlu(ds, QStringLiteral("Grup Adını Boş Geçemezsiniz !"), false); });

    // A sub-group belongs to the group the group window shows.
    auto anaGrup = [&g](TabloVeriSeti& ds) {
        // Without an open, non-empty group dataset, the parent name is left as it is.
        if (g.CariGrup_Ds.isOpen() && !g.CariGrup_Ds.isEmpty())
            ds.field(QStringLiteral("ANAGRUP_ADI")).setValue(g.CariGrup_Ds.field(QStringLiteral("GRUP_ADI")).asString());
    };
    g.GrupAlt_Ds.kurallar.onNewRecord.ekle(anaGrup);
    g.GrupAlt_Ds.kurallar.beforePost.ekle([anaGrup](TabloVeriSeti& ds) {
        // On save the trimmed name is checked before the parent name is set.
        grupAdiZorunlu(ds, QStringLiteral("Grup Adını giriniz."), true);
        anaGrup(ds);
    });
}

void CariKurallariniEkle()
{
    // The function-local static makes the registration run once per process however often this is
    // called; the number is kept only to force that one call.
    static const int numara = TD_Genel::kuralEkle(CariKurallariKur);
    (void)numara;
}
