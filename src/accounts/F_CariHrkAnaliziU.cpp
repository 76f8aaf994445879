/*
 * Builds the account movement analysis window. Four tabs hold filter inputs, and each input
 * carries its column and comparison as properties. kosulGirdileri reads these generically from the
 * panel into a list of conditions. Filtering first checks the currency choice with AnalizEngeli,
 * then turns the conditions and the chosen analysis type into a query on the shared transaction.
 * It pours that query's result into a period table and a totals table and closes the query. Both
 * grids colour rows by their BTR value. The acik_ flag hides the period table from reports, the
 * row count and the chart until the first analysis succeeds.
 */
#include "accounts/F_CariHrkAnaliziU.h"

#include "accounts/A_CariAraU.h"
#include "accounts/CariHrKurallari.h"
#include "accounts/CariHrkAnalizi.h"
#include "components/filter/FiltreRutinleri.h"
#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/edits/OvBtnEdit.h"
#include "components/window/OvDurumCubugu.h"
#include "components/filter/OvFiltreEdit.h"
#include "data/AramaKalibi.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/GenelMesaj.h"
#include "data/ParaFormati.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "platform/text/TurkceMetin.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

template <class T>
T* adli(QWidget* ebeveyn, const char* ad)
{
    // The object name matters beyond debugging. filtre(ad) looks inputs up by it, and
    // kosulGirdileri uses it as the caption when an input sits in no form row.
    auto* w = new T(ebeveyn);
    w->setObjectName(QLatin1String(ad));
    return w;
}

TOvFiltreEdit* metinFiltresi(QWidget* sayfa, const char* ad, const char* kolon, TFilterType tip)
{
    auto* e = adli<TOvFiltreEdit>(sayfa, ad);
    // The column is written qualified with its table, as the analysis query joins CARI and CARIHR.
    e->F_FieldName = QLatin1String(kolon);
    e->F_FilterType = tip;
    return e;
}

// "from" [edit] "ile" [edit] on one row.
QWidget* aralik(QWidget* sayfa, QWidget* ilk, QWidget* son, const QString& orta = QStringLiteral("ile"))
{
    // The two edits share one container, which becomes the form row's field widget. This is how
    // kosulGirdileri gives both of them that row's caption.
    auto* w = new QWidget(sayfa);
    auto* s = new QHBoxLayout(w);
    s->setContentsMargins(0, 0, 0, 0);
    s->addWidget(ilk);
    s->addWidget(new QLabel(orta, w));
    s->addWidget(son);
    // The stretch keeps the pair packed to the left.
    s->addStretch();
    return w;
}

std::pair<TOvFiltreEdit*, TOvFiltreEdit*> anahtarAraligi(QWidget* sayfa, const char* ilkAd, const char* sonAd,
                                                         const char* kolon)
{
    // Lower bound >= and upper bound <=, so both ends are inclusive.
    auto* ilk = metinFiltresi(sayfa, ilkAd, kolon, TFilterType::ftBuyukEsit);
    auto* son = metinFiltresi(sayfa, sonAd, kolon, TFilterType::ftKucukEsit);
    for (TOvFiltreEdit* e : {ilk, son}) {
        // Integer type makes kosulGirdileri treat their content as numbers (Tur::Sayi) rather than
        // text.
        e->F_FieldType = TFieldType::ftInteger;
        e->setMaximumWidth(90);
    }
    return {ilk, son};
}

std::pair<TOvFiltreDateEdit*, TOvFiltreDateEdit*> tarihAraligi(QWidget* sayfa, const char* ilkAd, const char* sonAd,
                                                               const char* kolon)
{
    auto* ilk = adli<TOvFiltreDateEdit>(sayfa, ilkAd);
    auto* son = adli<TOvFiltreDateEdit>(sayfa, sonAd);
    ilk->F_FieldName = son->F_FieldName = QLatin1String(kolon);
    ilk->F_FilterType = TDateFilterType::dftBuyukEsit;
    son->F_FilterType = TDateFilterType::dftKucukEsit;
    return {ilk, son};
}

