/*
 * Installs the job card's rules on the TD_Genel datasets. IslemKurallariKur creates an
 * IslemKurallari as a child of the module, which bul() later finds by object name, and hooks
 * handlers onto Islem_Ds (jobs), IslemDetay_Ds (lines), the price list, the shades and the search
 * query. A job's edit opens one IslemKapsami unit in duzenleme_ at new or edit. afterPost and
 * afterDelete commit it, and afterCancel rolls it back, so line changes made meanwhile belong to
 * the job's edit. When a job is saved, once its key exists, the pending line is posted and the
 * account entries are rebuilt. Scrolling reopens the lines and stock movements of the current row.
 */
#include "jobs/IslemKurallari.h"
#include "jobs/IslemStokKurallari.h"

#include "jobs/DisNotlari.h"

#include "data/DmGenelU.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "data/ParaFormati.h"
#include "platform/dataset/Exceptions.h"

#include <QDate>
#include <QScopeGuard>

namespace {

const QString Anahtar = QStringLiteral("BLKODU");

QString metin(const DatasetBase& ds, const char* alan) { return ds.field(QLatin1String(alan)).asString(); }

// The key is written as a whole number for filters and codes: 57.0 gives "57".
QString anahtarMetni(double anahtar) { return QString::number(qint64(anahtar)); }

fb::Transaction& basla(fb::Transaction& tr)
{
    // The transaction is started only when none is running, so every rule shares the current one.
    if (!tr.isActive())
        tr.start();
    return tr;
}

// The key is drawn before the save's rules run, so that they can write it
// into other rows; the generator link then finds it filled.
void anahtarAl(TD_Genel& g, TabloVeriSeti& ds)
{
    const TabloTanimi& t = ds.tanim();
    // A key that is already set is kept, so a second call in the same save draws nothing.
    if (!ds.field(t.anahtar).isNull())
        return;
    const qint64 deger = g.yeniAnahtar(t.uretec);
    // A negative value from the generator means no key could be drawn.
    if (deger < 0)
        throw VeriSetiHatasi(QStringLiteral("%1 üretecinden yeni kayıt numarası alınamadı.").arg(t.uretec));
    ds.icDegerAta(t.anahtar, double(deger));
}

void isiDuzenlemeyeAl(TD_Genel& g)
{
    TabloVeriSeti& is = g.Islem_Ds;
    // Only a job shown in browse with a row is put into edit; a job already in insert or edit is
    // left as it is.
    if (is.isOpen() && is.state() == DatasetBase::State::Browse && !is.isEmpty())
        is.edit();
}

IslemBasligi baslik(const TabloVeriSeti& is)
{
    IslemBasligi b;
    b.blkodu = is.field(Anahtar).asDouble();
    b.islemKodu = metin(is, "ISLEMKODU");
    b.hastaAdi = metin(is, "HASTAADI");
    b.hastaSoyadi = metin(is, "HASTASOYADI");
    b.kayitTarihi = is.field(QStringLiteral("KAYITTARIHI")).asDate();
    return b;
}

// ---- the job ----------------------------------------------------------------------

void islemKaydirmaSonrasi(IslemKurallari& k);

void yeniIslem(TabloVeriSeti& ds)
{
    // On a new job, every stored text field one character wide starts as "0".
    for (int i = 0; i < ds.fieldCount(); ++i) {
        Field& f = ds.fieldAt(i);
        if (!f.isCalculated() && f.isText() && f.size() == 1)
            f.setValue(QStringLiteral("0"));
    }
}

void islemKontrolleri(IslemKurallari& k, TabloVeriSeti& is)
{
    if (!k.kart)
        return;
    TD_Genel& g = k.genel();
    // The TC number is required only when the setting is "1" and the invoice is not open; if
    // faturaAcik is unset, the check always applies.
    if (IslemAyari(g, QStringLiteral("TCKIMLIKKONTROL")) == QLatin1String("1") && !(k.faturaAcik && k.faturaAcik()))
        UyariDur(metin(is, "HASTATCNO").trimmed().isEmpty(), QStringLiteral("Tc Numarasını belirtmelisiniz..."));
    const std::optional<IslemHekimi> hekim = k.kart->kartHekimi();
    // The card's doctor is copied only when the job has none, or while IslemHekiminiDegistir sets
    // hekimDegisiyor.
    if (hekim && (is.field(QStringLiteral("BLCRKODU")).isNull() || k.hekimDegisiyor))
        is.field(QStringLiteral("BLCRKODU")).setValue(hekim->blcrkodu);
}

void hataBildir(const QString& metin)
{
    BilgiMesaji(QStringLiteral("Hata ile karşılaşıldı\r\n\r\n") + metin);
}

// After the job number: the pending line, then the entries. A failure takes
// back the pending line too and shows the lines as they are stored, so the
// card never shows a line the database does not hold.
void islemHareketleri(IslemKurallari& k, TabloVeriSeti& is)
{
    if (!k.kart)
        return;
    TD_Genel& g = k.genel();
    // The key is drawn here as well, because the entries' ENTEGRASYON is built from it.
    anahtarAl(g, is);
    const std::optional<IslemHekimi> hekim = k.kart->kartHekimi();
    fb::Transaction& tr = basla(g.Dental_Tr);
    // A line refused by its checks stays in edit for the user to correct.
    bool satirYazildi = false;
    auto hata = [&](const QString& metin) {
        // The lines are reloaded only if the pending line was posted. A failure while reloading is
        // swallowed so that the first error is the one shown; an empty text shows nothing.
        if (satirYazildi) {
            try {
                islemKaydirmaSonrasi(k);
            } catch (...) {
            }
        }
        if (!metin.isEmpty())
            hataBildir(metin);
    };
    try {
        IslemKapsami kapsam(g);
        try {
            if (g.IslemDetay_Ds.isEditing()) {
                g.IslemDetay_Ds.post();
                satirYazildi = true;
            }
            // Without a card doctor the entries are neither deleted nor rewritten.
            if (hekim)
                IslemHareketleriniYenile(tr, baslik(is), *hekim, {g.oturumKullanici(), QDate::currentDate()});
        } catch (...) {
            kapsam.geriAl();
            throw;
        }
    } catch (const SessizIptal&) {
        hata({});
        throw;
    } catch (const fb::FbError& e) {
        hata(e.text());
        throw SessizIptal();
    } catch (const std::exception& e) {
        hata(QString::fromUtf8(e.what()));
        throw SessizIptal();
    }
}

void satirKaydirmaSonrasi(IslemKurallari& k)
{
    if (!k.kart)
        return;
    TD_Genel& g = k.genel();
    TabloVeriSeti& satir = g.IslemDetay_Ds;
    // No stored current line: its stock movements are closed rather than left showing another
    // line's.
    if (!satir.isOpen() || satir.isEmpty() || satir.field(Anahtar).isNull()) {
        g.StokHr_Ds.close();
        return;
    }
    TabloAc(g.StokHr_Ds, QStringLiteral("STOK_HR"),
            QStringLiteral("BLMASKODU=") + anahtarMetni(satir.field(Anahtar).asDouble()));
}

void islemKaydirmaSonrasi(IslemKurallari& k)
{
    TD_Genel& g = k.genel();
    TabloVeriSeti& is = g.Islem_Ds;
    // A job still being inserted has no stored lines, so it shows none.
    const bool islemVar = is.isOpen() && !is.isEmpty() && is.state() != DatasetBase::State::Insert &&
                          !is.field(Anahtar).isNull();
    if (!islemVar) {
        g.IslemDetay_Ds.close();
        g.StokHr_Ds.close();
        if (k.kart)
            k.kart->islemGosterildi(false, {});
        return;
    }
    const double anahtar = is.field(Anahtar).asDouble();
    {
        // Opening the lines moves them: their own after-scroll runs once, below.
        const bool onceki = KaydirmaSessiz;
        KaydirmaSessiz = true;
        try {
            TabloAc(g.IslemDetay_Ds, QStringLiteral("ISLEM_DETAY"), QStringLiteral("BLISLEMKODU=") + anahtarMetni(anahtar),
                    QStringLiteral("TARIH DESC"));
        } catch (...) {
            KaydirmaSessiz = onceki;
            throw;
        }
        KaydirmaSessiz = onceki;
    }
    satirKaydirmaSonrasi(k);
    if (k.kart)
        k.kart->islemGosterildi(true, IslemDisNotlari(g, anahtar));
}

// ---- the lines ------------------------------------------------------------------------

void yeniSatir(TD_Genel& g, TabloVeriSeti& ds)
{
    // The job goes into edit first, so the new line belongs to the job's edit.
    isiDuzenlemeyeAl(g);
    ds.field(QStringLiteral("KDV")).setValue(8);
    ds.field(QStringLiteral("PARABIRIMI")).setValue(IslemAyari(g, QStringLiteral("PARASIMGE")));
    ds.field(QStringLiteral("TARIH")).setValue(QDate::currentDate());
}

void satirKontrolleri(TD_Genel& g, TabloVeriSeti& ds)
{
    UyariDur(ds.field(QStringLiteral("ADET")).asLargeInt() == 0, QStringLiteral("İşlemin adedini giriniz."));
    UyariDur(metin(ds, "PARABIRIMI").isEmpty(), QStringLiteral("İşlemin para birimini giriniz."));
    UyariDur(ds.field(QStringLiteral("TARIH")).isNull(), QStringLiteral("İşlem tarihini giriniz"));
    Field& isKodu = ds.field(QStringLiteral("BLISLEMKODU"));
    // A line without a job key is linked to the current job.
    if (isKodu.isNull() && g.Islem_Ds.isOpen() && !g.Islem_Ds.field(Anahtar).isNull())
        isKodu.setValue(g.Islem_Ds.field(Anahtar).value());
    anahtarAl(g, ds);
    // An empty line code is made from the key: key 57 gives "AISL000057".
    if (metin(ds, "ISLEMKODU").trimmed().isEmpty())
        ds.field(QStringLiteral("ISLEMKODU")).setValue(IslemSatirKodu(ds.field(Anahtar).asDouble()));
}

void satirSilinirken(TD_Genel& g, TabloVeriSeti& ds)
{
    // The line's stock movements are deleted in Dental_Tr before the line itself.
    fb::execSql(basla(g.Dental_Tr), QStringLiteral("DELETE FROM STOK_HR\nWHERE BLMASKODU = ?"),
                {ds.field(Anahtar).asDouble()});
}

// ---- price list and shades ---------------------------------------------------------------

void sabitKurallari(TD_Genel& g)
{
    g.IslemSabit_Ds.kurallar.onNewRecord.ekle([&g](TabloVeriSeti& ds) {
        ds.field(QStringLiteral("KDVORANI")).setValue(8);
        ds.field(QStringLiteral("PARABIRIMI")).setValue(IslemAyari(g, QStringLiteral("PARASIMGE")));
    });
    g.IslemSabit_Ds.kurallar.beforePost.ekle([](TabloVeriSeti& ds) {
        UyariDur(metin(ds, "ISLEMTANIMI").trimmed().isEmpty(), QStringLiteral("İşlem tanımını giriniz."));
    });
    g.Renk_Ds.kurallar.beforePost.ekle([](TabloVeriSeti& ds) {
        UyariDur(metin(ds, "RENK").trimmed().isEmpty(), QStringLiteral("Renk ismini giriniz."));
    });
    // The search shows the price in the money pattern of the settings.
    Query& arama = g.IslemAra_Q;
    // The format is applied again on every reset, and only while the query is open and has a FIYAT
    // field.
    QObject::connect(&arama, &DatasetBase::reset, &g, [&arama] {
        if (Field* fiyat = arama.isOpen() ? arama.findField(QStringLiteral("FIYAT")) : nullptr)
            fiyat->setDisplayFormat(ParaGosterimFormati);
    });
}

}  // namespace

