/*
 * Defines the job card window, built on Islem_Ds. A doctor's CARI row is loaded into hekim_, and
 * that doctor's jobs are opened in Islem_Ds. The current job's lines are in IslemDetay_Ds and
 * their stock use in StokHr_Ds, all bound to the form's widgets. Four tooth charts are bound to
 * the job, and their notes are reloaded whenever a job is shown or a note changes. Totals, balance
 * and stage history fill tables that the card owns. The card registers itself with IslemKurallari,
 * with the registry as a source of the current doctor, and as the print data provider. kartiBirak
 * undoes the IslemKurallari link on close and on destruction. The tabs stay disabled until a
 * doctor's jobs are open.
 */
#include "jobs/ui/K_IslemU.h"

#include "ui_K_IslemU.h"

#include "data/CariBakiye.h"
#include "components/window/AlanBaglama.h"
#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "components/window/KartGezgini.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/edits/OvDisSemasi.h"
#include "components/window/PencereServisleri.h"
#include "data/AktarimAnahtarlari.h"
#include "data/DmGenelU.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "data/PencereKaydi.h"
#include "jobs/AsamaTarama.h"
#include "jobs/DisNotlari.h"
#include "jobs/IslemAramasi.h"
#include "jobs/IslemToplamlari.h"
#include "jobs/IslemYazdirma.h"
#include "jobs/ui/A_IslemAraU.h"
#include "jobs/ui/DisNotuU.h"
#include "jobs/ui/IslemDosyalariSayfasi.h"
#include "platform/binders/Binders.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "platform/text/SayiDesen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

const QString Anahtar = QStringLiteral("BLKODU");
const QString HekimAnahtari = QStringLiteral("BLCRKODU");
// Shown when an action needs the job's pending edit to be saved or cancelled first.
const QString DuzenlemeyiBitir = QStringLiteral("Öncelikle kayıt işlemini tamamlayınız.");

// The chart widgets and their column prefixes, as the try-in report names them.
struct SemaTanimi {
    const char* widget;
    const char* onek;
};
// Each chart widget's object name and its column prefix. The dentin chart has the empty prefix, so
// sema("") finds DentinSemasi.
const SemaTanimi Semalar[] = {
    {"DentinSemasi", ""}, {"MetalSemasi", "CEKIM"}, {"IskeletSemasi", "ISKELET"}, {"DisSemasi", "DIS"}};

// The card's grids show; they never edit.
void gridKur(TOVRXDBGrid* grid, DatasetBase* ds, const QList<TOvGridKolon>& kolonlar)
{
    // Every grid on the card is read-only and shows its dataset as is.
    grid->setReadOnly(true);
    grid->setColumns(kolonlar);
    grid->setDataSet(ds);
}

double ayarSayisi(TD_Genel& g, const QString& kolon)
{
    TabloVeriSeti& ayar = g.Ayar_Ds;
    if (ayar.isOpen() && !ayar.isEmpty())
        if (const Field* f = ayar.findField(kolon))
            return f->asDouble();
    fb::Transaction& tr = g.Dental_Tr;
    if (!tr.isActive())
        tr.start();
    return fb::scalar(tr, QStringLiteral("SELECT %1\nFROM AYAR").arg(kolon)).toDouble();
}

}  // namespace

