/*
 * Builds the shared data module. A static definition table gives each TabloVeriSeti its table,
 * key, key source, generator and lock kind. The constructor wires every table dataset's events to
 * the generic handlers below, points the process-wide query context at this module, and then runs
 * the registered rule installers. Each event handler runs under BaglamKapsami, so the context
 * points at this module while it runs. Saves and deletes open an IslemKapsami unit before the
 * subsystem rules, complete it after the write and roll it back on any throw. Row locks live in
 * separate lock transactions; they are taken before an edit or delete and released before the row
 * is written.
 */
#include "data/D_GenelU.h"

#include "data/GenelMesaj.h"
#include "data/GenelSistem.h"
#include "data/IslemKapsami.h"
#include "data/TopluKayit.h"
#include "data/Oturum.h"

#include <QDate>

#include <algorithm>
#include <vector>

namespace {

using K = AnahtarKaynagi;
using L = KilitIslemi;

// One row per table dataset: name, table, key, key source, generator, row
// lock (transaction, column written), date of record, document number for the
// deletion log.
const std::vector<TabloTanimi>& tanimlar()
{
    // Built once, on the first call. CariHr_Ds and CariHrEnt_Ds share CARIHR and CARIHR_GEN but
    // differ in key source and lock. IslemAciklama_Ds draws from ISLEM_GEN.
    static const std::vector<TabloTanimi> t{
        {"Ayar_Ds", "AYAR", "BLAYARKODU", K::Sabit1, "", L::Yok, "", "", ""},
        {"Personel_Ds", "PERSONEL", "BLPERKODU", K::Kayit, "PERSONEL_GEN", L::Yok, "", "", ""},
        {"Cari_Ds", "CARI", "BLCRKODU", K::Kayit, "CARI_GEN", L::KK, "ADI", "KAYIT_TARIHI", ""},
        {"CariGrup_Ds", "CARIGRUP", "BLCGKODU", K::Kayit, "CARIGRUP_GEN", L::Grup, "ACIKLAMA", "", ""},
        {"GrupAlt_Ds", "CARIGRUP_ALT", "BLKODU", K::UretecBagi, "CARIGRUP_ALT_GEN", L::Yok, "", "", ""},
        {"CariHr_Ds", "CARIHR", "BLCHKODU", K::Kayit, "CARIHR_GEN", L::KK, "ACIKLAMA", "", "EVRAK_NO"},
        {"CariHrEnt_Ds", "CARIHR", "BLCHKODU", K::UretecBagi, "CARIHR_GEN", L::Yok, "", "", "EVRAK_NO"},
        {"KasaHr_Ds", "KASAHR", "BLKHKODU", K::Kayit, "KASAHR_GEN", L::KK, "ACIKLAMA", "", "EVRAK_NO"},
        {"KasaGrup_Ds", "KASAGRUP", "BLKGKODU", K::Kayit, "KASAGRUP_GEN", L::Grup, "ACIKLAMA", "", ""},
        {"Renk_Ds", "RENK", "BLKODU", K::UretecBagi, "RENK_GEN", L::Yok, "", "", ""},
        {"IslemSabit_Ds", "ISLEMSABIT", "BLKODU", K::UretecBagi, "ISLEMSABIT_GEN", L::Yok, "", "", ""},
        // Jobs are locked like the accounts: two workstations must not edit one job.
        {"Islem_Ds", "ISLEM", "BLKODU", K::UretecBagi, "ISLEM_GEN", L::KK, "HASTAADI", "", ""},
        {"IslemDetay_Ds", "ISLEM_DETAY", "BLKODU", K::UretecBagi, "ISLEM_DETAY_GEN", L::Yok, "", "", ""},
        {"IslemAciklama_Ds", "ISLEMDISACIKLAMA", "BLKODU", K::UretecBagi, "ISLEM_GEN", L::Yok, "", "", ""},
        {"Fatura_Ds", "FATURA", "BLKODU", K::YeniSatir, "FATURA_GEN", L::Fatura, "CARIKODU", "", "FATURA_NO"},
        {"FaturaHr_Ds", "FATURAHR", "BLKODU", K::UretecBagi, "FATURAHR_GEN", L::Yok, "", "", ""},
        {"Stok_Ds", "STOK", "BLSKKODU", K::UretecBagi, "STOK_GEN", L::Yok, "", "KAYIT_TARIHI", ""},
        {"StokHr_Ds", "STOK_HR", "BLSHKODU", K::UretecBagi, "STOK_HR_GEN", L::Yok, "", "", ""},
        {"StokGrup_Ds", "STOKGRUP", "BLSTKODU", K::Kayit, "STOKGRUP_GEN", L::StokGrup, "ACIKLAMA", "", ""},
        {"StokAltGrup_Ds", "STOKALTGRUP", "BLKODU", K::Kayit, "STOKALTGRUP_GEN", L::Yok, "", "", ""},
    };
    return t;
}

// Linear search by dataset name. An unknown name throws std::logic_error, which inside the
// constructor's initialiser list aborts construction of the module.
const TabloTanimi& tanim(const char* ad)
{
    for (const TabloTanimi& t : tanimlar())
        if (t.ad == QLatin1String(ad))
            return t;
    throw std::logic_error(std::string("no table definition for ") + ad);
}

// Process-wide list of (number, installer) pairs, kept in registration order.
std::vector<std::pair<int, TD_Genel::Kurulum>>& kurulumlar()
{
    static std::vector<std::pair<int, TD_Genel::Kurulum>> k;
    return k;
}

// The query routines read the module's transactions and deletion log from a
// process-wide context. While an event of this module runs, the context is
// this module's (tests run two modules side by side), then the previous one.
class BaglamKapsami {
public:
    // Saves the current context and installs this module's. The destructor restores the saved one,
    // even when the event throws. Copying is deleted so the restore happens exactly once.
    explicit BaglamKapsami(const DmGenelBaglam& b) : onceki_(DmGenelBaglami()) { DmGenelBaglamAta(b); }
    ~BaglamKapsami() { DmGenelBaglamAta(onceki_); }
    BaglamKapsami(const BaglamKapsami&) = delete;
    BaglamKapsami& operator=(const BaglamKapsami&) = delete;

private:
    DmGenelBaglam onceki_;
};

// Thrown when re-reading the row finds it gone.
const QString SilinmisKayit =
    QStringLiteral("Bu kayıt başka bir kullanıcı tarafından silinmiş.\r\nKaydı yenileyip yeniden deneyiniz.");

}  // namespace

