/*
 * Builds and drives the sales or purchase invoice window. The constructor binds the header
 * controls to Fatura_Ds, puts a line grid on FaturaHr_Ds and a read-only VAT grid on an in-memory
 * table, and wires buttons, keys and dataset signals. Every change goes through duzenleme_, and
 * after each action kdvGoster rebuilds kdv_ from the KdvSonucu it returns. Dataset state changes
 * put the invoice into edit and queue one Hesapla after lines are saved, with hesaplaniyor_ and
 * hesaplamaSirada_ keeping recomputes from nesting or piling up. ilkGosterim loads on first show,
 * kapanabilir and kapaniyor settle unsaved work on close, and yazdirmayaHazir fills ozet_ for
 * printing.
 */
#include "invoicing/ui/K_FaturaU.h"

#include "ui_K_FaturaU.h"

#include "components/window/AlanBaglama.h"
#include "components/window/GenelPencere.h"
#include "components/grid/GridEditorleri.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/GenelMesaj.h"
#include "data/ParaBirimiToplamlari.h"
#include "data/ParaFormati.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "platform/text/SayiDesen.h"
#include "stock/StokAramasi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// Key field of the job dataset, read in ilkGosterim to take the job card's current job.
const QString Anahtar = QStringLiteral("BLKODU");

// A missing "alis" key reads as false, so the window falls back to sales mode.
bool alisModu(const QVariantMap& devir) { return devir.value(QStringLiteral("alis")).toBool(); }

// Fills the placeholder with a margin-free vertical layout holding a new grid; both are parented
// to kutu, so Qt deletes them with it.
TOVRXDBGrid* gridYerlestir(QWidget* kutu)
{
    auto* yer = new QVBoxLayout(kutu);
    yer->setContentsMargins(0, 0, 0, 0);
    auto* grid = new TOVRXDBGrid(kutu);
    yer->addWidget(grid);
    return grid;
}

// Columns are editable by default; passing true makes a computed column read-only in the grid.
TOvGridKolon kolon(const char* alan, const QString& baslik, int genislik, bool saltOkunur = false)
{
    TOvGridKolon k(QLatin1String(alan), baslik, genislik);
    k.saltOkunur = saltOkunur;
    return k;
}

}  // namespace

