/*
 * Stock movement list window. The constructor builds the filter panel, the main grid on query
 * liste_ (in the Dental_Tr transaction) and a one-row totals table in a read-only grid above the
 * status bar. It also registers liste_ with the report data and the window with the window
 * registry. filtreUygula gathers the filter controls into a StokHareketFiltresi, rebuilds and
 * fetches the query, then recomputes the totals with the same filter. kartAc opens the invoice,
 * job card or stock movement card the current row came from. Focusing a sub-group combo reloads
 * its items for the group chosen at that moment.
 */
#include "stock/ui/F_StokU.h"

#include "ui_F_StokU.h"

#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "components/filter/GenelSiralama.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"
#include "data/AktarimAnahtarlari.h"
#include "data/AramaKalibi.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/ParaFormati.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "platform/text/TurkceMetin.h"
#include "stock/StokAramasi.h"
#include "stock/StokHareketSorgusu.h"
#include "stock/StokKurallari.h"
#include "stock/ui/A_StokAraU.h"
#include "stock/ui/K_StokHrU.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Marks an empty date box: it is the box's minimum date, shown as the blank special text.
const QDate BosTarih(1900, 1, 1);

void tarihKutusu(QDateEdit* d)
{
    d->setMinimumDate(BosTarih);
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(BosTarih);
}

// Maps the marker back to a null QDate, so an untouched box sets no date bound.
QDate tarih(const QDateEdit* d) { return d->date() == BosTarih ? QDate() : d->date(); }

TOvGridKolon kolon(const char* alan, const char* baslik, int genislik = 90, bool gorunur = true)
{
    TOvGridKolon k(QLatin1String(alan), QString::fromUtf8(baslik), genislik);
    k.gorunur = gorunur;
    return k;
}

}  // namespace