TK_IslemF::TK_IslemF(TD_Genel& genel, QWidget* ebeveyn)
    : TKartPenceresi(genel.Islem_Ds, QStringLiteral("K_IslemF"), QStringLiteral("Hekim İşlem Kayıt"),
                     QStringLiteral("HekimIslemKayit1"), ebeveyn),
      genel_(genel), ui_(std::make_unique<Ui::K_IslemF>()), hekim_(std::make_unique<Query>(genel.Dental_Tr)),
      yazdir_(std::make_unique<Query>(genel.Dental_Tr)), toplam_(std::make_unique<MemTable>()),
      bakiye_(std::make_unique<MemTable>()), gecmis_(std::make_unique<Query>(genel.Dental_Tr))
{
    hekim_->setObjectName(QStringLiteral("Hekim_Q"));
    yazdir_->setObjectName(QStringLiteral("IslemYazdir_Q"));
    toplam_->setObjectName(QStringLiteral("RxIslemToplam"));
    bakiye_->setObjectName(QStringLiteral("Alt_T"));
    gecmis_->setObjectName(QStringLiteral("AsamaGecmisi_Q"));
    ui_->setupUi(govde());

    TabloVeriSeti& is = genel.Islem_Ds;
    // Binders come back in the order of this list. listeBaglari_ below picks them by position.
    const QList<FieldBinder*> isBaglari = AlanlariBagla(
        *govde(), is,
        {{"HastaAdi", "HASTAADI"},
         {"HastaSoyadi", "HASTASOYADI"},
         {"HastaTcNo", "HASTATCNO"},
         {"Renk", "RENK"},
         {"KayitTarihi", "KAYITTARIHI"},
         {"KayitSaati", "KAYITSAATI"},
         {"IslemBitisTarihi", "ISLEMBITISTARIHI"},
         {"IslemBitisSaati", "ISLEMBITISSAATI"},
         {"IslemKodu", "ISLEMKODU"},
         {"Aciklama", "ACIKLAMA"},
         {"Faturalandi", "FATURALANDI"},
         {"MetalGelisTarih", "METALGELISTARIH"},
         {"MetalGelisSaat", "METALGELISSAAT"},
         {"MetalGidisTarih", "METALGIDISTARIH"},
         {"MetalGidisSaat", "METALGIDISSAAT"},
         {"MetalGitti", "METALGITTI"},
         {"DentinGelisTarih", "DENTINGELISTARIH"},
         {"DentinGelisSaat", "DENTINGELISSAAT"},
         {"DentinGidisTarih", "DENTINGIDISTARIH"},
         {"DentinGidisSaat", "DENTINGIDISSAAT"},
         {"DentinGitti", "DENTINGITTI"},
         {"IskeletGelisTarih", "ISGELETGELISTARIHI"},
         {"IskeletGelisSaat", "ISGELETGELISSAATI"},
         {"IskeletGidisTarih", "ISGELETGIDISTARIHI"},
         {"IskeletGidisSaat", "ISGELETGIDISSAATI"},
         {"IskeletGitti", "ISGELETGITTI"},
         {"DisGelisTarih", "DISGELISTARIHI"},
         {"DisGelisSaat", "DISGELISSAATI"},
         {"DisGidisTarih", "DISGIDISTARIHI"},
         {"DisGidisSaat", "DISGIDISSAATI"},
         {"DisGitti", "DISGITTI"}});
    // The doctor's fields are read-only copies from the CARI row.
    AlanlariBagla(*govde(), *hekim_,
                  {{"HekimAdi", "ADI", AlanTuru::SaltOkunur},
                   {"HekimSoyadi", "SOYADI", AlanTuru::SaltOkunur},
                   {"HekimUnvani", "UNVANI", AlanTuru::SaltOkunur},
                   {"HekimTel1", "TEL1", AlanTuru::SaltOkunur},
                   {"HekimTel2", "TEL2", AlanTuru::SaltOkunur},
                   {"HekimCepTel", "CEPTEL", AlanTuru::SaltOkunur}});
    TabloVeriSeti& satir = genel.IslemDetay_Ds;
    const QList<FieldBinder*> satirBaglari = AlanlariBagla(*govde(), satir,
                                                           {{"SatirIslemTanimi", "ISLEMTANIMI"},
                                                            {"SatirAdet", "ADET"},
                                                            {"SatirFiyat", "BIRIMFIYAT"},
                                                            {"SatirTutar", "TUTAR", AlanTuru::SaltOkunur},
                                                            {"SatirTutarParasi", "PARABIRIMI", AlanTuru::SaltOkunur},
                                                            {"SatirParaBirimi", "PARABIRIMI"},
                                                            {"SatirKdv", "KDV"},
                                                            {"SatirOzelKodu", "OZELKODU"},
                                                            {"SatirAciklama", "ACIKLAMA"},
                                                            {"SatirPersonel", "PERSONEL_KODU"},
                                                            {"SatirTarih", "TARIH"},
                                                            {"SatirIslemKodu", "ISLEMKODU"}});
    // Lists filled on opening show their field again afterwards.
    listeBaglari_ = {isBaglari.at(3), satirBaglari.at(5), satirBaglari.at(9)};

    for (const SemaTanimi& t : Semalar) {
        // Each widget named in Semalar must exist on the form; the pointer is used without a
        // check.
        auto* s = govde()->findChild<TOvDisSemasi*>(QLatin1String(t.widget));
        s->setOnek(QLatin1String(t.onek));
        new DisSemasiBaglayici(is, *s);
        // A note request for a tooth arrives with its FDI number and opens DisNotu for that chart.
        connect(s, &TOvDisSemasi::notIstendi, this, [this, s](int fdi) { DisNotu(*s, fdi); });
    }
    // The job's files are the tab "Resimler-Dosyalar".
    dosyalar_ = new TIslemDosyalariSayfasi(genel, ui_->Sekmeler);
    ui_->Sekmeler->addTab(dosyalar_, QStringLiteral("Resimler-Dosyalar"));

    // The amount follows what is typed in "Adet" and "Fiyat", before it is written.
    connect(ui_->SatirAdet, &QLineEdit::textEdited, this,
            [this](const QString& t) { satirTutariYaz(t, QString()); });
    connect(ui_->SatirFiyat, &QLineEdit::textEdited, this,
            [this](const QString& t) { satirTutariYaz(QString(), t); });

    gridKur(ui_->SatirGrid, &satir,
            {TOvGridKolon(QStringLiteral("TARIH"), QStringLiteral("İşl.Tarihi"), 80),
             TOvGridKolon(QStringLiteral("ISLEMTANIMI"), QStringLiteral("İşlem Tanımı"), 220),
             TOvGridKolon(QStringLiteral("ADET"), QStringLiteral("Adet"), 45),
             TOvGridKolon(QStringLiteral("BIRIMFIYAT"), QStringLiteral("Fiyat"), 90),
             TOvGridKolon(QStringLiteral("TUTAR"), QStringLiteral("Toplam Tutar"), 100),
             TOvGridKolon(QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi"), 70),
             TOvGridKolon(QStringLiteral("KDV"), QStringLiteral("Kdv"), 50),
             TOvGridKolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 180),
             TOvGridKolon(QStringLiteral("OZELKODU"), QStringLiteral("Özel Kodu"), 90),
             TOvGridKolon(QStringLiteral("ISLEMKODU"), QStringLiteral("İşlem Kodu"), 100),
             TOvGridKolon(QStringLiteral("PERSONEL_KODU"), QStringLiteral("İşlemi Yapan"), 100)});
    gridKur(ui_->StokGrid, &genel.StokHr_Ds,
            {TOvGridKolon(QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), 100),
             TOvGridKolon(QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), 240),
             TOvGridKolon(QStringLiteral("CIKAN"), QStringLiteral("Kullanılan miktar"), 90),
             TOvGridKolon(QStringLiteral("FIYAT"), QStringLiteral("Birim Fiyatı"), 90),
             TOvGridKolon(QStringLiteral("BIRIMI"), QStringLiteral("Birimi"), 60),
             TOvGridKolon(QStringLiteral("TOPLAMTUTAR"), QStringLiteral("Toplam Tutar"), 100),
             TOvGridKolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 260)});
    // The lines grid gets three parts of the splitter's height and the stock grid one part.
    ui_->SatirBolucu->setStretchFactor(0, 3);
    ui_->SatirBolucu->setStretchFactor(1, 1);

    // The totals table is given its columns and opened empty, so the grid has a dataset before any
    // job is shown.
    IslemToplamTablosuKur(*toplam_);
    toplam_->open();
    gridKur(ui_->ToplamGrid, toplam_.get(),
            {TOvGridKolon(QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi"), 90),
             TOvGridKolon(QStringLiteral("TOPLAM"), QStringLiteral("Toplam"), 130),
             TOvGridKolon(QStringLiteral("KARSILIK"), QStringLiteral("KPB Karsiligi"), 130)});
    ui_->ToplamGrid->setMinimumWidth(380);
    BakiyeTablosuKur(*bakiye_);
    bakiye_->open();
    gridKur(ui_->BakiyeGrid, bakiye_.get(),
            {TOvGridKolon(QStringLiteral("HESAP"), QStringLiteral("Hesap"), 60),
             TOvGridKolon(QStringLiteral("TUTAR_BORC"), QStringLiteral("Toplam Borç"), 120),
             TOvGridKolon(QStringLiteral("TUTAR_ALC"), QStringLiteral("Toplam Alacak"), 120),
             TOvGridKolon(QStringLiteral("BAKIYE"), QStringLiteral("Toplam Bakiye"), 120),
             TOvGridKolon(QStringLiteral("BTR"), QStringLiteral("B/A/S"), 60)});

    AsamaGecmisiKur(*gecmis_);
    gridKur(ui_->AsamaGecmisi, gecmis_.get(),
            {TOvGridKolon(QStringLiteral("ZAMAN"), QStringLiteral("Tarih"), 122),
             TOvGridKolon(QStringLiteral("ASAMA_METNI"), QStringLiteral("Aşama"), 145),
             TOvGridKolon(QStringLiteral("PERSONEL_KODU"), QStringLiteral("Personel"), 80)});

    // The lines' own navigator: its keys would clash with the job's.
    satirGezgini_ = new TKartGezgini(satir, ui_->AltIslemlerSayfasi);
    satirGezgini_->setObjectName(QStringLiteral("SatirGezgini"));
    // The line navigator's keyboard shortcuts are removed so they do not clash with the job
    // navigator's.
    satirGezgini_->tuslariKaldir();
    ui_->SatirGezginiYeri->insertWidget(0, satirGezgini_);

    connect(ui_->BakiyeyiGoster, &QPushButton::clicked, this, &TK_IslemF::BakiyeGoster);
    connect(ui_->ToplamlariGoster, &QPushButton::clicked, this, &TK_IslemF::ToplamlariGoster);
    connect(ui_->IslemSec, &QToolButton::clicked, this, &TK_IslemF::IslemSec);
    connect(ui_->OncekiIslemleri, &QPushButton::clicked, this, &TK_IslemF::OncekiIslemleri);
    connect(ui_->StokEkle, &QPushButton::clicked, this, &TK_IslemF::StokEkle);
    connect(ui_->StokSil, &QPushButton::clicked, this, &TK_IslemF::StokSil);
    // The stock buttons and the previous-jobs button are enabled only when their windows are
    // registered.
    const bool stokPenceresi = Pencereler().varMi(PencereAdi::IslemStok);
    ui_->StokEkle->setEnabled(stokPenceresi);
    ui_->StokSil->setEnabled(stokPenceresi);
    ui_->OncekiIslemleri->setEnabled(Pencereler().varMi(PencereAdi::IslemListesi));
    connect(ui_->Sekmeler, &QTabWidget::currentChanged, this, [this](int sira) {
        // Totals are recomputed on entering the totals tab, but only when a job exists and is not
        // in edit mode.
        if (ui_->Sekmeler->widget(sira) == ui_->ToplamlarSayfasi && islemVar() && !genel_.Islem_Ds.isEditing())
            IslemYap([this] { toplamlariHesapla(); });
    });
    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), this);
    // F6 works anywhere in this window.
    f6->setContext(Qt::WindowShortcut);
    connect(f6, &QShortcut::activated, this, &TK_IslemF::IslemSecTusu);

    dugmeEkle(QStringLiteral("HekimDegistir"), QStringLiteral("Hekim Değiştir"), {}, [this] { HekimDegistir(); });
    dugmeEkle(QStringLiteral("HekimBul"), QStringLiteral("Hekim Bul"), QKeySequence(Qt::Key_F5),
              [this] { HekimBul(); });
    dugmeEkle(QStringLiteral("Faturalandir"), QStringLiteral("Faturalandır"), {}, [this] { Faturalandir(); })
        ->setEnabled(Pencereler().varMi(PencereAdi::Fatura));
    dugmeEkle(QStringLiteral("Kapat"), QStringLiteral("Kapat"), {}, [this] { close(); });
    yazdirmaYuvasiAc();

    sekmeleriAc(false);
    // Makes this card the one IslemKurallari works with.
    IslemKurallari::bul(genel_).kart = this;
    Pencereler().acildi(PencereAdi::IslemKarti, this, [this](const QString& ad) -> QVariant {
        // The registry can ask the card for the current doctor's BLCRKODU. Without a loaded doctor
        // it gets an invalid QVariant.
        if (ad == PencereDegeri::Hekim && hekimVar())
            return hekim_->field(HekimAnahtari).asDouble();
        return {};
    });
    Pencereler().raporVerileri().veriKaydet(IslemKartiVeriAdi, this,
                                            [this]() -> DatasetBase* { return &yazdirmaVerisi(); });
    resize(1340, 690);
}