// The base gets the invoice dataset, the form name, a title and a second name chosen by mode, and
// the navigator actions Sil, Kaydet, Vazgec and Yenile; duzenleme_ is built with the same mode
// flag that picks the title.
TK_FaturaF::TK_FaturaF(TD_Genel& genel, const QVariantMap& devir, QWidget* ebeveyn)
    : TKartPenceresi(genel.Fatura_Ds, QStringLiteral("K_FaturaF"),
                     alisModu(devir) ? QStringLiteral("Alış Faturası") : QStringLiteral("Satış Faturası"),
                     alisModu(devir) ? QStringLiteral("AlisFaturasi1") : QStringLiteral("SatisFaturasi1"), ebeveyn,
                     {TKartGezgini::Sil, TKartGezgini::Kaydet, TKartGezgini::Vazgec, TKartGezgini::Yenile}),
      genel_(genel), devir_(devir), duzenleme_(genel, alisModu(devir)), ui_(std::make_unique<Ui::K_FaturaF>()),
      kdv_(std::make_unique<MemTable>()), ozet_(std::make_unique<MemTable>())
{
    // The designer form goes into the base's body widget, which alan() searches by object name.
    ui_->setupUi(govde());
    TabloVeriSeti& f = genel.Fatura_Ds;
    // Each entry ties a form control's object name to a Fatura_Ds field; the customer code and the
    // three totals are bound as AlanTuru::SaltOkunur, the customer changing through CariBul
    // instead.
    AlanlariBagla(*govde(), f,
                  {{"CariKodu", "CARIKODU", AlanTuru::SaltOkunur},
                   {"TicariUnvani", "TICARI_UNVANI"},
                   {"Yetkili", "ADI_SOYADI"},
                   {"VergiDairesi", "VERGI_DAIRESI"},
                   {"VergiNo", "VERGI_NO"},
                   {"Tel1", "TEL1"},
                   {"Faks", "FAKS"},
                   {"Adres", "ADRESI"},
                   {"Il", "ILI"},
                   {"Ilce", "ILCESI"},
                   {"Tarihi", "TARIHI"},
                   {"Saati", "SAATI"},
                   {"FaturaNo", "FATURA_NO"},
                   {"OzelKodu", "OZEL_KODU"},
                   {"Aciklama", "ACIKLAMA"},
                   {"EkBilgi1", "EKBILGI_1"},
                   {"EkBilgi2", "EKBILGI_2"},
                   {"UsdKuru", "DOLARKUR"},
                   {"EuroKuru", "EUROKUR"},
                   {"AraTutar", "ARATOPLAM", AlanTuru::SaltOkunur},
                   {"ToplamKdv", "TOPLAM_KDV", AlanTuru::SaltOkunur},
                   {"GenelToplam", "TOPLAM_GENEL", AlanTuru::SaltOkunur}});
    // Index 0 is Dahil and 1 is Hariç; the activated handler and kdvDurumuGoster both depend on
    // this order.
    ui_->KdvDurumu->addItems({QStringLiteral("Dahil"), QStringLiteral("Hariç")});
    // activated fires only on a user's choice, so kdvDurumuGoster setting the index does not loop
    // back here.
    connect(ui_->KdvDurumu, &QComboBox::activated, this, [this](int sira) {
        IslemYap([&] {
            // With no invoice and no edit in progress the choice is dropped, and the
            // kdvDurumuGoster call below puts the combo back to the stored mode.
            if (!duzenleme_.faturaVar() && !duzenleme_.duzenlemede())
                return;
            // Edit starts before KDVDURUM is written so the change belongs to the invoice's unit
            // of work.
            duzenleme_.duzenlemeyeAl();
            genel_.Fatura_Ds.field(QStringLiteral("KDVDURUM"))
                .setValue(KdvDurumuYaz(sira == 0 ? KdvDurumu::Dahil : KdvDurumu::Haric));
            Hesapla();
        });
        // Runs after IslemYap so the combo is resynced to KDVDURUM even when the lambda returned
        // early.
        kdvDurumuGoster();
    });
    // A rate typed into the header counts at once.
    for (QLineEdit* kur : {ui_->UsdKuru, ui_->EuroKuru})
        connect(kur, &QLineEdit::editingFinished, this, [this] { Hesapla(); });

    const bool alis = alisModu(devir);
    satirGrid_ = gridYerlestir(ui_->SatirKutusu);
    satirGrid_->setObjectName(QStringLiteral("FaturaHrGrid"));
    // In purchase mode the first column is headed as stock code plus name, matching the cinsi text
    // SatirEkle builds from the stock search.
    satirGrid_->setColumns({kolon("CINSI", alis ? QStringLiteral("Stok Kodu + Adı") : QStringLiteral("Cinsi"), 240),
                            kolon("MIKTAR", QStringLiteral("Miktar"), 60),
                            kolon("BIRIM", QStringLiteral("Birim"), 60),
                            kolon("FIYAT", QStringLiteral("Fiyat"), 80),
                            kolon("KDVSIZFIYAT", QStringLiteral("KDV Hrç.Fiyat"), 90, true),
                            kolon("PARABIRIMI", QStringLiteral("Para Birimi"), 70),
                            kolon("TUTARI", QStringLiteral("Tutarı"), 90, true),
                            kolon("KDVORANI", QStringLiteral("KDV %"), 50),
                            kolon("KPBKARSILIK", QStringLiteral("KPB Karşılık"), 90, true),
                            kolon("KDVSIZTUTAR", QStringLiteral("KDV Hrç.Tutar"), 90, true),
                            kolon("ACIKLAMA", QStringLiteral("Açıklama"), 160),
                            kolon("BLKODU", QStringLiteral("Bil. Kodu"), 60, true),
                            kolon("BLFTKODU", QStringLiteral("Bil Ft Kodu"), 60, true)});
    satirGrid_->setDataSet(&genel.FaturaHr_Ds);
    // Offered, not imposed: a typed currency goes to the line's rules, which
    // refuse one the invoice cannot convert.
    TOvGridEditorleri::setSecimListesi(*satirGrid_, QStringLiteral("PARABIRIMI"),
                                       ParaBirimleri(FaturaAyari(genel, QStringLiteral("PARASIMGE"))));

    // One row per VAT rate, filled only by kdvGoster.
    kdv_->setObjectName(QStringLiteral("KdvTablosu"));
    kdv_->addField(QStringLiteral("KDVORAN"), FieldType::Float);
    kdv_->addField(QStringLiteral("ACIKLAMA"), FieldType::String, 15);
    kdv_->addField(QStringLiteral("MATRAH"), FieldType::Float).setDisplayFormat(ParaGosterimFormati);
    kdv_->addField(QStringLiteral("KDVTUTAR"), FieldType::Float).setDisplayFormat(ParaGosterimFormati);
    // Opened empty; kdvGoster empties and refills it after each action.
    kdv_->open();
    kdvGrid_ = gridYerlestir(ui_->KdvKutusu);
    kdvGrid_->setObjectName(QStringLiteral("KdvGrid"));
    kdvGrid_->setReadOnly(true);
    kdvGrid_->setColumns({kolon("ACIKLAMA", QStringLiteral("KDV"), 80), kolon("MATRAH", QStringLiteral("Matrah"), 100),
                          kolon("KDVTUTAR", QStringLiteral("KDV Tutarı"), 100)});
    kdvGrid_->setDataSet(kdv_.get());

    // ozet_ holds a single print row whose three text fields carry the VAT table joined line by
    // line; each field is 100 characters wide, which is why yazdirmayaHazir cuts its texts at 100.
    ozet_->setObjectName(QStringLiteral("FaturaOzel"));
    for (const char* ad : {"KDVORAN", "KDVMATRAH", "KDVTUTAR"})
        ozet_->addField(QLatin1String(ad), FieldType::String, 100);
    ozet_->open();

    // Panel title and button tips name stock lines for purchases and job lines for sales.
    ui_->SatirPaneli->setTitle(alis ? QStringLiteral("Stok") : QStringLiteral("İşlem"));
    ui_->SatirEkle->setToolTip(alis ? QStringLiteral("Stok Ekle") : QStringLiteral("İşlem Ekle"));
    ui_->SatirSil->setToolTip(alis ? QStringLiteral("Stok Sil") : QStringLiteral("İşlem Sil"));
    connect(ui_->SatirEkle, &QPushButton::clicked, this, &TK_FaturaF::SatirEkle);
    connect(ui_->SatirSil, &QPushButton::clicked, this, &TK_FaturaF::SatirSil);
    DugmeTusu(ui_->SatirEkle, QKeySequence(Qt::Key_F6));

    // Extra toolbar buttons with shortcuts: Ctrl+F2 new invoice, F5 customer search, F9 customer
    // card.
    dugmeEkle(QStringLiteral("YeniFatura"), QStringLiteral("Yeni Fatura"), QKeySequence(Qt::CTRL | Qt::Key_F2),
              [this] { YeniFatura(); });
    dugmeEkle(QStringLiteral("CariBul"), QStringLiteral("Cari Bul (F5)"), QKeySequence(Qt::Key_F5), [this] { CariBul(); });
    dugmeEkle(QStringLiteral("CariKart"), QStringLiteral("Cari Kart (F9)"), QKeySequence(Qt::Key_F9),
              [this] { CariKart(); });
    dugmeEkle(QStringLiteral("Kapat"), QStringLiteral("Kapat"), {}, [this] { close(); });
    // The navigator's save, cancel and delete run the window's own actions, which also redraw the
    // VAT grid.
    gezgin()->setEylem(TKartGezgini::Kaydet, [this] { Kaydet(); });
    gezgin()->setEylem(TKartGezgini::Vazgec, [this] { Vazgec(); });
    gezgin()->setEylem(TKartGezgini::Sil, [this] { Sil(); });
    gezgin()->setEylem(TKartGezgini::Yenile, [this] {
        // Refresh reloads the invoice only when nothing is being edited, so unsaved changes aren't
        // thrown away; the VAT grid is redrawn either way.
        if (!duzenleme_.duzenlemede() && duzenleme_.faturaVar())
            duzenleme_.ac(duzenleme_.faturaKodu());
        kdvGoster(duzenleme_.tablo());
    });
    yazdirmaYuvasiAc();

    // Whatever puts the invoice or a line into edit (a typed field, the
    // grid) starts the invoice's unit of work; a saved line recomputes the
    // totals once the save is over.
    connect(&f, &DatasetBase::stateChanged, this, [this] {
        // Only entering edit starts the unit of work; every state change also resyncs the VAT
        // combo and the enabled buttons.
        if (genel_.Fatura_Ds.isEditing())
            IslemYap([this] { duzenleme_.duzenlemeyeAl(); });
        kdvDurumuGoster();
    });
    // Moving to another row or a reset of the dataset refreshes the same controls.
    connect(&f, &DatasetBase::currentChanged, this, [this] { kdvDurumuGoster(); });
    connect(&f, &DatasetBase::reset, this, [this] { kdvDurumuGoster(); });
    connect(&genel.FaturaHr_Ds, &DatasetBase::stateChanged, this, [this] {
        TabloVeriSeti& hr = genel_.FaturaHr_Ds;
        if (hr.isEditing()) {
            // A line edit on a loaded invoice whose header isn't in edit still opens the invoice's
            // unit of work.
            if (!genel_.Fatura_Ds.isEditing() && duzenleme_.faturaVar())
                IslemYap([this] { duzenleme_.duzenlemeyeAl(); });
        } else if (duzenleme_.duzenlemede() && !hesaplamaSirada_) {
            // Many lines saved in one go (an invoice made from jobs) are
            // totalled once, not once per line.
            hesaplamaSirada_ = true;
            // Queued, the call runs only after control returns to the event loop, when a batch of
            // line saves is over; the flag drops further requests until then. Example: five lines
            // saved in one go schedule one Hesapla, not five.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Cleared before Hesapla so line saves from here on can queue another
                    // recompute.
                    hesaplamaSirada_ = false;
                    Hesapla();
                },
                Qt::QueuedConnection);
        }
    });

    // Registers the open window; asked for PencereDegeri::Alis it returns the mode, for any other
    // name an invalid QVariant.
    Pencereler().acildi(PencereAdi::Fatura, this, [this](const QString& ad) -> QVariant {
        return ad == PencereDegeri::Alis ? QVariant(duzenleme_.alis()) : QVariant();
    });
    // Report sources are registered as getters, so each report takes the dataset at the time it
    // runs; FATURAOZEL is the row yazdirmayaHazir fills.
    TRaporVerileri& rapor = Pencereler().raporVerileri();
    rapor.veriKaydet(QStringLiteral("FATURA"), this, [this]() -> DatasetBase* { return &genel_.Fatura_Ds; });
    rapor.veriKaydet(QStringLiteral("FATURAHR"), this, [this]() -> DatasetBase* { return &genel_.FaturaHr_Ds; });
    rapor.veriKaydet(QStringLiteral("FATURAOZEL"), this, [this]() -> DatasetBase* { return ozet_.get(); });
    resize(1340, 690);
}