// As a child of the module it is destroyed with it. The object name is what bul() searches for.
IslemKurallari::IslemKurallari(TD_Genel& genel) : QObject(&genel), genel_(genel)
{
    setObjectName(QStringLiteral("IslemKurallari"));
}

IslemKurallari::~IslemKurallari()
{
    // The module is going away: its connection ends the transaction.
    if (duzenleme_)
        duzenleme_->terket();
}

void IslemKurallari::duzenlemeBaslat()
{
    // Only one unit exists at a time; starting again while one is open keeps the first.
    if (!duzenleme_)
        duzenleme_ = std::make_unique<IslemKapsami>(genel_);
}

// After the job's save or delete: its own unit has written the row; this one
// commits it with everything the edit saved before.
void IslemKurallari::duzenlemeTamamla()
{
    // The unit is moved out first, so duzenleme_ is empty even if tamamla() throws.
    if (std::unique_ptr<IslemKapsami> d = std::move(duzenleme_))
        d->tamamla();
}

void IslemKurallari::duzenlemeGeriAl()
{
    if (std::unique_ptr<IslemKapsami> d = std::move(duzenleme_)) {
        d->geriAl();
        // When no unit is open any more (depth 0), the writes made in Dental_Tr are also rolled
        // back, keeping the transaction open.
        if (genel_.islemDerinligi() == 0 && genel_.Dental_Tr.isActive())
            genel_.Dental_Tr.rollbackRetaining();
    }
}