// The destructor also releases the link, for a card that is destroyed without going through
// kapaniyor.
TK_IslemF::~TK_IslemF() { kartiBirak(); }

QTabWidget* TK_IslemF::sekmeler() const { return ui_->Sekmeler; }

QTabWidget* TK_IslemF::hekimSekmeleri() const { return ui_->HekimSekmeleri; }

// Returns the chart with the given prefix, or nullptr for a prefix not in Semalar.
TOvDisSemasi* TK_IslemF::sema(const QString& onek) const
{
    for (const SemaTanimi& t : Semalar)
        if (onek == QLatin1String(t.onek))
            return govde()->findChild<TOvDisSemasi*>(QLatin1String(t.widget));
    return nullptr;
}

void TK_IslemF::kartiBirak()
{
    // Only a direct child named IslemKurallari is considered. The link is cleared only while it
    // still points at this card, so a card opened later keeps its registration.
    if (auto* k = genel_.findChild<IslemKurallari*>(QStringLiteral("IslemKurallari"), Qt::FindDirectChildrenOnly);
        k && k->kart == this)
        k->kart = nullptr;
}

// ---- opening, doctor, jobs ----------------------------------------------------------------

void TK_IslemF::ilkGosterim()
{
    // Each showing starts on the first tabs, with the tabs locked until jobs are open.
    ui_->Sekmeler->setCurrentIndex(0);
    ui_->HekimSekmeleri->setCurrentIndex(0);
    sekmeleriAc(false);
    // AnahtarAl returns a negative value when no key was handed over.
    const qint64 hekim = AnahtarAl(OpenKey);
    const qint64 islem = AnahtarAl(LocateKey);
    IslemYap([&] {
        // The shared datasets are closed first, so nothing from an earlier opening is shown.
        genel_.Islem_Ds.close();
        genel_.IslemDetay_Ds.close();
        genel_.StokHr_Ds.close();
        listeleriDoldur();
        if (hekim >= 0) {
            hekimAc(double(hekim));
            // A negative job key opens the doctor's jobs without positioning on one.
            islemleriAc(double(islem));
        }
    });
    // Without a doctor handed over the card asks for one, once it is on screen.
    if (hekim < 0)
        QTimer::singleShot(0, this, &TK_IslemF::HekimBul);
}