// Takes the window out of the registry it joined through acildi.
TK_FaturaF::~TK_FaturaF() { Pencereler().kapandi(this); }

// Returns the body control with that object name, or null if none; the names are those in the
// AlanlariBagla table.
QWidget* TK_FaturaF::alan(const QString& ad) const { return govde()->findChild<QWidget*>(ad); }

// Purchase invoices keep a separate print key, suffixed "Stok"; sales use the bare key.
QString TK_FaturaF::yazdirmaAnahtari() const
{
    return QStringLiteral("K_FaturaF_ToolButtonYazdir") + (alis() ? QStringLiteral("Stok") : QString());
}

// Runs on first show: opens the customer table if needed, loads the invoice named by LocateKey or
// a blank one, and in sales mode may build a new invoice from jobs.
void TK_FaturaF::ilkGosterim()
{
    IslemYap([this] {
        if (!genel_.Cari_Ds.isOpen())
            TabloAc(genel_.Cari_Ds, QStringLiteral("CARI"), {}, QStringLiteral("BLCRKODU"));
        // Closed first so the load below starts from closed datasets whatever was open before.
        genel_.Fatura_Ds.close();
        genel_.FaturaHr_Ds.close();
        // Only a positive key opens a stored invoice; zero or a negative key, such as the -1
        // CariKart leaves, opens a blank one.
        const qint64 konum = AnahtarAl(LocateKey);
        if (konum > 0)
            duzenleme_.ac(double(konum));
        else
            duzenleme_.bosAc();
        for (const char* ad : {"ARATOPLAM", "TOPLAM_KDV", "TOPLAM_GENEL"})
            genel_.Fatura_Ds.field(QLatin1String(ad)).setDisplayFormat(ParaGosterimFormati);
        // Line fields are looked up with findField, so one that is absent is simply skipped.
        for (const char* ad : {"TUTARI", "KPBKARSILIK", "KDVSIZTUTAR", "KDVSIZFIYAT", "FIYAT"})
            if (Field* alan = genel_.FaturaHr_Ds.findField(QLatin1String(ad)))
                alan->setDisplayFormat(ParaGosterimFormati);
        // Only sales invoices are built from jobs. The job card's current job wins over a bulk
        // list; with neither, or an empty list, the invoice stays as loaded. Example: topluFatura
        // true with isler [12, 15] calls islerdenOlustur with 12 and 15.
        if (!alis()) {
            QList<double> isler;
            // islemKarti counts only when the job dataset is open and has a row to read the key
            // from.
            if (devir_.value(QStringLiteral("islemKarti")).toBool() && genel_.Islem_Ds.isOpen() &&
                !genel_.Islem_Ds.isEmpty())
                isler << genel_.Islem_Ds.field(Anahtar).asDouble();
            else if (devir_.value(QStringLiteral("topluFatura")).toBool())
                for (const QVariant& is : devir_.value(QStringLiteral("isler")).toList())
                    isler << is.toDouble();
            if (!isler.isEmpty())
                duzenleme_.islerdenOlustur(isler);
        }
    });
    // Shown after the load so the VAT grid and combo reflect whichever invoice was opened or
    // built.
    kdvGoster(duzenleme_.tablo());
    kdvDurumuGoster();
}