void renklendir(const TOVRXDBGrid& g, TOvHucreParametreleri& p)
{
    // Selected rows keep their selection colour, and rows are coloured only when there is a
    // dataset and a valid row.
    if (p.secili || !g.dataSet() || p.satir < 0)
        return;
    const Field* btr = g.dataSet()->findField(QStringLiteral("BTR"));
    if (!btr)
        return;
    // AnalizRengi maps the row's BTR text to a colour name. An empty result leaves the default
    // background.
    const QString renk = AnalizRengi(g.dataSet()->rowValue(p.satir, btr->index()).toString());
    if (!renk.isEmpty())
        p.arkaPlan = QColor(renk);
}

}  // namespace

TF_CariHrkAnaliziF::TF_CariHrkAnaliziF(TD_Genel& genel, QWidget* ebeveyn)
    : TListePenceresi(QStringLiteral("F_CariHrkAnaliziF"), QStringLiteral("Cari Hareket Analizi"),
                      QStringLiteral("CariHareketAnalizi1"), ebeveyn, FiltreleDugmesi | TemizleDugmesi | TabloDugmesi),
      genel_(genel), sorgu_(new Query(genel.Dental_Tr, this)), donemler_(std::make_unique<MemTable>()),
      toplam_(std::make_unique<MemTable>())
{
    sorgu_->setObjectName(QStringLiteral("Analiz_Q"));
    donemler_->setObjectName(QStringLiteral("Analiz_T"));
    toplam_->setObjectName(QStringLiteral("AnalizToplam_T"));
    AnalizTablosuKur(*donemler_);
    AnalizToplamTablosuKur(*toplam_);

    auto* panel = filtrePaneli();
    auto* duzen = new QVBoxLayout(panel);
    duzen->setContentsMargins(0, 0, 0, 0);
    sekmeler_ = adli<QTabWidget>(panel, "Sekmeler");
    duzen->addWidget(sekmeler_);

    // "Cari"
    auto* cari = adli<QWidget>(sekmeler_, "CariSayfa");
    auto* cariSatir = new QHBoxLayout(cari);
    auto* sol = new QFormLayout;
    const auto [blcrIlk, blcrSon] = anahtarAraligi(cari, "BilCrIlk", "BilCrSon", "CARI.BLCRKODU");
    sol->addRow(QStringLiteral("Bilg.Kodu"), aralik(cari, blcrIlk, blcrSon));
    cariKodu_ = adli<TOvBtnEdit>(cari, "CariKodu");
    cariKodu_->setReadOnly(true);
    // The event filter catches Backspace on the read-only code (see eventFilter).
    cariKodu_->installEventFilter(this);
    // The visible code is filled only by the search; the hidden input filters.
    cariKoduFiltre_ = metinFiltresi(cari, "CariKoduFiltre", "CARI.CARIKODU", TFilterType::ftLike1);
    cariKoduFiltre_->setVisible(false);
    // Every change of the visible code is copied into the hidden filter, including clearing it.
    // The hidden input is the one kosulGirdileri finds, with column CARI.CARIKODU.
    connect(cariKodu_, &QLineEdit::textChanged, cariKoduFiltre_, &QLineEdit::setText);
    connect(cariKodu_, &DugmeliEdit::OnBtnClick, this, &TF_CariHrkAnaliziF::CariKoduBul);
    sol->addRow(QStringLiteral("Cari Kodu"), cariKodu_);
    sol->addRow(QStringLiteral("Ticari Ünvanı"), metinFiltresi(cari, "Unvani", "CARI.UNVANI", TFilterType::ftLike2));
    sol->addRow(QStringLiteral("Adı"), metinFiltresi(cari, "Adi", "CARI.ADI", TFilterType::ftLike1));
    sol->addRow(QStringLiteral("Soyadı"), metinFiltresi(cari, "Soyadi", "CARI.SOYADI", TFilterType::ftLike1));
    cariSatir->addLayout(sol);
    auto* orta = new QFormLayout;
    orta->addRow(QStringLiteral("İli"), metinFiltresi(cari, "Ili", "CARI.ILI", TFilterType::ftLike1));
    orta->addRow(QStringLiteral("İlcesi"), metinFiltresi(cari, "Ilcesi", "CARI.ILCESI", TFilterType::ftLike1));
    grubu_ = adli<TOvFiltreComboBox>(cari, "Grubu");
    grubu_->F_FieldName = QStringLiteral("CARI.GRUBU");
    grubu_->setMinimumWidth(150);
    orta->addRow(QStringLiteral("Grubu"), grubu_);
    altGrubu_ = adli<TOvFiltreComboBox>(cari, "AltGrubu");
    altGrubu_->F_FieldName = QStringLiteral("CARI.ALT_GRUBU");
    altGrubu_->setMinimumWidth(150);
    orta->addRow(QStringLiteral("Alt Grubu"), altGrubu_);
    connect(grubu_, &QComboBox::currentTextChanged, this, [this] { altGrupDoldur(); });
    cariSatir->addLayout(orta);
    auto* sag = new QFormLayout;
    sag->addRow(QStringLiteral("Özel Kodu 1"),
                metinFiltresi(cari, "OzelKodu1", "CARI.OZEL_KODU1", TFilterType::ftLike2));
    sag->addRow(QStringLiteral("Özel Kodu 2"),
                metinFiltresi(cari, "OzelKodu2", "CARI.OZEL_KODU2", TFilterType::ftLike1));
    sag->addRow(QStringLiteral("Özel Kodu 3"),
                metinFiltresi(cari, "OzelKodu3", "CARI.OZEL_KODU3", TFilterType::ftLike1));
    cariSatir->addLayout(sag);
    cariSatir->addStretch();
    sekmeler_->addTab(cari, QStringLiteral("Cari"));

    // "Hareket"
    auto* hareket = adli<QWidget>(sekmeler_, "HareketSayfa");
    auto* hrSatir = new QHBoxLayout(hareket);
    auto* hrSol = new QFormLayout;
    const auto [blchIlk, blchSon] = anahtarAraligi(hareket, "BilChIlk", "BilChSon", "CARIHR.BLCHKODU");
    hrSol->addRow(QStringLiteral("Bilg.Kodu"), aralik(hareket, blchIlk, blchSon));
    hrSol->addRow(QStringLiteral("Evrak No"),
                  metinFiltresi(hareket, "EvrakNo", "CARIHR.EVRAK_NO", TFilterType::ftLike1));
    hrSol->addRow(QStringLiteral("Özel Kodu"),
                  metinFiltresi(hareket, "OzelKodu", "CARIHR.CR_OZELKODU", TFilterType::ftLike1));
    hrSatir->addLayout(hrSol);
    auto* hrSag = new QFormLayout;
    auto* islemTuru = adli<TOvFiltreComboBox>(hareket, "IslemTuru");
    islemTuru->F_FieldName = QStringLiteral("CARIHR.ISLEM_TURU");
    islemTuru->F_FilterType = TFilterType::ftLike2;
    // The kinds are stored as the cards write them: compared as they are.
    islemTuru->F_UpperType = TOVFSQLUpperType::sutYok;
    // The leading " " item is the blank choice for no kind.
    islemTuru->addItems({QStringLiteral(" "), QStringLiteral("Çek"), QStringLiteral("Dekont"), QStringLiteral("Devir"),
                         QStringLiteral("EFT"), QStringLiteral("Evrak"), QStringLiteral("Havale"),
                         QStringLiteral("Kredi Kartı"), QStringLiteral("Nakit"), QStringLiteral("Senet"),
                         QStringLiteral("Slip")});
    islemTuru->setMinimumWidth(150);
    hrSag->addRow(QStringLiteral("İşlem Türü"), islemTuru);
    hrSatir->addLayout(hrSag);
    hrSatir->addStretch();
    sekmeler_->addTab(hareket, QStringLiteral("Hareket"));

    // "Aralıklar"
    auto* araliklar = adli<QWidget>(sekmeler_, "AralikSayfa");
    auto* arForm = new QFormLayout(araliklar);
    const auto [vadeIlk, vadeSon] = tarihAraligi(araliklar, "VadeIlk", "VadeSon", "CARIHR.VADESI");
    arForm->addRow(QStringLiteral("Vade Tarihi"), aralik(araliklar, vadeIlk, vadeSon, QStringLiteral("-")));
    const auto [tarihIlk, tarihSon] = tarihAraligi(araliklar, "TarihIlk", "TarihSon", "CARIHR.TARIHI");
    arForm->addRow(QStringLiteral("İşlem Tarihi"), aralik(araliklar, tarihIlk, tarihSon, QStringLiteral("-")));
    sekmeler_->addTab(araliklar, QStringLiteral("Aralıklar"));

    // "Analiz"
    auto* analiz = adli<QWidget>(sekmeler_, "AnalizSayfa");
    auto* anSatir = new QHBoxLayout(analiz);
    auto* tipKutusu = adli<QGroupBox>(analiz, "AnalizTipi");
    tipKutusu->setTitle(QStringLiteral("Analiz Tipi"));
    auto* tipDuzen = new QGridLayout(tipKutusu);
    analizTipi_ = new QButtonGroup(this);
    // Each button's id is its index in AnalizTipleri(), so analizTipi() returns that index. The
    // buttons fill three rows column by column: index 4 goes to row 1, column 1.
    for (int i = 0; i < AnalizTipleri().size(); ++i) {
        auto* r = new QRadioButton(AnalizTipleri()[i], tipKutusu);
        r->setObjectName(QStringLiteral("AnalizTipi%1").arg(i));
        analizTipi_->addButton(r, i);
        tipDuzen->addWidget(r, i % 3, i / 3);
    }
    analizTipi_->button(VarsayilanAnalizTipi)->setChecked(true);
    // Every click of a type analyses again.
    connect(analizTipi_, &QButtonGroup::idClicked, this, [this] { Filtrele(); });
    anSatir->addWidget(tipKutusu);
    auto* hesapKutusu = adli<QGroupBox>(analiz, "AnalizHesapTuru");
    hesapKutusu->setTitle(QStringLiteral("Analiz Hesap Türü"));
    auto* hesapForm = new QFormLayout(hesapKutusu);
    paraBirimi_ = adli<TOvFiltreComboBox>(hesapKutusu, "DovizBirimi");
    paraBirimi_->F_FieldName = QStringLiteral("CARIHR.PARABIRIMI");
    // The currency can only be picked from the list, never typed.
    paraBirimi_->setEditable(false);
    paraBirimi_->setMinimumWidth(90);
    hesapForm->addRow(QStringLiteral("Döviz Birimi"), paraBirimi_);
    anSatir->addWidget(hesapKutusu);
    anSatir->addStretch();
    sekmeler_->addTab(analiz, QStringLiteral("Analiz"));

    // F3 is bound to the existing clear button.
    DugmeTusu(dugme(QStringLiteral("Temizle")), QKeySequence(Qt::Key_F3));
    dugmeEkle(QStringLiteral("Grafik"), QStringLiteral("Grafik"), QKeySequence(), [this] { Grafik(); });
    yazdirmaYuvasiAc();

    grid()->setColumns({TOvGridKolon(QStringLiteral("ANALIZ"), QStringLiteral("Hareket Zamanı"), 200),
                        TOvGridKolon(QStringLiteral("BORC"), QStringLiteral("Toplam Borç"), 130),
                        TOvGridKolon(QStringLiteral("ALACAK"), QStringLiteral("Toplam Alacak"), 130),
                        TOvGridKolon(QStringLiteral("BAKIYE"), QStringLiteral("Bakiye"), 130),
                        TOvGridKolon(QStringLiteral("BTR"), QStringLiteral("B/A/S"), 60)});
    // Both grids share the BTR colouring.
    grid()->OnGetCellParams = renklendir;

    toplamGrid_ = new TOVRXDBGrid(this);
    toplamGrid_->setObjectName(QStringLiteral("ToplamGrid"));
    toplamGrid_->setReadOnly(true);
    toplamGrid_->setColumns({TOvGridKolon(QStringLiteral("BORC_TOPLAMI"), QStringLiteral("Toplam Borç"), 130),
                             TOvGridKolon(QStringLiteral("ALACAK_TOPLAMI"), QStringLiteral("Toplam Alacak"), 130),
                             TOvGridKolon(QStringLiteral("BAKIYE"), QStringLiteral("Toplam Bakiye"), 130),
                             TOvGridKolon(QStringLiteral("BTR"), QStringLiteral("B/A/S"), 60)});
    toplamGrid_->OnGetCellParams = renklendir;
    toplamGrid_->setFixedHeight(56);
    kok()->insertWidget(kok()->indexOf(durumCubugu()), toplamGrid_);

    // Every line edit, combo and date edit in the panel is raised to at least 120 wide. Any larger
    // minimum it already has is kept.
    for (QWidget* w : filtrePaneli()->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QDateEdit*>(w))
            w->setMinimumWidth(std::max(w->minimumWidth(), 120));

    Pencereler().raporVerileri().veriKaydet(AnalizVeriAdi, this,
                                            [this]() -> DatasetBase* { return acik_ ? donemler_.get() : nullptr; });
    Pencereler().acildi(PencereAdi::CariHareketAnalizi, this);
    resize(1100, 700);
}