void TK_IslemF::listeleriDoldur()
{
    ComboDoldur(QStringLiteral("RENK"), QStringLiteral("RENK"), *ui_->Renk);
    ui_->SatirParaBirimi->clear();
    // The line currency choices are the local symbol from the settings, then $ and €.
    ui_->SatirParaBirimi->addItems(
        {IslemAyari(genel_, QStringLiteral("PARASIMGE")), QStringLiteral("$"), QStringLiteral("€")});
    KullaniciComboDoldur(genel_, *ui_->SatirPersonel);
    // After a combo's items are replaced, its binder shows the bound field's value again.
    for (FieldBinder* b : std::as_const(listeBaglari_))
        b->refresh();
}

void TK_IslemF::kapaniyor()
{
    // The files page is closed first, then the stock rows, lines and job, the dependent datasets
    // before the job they hang on.
    dosyalar_->kapat();
    genel_.StokHr_Ds.close();
    genel_.IslemDetay_Ds.close();
    genel_.Islem_Ds.close();
    kartiBirak();
}

void TK_IslemF::sekmeleriAc(bool acik)
{
    ui_->Sekmeler->setEnabled(acik);
    ui_->HekimSekmeleri->setEnabled(acik);
}

void TK_IslemF::hekimAc(double blcrkodu)
{
    // The previous doctor's balance is dropped when another doctor is loaded.
    bakiye_->emptyTable();
    hekim_->close();
    // The doctor is read by its key through a bound parameter.
    hekim_->sql() = {QStringLiteral("SELECT * FROM CARI"), QStringLiteral("WHERE BLCRKODU=:BLCRKODU")};
    hekim_->setParam(HekimAnahtari, blcrkodu);
    hekim_->open();
}