// Closes at once when nothing is being edited; otherwise the user's answer decides between saving,
// discarding and staying.
bool TK_FaturaF::kapanabilir()
{
    if (!duzenleme_.duzenlemede())
        return true;
    bool kapat = false;
    IslemYap([&] {
        switch (OnaySor(2)) {
        case Dugme::Evet:
            Kaydet();
            // A refused save leaves duzenleme_ in edit, so the window stays open on it.
            kapat = !duzenleme_.duzenlemede();
            break;
        case Dugme::Hayir:
            duzenleme_.iptal();
            kapat = true;
            break;
        // Any other answer keeps the window open and the edit untouched.
        default:
            break;
        }
    });
    return kapat;
}

// Cancels any edit left over, then closes the line, header and VAT tables.
void TK_FaturaF::kapaniyor()
{
    IslemYap([this] {
        if (duzenleme_.duzenlemede())
            duzenleme_.iptal();
        genel_.FaturaHr_Ds.close();
        genel_.Fatura_Ds.close();
        kdv_->close();
    });
}

// Replaces kdv_'s rows with sonuc's table, one appended and posted row per entry; an empty table
// leaves kdv_ empty.
void TK_FaturaF::kdvGoster(const KdvSonucu& sonuc)
{
    kdv_->emptyTable();
    for (const KdvTablosuSatiri& s : sonuc.tablo) {
        kdv_->append();
        kdv_->field(QStringLiteral("KDVORAN")).setValue(s.oran);
        kdv_->field(QStringLiteral("ACIKLAMA")).setValue(s.aciklama);
        kdv_->field(QStringLiteral("MATRAH")).setValue(s.matrah);
        kdv_->field(QStringLiteral("KDVTUTAR")).setValue(s.kdvTutar);
        kdv_->post();
    }
    // Back to the first row so the grid starts at the top.
    kdv_->first();
    // A new invoice gets its VAT mode from the settings after it went into
    // insert: the mode shown follows whatever was just done.
    kdvDurumuGoster();
}

