/*
 * Implements the window shared by both invoice lists. The constructor fills the base's filter
 * panel from the form, sets up digit-only key boxes, blankable date boxes, the sort choices, the
 * open button and a totals row above the status bar, and hooks the list's afterScroll to
 * faturaDegisti. ilkGosterim runs at first show: it reads the currency symbols, adds the computed
 * fields to the still-closed list, formats the totals, clears and restores the saved sort.
 * filtreUygula turns the widgets into a filter, reruns the list, recomputes the totals into a
 * one-row table, and then calls faturaDegisti. The destructor saves the sort and unhooks
 * afterScroll.
 */
#include "invoicing/ui/FaturaListePenceresi.h"

#include "ui_FaturaListeFiltresi.h"

#include "components/filter/GenelSiralama.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"
#include "components/grid/OvRenk.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "data/ParaFormati.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

// Used both as the open button's hint and as the message when opening fails.
const QString FaturaPenceresiYokMesaji =
    QStringLiteral("Fatura penceresi bu kurulumda yok: faturalar bu listeden açılamaz.");

namespace {

// 1900-01-01 is the date box's "no date" value. It is the box's minimum date, which shows as the
// blank special text " ".
const QDate BosTarih(1900, 1, 1);

void tarihKutusu(QDateEdit* d)
{
    d->setMinimumDate(BosTarih);
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(BosTarih);
}

// Maps the blank value to a null QDate, so that end of the date range carries no date into the
// filter.
QDate tarih(const QDateEdit* d) { return d->date() == BosTarih ? QDate() : d->date(); }

TOvGridKolon kolon(const char* alan, const char* baslik, int genislik)
{
    return TOvGridKolon(QLatin1String(alan), QString::fromUtf8(baslik), genislik);
}

}  // namespace

// liste_ is a child QObject of the window; the totals table is owned through unique_ptr.
TFaturaListePenceresi::TFaturaListePenceresi(TD_Genel& genel, FaturaTuru tur, const QString& ad,
                                             const QString& baslik, const QString& menuOgesi,
                                             const QString& acYazisi, QWidget* ebeveyn)
    : TListePenceresi(ad, baslik, menuOgesi, ebeveyn), genel_(genel), tur_(tur),
      ui_(std::make_unique<Ui::FaturaListeFiltresi>()), liste_(new Query(genel.Dental_Tr, this)),
      toplam_(std::make_unique<MemTable>())
{
    liste_->setObjectName(QStringLiteral("Filtre_Q"));
    ui_->setupUi(filtrePaneli());
    // Passes the tab set, the stamps page, the two stamp boxes and the stamp column names.
    damgaAlanlariniBildir(genel_, {ui_->Sekmeler, ui_->YetkiliSayfa, ui_->Kaydeden, ui_->Duzenleyen,
                                   {QStringLiteral("KAYDEDEN"), QStringLiteral("DEGISTIREN")}});
    // One digits-only validator serves both key boxes. The empty string still passes, since the
    // pattern allows zero digits.
    auto* rakam = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (QLineEdit* e : {ui_->BilKoduIlk, ui_->BilKoduSon})
        e->setValidator(rakam);
    tarihKutusu(ui_->TarihIlk);
    tarihKutusu(ui_->TarihSon);
    ui_->Siralama->addItems(FaturaSiralamaBasliklari());
    connect(ui_->CariKoduBul, &QPushButton::clicked, this, &TFaturaListePenceresi::CariKoduBul);
    DugmeTusu(ui_->CariKoduBul, QKeySequence(Qt::Key_F5));
    // F5 stays usable only when an account picker is registered.
    ui_->CariKoduBul->setEnabled(Pencereler().seciciVarMi(PencereAdi::CariArama));

    QPushButton* ac = acDugmesi();
    ac->setText(acYazisi);
    ac->setToolTip(QStringLiteral("Faturayı Aç"));
    // The invoice window is the invoicing subsystem's; a build without it
    // lists and prints, and says why nothing opens.
    if (!Pencereler().varMi(PencereAdi::Fatura)) {
        ac->setEnabled(false);
        ac->setToolTip(FaturaPenceresiYokMesaji);
    }

    // Three fields, opened empty. filtreUygula writes its single row.
    toplam_->addField(QStringLiteral("TOPLAM_KDV"), FieldType::Float);
    toplam_->addField(QStringLiteral("TOPLAM_GENEL"), FieldType::Float);
    toplam_->addField(QStringLiteral("BIRIM"), FieldType::String, 10);
    toplam_->open();
    auto* toplamEtiketi = new QLabel(QStringLiteral("Genel Toplam"), this);
    toplamEtiketi->setObjectName(QStringLiteral("ToplamEtiketi"));
    toplamGrid_ = new TOVRXDBGrid(this);
    toplamGrid_->setObjectName(QStringLiteral("ToplamGrid"));
    toplamGrid_->setReadOnly(true);
    toplamGrid_->setColumns({kolon("TOPLAM_KDV", "Toplam KDV", 130), kolon("TOPLAM_GENEL", "Genel Toplam", 130),
                             kolon("BIRIM", "KPB", 60)});
    toplamGrid_->setDataSet(toplam_.get());
    toplamGrid_->setMaximumHeight(60);
    auto* toplamSatiri = new QHBoxLayout;
    toplamSatiri->setContentsMargins(8, 0, 8, 0);
    toplamSatiri->addWidget(toplamEtiketi);
    toplamSatiri->addWidget(toplamGrid_);
    toplamSatiri->addStretch();
    // The totals row goes just above the status bar.
    kok()->insertLayout(kok()->indexOf(durumCubugu()), toplamSatiri);

    // Every move in the list reaches faturaDegisti; for example, the purchase list reloads its
    // stock rows.
    liste_->afterScroll = [this](DatasetBase&) { faturaDegisti(); };
    yazdirmaYuvasiAc();
    resize(1100, 700);
}