IslemKurallari& IslemKurallari::bul(TD_Genel& genel)
{
    // Only direct children are searched. The exception means IslemKurallariKur has not run on this
    // module.
    auto* k = genel.findChild<IslemKurallari*>(QStringLiteral("IslemKurallari"), Qt::FindDirectChildrenOnly);
    if (!k)
        throw std::logic_error("the job rules are not installed on this data module");
    return *k;
}

QString IslemSatirKodu(double anahtar)
{
    const QString sayi = anahtarMetni(anahtar);
    const QString kod = QStringLiteral("AISL") + sayi;
    // Padded with zeros after "AISL" to 10 characters: "AISL57" becomes "AISL000057". Codes
    // already 10 or more characters long are kept as they are.
    return kod.size() >= 10 ? kod : QStringLiteral("AISL") + QString(10 - kod.size(), QLatin1Char('0')) + sayi;
}

QString IslemAyari(TD_Genel& g, const QString& kolon)
{
    TabloVeriSeti& ayar = g.Ayar_Ds;
    // The open settings row is used when it has the column; otherwise the column is read from
    // AYAR.
    if (ayar.isOpen() && !ayar.isEmpty())
        if (const Field* f = ayar.findField(kolon))
            return f->asString();
    return fb::scalar(basla(g.Dental_Tr), QStringLiteral("SELECT %1\nFROM AYAR").arg(kolon)).toString();
}

