/*
 * Lists the deleted-record log with filters and sorting, and gives the authorised session a bulk
 * delete of what is listed. The constructor builds the filter tabs and grid, and ilkGosterim fills
 * the user and machine lists and resets. filtreUygula first takes any multi-row grid selection,
 * then builds SilmeLoguFiltresi from the fields, runs the query and remembers that filter in
 * listelenen_. ListelenenLoglariSil deletes by that remembered filter, not by the fields as they
 * stand, and then lists again. The window registers itself with the window list on opening, and
 * its destructor saves the sort choice and unregisters it.
 */
#include "staff/F_DeleteLogU.h"

#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "components/filter/GenelSiralama.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/filter/OvFiltreEdit.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/GenelMesaj.h"
#include "data/IslemKapsami.h"
#include "data/Oturum.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A grid column from a Latin-1 field name and a UTF-8 heading, with width 90 by default.
TOvGridKolon kolon(const char* alan, const char* baslik, int genislik = 90)
{
    return TOvGridKolon(QLatin1String(alan), QString::fromUtf8(baslik), genislik);
}

// Creates a child widget with an object name; filtre finds the filter widgets by these names.
template <class T>
T* adli(QWidget* ebeveyn, const char* ad)
{
    auto* w = new T(ebeveyn);
    w->setObjectName(QLatin1String(ad));
    return w;
}

// "from" [edit] "ile" [edit] on one row.
QWidget* aralik(QWidget* ebeveyn, QWidget* ilk, QWidget* son)
{
    auto* w = new QWidget(ebeveyn);
    auto* s = new QHBoxLayout(w);
    s->setContentsMargins(0, 0, 0, 0);
    s->addWidget(ilk);
    s->addWidget(new QLabel(QStringLiteral("ile"), w));
    s->addWidget(son);
    return w;
}

}  // namespace