// The lambda reads AktifOturum at each call, not at construction, so a later login is seen by the
// stamps.
TD_Genel::TD_Genel(QObject* parent)
    : TD_Genel(
          [] {
              const Oturum& o = AktifOturum();
              return OturumKimligi{o.OturumKullanici, o.OturumAdi, o.OturumSoyadi};
          },
          parent)
{
}

// Members are initialised in the header's declaration order. Dental_DB comes before the
// transactions, the transactions before the statements and datasets built on them, so reordering
// the header would hand them unconstructed objects.
TD_Genel::TD_Genel(std::function<OturumKimligi()> oturum, QObject* parent)
    : QObject(parent),
      Dental_Tr(Dental_DB),
      NewKodu_Tr(Dental_DB),
      KK_Tr(Dental_DB),
      Grup_Tr(Dental_DB),
      Fatura_Tr(Dental_DB),
      StokGrup_Tr(Dental_DB),
      DelLog_Tr(Dental_DB),
      KK_SQL(KK_Tr),
      Grup_SQL(Grup_Tr),
      Fatura_SQL(Fatura_Tr),
      StokGrup_SQL(StokGrup_Tr),
      Genel_Sql(Dental_Tr),
      Ayar_Ds(tanim("Ayar_Ds"), Dental_Tr),
      Personel_Ds(tanim("Personel_Ds"), Dental_Tr),
      Cari_Ds(tanim("Cari_Ds"), Dental_Tr),
      CariGrup_Ds(tanim("CariGrup_Ds"), Dental_Tr),
      GrupAlt_Ds(tanim("GrupAlt_Ds"), Dental_Tr),
      CariHr_Ds(tanim("CariHr_Ds"), Dental_Tr),
      CariHrEnt_Ds(tanim("CariHrEnt_Ds"), Dental_Tr),
      KasaHr_Ds(tanim("KasaHr_Ds"), Dental_Tr),
      KasaGrup_Ds(tanim("KasaGrup_Ds"), Dental_Tr),
      Renk_Ds(tanim("Renk_Ds"), Dental_Tr),
      IslemSabit_Ds(tanim("IslemSabit_Ds"), Dental_Tr),
      Islem_Ds(tanim("Islem_Ds"), Dental_Tr),
      IslemDetay_Ds(tanim("IslemDetay_Ds"), Dental_Tr),
      IslemAciklama_Ds(tanim("IslemAciklama_Ds"), Dental_Tr),
      Fatura_Ds(tanim("Fatura_Ds"), Dental_Tr),
      FaturaHr_Ds(tanim("FaturaHr_Ds"), Dental_Tr),
      Stok_Ds(tanim("Stok_Ds"), Dental_Tr),
      StokHr_Ds(tanim("StokHr_Ds"), Dental_Tr),
      StokGrup_Ds(tanim("StokGrup_Ds"), Dental_Tr),
      StokAltGrup_Ds(tanim("StokAltGrup_Ds"), Dental_Tr),
      DelLog_Ds(DelLog_Tr),
      CariAra_Q(Dental_Tr),
      IslemAra_Q(Dental_Tr),
      Grup_Q(Dental_Tr),
      Personel_Q(Dental_Tr),
      Mesaj_Q(Dental_Tr),
      oturum_(std::move(oturum)),
      noktalar_(Dental_Tr)
{
    // Public and replaceable. baglam_ calls through this member (see below), so a replacement made
    // later still takes effect.
    makinaAdi = [] { return BilgisayarAdi(); };
    // Keys of every dataset come through the forward-only procedure.
    AnahtarCekiciKur();
    // This order is the lookup order of tabloVeriSeti and the close order of Dental_DBKes.
    tablolar_ = {&Ayar_Ds,       &Personel_Ds,   &Cari_Ds,          &CariGrup_Ds, &GrupAlt_Ds,
                 &CariHr_Ds,     &CariHrEnt_Ds,  &KasaHr_Ds,        &KasaGrup_Ds, &Renk_Ds,
                 &IslemSabit_Ds, &Islem_Ds,      &IslemDetay_Ds,    &IslemAciklama_Ds, &Fatura_Ds,
                 &FaturaHr_Ds,   &Stok_Ds,       &StokHr_Ds,        &StokGrup_Ds, &StokAltGrup_Ds};
    for (TabloVeriSeti* ds : tablolar_)
        tabloKur(*ds);
    silmeLogunuKur();
    sorgulariKur();

    baglam_.yeniKoduTr = &NewKodu_Tr;
    baglam_.genelTr = &Dental_Tr;
    baglam_.silmeLogu = &DelLog_Ds;
    baglam_.makinaAdi = [this] { return makinaAdi ? makinaAdi() : QString(); };
    baglam_.oturum = [this] { return oturum_ ? oturum_() : OturumKimligi{}; };
    // The context now points at this module; a module constructed later replaces it.
    DmGenelBaglamAta(baglam_);

    kasaAynasiniKur();
    // Iterates over a copy, so an installer that calls kuralEkle or kuralKaldir cannot invalidate
    // the loop. Installers run in registration order.
    const auto kurulacaklar = kurulumlar();
    for (const auto& [numara, kurulum] : kurulacaklar)
        kurulum(*this);
}