TF_StokF::TF_StokF(TD_Genel& genel, QWidget* ebeveyn)
    : TListePenceresi(QStringLiteral("F_StokF"), QStringLiteral("Stok Hareketleri"), QStringLiteral("StokHareketleri1"),
                      ebeveyn),
      genel_(genel), ui_(std::make_unique<Ui::F_StokF>()), liste_(new Query(genel.Dental_Tr, this)),
      toplam_(std::make_unique<MemTable>())
{
    liste_->setObjectName(QStringLiteral("Filtre_Q"));
    ui_->setupUi(filtrePaneli());
    damgaAlanlariniBildir(genel_, {ui_->Sekmeler, ui_->YetkiliSayfa, ui_->Kaydeden, ui_->Duzenleyen,
                                   {QStringLiteral("KAYDEDEN"), QStringLiteral("DUZENLEYEN")}});
    // One shared validator for the six code-range boxes: digits only, empty allowed.
    auto* rakam = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (QLineEdit* e : {ui_->BilCrKoduIlk, ui_->BilCrKoduSon, ui_->BilShKoduIlk, ui_->BilShKoduSon, ui_->BilStKoduIlk,
                         ui_->BilStKoduSon})
        e->setValidator(rakam);
    tarihKutusu(ui_->TarihIlk);
    tarihKutusu(ui_->TarihSon);
    ui_->Siralama->addItems(StokHareketSiralamalari());
    ui_->Kalite->addItem(QStringLiteral(" "));
    ui_->Kalite->addItems(StokKaliteleri());
    ui_->Birimi->addItem(QStringLiteral(" "));
    ui_->Birimi->addItems(StokBirimleri());
    connect(ui_->CariKoduBul, &QPushButton::clicked, this, &TF_StokF::CariKoduBul);
    DugmeTusu(ui_->CariKoduBul, QKeySequence(Qt::Key_F5));
    // The button works only when a current-account search picker is registered.
    ui_->CariKoduBul->setEnabled(Pencereler().seciciVarMi(PencereAdi::CariArama));
    connect(ui_->StokKoduBul, &QPushButton::clicked, this, &TF_StokF::StokKoduBul);
    // This window's eventFilter watches these combos for focus-in to refill their items.
    ui_->CariAltGrubu->installEventFilter(this);
    ui_->StokAltGrubu->installEventFilter(this);
    // A new stock group clears the sub-group text, since the old sub-group belonged to another
    // group.
    connect(ui_->StokGrubu, &QComboBox::currentTextChanged, this, [this] { ui_->StokAltGrubu->setEditText(QString()); });
    yazdirmaYuvasiAc();

    QList<TOvGridKolon> kolonlar{
        kolon("KAYIT_TARIHI", "İşlem Tarihi", 80),  kolon("KART_STOK_KODU", "Stok Kodu"),
        kolon("KART_STOK_ADI", "Stok Adı", 160),    kolon("OZELKODU", "Stok Hr. Özel Kodu"),
        kolon("GIREN", "Giren Miktar", 80),         kolon("CIKAN", "Çıkan Miktar", 80),
        kolon("KALITE", "Kalite", 70),              kolon("KART_BIRIMI", "Birimi", 80),
        kolon("FIYAT", "Birim Fiyatı"),             kolon("KDV_ORANI", "Kdv Oranı", 60),
        kolon("KDVTUTARI", "Kdv Tutarı"),           kolon("ARATUTAR", "Ara Tutar"),
        kolon("TOPLAMTUTAR", "Tutarı"),             kolon("PARABIRIMI", "Para Birimi", 60),
        kolon("EVRAKNO", "Evrak No"),               kolon("ACIKLAMA", "Açıklama", 220),
        kolon("KAYDEDEN", "Kaydeden"),              kolon("DUZENLEYEN", "Düzenleyen"),
        kolon("ADISOYADI", "Cari Adı Soyadı", 140), kolon("ALT_GRUBU", "Cari Alt Grubu"),
        kolon("UNVANI", "Tic. Ünvanı", 160),        kolon("GRUBU", "Cari Grubu"),
        kolon("CARIKODU", "Cari Kodu"),             kolon("OZEL_KODU1", "Cari Özel Kodu 1"),
        kolon("BLSHKODU", "Bil. S. H. Kodu", 70),   kolon("BLCRKODU", "Bil. Car. Kodu", 70),
        kolon("BLSTKODU", "Bil. Stok Kodu", 70)};
    grid()->setColumns(kolonlar);

    toplam_->addField(QStringLiteral("TOPLAMGIREN"), FieldType::Float);
    toplam_->addField(QStringLiteral("TOPLAMCIKAN"), FieldType::Float);
    toplam_->addField(QStringLiteral("BAKIYE"), FieldType::Float);
    toplam_->addField(QStringLiteral("GCS"), FieldType::String, 10);
    toplam_->open();
    toplamGrid_ = new TOVRXDBGrid(this);
    toplamGrid_->setObjectName(QStringLiteral("ToplamGrid"));
    toplamGrid_->setReadOnly(true);
    toplamGrid_->setColumns({kolon("TOPLAMGIREN", "Toplam Giren", 130), kolon("TOPLAMCIKAN", "Toplam Çıkan", 130),
                             kolon("BAKIYE", "Bakiye", 130), kolon("GCS", "G/Ç/S", 70)});
    toplamGrid_->setDataSet(toplam_.get());
    toplamGrid_->setMaximumHeight(60);
    // The totals grid goes directly above the status bar in the root layout.
    kok()->insertWidget(kok()->indexOf(durumCubugu()), toplamGrid_);
    // Double-clicking the totals row opens the card of the main grid's current row.
    connect(toplamGrid_, &QAbstractItemView::doubleClicked, this, [this] { KartiniAc(); });

    // Reports fetch liste_ through this callback, so they get whatever the last filter produced.
    Pencereler().raporVerileri().veriKaydet(StokHareketVeriAdi, this, [this]() -> DatasetBase* { return liste_; });
    Pencereler().acildi(PencereAdi::StokHareketListesi, this);
    resize(1100, 700);
}

TF_StokF::~TF_StokF()
{
    try {
        // Saving the sort choice may throw. The error is swallowed so the window is still
        // unregistered below.
        SiralamaKaydet(*this, *ui_->Siralama, *ui_->Ters);
    } catch (...) {
    }
    Pencereler().kapandi(this);
}

QWidget* TF_StokF::filtre(const QString& ad) const { return filtrePaneli()->findChild<QWidget*>(ad); }
DatasetBase* TF_StokF::listeVeriSeti() const { return liste_; }