TF_CariHrkAnaliziF::~TF_CariHrkAnaliziF()
{
    // Both grids are unbound before the member tables are destroyed. The grids are child widgets
    // and are deleted later, by the base destructor.
    grid()->setDataSet(nullptr);
    toplamGrid_->setDataSet(nullptr);
    Pencereler().kapandi(this);
}

QWidget* TF_CariHrkAnaliziF::filtre(const QString& ad) const { return filtrePaneli()->findChild<QWidget*>(ad); }
DatasetBase* TF_CariHrkAnaliziF::listeVeriSeti() const { return acik_ ? donemler_.get() : nullptr; }
qint64 TF_CariHrkAnaliziF::kayitSayisi() { return acik_ ? donemler_->recordCount() : 0; }
int TF_CariHrkAnaliziF::analizTipi() const { return analizTipi_->checkedId(); }
void TF_CariHrkAnaliziF::setAnalizTipi(int tur)
{
    if (QAbstractButton* b = analizTipi_->button(tur))
        b->setChecked(true);
}
QStringList TF_CariHrkAnaliziF::sonSorgu() const { return sorgu_->sql(); }

void TF_CariHrkAnaliziF::ilkGosterim()
{
    sekmeler_->setCurrentIndex(0);
    // Fills the group combo from the account groups dataset. Sub-groups follow through the
    // currentTextChanged connection.
    GrupComboDoldur(genel_, genel_.CariGrup_Ds, *grubu_, true);
    // Unlike the balances list, this combo has no blank item: local currency symbol, "$" and "€".
    paraBirimi_->clear();
    paraBirimi_->addItems({CariHrAyari(genel_, QStringLiteral("PARASIMGE")),
                           QStringLiteral("$"), QStringLiteral("€")});
    Temizle();
}