// A failure while saving the sort is swallowed, so the destructor never throws.
TFaturaListePenceresi::~TFaturaListePenceresi()
{
    try {
        SiralamaKaydet(*this, *ui_->Siralama, *ui_->Ters);
    } catch (...) {
    }
    // liste_ is a child and is deleted after this body. Clearing the hook stops a later scroll
    // from calling into a window that is already half torn down.
    liste_->afterScroll = nullptr;
    Pencereler().kapandi(this);
}

QWidget* TFaturaListePenceresi::filtre(const QString& ad) const { return filtrePaneli()->findChild<QWidget*>(ad); }
QPushButton* TFaturaListePenceresi::acDugmesi() const { return dugme(QStringLiteral("KartiniAc")); }
DatasetBase* TFaturaListePenceresi::listeVeriSeti() const { return liste_; }

// The two stamp columns always come first, with red headers.
void TFaturaListePenceresi::kolonlariKur(QList<TOvGridKolon> kolonlar)
{
    QList<TOvGridKolon> k{kolon("KAYDEDEN", "Kaydeden", 80), kolon("DEGISTIREN", "Değiştiren", 80)};
    k[0].baslikFontRengi = Renk::clRed;
    k[1].baslikFontRengi = Renk::clRed;
    grid()->setColumns(k + kolonlar);
}

// The symbols are read first because YAZIILE, one of the computed fields added next, uses them.
// The fields go onto the list before temizle and before any open.
void TFaturaListePenceresi::ilkGosterim()
{
    ui_->Sekmeler->setCurrentWidget(ui_->FiltreSayfa);
    simgeler_ = FaturaParaSimgeleriOku(genel_);
    FaturaListeAlanlariKur(*liste_, tur_, simgeler_.para, simgeler_.kucuk);
    for (const char* ad : {"TOPLAM_KDV", "TOPLAM_GENEL"})
        toplam_->field(QLatin1String(ad)).setDisplayFormat(ParaGosterimFormati);
    temizle();
    SiralamaYukle(*this, *ui_->Siralama, *ui_->Ters);
}

FaturaListeFiltresi TFaturaListePenceresi::filtreler() const
{
    const Ui::FaturaListeFiltresi& u = *ui_;
    FaturaListeFiltresi f;
    f.bilKoduIlk = u.BilKoduIlk->text();
    f.bilKoduSon = u.BilKoduSon->text();
    f.cariKodu = u.CariKodu->text();
    f.yetkili = u.Yetkili->text();
    f.unvan = u.Unvan->text();
    f.ozelKodu = u.OzelKodu->text();
    f.aciklama = u.Aciklama->text();
    f.tarihIlk = tarih(u.TarihIlk);
    f.tarihSon = tarih(u.TarihSon);
    // The stamps filter only for the one who may see them.
    f.kaydeden = kaydedenFiltresi();
    f.duzenleyen = duzenleyenFiltresi();
    return f;
}

void TFaturaListePenceresi::filtreUygula()
{
    const FaturaListeFiltresi f = filtreler();
    // The current sort choice and its direction pick the order.
    FaturaListeCumlesi(tur_, f, ui_->Siralama->currentIndex(), ui_->Ters->isChecked()).uygula(*liste_);
    liste_->open();
    // Fetching every row makes recordCount the full count.
    liste_->fetchAll();
    grid()->setDataSet(liste_);
    // The totals come from their own statement with the same filter on the same transaction, not
    // from the fetched rows.
    const FaturaToplamlari t = FaturaToplamlariHesapla(genel_.Dental_Tr, tur_, f);
    // Emptying and then appending keeps exactly one row, even when nothing is listed; the totals
    // are then 0.
    toplam_->emptyTable();
    toplam_->append();
    toplam_->field(QStringLiteral("TOPLAM_KDV")).setValue(t.kdv);
    toplam_->field(QStringLiteral("TOPLAM_GENEL")).setValue(t.genel);
    toplam_->field(QStringLiteral("BIRIM")).setValue(simgeler_.para);
    toplam_->post();
    faturaDegisti();
}

// A closed list counts as 0.
qint64 TFaturaListePenceresi::kayitSayisi() { return liste_->isOpen() ? liste_->recordCount() : 0; }

void TFaturaListePenceresi::kartAc()
{
    // The invoice window reads the jobs mode from the invoice itself.
    const bool acildi =
        Pencereler().ac(PencereAdi::Fatura, genel_, {{QStringLiteral("alis"), tur_ == FaturaTuru::Alis}});
    LocateKey = -1;
    // When the registry cannot open the invoice window, the user gets the same text the button's
    // hint shows.
    if (!acildi)
        BilgiMesaji(FaturaPenceresiYokMesaji);
}

void TFaturaListePenceresi::CariKoduBul()
{
    // Switches to the filter page first, so the box being filled is the one in view.
    ui_->Sekmeler->setCurrentWidget(ui_->FiltreSayfa);
    cariKoduBul(genel_, *ui_->CariKodu);
}
