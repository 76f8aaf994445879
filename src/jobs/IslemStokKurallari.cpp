/*
 * Hangs rules on StokHr_Ds for stock movement rows written from a job's procedure line while the
 * job card is open. Adding, editing or deleting such a row first puts the current job into edit,
 * so the change falls into the job's unit of work. Before such a row is saved it is checked and
 * filled from the stock card, the card's doctor, the job and the current line of IslemDetay_Ds.
 * IslemStokCumlesi and IslemStokAciklamasi build the sentence written into the row's description.
 */
#include "jobs/IslemStokKurallari.h"

#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "data/PencereKaydi.h"
#include "jobs/IslemKurallari.h"

#include <cmath>

namespace {

QString metin(const DatasetBase& ds, const char* alan) { return ds.field(QLatin1String(alan)).asString(); }

bool satirVar(const DatasetBase& ds)
{
    // A row being inserted is not a current card, so an unsaved new stock row sends stokKarti on
    // to the key held on the movement row.
    return ds.isOpen() && !ds.isEmpty() && ds.state() != DatasetBase::State::Insert;
}

// Rows saved while the invoice or the movement card is open follow their rules.
bool islemKartiKurali(const IslemKurallari& k)
{
    return k.kart && !Pencereler().acikMi(PencereAdi::StokHareketKarti) && !Pencereler().acikMi(PencereAdi::Fatura);
}

void isiDuzenlemeyeAl(TD_Genel& g)
{
    TabloVeriSeti& is = g.Islem_Ds;
    // Only a saved job in browse is put into edit; a job already in edit or insert, or no job at
    // all, is left as it is.
    if (is.isOpen() && is.state() == DatasetBase::State::Browse && !is.isEmpty())
        is.edit();
}

struct StokKarti {
    double anahtar = 0;
    QString kodu, adi;
};

// The current card of the stock dataset; without one, the card the row names.
StokKarti stokKarti(TD_Genel& g, const TabloVeriSeti& hr)
{
    StokKarti s;
    const TabloVeriSeti& stok = g.Stok_Ds;
    if (satirVar(stok)) {
        s.anahtar = stok.field(QStringLiteral("BLSKKODU")).asDouble();
        s.kodu = metin(stok, "STOK_KODU");
        s.adi = metin(stok, "STOK_ADI");
        return s;
    }
    const double satirdaki = hr.field(QStringLiteral("BLSTKODU")).asDouble();
    // With no key on the row the card stays empty with anahtar 0, which the stock check in
    // kaydetmeKurallari then catches.
    if (satirdaki <= 0)
        return s;
    fb::Transaction& tr = g.Dental_Tr;
    // The lookup needs the shared transaction running, so it is started if idle.
    if (!tr.isActive())
        tr.start();
    fb::Statement st(tr, QStringLiteral("SELECT BLSKKODU, STOK_KODU, STOK_ADI FROM STOK WHERE BLSKKODU = ?"));
    st.setParam(0, satirdaki);
    st.execute();
    if (st.fetch()) {
        s.anahtar = st.value(0).toDouble();
        s.kodu = st.value(1).toString();
        s.adi = st.value(2).toString();
    }
    st.close();
    return s;
}

void kaydetmeKurallari(IslemKurallari& k, TabloVeriSeti& hr)
{
    TD_Genel& g = k.genel();
    const double miktar = hr.field(QStringLiteral("MIKTAR")).asDouble();
    // UyariDur gets its message when the quantity is null or within 1e-9 of zero; a negative
    // quantity does not trigger it.
    UyariDur(hr.field(QStringLiteral("MIKTAR")).isNull() || std::fabs(miktar) < 1e-9,
             QStringLiteral("Miktar belirtmelisiniz..."));
    const StokKarti stok = stokKarti(g, hr);
    // The resolved key is written before its check, so a key the lookup did not find becomes 0 on
    // the row.
    hr.field(QStringLiteral("BLSTKODU")).setValue(stok.anahtar);
    UyariDur(stok.anahtar == 0, QStringLiteral("Stok belirtmelisiniz..."));
    hr.field(QStringLiteral("ISLEM_TURU")).setValue(QStringLiteral("2"));
    const std::optional<IslemHekimi> hekim = k.kart->kartHekimi();
    // With no doctor chosen, the row gets account 0.
    hr.field(QStringLiteral("BLCRKODU")).setValue(hekim ? hekim->blcrkodu : 0.0);

    const TabloVeriSeti& is = g.Islem_Ds;
    const TabloVeriSeti& satir = g.IslemDetay_Ds;
    const QString cumle = IslemStokCumlesi(hekim ? hekim->adi : QString(), hekim ? hekim->soyadi : QString(),
                                           metin(is, "HASTAADI"), metin(is, "HASTASOYADI"),
                                           metin(satir, "ISLEMTANIMI"));
    Field& aciklama = hr.field(QStringLiteral("ACIKLAMA"));
    // The sentence is prefixed only once: a description already starting with it is kept, so
    // saving again does not repeat it.
    aciklama.setValue(IslemStokAciklamasi(cumle, aciklama.asString(), aciklama.size()));

    // Ties the movement to the current line's key, which SatirStokCumlesi reads back through
    // BLMASKODU.
    hr.field(QStringLiteral("BLMASKODU")).setValue(satir.field(QStringLiteral("BLKODU")).value());
    hr.field(QStringLiteral("KAYIT_TARIHI")).setValue(satir.field(QStringLiteral("TARIH")).value());
    SigdirarakYaz(hr.field(QStringLiteral("STOK_ADI")), stok.adi);
    SigdirarakYaz(hr.field(QStringLiteral("STOK_KODU")), stok.kodu);
    // Recorded as outgoing: CIKAN gets the quantity and GIREN zero.
    hr.field(QStringLiteral("CIKAN")).setValue(miktar);
    hr.field(QStringLiteral("GIREN")).setValue(0.0);
}

}  // namespace