TF_DeleteLogF::TF_DeleteLogF(TD_Genel& genel, QWidget* ebeveyn)
    : TListePenceresi(QStringLiteral("F_DeleteLogF"), QStringLiteral("Silinen Kayıt Logları"),
                      QStringLiteral("SilinenKayitLoglari1"), ebeveyn,
                      FiltreleDugmesi | TemizleDugmesi | TabloDugmesi),
      genel_(genel), liste_(new Query(genel.Dental_Tr, this))
{
    liste_->setObjectName(QStringLiteral("DeleteLog_Q"));
    auto* panel = filtrePaneli();
    auto* duzen = new QVBoxLayout(panel);
    duzen->setContentsMargins(0, 0, 0, 0);
    sekmeler_ = adli<QTabWidget>(panel, "Sekmeler");
    duzen->addWidget(sekmeler_);

    // "Filtreleme"
    auto* sayfa = adli<QWidget>(sekmeler_, "FiltreSayfa");
    auto* satir = new QHBoxLayout(sayfa);
    auto* sol = new QFormLayout;
    bilKoduIlk_ = adli<TOvFiltreEdit>(sayfa, "BilKoduIlk");
    bilKoduSon_ = adli<TOvFiltreEdit>(sayfa, "BilKoduSon");
    // Both edits filter BLKODU as an integer and differ only in F_FilterType, so together they
    // bound a range.
    for (TOvFiltreEdit* e : {bilKoduIlk_, bilKoduSon_}) {
        e->F_FieldName = QStringLiteral("BLKODU");
        e->F_FieldType = TFieldType::ftInteger;
        e->setMaximumWidth(80);
    }
    bilKoduIlk_->F_FilterType = TFilterType::ftBuyukEsit;
    bilKoduSon_->F_FilterType = TFilterType::ftKucukEsit;
    sol->addRow(QStringLiteral("Bilg.Kodu"), aralik(sayfa, bilKoduIlk_, bilKoduSon_));
    adi_ = adli<TOvFiltreEdit>(sayfa, "Adi");
    soyadi_ = adli<TOvFiltreEdit>(sayfa, "Soyadi");
    sol->addRow(QStringLiteral("Adı"), adi_);
    sol->addRow(QStringLiteral("Soyadı"), soyadi_);
    kullanici_ = adli<TOvFiltreComboBox>(sayfa, "Kullanici");
    makina_ = adli<TOvFiltreComboBox>(sayfa, "Makina");
    for (TOvFiltreComboBox* c : {kullanici_, makina_}) {
        // Not editable: the user picks one of the loaded names or machines.
        c->setEditable(false);
        c->setMinimumWidth(150);
    }
    sol->addRow(QStringLiteral("Kullanıcı Adı"), kullanici_);
    sol->addRow(QStringLiteral("Makine Adı"), makina_);
    satir->addLayout(sol);

    auto* orta = new QFormLayout;
    koduIlk_ = adli<TOvFiltreEdit>(sayfa, "KoduIlk");
    koduSon_ = adli<TOvFiltreEdit>(sayfa, "KoduSon");
    for (TOvFiltreEdit* e : {koduIlk_, koduSon_})
        e->setMaximumWidth(100);
    orta->addRow(QStringLiteral("Kodu"), aralik(sayfa, koduIlk_, koduSon_));
    aciklama_ = adli<TOvFiltreEdit>(sayfa, "Aciklama");
    orta->addRow(QStringLiteral("Açıklama"), aciklama_);
    tarihIlk_ = adli<TOvFiltreDateEdit>(sayfa, "TarihIlk");
    saatIlk_ = adli<TOvFiltreTimeEdit>(sayfa, "SaatIlk");
    tarihSon_ = adli<TOvFiltreDateEdit>(sayfa, "TarihSon");
    saatSon_ = adli<TOvFiltreTimeEdit>(sayfa, "SaatSon");
    // Each date edit is linked to its time edit, whose time filtreler reads separately.
    tarihIlk_->setF_OvFltTimeEdit(saatIlk_);
    tarihSon_->setF_OvFltTimeEdit(saatSon_);
    auto* tarihKutusu = adli<QGroupBox>(sayfa, "SilmeTarihi");
    tarihKutusu->setTitle(QStringLiteral("Silme Tarihi"));
    auto* tarihler = new QFormLayout(tarihKutusu);
    auto ikili = [&](QWidget* a, QWidget* b) {
        auto* w = new QWidget(tarihKutusu);
        auto* s = new QHBoxLayout(w);
        s->setContentsMargins(0, 0, 0, 0);
        s->addWidget(a);
        s->addWidget(b);
        return w;
    };
    tarihler->addRow(QStringLiteral("Tarihinden"), ikili(tarihIlk_, saatIlk_));
    tarihler->addRow(QStringLiteral("Tarihine"), ikili(tarihSon_, saatSon_));
    orta->addRow(tarihKutusu);
    satir->addLayout(orta);

    islem_ = adli<TOvFiltreRadioGroup>(sayfa, "SilmeIslemi");
    islem_->setTitle(QStringLiteral("Silme İşlemi"));
    islem_->setItems(SilmeIslemiSecenekleri());
    // The last option is the default, and temizle returns to it.
    islem_->F_DefaultIndex = int(SilmeIslemiSecenekleri().size()) - 1;
    islem_->setItemIndex(islem_->F_DefaultIndex);
    satir->addWidget(islem_);
    satir->addStretch();
    sekmeler_->addTab(sayfa, QStringLiteral("Filtreleme"));

    // "Sıralama"
    auto* siraSayfa = adli<QWidget>(sekmeler_, "SiraSayfa");
    auto* sira = new QFormLayout(siraSayfa);
    siralama_ = adli<QComboBox>(siraSayfa, "Siralama");
    siralama_->addItems(SilmeLoguSiralamalari());
    ters_ = adli<QCheckBox>(siraSayfa, "Ters");
    ters_->setText(QStringLiteral("Ters"));
    sira->addRow(QStringLiteral("Sıralama"), siralama_);
    sira->addRow(QString(), ters_);
    sekmeler_->addTab(siraSayfa, QStringLiteral("Sıralama"));

    sil_ = dugmeEkle(QStringLiteral("ListelenenLoglariSil"), QStringLiteral("Listelenen Logları Sil"), QKeySequence(),
                     [this] { ListelenenLoglariSil(); });
    yazdirmaYuvasiAc();

    // Multiple selection lets seciliKayitlariAl pick up several rows on the next filter.
    grid()->setMultiSelect(true);
    grid()->setColumns({kolon("TARIHI", "Tarihi", 80), kolon("SAATI", "Saati", 70),
                        kolon("ADI_SOYADI_STR", "Personel", 140), kolon("ISLEM_STR", "Silme İşlemi", 90),
                        kolon("ACIKLAMA", "Açıklama", 330), kolon("MAKINA_ADI", "Bilgisayar Adı", 110),
                        kolon("USERNAME", "Kullanıcı Adı", 100), kolon("KODU", "Silinen İşlem Kodu", 110),
                        kolon("BLKODU", "Bil.Kodu", 60)});

    // The listed dataset is offered to reports under SilmeLoguVeriAdi through a callback, so they
    // read liste_ as it is at that moment.
    Pencereler().raporVerileri().veriKaydet(SilmeLoguVeriAdi, this, [this]() -> DatasetBase* { return liste_; });
    Pencereler().acildi(PencereAdi::SilmeLogListesi, this);
    resize(1100, 700);
}