void TK_IslemF::islemleriAc(double konum)
{
    TabloVeriSeti& is = genel_.Islem_Ds;
    // Scroll callbacks are silenced while the jobs open and are located, and the flag is restored
    // on success and on failure. IslemKaydirmaSonrasi then runs once for the final position, and
    // the tabs are unlocked only after that.
    const bool onceki = KaydirmaSessiz;
    KaydirmaSessiz = true;
    try {
        genel_.IslemDetay_Ds.close();
        HekiminIsleriniAc(genel_, hekim_->field(HekimAnahtari).asLargeInt());
        // A negative konum leaves the dataset where opening put it.
        if (konum >= 0)
            SessizKonumla(is, Anahtar, konum);
    } catch (...) {
        KaydirmaSessiz = onceki;
        throw;
    }
    KaydirmaSessiz = onceki;
    IslemKaydirmaSonrasi(genel_);
    sekmeleriAc(true);
}

bool TK_IslemF::hekimVar() const { return hekim_->isOpen() && !hekim_->isEmpty(); }

bool TK_IslemF::islemVar() const
{
    const TabloVeriSeti& is = genel_.Islem_Ds;
    return is.isOpen() && !is.isEmpty();
}

bool TK_IslemF::duzenlemeBitti() const
{
    // A job in edit mode blocks doctor changes, totals and invoicing until it is saved or
    // cancelled.
    if (genel_.Islem_Ds.isOpen() && genel_.Islem_Ds.isEditing()) {
        BilgiMesaji(DuzenlemeyiBitir);
        return false;
    }
    return true;
}