// The VAT combo and the add and delete line buttons are enabled only while an invoice row exists.
void TK_FaturaF::kdvDurumuGoster()
{
    const TabloVeriSeti& f = genel_.Fatura_Ds;
    const bool var = f.isOpen() && !f.isEmpty();
    ui_->KdvDurumu->setEnabled(var);
    ui_->SatirEkle->setEnabled(var);
    ui_->SatirSil->setEnabled(var);
    // KDVDURUM read as Dahil selects index 0; any other value selects index 1.
    if (var)
        ui_->KdvDurumu->setCurrentIndex(
            KdvDurumuOku(f.field(QStringLiteral("KDVDURUM")).asString()) == KdvDurumu::Dahil ? 0 : 1);
}

// Recomputes totals and the VAT table through duzenleme_.hesapla. hesaplaniyor_ turns away a call
// made while one is already running, and the scope guard clears it even if the work throws.
void TK_FaturaF::Hesapla()
{
    if (hesaplaniyor_)
        return;
    hesaplaniyor_ = true;
    const auto bitti = qScopeGuard([this] { hesaplaniyor_ = false; });
    IslemYap([this] {
        // Skipped outside edit or while a line is half-typed; that line's save queues the
        // recompute through the stateChanged handler.
        if (duzenleme_.duzenlemede() && !genel_.FaturaHr_Ds.isEditing())
            kdvGoster(duzenleme_.hesapla());
    });
}