TD_Genel::~TD_Genel()
{
    // A destructor must not throw, so every error from disconnecting is swallowed.
    try {
        Dental_DBKes();
    } catch (...) {
    }
    // Clears the context only while it still points at this module's deletion log; another
    // module's context is left alone.
    if (DmGenelBaglami().silmeLogu == &DelLog_Ds)
        DmGenelBaglamAta(DmGenelBaglam{});
}

int TD_Genel::kuralEkle(Kurulum kurulum)
{
    // Numbers start at 1 and are never reused within the process, even after kuralKaldir. Removal
    // affects only modules created afterwards.
    static int sonNumara = 0;
    kurulumlar().emplace_back(++sonNumara, std::move(kurulum));
    return sonNumara;
}

void TD_Genel::kuralKaldir(int numara)
{
    auto& k = kurulumlar();
    // Removing a number that is not registered does nothing.
    k.erase(std::remove_if(k.begin(), k.end(), [numara](const auto& p) { return p.first == numara; }), k.end());
}

TabloVeriSeti* TD_Genel::tabloVeriSeti(const QString& ad) const
{
    // Searches only the table datasets; DelLog_Ds and the queries are not in tablolar_, so their
    // names give nullptr.
    for (TabloVeriSeti* ds : tablolar_)
        if (ds->tanim().ad == ad)
            return ds;
    return nullptr;
}