void TF_CariHrkAnaliziF::altGrupDoldur()
{
    // The sub-group combo always keeps a blank first entry. It stays blank-only when no group is
    // chosen.
    const QString grup = grubu_->currentText().trimmed();
    altGrubu_->clear();
    altGrubu_->addItem(QStringLiteral(" "));
    if (grup.isEmpty())
        return;
    // grup is captured by reference, so this relies on IslemYap running the lambda before
    // returning.
    IslemYap([&] {
        // Sub-groups are matched on the Turkish upper-case of their main group name and listed by
        // name.
        ComboDoldur(QStringLiteral("CARIGRUP_ALT"), QStringLiteral("GRUP_ADI"), *altGrubu_,
                    TurkceUpper(QStringLiteral("ANAGRUP_ADI")) + QStringLiteral("=?\nORDER BY GRUP_ADI"),
                    {TurkceBuyuk(grup)});
        // The blank entry is put back at the top and selected, so a new group starts with no
        // sub-group chosen.
        altGrubu_->insertItem(0, QStringLiteral(" "));
        altGrubu_->setCurrentIndex(0);
    });
}

void TF_CariHrkAnaliziF::temizle()
{
    FiltreTemizle(filtrePaneli());
    // Clearing the visible code also empties the hidden filter through textChanged.
    cariKodu_->clear();
    // Index -1 leaves the currency with no selection, and filtreUygula passes its empty text to
    // AnalizEngeli.
    paraBirimi_->setCurrentIndex(-1);
}