void TK_FaturaF::YeniFatura()
{
    // Refused while invoicing jobs; otherwise a customer chosen in the search starts a new invoice
    // for its BLCRKODU, and a cancelled search keeps the current invoice.
    if (duzenleme_.islerModu()) {
        BilgiMesaji(QStringLiteral("İşlem faturalandırma yaparken yeni fatura ekleyemezsiniz"));
        return;
    }
    // The search query is closed however the action ends, including a cancelled search.
    const auto kapat = qScopeGuard([this] { genel_.CariAra_Q.close(); });
    IslemYap([this] {
        if (!Pencereler().sec(PencereAdi::CariArama, genel_))
            return;
        duzenleme_.yeni(genel_.CariAra_Q.field(QStringLiteral("BLCRKODU")).asDouble());
    });
    kdvGoster(duzenleme_.tablo());
}

void TK_FaturaF::CariBul()
{
    // The same refusal applies; a chosen customer replaces the current invoice's customer through
    // cariDegistir.
    if (duzenleme_.islerModu()) {
        BilgiMesaji(QStringLiteral("İşlem faturalandırma yaparken cariyi değiştiremezsiniz."));
        return;
    }
    const auto kapat = qScopeGuard([this] { genel_.CariAra_Q.close(); });
    IslemYap([this] {
        if (Pencereler().sec(PencereAdi::CariArama, genel_))
            duzenleme_.cariDegistir(genel_.CariAra_Q.field(QStringLiteral("BLCRKODU")).asDouble());
    });
}

void TK_FaturaF::CariKart()
{
    const TabloVeriSeti& f = genel_.Fatura_Ds;
    // Does nothing with no invoice row or a customer key of zero or below.
    if (!f.isOpen() || f.isEmpty() || f.field(QStringLiteral("BLCRKODU")).asDouble() <= 0)
        return;
    // LocateKey is shared hand-over state: set just before the card opens and reset to -1 after,
    // so later openers don't see this key.
    LocateKey = qint64(f.field(QStringLiteral("BLCRKODU")).asDouble());
    IslemYap([this] {
        Pencereler().ac(PencereAdi::CariKarti, genel_, {{QStringLiteral("siralama"), QStringLiteral("BLCRKODU")}});
    });
    LocateKey = -1;
}

void TK_FaturaF::SatirEkle()
{
    // With the line table closed there is no invoice to add to.
    if (!genel_.FaturaHr_Ds.isOpen())
        return;
    IslemYap([this] {
        FaturaSatiri s;
        // Purchase lines come from the stock search, sales lines from the job search; a cancelled
        // search adds nothing.
        if (alis()) {
            Query& stok = StokAramaSorgusu(genel_);
            // The search query is closed on every way out, including the early return.
            const auto kapat = qScopeGuard([&stok] { stok.close(); });
            if (!Pencereler().sec(PencereAdi::StokArama, genel_))
                return;
            // Example: code "A10" and name "Vida" give "A10  Vida", with two spaces between.
            s.cinsi = stok.field(QStringLiteral("STOK_KODU")).asString() + QStringLiteral("  ") +
                      stok.field(QStringLiteral("STOK_ADI")).asString();
            s.fiyat = stok.field(QStringLiteral("SATIS_FIYATI")).asDouble();
            s.paraBirimi = stok.field(QStringLiteral("PARABIRIMI")).asString();
            s.birim = stok.field(QStringLiteral("BIRIMI")).asString();
            s.kdvOrani = stok.field(QStringLiteral("KDV_ORANI")).asDouble();
            s.stokKodu = stok.field(QStringLiteral("BLSKKODU")).asDouble();
        } else {
            Query& islem = genel_.IslemAra_Q;
            const auto kapat = qScopeGuard([&islem] { islem.close(); });
            if (!Pencereler().sec(PencereAdi::IslemArama, genel_))
                return;
            s.cinsi = islem.field(QStringLiteral("ISLEMTANIMI")).asString();
            s.fiyat = islem.field(QStringLiteral("FIYAT")).asDouble();
            s.paraBirimi = islem.field(QStringLiteral("PARABIRIMI")).asString();
            const double kdv = islem.field(QStringLiteral("KDVORANI")).asDouble();
            // A zero rate on the job isn't copied, so the line keeps whatever kdvOrani
            // FaturaSatiri starts with.
            if (kdv != 0)
                s.kdvOrani = kdv;
        }
        duzenleme_.satirEkle(s);
        // Totals are recomputed at once so the new line's amounts show in the VAT table.
        kdvGoster(duzenleme_.hesapla());
    });
}