SatirKilidi* TD_Genel::satirKilidi(const TabloVeriSeti& ds)
{
    switch (ds.tanim().kilit) {
    case KilitIslemi::KK:
        return &KK_SQL;
    case KilitIslemi::Grup:
        return &Grup_SQL;
    case KilitIslemi::Fatura:
        return &Fatura_SQL;
    case KilitIslemi::StokGrup:
        return &StokGrup_SQL;
    case KilitIslemi::Yok:
        break;
    }
    return nullptr;
}

qint64 TD_Genel::yeniAnahtar(const QString& uretec)
{
    // While a save runs, Dental_Tr is active and supplies the value. Otherwise NewKodu_Tr draws
    // it.
    return GenDegerDB(Dental_Tr.isActive() ? Dental_Tr : NewKodu_Tr, 1, uretec);
}

// Empty when no session function was given.
QString TD_Genel::oturumKullanici() const { return oturum_ ? oturum_().kullanici : QString(); }

// ---- connection ------------------------------------------------------------------

void TD_Genel::Dental_DBBaglan(const fb::ConnectParams& parametreler)
{
    // The database is attached before the callback runs. If the callback throws, errors from
    // disconnecting are swallowed, so the callback's own exception is the one rethrown.
    Dental_DB.attach(parametreler);
    if (!Dental_DBAfterConnect)
        return;
    try {
        Dental_DBAfterConnect(*this);
    } catch (...) {
        try {
            Dental_DBKes();
        } catch (...) {
        }
        throw;
    }
}

void TD_Genel::Dental_DBKes()
{
    // Every table dataset, the deletion log and all queries are closed. Close errors are ignored
    // so that each one is tried.
    QList<DatasetBase*> hepsi;
    for (TabloVeriSeti* ds : tablolar_)
        hepsi << ds;
    hepsi << &DelLog_Ds << &CariAra_Q << &IslemAra_Q << &Grup_Q << &Personel_Q << &Mesaj_Q;
    for (DatasetBase* ds : hepsi) {
        try {
            ds->close();
        } catch (...) {
        }
    }
    // Locks are released before their transactions are rolled back below.
    for (SatirKilidi* k : {&KK_SQL, &Grup_SQL, &Fatura_SQL, &StokGrup_SQL})
        k->hepsiniBirak();
    noktalar_.sifirla();
    // Open units are moved out of their datasets and abandoned with terket, so no dataset keeps a
    // unit after disconnecting.
    for (TabloVeriSeti* ds : tablolar_)
        if (std::unique_ptr<IslemKapsami> kapsam = std::move(ds->islemKapsami))
            kapsam->terket();
    // All seven transactions are rolled back. Only fb::FbError is swallowed; other exceptions
    // propagate to the caller, and the destructor catches them.
    for (fb::Transaction* tr : {&Dental_Tr, &NewKodu_Tr, &KK_Tr, &Grup_Tr, &Fatura_Tr, &StokGrup_Tr, &DelLog_Tr}) {
        try {
            tr->rollback();
        } catch (const fb::FbError&) {
        }
    }
    Dental_DB.detach();
}

// ---- wiring ----------------------------------------------------------------------------