QString IslemStokCumlesi(const QString& hekimAdi, const QString& hekimSoyadi, const QString& hastaAdi,
                         const QString& hastaSoyadi, const QString& islemTanimi)
{
    return hekimAdi + QLatin1Char(' ') + hekimSoyadi + QStringLiteral(" hekimin ") + hastaAdi + QLatin1Char(' ') +
           hastaSoyadi + QStringLiteral(" hastasının") + QLatin1Char(' ') + islemTanimi +
           QStringLiteral(" tanımlı işlemde kullanılmıştır.");
}

QString IslemStokAciklamasi(const QString& cumle, const QString& mevcut, int genislik)
{
    const QString sigan = genislik > 0 ? cumle.left(genislik) : cumle;
    // With genislik 5 and cumle "ABCDEFG", sigan is "ABCDE"; mevcut "xy" gives "ABCDEFGxy", cut to
    // "ABCDE", which starts with sigan, so a later call keeps it unchanged. A genislik of 0 or
    // less cuts nothing.
    const QString yeni = mevcut.startsWith(sigan) ? mevcut : cumle + mevcut;
    return genislik > 0 ? yeni.left(genislik) : yeni;
}

void IslemStokKurallariKur(IslemKurallari& k)
{
    TD_Genel& g = k.genel();
    TabloVeriSeti& hr = g.StokHr_Ds;
    // Captures the rules object and the module by reference, so both must outlive the dataset's
    // rules.
    auto isDuzenlemede = [&k, &g](TabloVeriSeti&) {
        if (islemKartiKurali(k))
            isiDuzenlemeyeAl(g);
    };
    hr.kurallar.onNewRecord.ekle(isDuzenlemede);
    hr.kurallar.beforeEdit.ekle(isDuzenlemede);
    // Before the delete question: the deletion belongs to the job's edit.
    hr.kurallar.silmeKontrol.ekle(isDuzenlemede);
    // Outside the job card these rules leave the row's fields untouched.
    hr.kurallar.beforePost.ekle([&k](TabloVeriSeti& ds) {
        if (islemKartiKurali(k))
            kaydetmeKurallari(k, ds);
    });
}