QMap<QString, QString> IslemDisNotlari(TD_Genel& g, double islemKodu)
{
    const std::shared_ptr<fb::Statement> s = basla(g.Dental_Tr).prepared(QStringLiteral("SELECT ACIKLAMA, ISLEMDIS\n"
                                                                                      "FROM ISLEMDISACIKLAMA\n"
                                                                                      "WHERE BLISKODU = ?"));
    s->setParam(0, islemKodu);
    s->execute();
    QMap<QString, QString> notlar;
    while (s->fetch())
        notlar.insert(s->value(1).toString(), s->value(0).toString());
    s->close();
    return notlar;
}

void IslemKaydirmaSonrasi(TD_Genel& g) { islemKaydirmaSonrasi(IslemKurallari::bul(g)); }

void IslemHekiminiDegistir(TD_Genel& g)
{
    IslemKurallari& k = IslemKurallari::bul(g);
    TabloVeriSeti& is = g.Islem_Ds;
    if (is.state() == DatasetBase::State::Browse)
        is.edit();
    // The flag is set only for this post and cleared whether it succeeds or throws.
    k.hekimDegisiyor = true;
    try {
        is.post();
    } catch (...) {
        k.hekimDegisiyor = false;
        throw;
    }
    k.hekimDegisiyor = false;
}