bool TK_IslemF::doktorSec(double& secilen)
{
    bool secildi = false;
    IslemYap([&] {
        // secilen is written only when a doctor was picked. The search query is closed on every
        // path.
        secildi = Pencereler().sec(PencereAdi::CariArama, genel_);
        if (secildi)
            secilen = genel_.CariAra_Q.field(HekimAnahtari).asDouble();
    });
    genel_.CariAra_Q.close();
    return secildi;
}

void TK_IslemF::HekimBul()
{
    if (!duzenlemeBitti())
        return;
    double secilen = 0;
    if (!doktorSec(secilen))
        return;
    IslemYap([&] {
        // The current doctor's job and lines are closed before another doctor is loaded.
        genel_.Islem_Ds.close();
        genel_.IslemDetay_Ds.close();
        hekimAc(secilen);
        islemleriAc();
    });
}

void TK_IslemF::HekimDegistir()
{
    if (!duzenlemeBitti())
        return;
    if (!islemVar()) {
        BilgiMesaji(QStringLiteral("İşlem yapılacak kayıt bulunamadı..."));
        return;
    }
    // Goes on only when the user answers Evet.
    if (OnaySor(3) != Dugme::Evet)
        return;
    double yeni = 0;
    if (!doktorSec(yeni))
        return;
    // Both keys are read before hekimAc replaces the doctor row.
    const double islem = genel_.Islem_Ds.field(Anahtar).asDouble();
    const double eski = hekim_->field(HekimAnahtari).asDouble();
    IslemYap([&] {
        // The new doctor is loaded before IslemHekiminiDegistir runs. On failure the edit is
        // cancelled, the old doctor is reloaded and the error is rethrown to IslemYap. On success
        // the new doctor's jobs open positioned on the moved job.
        hekimAc(yeni);
        try {
            IslemHekiminiDegistir(genel_);
        } catch (...) {
            // A refused move leaves the job, its entries and the card with the old doctor.
            if (genel_.Islem_Ds.isEditing())
                genel_.Islem_Ds.cancel();
            hekimAc(eski);
            throw;
        }
        islemleriAc(islem);
    });
}

std::optional<IslemHekimi> TK_IslemF::kartHekimi() const
{
    // Without a loaded doctor there is nothing to hand over.
    if (!hekimVar())
        return std::nullopt;
    auto metin = [this](const char* ad) { return hekim_->field(QLatin1String(ad)).asString(); };
    IslemHekimi h;
    h.blcrkodu = hekim_->field(HekimAnahtari).asDouble();
    h.adi = metin("ADI");
    h.soyadi = metin("SOYADI");
    h.grubu = metin("GRUBU");
    h.ozelKodu1 = metin("OZEL_KODU1");
    h.cariKodu = metin("CARIKODU");
    h.unvani = metin("UNVANI");
    return h;
}

void TK_IslemF::islemGosterildi(bool islemVar, const QMap<QString, QString>& disNotlari)
{
    for (const SemaTanimi& t : Semalar) {
        TOvDisSemasi* s = sema(QLatin1String(t.onek));
        s->notlariTemizle();
        // FdiNumarasi returns 0 for a note key that does not belong to this chart's prefix, so
        // each chart takes only its own notes.
        for (auto it = disNotlari.cbegin(); it != disNotlari.cend(); ++it)
            if (const int fdi = TOvDisSemasi::FdiNumarasi(s->onek(), it.key()))
                s->setDisNotu(fdi, it.value());
    }
    // A shown job gets fresh totals and stage history. Without one, both are emptied.
    if (islemVar) {
        toplamlariHesapla();
        AsamaGecmisiAc(*gecmis_, genel_.Islem_Ds.field(Anahtar).asDouble());
    } else {
        toplam_->emptyTable();
        gecmis_->close();
    }
    dosyalar_->islemGosterildi(islemVar);
}