void TD_Genel::tabloKur(TabloVeriSeti& ds)
{
    // Turns a handler member into a dataset callback. Each call installs this module's context for
    // its duration. The static_cast relies on only table datasets being wired through tabloKur.
    auto olay = [this](void (TD_Genel::*adim)(TabloVeriSeti&)) {
        return [this, adim](DatasetBase& d) {
            BaglamKapsami kapsam(baglam_);
            (this->*adim)(static_cast<TabloVeriSeti&>(d));
        };
    };
    ds.onNewRecord = olay(&TD_Genel::yeniKayit);
    ds.beforeEdit = olay(&TD_Genel::duzenlemeOncesi);
    ds.afterEdit = olay(&TD_Genel::duzenlemeSonrasi);
    ds.beforePost = olay(&TD_Genel::kayitOncesi);
    ds.afterPost = olay(&TD_Genel::kayitSonrasi);
    ds.beforeDelete = olay(&TD_Genel::silmeOncesi);
    ds.afterDelete = olay(&TD_Genel::silmeSonrasi);
    ds.afterCancel = olay(&TD_Genel::iptalSonrasi);
    ds.afterScroll = olay(&TD_Genel::kaydirmaSonrasi);
    // Unlike the events above, this callback runs without BaglamKapsami.
    ds.yazmaBasarisiz = [this](TabloVeriSeti& d) { yazmaBasarisiz(d); };
}

void TD_Genel::sorgulariKur()
{
    CariAra_Q.setObjectName(QStringLiteral("CariAra_Q"));
    IslemAra_Q.setObjectName(QStringLiteral("IslemAra_Q"));
    Grup_Q.setObjectName(QStringLiteral("Grup_Q"));
    Personel_Q.setObjectName(QStringLiteral("Personel_Q"));
    Mesaj_Q.setObjectName(QStringLiteral("Mesaj_Q"));
    Personel_Q.sql() = {QStringLiteral("SELECT USERNAME FROM PERSONEL_ADLARI"), QStringLiteral("ORDER BY USERNAME")};
    // ADI_SOYADI has length 51. A missing field counts as empty: ADI "Ali" with no SOYADI field
    // gives "Ali ".
    CariAra_Q.addCalcField(QStringLiteral("ADI_SOYADI"), FieldType::String, 51);
    CariAra_Q.onCalcFields = [](DatasetBase& q) {
        const Field* adi = q.findField(QStringLiteral("ADI"));
        const Field* soyadi = q.findField(QStringLiteral("SOYADI"));
        q.field(QStringLiteral("ADI_SOYADI"))
            .setValue((adi ? adi->asString() : QString()) + QLatin1Char(' ') + (soyadi ? soyadi->asString() : QString()));
    };
}

// ---- the generic pattern ------------------------------------------------------------------

void TD_Genel::yeniKayit(TabloVeriSeti& ds)
{
    const TabloTanimi& t = ds.tanim();
    // Each stamp is written only where the table has the field.
    if (ds.findField(QStringLiteral("KAYDEDEN")))
        ds.icDegerAta(QStringLiteral("KAYDEDEN"), oturumKullanici());
    if (!t.kayitTarihi.isEmpty() && ds.findField(t.kayitTarihi))
        ds.icDegerAta(t.kayitTarihi, QDate::currentDate());
    // Only YeniSatir keys are drawn when the row is created. Sabit1 and Kayit keys are given at
    // save time by anahtarVer in kayitOncesi.
    if (t.kaynak == AnahtarKaynagi::YeniSatir)
        anahtarVer(ds);
    ds.kurallar.onNewRecord.calistir(ds);
}

void TD_Genel::duzenlemeOncesi(TabloVeriSeti& ds)
{
    // The lock is taken before the re-read, so no other workstation can change the row between the
    // read and the edit. If the re-read throws or finds the row gone, the lock is released so that
    // no edit holds it.
    SatirKilidi* kilit = satirKilidi(ds);
    if (kilit) {
        kilit->al(ds);
        bool var = false;
        try {
            var = ds.satiriTazele();
        } catch (...) {
            kilit->birak(ds);
            throw;
        }
        if (!var) {
            kilit->birak(ds);
            throw VeriSetiHatasi(SilinmisKayit);
        }
    }
    // A beforeEdit rule that throws releases the lock. kilidiBirak checks tutuyor, so this also
    // covers datasets without a lock.
    try {
        ds.kurallar.beforeEdit.calistir(ds);
    } catch (...) {
        kilidiBirak(ds);
        throw;
    }
}

void TD_Genel::duzenlemeSonrasi(TabloVeriSeti& ds)
{
    // Only the first of DUZENLEYEN and DEGISTIREN that exists is stamped.
    for (const char* damga : {"DUZENLEYEN", "DEGISTIREN"})
        if (ds.findField(QLatin1String(damga))) {
            ds.icDegerAta(QLatin1String(damga), oturumKullanici());
            break;
        }
    ds.kurallar.afterEdit.calistir(ds);
}