void TF_StokF::ilkGosterim()
{
    ui_->Sekmeler->setCurrentWidget(ui_->StokSayfa);
    for (const char* ad : {"TOPLAMGIREN", "TOPLAMCIKAN", "BAKIYE"})
        toplam_->field(QLatin1String(ad)).setDisplayFormat(ParaGosterimFormati);
    // The stock group combo is filled after temizle, and its text is then cleared so it starts
    // with no group selected.
    GrupComboDoldur(genel_, genel_.CariGrup_Ds, *ui_->CariGrubu, true);
    temizle();
    ComboDoldur(QStringLiteral("STOKGRUP"), QStringLiteral("GRUP_ADI"), *ui_->StokGrubu);
    ui_->StokGrubu->setEditText(QString());
    SiralamaYukle(*this, *ui_->Siralama, *ui_->Ters);
}

StokHareketFiltresi TF_StokF::filtreler() const
{
    const Ui::F_StokF& u = *ui_;
    StokHareketFiltresi f;
    f.bilCrKoduIlk = u.BilCrKoduIlk->text();
    f.bilCrKoduSon = u.BilCrKoduSon->text();
    f.cariKodu = u.CariKodu->text();
    f.adi = u.Adi->text();
    f.soyadi = u.Soyadi->text();
    f.unvani = u.Unvani->text();
    f.cariGrubu = u.CariGrubu->currentText();
    f.cariAltGrubu = u.CariAltGrubu->currentText();
    f.ozelKodu1 = u.OzelKodu1->text();
    f.bilShKoduIlk = u.BilShKoduIlk->text();
    f.bilShKoduSon = u.BilShKoduSon->text();
    f.evrakNo = u.EvrakNo->text();
    f.ozelKodu = u.OzelKodu->text();
    f.tarihIlk = tarih(u.TarihIlk);
    f.tarihSon = tarih(u.TarihSon);
    f.bilStKoduIlk = u.BilStKoduIlk->text();
    f.bilStKoduSon = u.BilStKoduSon->text();
    f.stokKodu = u.StokKodu->text();
    f.stokAdi = u.StokAdi->text();
    f.kalite = u.Kalite->currentText();
    f.stokGrubu = u.StokGrubu->currentText();
    f.birimi = u.Birimi->currentText();
    f.stokAltGrubu = u.StokAltGrubu->currentText();
    f.kaydeden = kaydedenFiltresi();
    f.duzenleyen = duzenleyenFiltresi();
    // Neither "Giren" nor "Çıkan" checked (the "Hepsi" choice) gives an empty string, meaning no
    // movement-type filter.
    f.islemTuru = u.TurGiren->isChecked() ? StokGiren : u.TurCikan->isChecked() ? StokCikan : QString();
    return f;
}

void TF_StokF::filtreUygula()
{
    const StokHareketFiltresi f = filtreler();
    StokHareketSorgusuKur(*liste_, f, ui_->Siralama->currentIndex(), ui_->Ters->isChecked());
    liste_->open();
    liste_->fetchAll();
    // Display formats are set on the fields of the query just rebuilt and opened.
    for (const char* ad : {"GIREN", "CIKAN", "FIYAT"})
        liste_->field(QLatin1String(ad)).setDisplayFormat(ParaGosterimFormati);
    grid()->setDataSet(liste_);
    // Totals come from a separate query over the same filter, not from summing the grid's rows.
    const StokBakiyesi b = StokHareketToplamlari(genel_.Dental_Tr, f);
    // Emptied and re-appended, so the table always holds exactly one totals row.
    toplam_->emptyTable();
    toplam_->append();
    toplam_->field(QStringLiteral("TOPLAMGIREN")).setValue(b.giren);
    toplam_->field(QStringLiteral("TOPLAMCIKAN")).setValue(b.cikan);
    toplam_->field(QStringLiteral("BAKIYE")).setValue(b.bakiye);
    toplam_->field(QStringLiteral("GCS")).setValue(b.gcs);
    toplam_->post();
}

qint64 TF_StokF::kayitSayisi() { return liste_->isOpen() ? liste_->recordCount() : 0; }

void TF_StokF::temizle()
{
    TListePenceresi::temizle();
    ui_->Kalite->setCurrentIndex(0);
    ui_->Birimi->setCurrentIndex(0);
    ui_->StokGrubu->setEditText(QString());
    ui_->StokAltGrubu->setEditText(QString());
    ui_->TurHepsi->setChecked(true);
}