void IslemKurallariKur(TD_Genel& g)
{
    auto* k = new IslemKurallari(g);
    TabloVeriSeti& is = g.Islem_Ds;
    TabloVeriSeti& satir = g.IslemDetay_Ds;

    is.kurallar.onNewRecord.ekle([k](TabloVeriSeti& ds) {
        k->duzenlemeBaslat();
        yeniIslem(ds);
    });
    is.kurallar.afterEdit.ekle([k](TabloVeriSeti&) { k->duzenlemeBaslat(); });
    is.kurallar.beforePost.ekle([k](TabloVeriSeti& ds) { islemKontrolleri(*k, ds); });
    is.kurallar.anahtarSonrasi.ekle([k](TabloVeriSeti& ds) { islemHareketleri(*k, ds); });
    // The card is reloaded from the saved job first, and then the unit commits everything the edit
    // wrote.
    is.kurallar.afterPost.ekle([k](TabloVeriSeti&) {
        islemKaydirmaSonrasi(*k);
        k->duzenlemeTamamla();
    });
    // A job cannot be deleted while stored lines still point at it.
    is.kurallar.silmeKontrol.ekle([&g](TabloVeriSeti& ds) {
        const qint64 satirSayisi =
            fb::scalar(basla(g.Dental_Tr), QStringLiteral("SELECT COUNT(*)\nFROM ISLEM_DETAY\nWHERE BLISLEMKODU = ?"),
                       {ds.field(Anahtar).asDouble()})
                .toLongLong();
        UyariDur(satirSayisi > 0, QStringLiteral("Bu işlem kaydına ait hareketler var."));
    });
    // Lines deleted since the last save are not counted above: their entries
    // and the job's tooth notes would stay behind without the job.
    is.kurallar.beforeDelete.ekle([&g](TabloVeriSeti& ds) {
        const double anahtar = ds.field(Anahtar).asDouble();
        fb::Transaction& tr = basla(g.Dental_Tr);
        fb::execSql(tr, QStringLiteral("DELETE FROM CARIHR\nWHERE ENTEGRASYON = ?"), {IslemEntegrasyonu(anahtar)});
        fb::execSql(tr, QStringLiteral("DELETE FROM ISLEMDISACIKLAMA\nWHERE BLISKODU = ?"), {anahtar});
    });
    // The unit is rolled back before redisplay, so the card shows what is stored.
    is.kurallar.afterCancel.ekle([k](TabloVeriSeti&) {
        k->duzenlemeGeriAl();
        islemKaydirmaSonrasi(*k);
    });
    is.kurallar.afterDelete.ekle([k](TabloVeriSeti&) { k->duzenlemeTamamla(); });
    is.kurallar.afterScroll.ekle([k](TabloVeriSeti&) { islemKaydirmaSonrasi(*k); });

    satir.kurallar.onNewRecord.ekle([&g](TabloVeriSeti& ds) { yeniSatir(g, ds); });
    satir.kurallar.beforeEdit.ekle([&g](TabloVeriSeti&) { isiDuzenlemeyeAl(g); });
    satir.kurallar.beforePost.ekle([&g](TabloVeriSeti& ds) { satirKontrolleri(g, ds); });
    // The job goes into edit before the deletion's own unit of work starts, so
    // that the deletion is part of the job's edit; only once the user said
    // "Evet": "Hayır" leaves the job as it was.
    satir.kurallar.silmeOnaylandi.ekle([&g](TabloVeriSeti&) { isiDuzenlemeyeAl(g); });
    satir.kurallar.beforeDelete.ekle([&g](TabloVeriSeti& ds) { satirSilinirken(g, ds); });
    satir.kurallar.afterScroll.ekle([k](TabloVeriSeti&) { satirKaydirmaSonrasi(*k); });

    sabitKurallari(g);
    IslemStokKurallariKur(*k);
}

void HekiminIsleriniAc(TD_Genel& g, qint64 blcrkodu)
{
    // Rows the card may show before it reads on: it moves one job at a time.
    constexpr int IlkOkunan = 16;
    TabloVeriSeti& is = g.Islem_Ds;
    const int onceki = is.firstBatch();
    is.setFirstBatch(IlkOkunan);
    // The guard restores the first batch even when TabloAc throws.
    const auto geriVer = qScopeGuard([&] { is.setFirstBatch(onceki); });
    TabloAc(is, QStringLiteral("ISLEM"), QStringLiteral("BLCRKODU=") + QString::number(blcrkodu),
            QStringLiteral("KAYITTARIHI DESC"));
}

void IslemKurallariniEkle()
{
    // The function-local static registers IslemKurallariKur once, however often this is called;
    // DisNotuKurallariniEkle is called every time.
    static const int numara = TD_Genel::kuralEkle(IslemKurallariKur);
    (void)numara;
    DisNotuKurallariniEkle();
}