TF_DeleteLogF::~TF_DeleteLogF()
{
    // Saving the sort choice may throw, and a destructor must not let that through; the window is
    // unregistered either way.
    try {
        SiralamaKaydet(*this, *siralama_, *ters_);
    } catch (...) {
    }
    Pencereler().kapandi(this);
}

QWidget* TF_DeleteLogF::filtre(const QString& ad) const { return filtrePaneli()->findChild<QWidget*>(ad); }
DatasetBase* TF_DeleteLogF::listeVeriSeti() const { return liste_; }
// Zero while no query has been opened.
qint64 TF_DeleteLogF::kayitSayisi() { return liste_->isOpen() ? liste_->recordCount() : 0; }

void TF_DeleteLogF::ilkGosterim()
{
    sekmeler_->setCurrentIndex(0);
    // Only the authorised session sees the delete button.
    sil_->setVisible(AktifOturum().OturumYetkili);
    // " ", "Yetkili" (what the log stores for the authorised session), the staff.
    KullaniciComboDoldur(genel_, *kullanici_);
    makina_->clear();
    makina_->addItem(QStringLiteral(" "));
    {
        fb::Transaction& tr = genel_.Dental_Tr;
        // The shared transaction is started when idle, so the machine query can run before any
        // filter.
        if (!tr.isActive())
            tr.start();
        Query q(tr);
        // Each machine name that appears in the log, once and in order, after the blank first
        // entry.
        q.sql() = {QStringLiteral("SELECT DISTINCT MAKINA_ADI FROM DELETE_LOG"),
                   QStringLiteral("WHERE MAKINA_ADI IS NOT NULL"), QStringLiteral("ORDER BY 1")};
        q.open();
        for (; !q.eof(); q.next())
            makina_->addItem(q.field(QStringLiteral("MAKINA_ADI")).asString());
    }
    Temizle();
    SiralamaYukle(*this, *siralama_, *ters_);
}

void TF_DeleteLogF::temizle()
{
    TListePenceresi::temizle();
    islem_->setItemIndex(islem_->F_DefaultIndex);
    saatIlk_->clear();
    saatSon_->clear();
    seciliKodlar_.clear();
    // A reset also drops the selection page and its list widget; both are made again on the next
    // multi-row selection.
    if (seciliSayfa_) {
        sekmeler_->removeTab(sekmeler_->indexOf(seciliSayfa_));
        delete seciliSayfa_;
        seciliSayfa_ = nullptr;
        seciliListe_ = nullptr;
    }
    // A staff member starts from his own deletions.
    const Oturum& o = AktifOturum();
    if (!o.OturumYetkili) {
        // MatchFixedString matches without regard to case; a user name missing from the list is
        // added at the end and chosen.
        const int kendi = kullanici_->findText(o.OturumKullanici, Qt::MatchFixedString);
        if (kendi >= 0) {
            kullanici_->setCurrentIndex(kendi);
        } else {
            kullanici_->addItem(o.OturumKullanici);
            kullanici_->setCurrentIndex(kullanici_->count() - 1);
        }
    }
}

SilmeLoguFiltresi TF_DeleteLogF::filtreler() const
{
    SilmeLoguFiltresi f;
    f.bilKoduIlk = bilKoduIlk_->text();
    f.bilKoduSon = bilKoduSon_->text();
    f.adi = adi_->text();
    f.soyadi = soyadi_->text();
    f.kullanici = kullanici_->currentText();
    f.makina = makina_->currentText();
    f.koduIlk = koduIlk_->text();
    f.koduSon = koduSon_->text();
    f.aciklama = aciklama_->text();
    const int i = islem_->itemIndex();
    // An index outside the code list, such as none selected, leaves islem empty.
    f.islem = i >= 0 && i < SilmeIslemiKodlari().size() ? SilmeIslemiKodlari()[i] : QString();
    f.tarihIlk = tarihIlk_->tarih();
    f.tarihSon = tarihSon_->tarih();
    // A time goes into the filter only when one was entered, so an empty time edit adds no time
    // bound.
    if (saatIlk_->saatVar())
        f.saatIlk = saatIlk_->time();
    if (saatSon_->saatVar())
        f.saatSon = saatSon_->time();
    f.seciliKodlar = seciliKodlar_;
    return f;
}