void TK_IslemF::DisNotu(TOvDisSemasi& sema, int fdi)
{
    IslemYap([&] {
        const QString kolon = sema.kolonAdi(fdi);
        // KayitYok stops with no reload. The other two outcomes fall through to the reload below.
        switch (DisNotuIstegi(genel_, kolon, sema.isaretli(fdi))) {
        case DisNotuSonucu::KayitYok:
            return;
        case DisNotuSonucu::NotPenceresi: {
            // The guard runs DisNotuBitti after the dialog, even if it throws.
            const auto bitir = qScopeGuard([this] { DisNotuBitti(genel_); });
            // The dialog title is the group box two levels up from the chart, or its direct
            // parent, or empty if neither is a group box.
            auto* kutu = qobject_cast<QGroupBox*>(sema.parentWidget() ? sema.parentWidget()->parentWidget() : nullptr);
            if (!kutu)
                kutu = qobject_cast<QGroupBox*>(sema.parentWidget());
            TDisNotuF pencere(genel_, kutu ? kutu->title() : QString(), fdi, this);
            pencere.exec();
            break;
        }
        case DisNotuSonucu::Isaretlendi:
            break;
        }
        // The notes are read again from the job, and every chart is redrawn as in islemGosterildi.
        const QMap<QString, QString> notlar = IslemDisNotlari(genel_, genel_.Islem_Ds.field(Anahtar).asDouble());
        for (const SemaTanimi& t : Semalar) {
            TOvDisSemasi* s = this->sema(QLatin1String(t.onek));
            s->notlariTemizle();
            for (auto it = notlar.cbegin(); it != notlar.cend(); ++it)
                if (const int n = TOvDisSemasi::FdiNumarasi(s->onek(), it.key()))
                    s->setDisNotu(n, it.value());
        }
    });
}

// ---- lines ---------------------------------------------------------------------------------

void TK_IslemF::IslemSecTusu()
{
    // F6 does nothing until a doctor is loaded. Otherwise it switches to the lines tab and starts
    // the search.
    if (!hekimVar())
        return;
    ui_->Sekmeler->setCurrentWidget(ui_->AltIslemlerSayfasi);
    IslemSec();
}

void TK_IslemF::IslemSec()
{
    TabloVeriSeti& satir = genel_.IslemDetay_Ds;
    // Lines can be picked only while the lines dataset is open, that is, after a job exists.
    if (!satir.isOpen()) {
        BilgiMesaji(QStringLiteral("Öncelikle işlem kaydını tamamlayınız"));
        return;
    }
    bool secildi = false;
    IslemYap([&] { secildi = TA_IslemAraF::Sec(genel_, this); });
    // The search's result is read here and then let go.
    const auto kapat = qScopeGuard([this] { genel_.IslemAra_Q.close(); });
    if (!secildi)
        return;
    IslemYap([&] {
        if (!satir.isEditing()) {
            // The first line of a job is started; otherwise the line shown is overwritten.
            if (satir.isEmpty())
                satir.append();
            else
                satir.edit();
        }
        // The doctor's KULLANILANFIYAT picks which of the price list's prices the line takes.
        IslemSatirinaUygula(satir, genel_.IslemAra_Q, hekim_->field(QStringLiteral("KULLANILANFIYAT")).asInt());
    });
}

void TK_IslemF::satirTutariYaz(const QString& adet, const QString& fiyat)
{
    TabloVeriSeti& satir = genel_.IslemDetay_Ds;
    // The amount is written only into a line in edit mode.
    if (!satir.isOpen() || !satir.isEditing())
        return;
    bool tamam = true;
    // For example, typing "3" in Adet with a stored BIRIMFIYAT of 250 sets TUTAR to 750. If
    // SayiCoz rejects the text, tamam turns false and nothing is written.
    const double a = adet.isNull() ? satir.field(QStringLiteral("ADET")).asDouble() : SayiCoz(adet, &tamam);
    const double f =
        fiyat.isNull() ? satir.field(QStringLiteral("BIRIMFIYAT")).asDouble() : SayiCoz(fiyat, &tamam);
    // A half-typed number leaves the amount as it was.
    if (tamam)
        IslemYap([&] { satir.field(QStringLiteral("TUTAR")).setValue(a * f); });
}