void TD_Genel::kayitOncesi(TabloVeriSeti& ds)
{
    // The unit opens before any rule, so everything the rules write is undone on a throw. Rules
    // then number the document, the key is given, the rules needing the key run, and required
    // fields are checked last, after the rules have filled them.
    islemBaslat(ds);
    try {
        ds.kurallar.beforePost.calistir(ds);
        ds.kurallar.numaralama.calistir(ds);
        anahtarVer(ds);
        ds.kurallar.anahtarSonrasi.calistir(ds);
        zorunluAlanlar(ds);
    } catch (...) {
        islemGeriAl(ds);
        throw;
    }
    // The row is written in Dental_Tr, which would meet this workstation's own
    // lock: release it now. A failing write takes it again (yazmaBasarisiz).
    kilidiBirak(ds);
}

void TD_Genel::kayitSonrasi(TabloVeriSeti& ds)
{
    // A failing afterPost rule undoes the unit and refreshes the dataset.
    try {
        ds.kurallar.afterPost.calistir(ds);
    } catch (...) {
        islemHatasi(ds);
        throw;
    }
    // The unit completes only after every afterPost rule succeeded.
    islemTamamla(ds);
}

void TD_Genel::silmeOncesi(TabloVeriSeti& ds)
{
    // silmeKontrol runs before the question, so a deletion it refuses is never asked about. Any
    // answer other than Evet cancels silently.
    ds.kurallar.silmeKontrol.calistir(ds);
    if (ds.silmeSorusu && OnaySor(1) != Dugme::Evet)
        throw SessizIptal();
    ds.kurallar.silmeOnaylandi.calistir(ds);
    // A row being edited keeps its lock when the deletion fails.
    const bool duzenlemede = ds.state() == DatasetBase::State::Edit;
    islemBaslat(ds);
    try {
        // Nobody may change the row while its dependants are being deleted.
        if (SatirKilidi* kilit = satirKilidi(ds)) {
            kilit->al(ds);
            if (!ds.satiriTazele())
                throw VeriSetiHatasi(SilinmisKayit);
        }
        ds.kurallar.beforeDelete.calistir(ds);
        silmeLoguYaz(ds);
    } catch (...) {
        // On failure, a row in Edit keeps the lock it took in duzenlemeOncesi; any other row's
        // lock is released. The unit is rolled back in both cases.
        if (!duzenlemede)
            kilidiBirak(ds);
        islemGeriAl(ds);
        throw;
    }
    // As in kayitOncesi, the lock is released before the row is deleted in Dental_Tr.
    kilidiBirak(ds);
}

void TD_Genel::silmeSonrasi(TabloVeriSeti& ds)
{
    try {
        ds.kurallar.afterDelete.calistir(ds);
    } catch (...) {
        islemHatasi(ds);
        throw;
    }
    islemTamamla(ds);
}

void TD_Genel::iptalSonrasi(TabloVeriSeti& ds)
{
    kilidiBirak(ds);
    // Inside a save or delete still in progress (a mirror giving up its row)
    // the outer operation's savepoint decides; a rollback here would take the
    // outer operation's work with it.
    if (noktalar_.derinlik() == 0)
        Dental_Tr.rollbackRetaining();
    // The rules run after the lock release and the rollback.
    ds.kurallar.afterCancel.calistir(ds);
}

void TD_Genel::kaydirmaSonrasi(TabloVeriSeti& ds)
{
    // KaydirmaSessiz suppresses both the afterScroll rules and the kaydirildi signal.
    if (KaydirmaSessiz)
        return;
    ds.kurallar.afterScroll.calistir(ds);
    emit ds.kaydirildi();
}

void TD_Genel::yazmaBasarisiz(TabloVeriSeti& ds)
{
    // The unit is undone whatever the state.
    islemGeriAl(ds);
    // Still editing after the refusal: the row is locked again.
    if (ds.state() != DatasetBase::State::Edit)
        return;
    // The lock is taken again only if the row is still in Edit and the lock is not already held. A
    // failure to take it is ignored.
    if (SatirKilidi* kilit = satirKilidi(ds); kilit && !kilit->tutuyor(ds)) {
        try {
            kilit->al(ds);
        } catch (...) {
        }
    }
}