void TF_StokF::kartAc()
{
    const Query& l = *liste_;
    // The row's origin is chosen by its keys: a purchase invoice key first, then a job-detail line
    // key, otherwise a hand-entered movement.
    const double fatura = l.field(QStringLiteral("BLFTKODU")).asDouble();
    const double satir = l.field(QStringLiteral("BLMASKODU")).asDouble();
    if (fatura > 0) {
        // LocateKey and OpenKey are set only around the open call and reset to -1 afterwards.
        LocateKey = qint64(fatura);
        Pencereler().ac(PencereAdi::Fatura, genel_, {{QStringLiteral("alis"), true}});
        LocateKey = -1;
    } else if (satir > 0) {
        fb::Transaction& tr = genel_.Dental_Tr;
        if (!tr.isActive())
            tr.start();
        // Looks up the job that owns the detail line; a null result gives LocateKey -1.
        const QVariant is =
            fb::scalar(tr, QStringLiteral("SELECT BLISLEMKODU FROM ISLEM_DETAY WHERE BLKODU = ?"), {satir});
        LocateKey = is.isNull() ? -1 : qint64(is.toDouble());
        // The job card is opened for the row's account key.
        OpenKey = qint64(l.field(QStringLiteral("BLCRKODU")).asDouble());
        Pencereler().ac(PencereAdi::IslemKarti, genel_);
        LocateKey = -1;
        OpenKey = -1;
    } else {
        OpenKey = qint64(l.field(QStringLiteral("BLSTKODU")).asDouble());
        StokHareketKartiAc(genel_);
    }
}

void TF_StokF::CariKoduBul()
{
    ui_->Sekmeler->setCurrentWidget(ui_->CariSayfa);
    cariKoduBul(genel_, *ui_->CariKodu);
}

void TF_StokF::StokKoduBul()
{
    ui_->Sekmeler->setCurrentWidget(ui_->StokSayfa);
    IslemYap([this] {
        if (TA_StokAraF::Sec(genel_, this)) {
            ui_->StokKodu->setText(StokAramaSorgusu(genel_).field(QStringLiteral("STOK_KODU")).asString());
            Filtrele();
        }
    });
    // The shared search query is closed whether or not a card was chosen, after its code has been
    // read.
    StokAramaSorgusu(genel_).close();
}

bool TF_StokF::eventFilter(QObject* nesne, QEvent* olay)
{
    // Only focus-in is handled, and every event is still passed on to the base class.
    if (olay->type() == QEvent::FocusIn) {
        if (nesne == ui_->CariAltGrubu) {
            IslemYap([this] {
                // The typed text is kept and restored after the refill, since ComboDoldur replaces
                // the items.
                const QString metin = ui_->CariAltGrubu->currentText();
                // Parent names are compared in Turkish upper case on both sides: the column
                // through TurkceUpper, the chosen group through TurkceBuyuk.
                ComboDoldur(QStringLiteral("CARIGRUP_ALT"), QStringLiteral("GRUP_ADI"), *ui_->CariAltGrubu,
                            TurkceUpper(QStringLiteral("ANAGRUP_ADI")) + QStringLiteral("=?\nORDER BY GRUP_ADI"),
                            {TurkceBuyuk(ui_->CariGrubu->currentText())});
                ui_->CariAltGrubu->setEditText(metin);
            });
        } else if (nesne == ui_->StokAltGrubu) {
            IslemYap([this] {
                const QString metin = ui_->StokAltGrubu->currentText();
                ComboDoldur(QStringLiteral("STOKALTGRUP"), QStringLiteral("GRUP_ADI"), *ui_->StokAltGrubu,
                            TurkceUpper(QStringLiteral("ANAGRUP_ADI")) + QStringLiteral("=?"),
                            {TurkceBuyuk(ui_->StokGrubu->currentText())});
                ui_->StokAltGrubu->setEditText(metin);
            });
        }
    }
    return TListePenceresi::eventFilter(nesne, olay);
}

void StokHareketListesiAc(TD_Genel& genel)
{
    // Nothing extra is set up before the window is shown.
    TamEkranModalAc<TF_StokF>([](TF_StokF&) {}, genel);
}