void TF_CariHrkAnaliziF::filtreUygula()
{
    // Refused: the previous result stays on screen.
    const QString engel = AnalizEngeli(paraBirimi_->currentText());
    if (!engel.isEmpty()) {
        BilgiMesaji(engel);
        return;
    }
    fb::Transaction& tr = genel_.Dental_Tr;
    // The transaction is started only when it is not already running, so an open one is reused.
    if (!tr.isActive())
        tr.start();
    // The conditions are worked out while the old result is still bound. If AnalizKosullariniYaz
    // throws, the grids keep showing it.
    const AnalizKosullari kosullar = AnalizKosullariniYaz(kosulGirdileri());
    // Both grids are unbound before the query is rebuilt and the tables refilled, so they do not
    // follow the tables while they change.
    grid()->setDataSet(nullptr);
    toplamGrid_->setDataSet(nullptr);
    AnalizSorgusuKur(*sorgu_, analizTipi(), kosullar);
    sorgu_->open();
    AnalizTablolariniDoldur(*sorgu_, paraBirimi_->currentText(), *donemler_, *toplam_);
    // The result lives on in the memory tables once they are filled, so the query can be closed at
    // once.
    sorgu_->close();
    // Set only after the tables are filled. From here on the reports, the row count and the chart
    // see the period table.
    acik_ = true;
    grid()->setDataSet(donemler_.get());
    toplamGrid_->setDataSet(toplam_.get());
    grid()->setFocus();
}