// ---- steps ------------------------------------------------------------------------------------

void TD_Genel::anahtarVer(TabloVeriSeti& ds)
{
    const TabloTanimi& t = ds.tanim();
    // A key that is already set is kept as it is.
    if (!ds.field(t.anahtar).isNull())
        return;
    switch (t.kaynak) {
    case AnahtarKaynagi::Sabit1:
        ds.icDegerAta(t.anahtar, 1);
        return;
    case AnahtarKaynagi::Kayit:
    case AnahtarKaynagi::YeniSatir: {
        const qint64 deger = yeniAnahtar(t.uretec);
        // yeniAnahtar returns -1 when the generator cannot be read. The error names the generator.
        if (deger < 0)
            throw VeriSetiHatasi(QStringLiteral("%1 üretecinden yeni kayıt numarası alınamadı.").arg(t.uretec));
        ds.icDegerAta(t.anahtar, double(deger));
        return;
    }
    case AnahtarKaynagi::UretecBagi:
        return;  // the dataset's generator link, as the row is written
    }
}

// The dataset layer checks the same before it writes; checking here, inside
// the savepoint, undoes what the save's rules wrote when a field is missing.
void TD_Genel::zorunluAlanlar(TabloVeriSeti& ds)
{
    const TabloTanimi& t = ds.tanim();
    for (int i = 0; i < ds.fieldCount(); ++i) {
        const Field& f = ds.fieldAt(i);
        if (f.isCalculated() || !f.required() || f.readOnly() || !f.isNull())
            continue;
        // A UretecBagi key is filled by the dataset's generator link at write time, so it may
        // still be null here.
        if (t.kaynak == AnahtarKaynagi::UretecBagi && f.name() == t.anahtar)
            continue;
        throw AlanGerekli(f.name(), f.displayLabel());
    }
}

void TD_Genel::silmeLoguYaz(TabloVeriSeti& ds)
{
    const TabloTanimi& t = ds.tanim();
    // Only tables with a document column log deletions: CariHr_Ds, CariHrEnt_Ds and KasaHr_Ds
    // (EVRAK_NO) and Fatura_Ds (FATURA_NO).
    if (t.evrakKolonu.isEmpty())
        return;
    const QString aciklama = QStringLiteral("Islem Tarihi : ") + ds.field(QStringLiteral("TARIHI")).asString() +
                             QLatin1Char(' ') + ds.field(QStringLiteral("ACIKLAMA")).asString();
    // The table name is passed for both of the first two arguments.
    SilmeLoguYaz(t.tablo, t.tablo, ds.field(t.evrakKolonu).asString(), aciklama);
}

void TD_Genel::islemBaslat(TabloVeriSeti& ds)
{
    // A unit still open belongs to an operation that failed where no event
    // saw it: what it wrote goes.
    islemGeriAl(ds);
    // A batch of rows runs in the unit of work its caller holds open.
    if (TopluKayit::suruyor(ds) && noktalar_.derinlik() > 0)
        return;
    ds.islemKapsami = std::make_unique<IslemKapsami>(*this);
}

void TD_Genel::islemTamamla(TabloVeriSeti& ds)
{
    // Moving the unit out empties the dataset's slot, so a second call does nothing.
    if (std::unique_ptr<IslemKapsami> kapsam = std::move(ds.islemKapsami))
        kapsam->tamamla();
}

void TD_Genel::islemGeriAl(TabloVeriSeti& ds)
{
    if (std::unique_ptr<IslemKapsami> kapsam = std::move(ds.islemKapsami))
        kapsam->geriAl();
}

// A rule after the write failed: the write is undone and the dataset shows
// again what the database holds.
void TD_Genel::islemHatasi(TabloVeriSeti& ds)
{
    // Refresh errors are ignored, so the caller rethrows the rule's original exception.
    islemGeriAl(ds);
    try {
        ds.refresh();
    } catch (...) {
    }
}

void TD_Genel::kilidiBirak(TabloVeriSeti& ds)
{
    // The lock is released only when it is held, so a call with nothing held does nothing.
    if (SatirKilidi* kilit = satirKilidi(ds); kilit && kilit->tutuyor(ds))
        kilit->birak(ds);
}