void TK_IslemF::StokEkle()
{
    TabloVeriSeti& satir = genel_.IslemDetay_Ds;
    // Stock can be added only to a saved line, not to one being edited.
    if (satir.isOpen() && satir.isEditing()) {
        BilgiMesaji(QStringLiteral("Lütfen kaydı tamamlayınız..."));
        return;
    }
    if (!satir.isOpen() || satir.isEmpty()) {
        BilgiMesaji(QStringLiteral("Bir işlem kaydetmelisiniz..."));
        return;
    }
    IslemYap([this] { Pencereler().ac(PencereAdi::IslemStok, genel_); });
}

void TK_IslemF::StokSil()
{
    TabloVeriSeti& stok = genel_.StokHr_Ds;
    // Removes the current stock row, if there is one.
    if (stok.isOpen() && !stok.isEmpty())
        IslemYap([&] { stok.remove(); });
}

// ---- totals, balance, hand-offs ----------------------------------------------------------------

void TK_IslemF::toplamlariHesapla()
{
    // The conversion uses the local symbol plus the dollar and euro rates from the settings.
    const ParaKurlari kurlar{IslemAyari(genel_, QStringLiteral("PARASIMGE")),
                             ayarSayisi(genel_, QStringLiteral("DOLARKUR")),
                             ayarSayisi(genel_, QStringLiteral("EUROKUR"))};
    IslemToplamTablosuDoldur(*toplam_, genel_.Dental_Tr, genel_.Islem_Ds.field(Anahtar).asDouble(), kurlar);
}

void TK_IslemF::ToplamlariGoster()
{
    if (!duzenlemeBitti())
        return;
    if (!islemVar()) {
        BilgiMesaji(QStringLiteral("Öncelikle işlem kaydı seçiniz."));
        return;
    }
    IslemYap([this] { toplamlariHesapla(); });
}

void TK_IslemF::BakiyeGoster()
{
    if (!hekimVar()) {
        BilgiMesaji(QStringLiteral("Öncelikle Cari kaydetmelisiniz..."));
        return;
    }
    IslemYap([this] {
        BakiyeTablosuDoldur(*bakiye_, genel_.Dental_Tr, hekim_->field(HekimAnahtari).asLargeInt(),
                            IslemAyari(genel_, QStringLiteral("PARASIMGE")));
    });
}

void TK_IslemF::Faturalandir()
{
    if (!duzenlemeBitti())
        return;
    if (!islemVar()) {
        BilgiMesaji(QStringLiteral("Öncelikle işlem kaydı yapınız"));
        return;
    }
    // A job already marked "1" as invoiced asks first, with the second button as the default, and
    // stops unless the answer is Evet.
    if (genel_.Islem_Ds.field(QStringLiteral("FATURALANDI")).asString() == QLatin1String("1") &&
        SoruMesaji(QStringLiteral("Bu işlem daha önce faturalandırılmış. Devam etmek istiyor musunuz."),
                   SeciliDugme::Ikinci) != Dugme::Evet)
        return;
    // Opens the invoice window with the hand-off flag islemKarti set.
    IslemYap([this] { Pencereler().ac(PencereAdi::Fatura, genel_, {{QStringLiteral("islemKarti"), true}}); });
}

void TK_IslemF::OncekiIslemleri()
{
    const QString tc = ui_->HastaTcNo->text().trimmed();
    if (tc.isEmpty()) {
        BilgiMesaji(QStringLiteral("Tc Numarasını belirtmelisiniz..."));
        return;
    }
    // The trimmed number goes over as tcNo, which the job list's registered opener passes to
    // IslemListesiAc.
    IslemYap([&] { Pencereler().ac(PencereAdi::IslemListesi, genel_, {{QStringLiteral("tcNo"), tc}}); });
}

Query& TK_IslemF::yazdirmaVerisi()
{
    // A failure leaves the data as it is: the design prints what it gets.
    try {
        if (hekimVar() && islemVar()) {
            const TabloVeriSeti& satir = genel_.IslemDetay_Ds;
            const double satirKodu =
                satir.isOpen() && !satir.isEmpty() ? satir.field(Anahtar).asDouble() : -1;
            IslemYazdirmaSorgusuAc(*yazdir_, hekim_->field(HekimAnahtari).asDouble(),
                                   genel_.Islem_Ds.field(Anahtar).asDouble(), satirKodu);
        } else {
            // Without both a doctor and a job, the print query is closed so nothing stale is
            // printed.
            yazdir_->close();
        }
    } catch (const std::exception&) {
    }
    // The query is returned on every path, open or closed.
    return *yazdir_;
}

void IslemKartiAc(TD_Genel& genel)
{
    TK_IslemF* pencere = nullptr;
    ModalAc(pencere, genel);
}