// Every filter input of the panel, in creation order, as its column,
// comparison and content.
QList<AnalizKosulu> TF_CariHrkAnaliziF::kosulGirdileri() const
{
    using K = AnalizKosulu::Karsilastirma;
    // ftLike1 means begins with and ftLike2 means contains, each mapped to the matching
    // comparison. Any other type counts as equality.
    const auto karsilastirma = [](TFilterType t) {
        switch (t) {
        case TFilterType::ftBuyukEsit: return K::BuyukEsit;
        case TFilterType::ftKucukEsit: return K::KucukEsit;
        case TFilterType::ftLike1: return K::IleBaslar;
        case TFilterType::ftLike2: return K::Icerir;
        default: return K::Esit;
        }
    };
    const auto etiket = [this](QWidget* w) {
        // The caption of the form row the input stands in.
        for (QFormLayout* f : filtrePaneli()->findChildren<QFormLayout*>())
            for (int i = 0; i < f->rowCount(); ++i) {
                QLayoutItem* alan = f->itemAt(i, QFormLayout::FieldRole);
                QLayoutItem* yazi = f->itemAt(i, QFormLayout::LabelRole);
                if (alan && yazi && alan->widget() && (alan->widget() == w || alan->widget()->isAncestorOf(w)))
                    if (auto* l = qobject_cast<QLabel*>(yazi->widget()))
                        return l->text();
            }
        // An input in no form row falls back to its object name. The hidden code filter is
        // captioned "CariKoduFiltre" this way.
        return w->objectName();
    };
    QList<AnalizKosulu> girdiler;
    for (QObject* n : filtrePaneli()->findChildren<QObject*>()) {
        AnalizKosulu g;
        if (auto* e = qobject_cast<TOvFiltreEdit*>(n)) {
            g.kolon = e->F_FieldName;
            g.tur = e->F_FieldType == TFieldType::ftInteger ? AnalizKosulu::Tur::Sayi : AnalizKosulu::Tur::Metin;
            g.karsilastirma = karsilastirma(e->F_FilterType);
            g.turkceBuyuk = e->F_UpperType != TOVFSQLUpperType::sutYok;
            g.metin = e->text();
            g.ayirac = e->F_Ayirac;
            // Only text inputs get a caption; combo and date conditions leave etiket unset.
            g.etiket = etiket(e);
        } else if (auto* c = qobject_cast<TOvFiltreComboBox*>(n)) {
            g.kolon = c->F_FieldName;
            g.karsilastirma = karsilastirma(c->F_FilterType);
            g.turkceBuyuk = c->F_UpperType != TOVFSQLUpperType::sutYok;
            g.metin = c->currentText();
            g.ayirac = c->F_Ayirac;
        } else if (auto* d = qobject_cast<TOvFiltreDateEdit*>(n)) {
            g.kolon = d->F_FieldName;
            g.tur = AnalizKosulu::Tur::Tarih;
            g.karsilastirma = d->F_FilterType == TDateFilterType::dftBuyukEsit   ? K::BuyukEsit
                              : d->F_FilterType == TDateFilterType::dftKucukEsit ? K::KucukEsit
                                                                                  : K::Esit;
            g.tarih = d->tarih();
        } else {
            // Everything else found in the panel, such as labels, layouts and containers, gives no
            // condition.
            continue;
        }
        girdiler << g;
    }
    return girdiler;
}