void TK_FaturaF::SatirSil()
{
    IslemYap([this] {
        // The line goes through duzenleme_, and the grid shows its table as it then stands.
        duzenleme_.satirSil();
        kdvGoster(duzenleme_.tablo());
    });
}

void TK_FaturaF::Kaydet()
{
    // Refusals and errors go to the caller's handler (the navigator, the close question).
    duzenleme_.kaydet();
    kdvGoster(duzenleme_.tablo());
}

void TK_FaturaF::Vazgec()
{
    // Drops the edit through duzenleme_ and redraws the VAT grid from what is left.
    duzenleme_.iptal();
    kdvGoster(duzenleme_.tablo());
}

void TK_FaturaF::Sil()
{
    // Deletes through duzenleme_, then redraws the VAT grid for whatever is current afterwards.
    duzenleme_.sil();
    kdvGoster(duzenleme_.tablo());
}

bool TK_FaturaF::yazdirmayaHazir()
{
    // Printing needs a saved invoice: an edit in progress or no invoice shows a message and
    // returns false.
    if (duzenleme_.duzenlemede()) {
        BilgiMesaji(QStringLiteral("Öncelikle faturayı kaydediniz."));
        return false;
    }
    if (!duzenleme_.faturaVar()) {
        BilgiMesaji(QStringLiteral("Yazdırılacak fatura bulunamadı."));
        return false;
    }
    // The print summary: the VAT table's rates, bases and amounts as shown, one per line.
    const KdvSonucu s = duzenleme_.tabloyuYenidenKur();
    QStringList oranlar, matrahlar, tutarlar;
    for (const KdvTablosuSatiri& t : s.tablo) {
        // Example: rates with descriptions "%10" and "%20" give the text "%10", CR LF, "%20" in
        // KDVORAN, with bases and amounts formatted the same way.
        oranlar << t.aciklama;
        matrahlar << SayiBicimle(ParaGosterimFormati, t.matrah);
        tutarlar << SayiBicimle(ParaGosterimFormati, t.kdvTutar);
    }
    ozet_->emptyTable();
    ozet_->append();
    // Each text is cut at 100 characters to fit its field; a longer summary loses its tail.
    ozet_->field(QStringLiteral("KDVORAN")).setValue(oranlar.join(QStringLiteral("\r\n")).left(100));
    ozet_->field(QStringLiteral("KDVMATRAH")).setValue(matrahlar.join(QStringLiteral("\r\n")).left(100));
    ozet_->field(QStringLiteral("KDVTUTAR")).setValue(tutarlar.join(QStringLiteral("\r\n")).left(100));
    ozet_->post();
    return true;
}

void FaturaPenceresiAc(TD_Genel& genel, const QVariantMap& devir)
{
    TK_FaturaF* pencere = nullptr;
    genel_detay::ReferansTemizle<TK_FaturaF> temizle(pencere);
    // fatura owns the window, so it is destroyed when this function ends.
    auto fatura = std::make_unique<TK_FaturaF>(genel, devir);
    pencere = fatura.get();
    ModalHazirla(*fatura);
    // The invoice opens maximised.
    fatura->setWindowState(fatura->windowState() | Qt::WindowMaximized);
    ModalGoster(*fatura);
}