// Several rows selected: the list keeps to them from now on, and the page
// "Seçilen Kayıtlar" shows which they are.
void TF_DeleteLogF::seciliKayitlariAl()
{
    if (!liste_->isOpen())
        return;
    const QList<int> satirlar = grid()->selectedRows();
    // A single selected row, or none, leaves the earlier selection, if any, in force.
    if (satirlar.size() < 2)
        return;
    const auto deger = [this](int satir, const char* alan) {
        return liste_->rowValue(satir, liste_->field(QLatin1String(alan)).index());
    };
    seciliKodlar_.clear();
    // The page is made on the first multi-row selection and reused after that.
    if (!seciliSayfa_) {
        seciliSayfa_ = adli<QWidget>(sekmeler_, "SecilenKayitlar");
        auto* d = new QVBoxLayout(seciliSayfa_);
        seciliListe_ = adli<QListWidget>(seciliSayfa_, "SecilenListe");
        d->addWidget(seciliListe_);
        sekmeler_->addTab(seciliSayfa_, QStringLiteral("Seçilen Kayıtlar"));
    }
    seciliListe_->clear();
    for (int s : satirlar) {
        // Each selected row adds its BLKODU to the codes the filter keeps to, and adds a line of
        // user, name, surname, code and action to the page.
        seciliKodlar_ << qint64(deger(s, "BLKODU").toDouble());
        seciliListe_->addItem(QStringList{deger(s, "USERNAME").toString(), deger(s, "ADI").toString(),
                                          deger(s, "SOYADI").toString(), deger(s, "KODU").toString(),
                                          deger(s, "ISLEM").toString()}
                                  .join(QStringLiteral("  ")));
    }
}

void TF_DeleteLogF::filtreUygula()
{
    // Must come before filtreler, which copies seciliKodlar_ into the filter.
    seciliKayitlariAl();
    const SilmeLoguFiltresi f = filtreler();
    // The grid is detached while the query is rebuilt and reopened, then attached again.
    grid()->setDataSet(nullptr);
    fb::Transaction& tr = genel_.Dental_Tr;
    if (!tr.isActive())
        tr.start();
    SilmeLoguSorgusuKur(*liste_, f, siralama_->currentIndex(), ters_->isChecked());
    liste_->open();
    // Fetching every row makes recordCount and enBuyukAnahtar cover the whole result.
    liste_->fetchAll();
    // The filter as listed; the delete uses it, so later edits to the fields do not change what is
    // deleted.
    listelenen_ = f;
    grid()->setDataSet(liste_);
    grid()->setFocus();
}

qint64 TF_DeleteLogF::enBuyukAnahtar() const
{
    qint64 enBuyuk = 0;
    if (!liste_->isOpen())
        return 0;
    const int alan = liste_->field(QStringLiteral("BLKODU")).index();
    // Only fetched rows are scanned; after filtreUygula's fetchAll that is the whole listing.
    for (int i = 0; i < liste_->fetchedCount(); ++i)
        enBuyuk = std::max(enBuyuk, qint64(liste_->rowValue(i, alan).toDouble()));
    return enBuyuk;
}

void TF_DeleteLogF::ListelenenLoglariSil()
{
    // Refused without a word outside the authorised session, even if called while the button is
    // hidden.
    if (!AktifOturum().OturumYetkili)
        return;
    bool silindi = false;
    IslemYap([this, &silindi] {
        // The rule gets whether anything was listed and how many rows; a non-empty text stops the
        // delete and is shown.
        const QString engel =
            SilmeLoguTemizlemeEngeli(listelenen_.has_value(), liste_->isOpen() ? liste_->recordCount() : 0);
        if (!engel.isEmpty()) {
            BilgiMesaji(engel);
            return;
        }
        if (SoruMesaji(QStringLiteral("Listelenen loglar silinecektir\r\nDevam etmek istiyor musunuz?"),
                       SeciliDugme::Ikinci) != ::Dugme::Evet)
            return;
        {
            // IslemKapsami lives only for the delete and ends before the completion message.
            IslemKapsami is(genel_);
            ::ListelenenLoglariSil(genel_.Dental_Tr, *listelenen_, enBuyukAnahtar());
        }
        BilgiMesaji(QStringLiteral("İşlem Tamamlandı"));
        // Set only when the delete has run, so a refusal or a declined question does not list
        // again.
        silindi = true;
    });
    // The same filter again: what is left of it (rows written meanwhile).
    if (silindi)
        Filtrele();
}

void SilmeLogListesiAc(TD_Genel& genel)
{
    // Opens the list modal at full screen with nothing extra to set up.
    TamEkranModalAc<TF_DeleteLogF>([](TF_DeleteLogF&) {}, genel);
}

void SilmeLoguPenceresiniKaydet()
{
    // Registers under SilmeLogListesi an opener that needs only the data module.
    Pencereler().kaydet(PencereAdi::SilmeLogListesi,
                        [](TD_Genel& genel, const QVariantMap&) { SilmeLogListesiAc(genel); });
}