// Enter in a filter only moves focus to the next input.
void TF_CariHrkAnaliziF::filtreEnter() { focusNextChild(); }

bool TF_CariHrkAnaliziF::eventFilter(QObject* nesne, QEvent* olay)
{
    // "Cari Kodu" is chosen through the search only; Backspace empties it.
    if (nesne == cariKodu_ && olay->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Backspace) {
        cariKodu_->clear();
        return true;
    }
    return TListePenceresi::eventFilter(nesne, olay);
}

void TF_CariHrkAnaliziF::CariKoduBul()
{
    // Shows the first tab, where the code field sits, before the search opens.
    sekmeler_->setCurrentIndex(0);
    IslemYap([this] {
        // The code is copied only when CariAra reports a choice, and it is read from the shared
        // genel_.CariAra_Q.
        if (CariAra(genel_))
            cariKodu_->setText(genel_.CariAra_Q.field(QStringLiteral("CARIKODU")).asString());
    });
    // The shared search query is closed in every case, outside IslemYap.
    genel_.CariAra_Q.close();
}

void TF_CariHrkAnaliziF::Grafik()
{
    // Refuses before the first analysis and when the analysis gave no rows.
    if (!acik_ || donemler_->recordCount() == 0) {
        BilgiMesaji(QStringLiteral("Grafiklenecek Kayıt bulunamadı !"));
        return;
    }
    QVariantList seriler;
    // The balance series reads BAKIYE_2, not the BAKIYE column shown in the grid. All three series
    // use the money display format.
    for (const auto& [alan, baslik] :
         {std::pair{"BORC", "Borc"}, std::pair{"ALACAK", "Alacak"}, std::pair{"BAKIYE_2", "Bakiye"}})
        seriler << QVariantMap{{QStringLiteral("alan"), QLatin1String(alan)},
                               {QStringLiteral("baslik"), QLatin1String(baslik)},
                               {QStringLiteral("format"), ParaGosterimFormati}};
    // The chart gets the period table itself as a QObject pointer, with ANALIZ as its label field.
    Pencereler().ac(PencereAdi::Grafik, genel_,
                    {{QStringLiteral("veri"), QVariant::fromValue<QObject*>(donemler_.get())},
                     {QStringLiteral("etiketAlani"), QStringLiteral("ANALIZ")},
                     {QStringLiteral("baslik"), QStringLiteral("Cari Hareket Analizi")},
                     {QStringLiteral("seriler"), seriler}});
}

void CariHrkAnaliziAc(TD_Genel& genel)
{
    // Opened maximised and modal with no extra setup. The first showing fills the combos and
    // clears the filters.
    TamEkranModalAc<TF_CariHrkAnaliziF>([](TF_CariHrkAnaliziF&) {}, genel);
}
