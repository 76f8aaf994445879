/*
 * Lists the jobs that match the filter panel and, under them, the notes of the current job for one
 * chart kind, whose prefix is read from DisAciklamaOnEki() when the window is built. filtreUygula
 * copies the panel into a ProvaRaporFiltresi, rebuilds and opens islem_, then calls notlariAc,
 * which reopens not_ for the current job's BLKODU. After that, each scroll or reset of islem_
 * reloads the notes, and the text box follows the current row of not_. Both queries are registered
 * as report data, so a printout walks the same datasets the window shows. The sort choice is
 * loaded in ilkGosterim and saved again in the destructor.
 */
#include "jobs/ui/F_ProvaRaporU.h"

#include "ui_F_ProvaRaporU.h"

#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "components/filter/GenelSiralama.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/PencereKaydi.h"
#include "data/RaporVerileri.h"
#include "jobs/ProvaRaporu.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/Query.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The "no date" sentinel: each date box is floored at it and shows the blank special text there,
// and tarih() turns it back into a null QDate so that bound is left out of the filter.
const QDate BosTarih(1900, 1, 1);
const QString Bos = QStringLiteral(" ");

// The minimum is set before the date so that setDate(BosTarih) lands exactly on the minimum, the
// one value at which QDateEdit shows the special-value text instead of a date.
void tarihKutusu(QDateEdit* d)
{
    d->setMinimumDate(BosTarih);
    d->setSpecialValueText(Bos);
    d->setDate(BosTarih);
}

// For example, an untouched box reading 1900-01-01 gives QDate(), while 2024-03-05 is passed on as
// it is.
QDate tarih(const QDateEdit* d) { return d->date() == BosTarih ? QDate() : d->date(); }

// A time counts when it is entered; "25:99" is told to the user.
QTime saat(const QLineEdit* e)
{
    const QString metin = e->text().trimmed();
    // Text that is only the separator ":" is treated like blank text, and both give a null QTime,
    // so that bound is not applied.
    if (metin == QLatin1String(":") || metin.isEmpty())
        return {};
    const QTime t = QTime::fromString(metin, QStringLiteral("hh:mm"));
    if (!t.isValid())
        throw VeriSetiHatasi(QStringLiteral("\"%1\" geçerli bir saat değil (SS:DD).").arg(metin));
    return t;
}

// Builds a grid column from a Latin-1 field name and a UTF-8 caption; the width is 115 unless one
// is given.
TOvGridKolon kolon(const char* alan, const char* baslik, int genislik = 115)
{
    return TOvGridKolon(QLatin1String(alan), QString::fromUtf8(baslik), genislik);
}

}  // namespace

// The prefix is read from DisAciklamaOnEki() for the base class's title and menu item and again
// for onek_, so it must be set before construction. Both queries use genel.Dental_Tr and are owned
// by the window.
TF_ProvaRaporF::TF_ProvaRaporF(TD_Genel& genel, QWidget* ebeveyn)
    : TListePenceresi(QStringLiteral("F_ProvaRaporF"),
                      QString::fromUtf8(ProvaTuruBul(DisAciklamaOnEki()).pencereBasligi),
                      QLatin1String(ProvaTuruBul(DisAciklamaOnEki()).menuOgesi), ebeveyn),
      genel_(genel), onek_(DisAciklamaOnEki()), ui_(std::make_unique<Ui::F_ProvaRaporF>()),
      islem_(new Query(genel.Dental_Tr, this)), not_(new Query(genel.Dental_Tr, this)),
      notGrid_(new TOVRXDBGrid(this)), notMetni_(new QPlainTextEdit(this)), siralama_(new QButtonGroup(this))
{
    setWindowTitle(QString::fromUtf8(ProvaTuruBul(onek_).pencereBasligi));
    islem_->setObjectName(QStringLiteral("Islem_Q"));
    not_->setObjectName(QStringLiteral("Filtre_Q"));
    // The field definitions go onto both queries before any grid is bound to them.
    ProvaIslemAlanlariKur(*islem_);
    ProvaNotAlanlariKur(*not_, onek_);
    // The generated filter form is placed inside the base class's filter panel, which is where
    // filtre() looks widgets up by name.
    ui_->setupUi(filtrePaneli());

    // "[0-9]*" also accepts an empty text, so an empty range bound stays possible; one validator
    // is shared by both boxes.
    auto* rakam = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    ui_->BilKoduIlk->setValidator(rakam);
    ui_->BilKoduSon->setValidator(rakam);
    for (QDateEdit* d : {ui_->KayitTarihiIlk, ui_->KayitTarihiSon, ui_->BitisTarihiIlk, ui_->BitisTarihiSon})
        tarihKutusu(d);
    // The index in this list becomes the button id, and that id is the sort number passed to
    // ProvaIslemSorgusuKur and saved by SiralamaKaydet. For example, SiraKayitTarihi is 5, so
    // reordering the list changes what a saved sort means.
    const QList<QRadioButton*> siralar{ui_->SiraHekimBlKodu, ui_->SiraHekimAdi,    ui_->SiraHekimSoyadi,
                                       ui_->SiraHastaAdi,    ui_->SiraHastaSoyadi, ui_->SiraKayitTarihi,
                                       ui_->SiraBitisTarihi};
    for (int i = 0; i < siralar.size(); ++i)
        siralama_->addButton(siralar[i], i);
    connect(ui_->CariKoduBul, &QPushButton::clicked, this, &TF_ProvaRaporF::CariKoduBul);
    // Each change of the group's text rebuilds the sub-group list, including the clear done by
    // temizle.
    connect(ui_->Grubu, &QComboBox::currentTextChanged, this, [this] { altGruplariDoldur(); });
    // The lookup button works only when a customer-search chooser is registered.
    ui_->CariKoduBul->setEnabled(Pencereler().seciciVarMi(PencereAdi::CariArama));
    yazdirmaYuvasiAc();

    grid()->setColumns(
        {kolon("HASTAADISOYADI", "Hasta Adı Soyadı", 150),  kolon("METALGELISTARIH", "Metal Geliş Tarihi"),
         kolon("METALGELISSAAT", "Metal Geliş Saati", 70),   kolon("METALGIDISTARIH", "Metal Gidiş Tarihi"),
         kolon("METALGIDISSAAT", "Metal Gidiş Saati", 70),   kolon("DENTINGELISTARIH", "Dentin Geliş Tarihi"),
         kolon("DENTINGELISSAAT", "Dentin Geliş Saati", 70), kolon("DENTINGIDISTARIH", "Dentin Gidiş Tarihi"),
         kolon("DENTINGIDISSAAT", "Dentin Gidiş Saati", 70), kolon("ISLEMBITISTARIHI", "İşlem Bitiş Tarihi"),
         kolon("RENK", "Renk", 60),                          kolon("KAYITTARIHI", "Kayıt Tarihi"),
         kolon("ACIKLAMA", "Açıklama", 160),                 kolon("ISLEMKODU", "İşlem Kodu"),
         kolon("KAYITSAATI", "Kayıt Saati", 70),             kolon("ISLEMBITISSAATI", "İşlem Bitiş Saati", 70),
         kolon("FATURADURUMU", "Fatura Durumu", 70),         kolon("HASTATCNO", "Hasta T.C. No"),
         kolon("ISGELETGELISTARIHI", "İsgelet Geliş Tarihi"), kolon("ISGELETGIDISTARIHI", "İsgelet Gidiş Tarihi"),
         kolon("ISGELETGELISSAATI", "İsgelet Geliş Saati", 70), kolon("ISGELETGIDISSAATI", "İsgelet Gidiş Saati", 70),
         kolon("DISGELISTARIHI", "Diş Geliş Tarihi"),        kolon("DISGIDISTARIHI", "Diş Gidiş Tarihi"),
         kolon("DISGELISSAATI", "Diş Geliş Saati", 70),      kolon("DISGIDISSAATI", "Diş Gidiş Saati", 70),
         kolon("HEKIMADISOYADI", "Hekim Adı Soyadı", 150),   kolon("UNVANI", "Hekim Ünvanı", 150),
         kolon("TEL1", "Hekim Tel 1"),                       kolon("CEPTEL", "Ceptel"),
         kolon("ADRESI", "Adresi", 160),                     kolon("METALPROVA", "Metal Prova", 70),
         kolon("DENTINPROVA", "Dentin Prova", 70),           kolon("ISKELETPROVA", "İsgelet Prova", 70),
         kolon("DISPROVA", "Diş Prova", 70)});

    // The notes of the current job, and the whole note of the current one.
    notGrid_->setObjectName(QStringLiteral("NotGrid"));
    // The notes grid only displays rows and is bound to not_, so its current row drives notGoster.
    notGrid_->setReadOnly(true);
    notGrid_->setColumns({kolon("ISLEMDIS_STR", "Diş", 150), kolon("HASTAADI", "Hasta Adı", 120),
                          kolon("HASTASOYADI", "Hasta Soyadı", 120), kolon("HASTATCNO", "Hasta Tc No", 110),
                          kolon("ACIKLAMA", "Açıklama", 400)});
    notGrid_->setDataSet(not_);
    notMetni_->setObjectName(QStringLiteral("NotMetni"));
    notMetni_->setReadOnly(true);
    notMetni_->setMaximumHeight(60);
    auto* notAlani = new QWidget(this);
    auto* notDuzeni = new QVBoxLayout(notAlani);
    notDuzeni->setContentsMargins(0, 0, 0, 0);
    notDuzeni->addWidget(notGrid_, 1);
    notDuzeni->addWidget(notMetni_);
    // Inserting at count() - 1 puts the notes area before the last item of the root layout, with
    // stretch 1 so that it shares the spare height.
    kok()->insertWidget(kok()->count() - 1, notAlani, 1);
    // Both signals go through the base class's KartiniAc, and kartAc reads islem_. So a double
    // click on a note opens the card of the current job, not of the note.
    connect(notGrid_, &QAbstractItemView::doubleClicked, this, [this] { KartiniAc(); });
    connect(notGrid_, &QAbstractItemView::activated, this, [this] { KartiniAc(); });

    // Every move to another job reads its notes again, also while a report
    // walks the jobs (the report's notes band then prints each job's own).
    islem_->afterScroll = [this](DatasetBase&) { notlariAc(); };
    // A reset of islem_ (opening or closing it) also reloads the notes; when islem_ is closed or
    // empty, notlariAc closes not_.
    connect(islem_, &DatasetBase::reset, this, [this] { notlariAc(); });
    // Shows the ACIKLAMA of the current note, or clears the text when not_ is closed or has no
    // rows.
    auto notGoster = [this] {
        notMetni_->setPlainText(not_->isOpen() && !not_->isEmpty() ? not_->field(QStringLiteral("ACIKLAMA")).asString()
                                                                   : QString());
    };
    connect(not_, &DatasetBase::currentChanged, this, notGoster);
    connect(not_, &DatasetBase::reset, this, notGoster);

    // Each name is registered with a getter that returns the query, so the report always gets the
    // window's own dataset.
    Pencereler().raporVerileri().veriKaydet(QStringLiteral("DISACIKLAMA"), this,
                                            [this]() -> DatasetBase* { return islem_; });
    Pencereler().raporVerileri().veriKaydet(QStringLiteral("DISLER"), this, [this]() -> DatasetBase* { return not_; });
    Pencereler().acildi(PencereAdi::ProvaRapor, this);
    resize(1300, 700);
}

// SiralamaKaydet is wrapped in a catch-all because an exception must not escape a destructor.
TF_ProvaRaporF::~TF_ProvaRaporF()
{
    try {
        SiralamaKaydet(*this, *siralama_, *ui_->Ters);
    } catch (...) {
    }
}

// Finds any descendant of the filter panel by object name, and gives nullptr when there is none.
QWidget* TF_ProvaRaporF::filtre(const QString& ad) const { return filtrePaneli()->findChild<QWidget*>(ad); }
DatasetBase* TF_ProvaRaporF::listeVeriSeti() const { return islem_; }

// The group combo is filled before temizle so that temizle can select its blank item. Both queries
// are closed last, so the list stays empty until the user filters.
void TF_ProvaRaporF::ilkGosterim()
{
    ui_->Sekmeler->setCurrentIndex(0);
    GrupComboDoldur(genel_, genel_.CariGrup_Ds, *ui_->Grubu, true);
    SiralamaYukle(*this, *siralama_, *ui_->Ters);
    temizle();
    islem_->close();
    not_->close();
}

// The sub-group list always starts with the blank item. Sub-groups are loaded only for a non-blank
// group: ComboDoldur fills a temporary combo and its texts are appended after the blank.
void TF_ProvaRaporF::altGruplariDoldur()
{
    const QString grup = ui_->Grubu->currentText();
    ui_->AltGrubu->clear();
    ui_->AltGrubu->addItem(Bos);
    if (grup.trimmed().isEmpty())
        return;
    IslemYap([&] {
        QComboBox gecici;
        ComboDoldur(QStringLiteral("CARIGRUP_ALT"), QStringLiteral("GRUP_ADI"), gecici, QStringLiteral("ANAGRUP_ADI=?"),
                    {grup});
        for (int i = 0; i < gecici.count(); ++i)
            ui_->AltGrubu->addItem(gecici.itemText(i));
    });
}

void TF_ProvaRaporF::temizle()
{
    TListePenceresi::temizle();
    // findText gives -1 when there is no blank item, and qMax turns that into index 0.
    ui_->Grubu->setCurrentIndex(qMax(0, ui_->Grubu->findText(Bos)));
    ui_->AltGrubu->clear();
    ui_->AltGrubu->addItem(Bos);
    ui_->BitenleriGosterme->setChecked(false);
    for (QDateEdit* d : {ui_->KayitTarihiIlk, ui_->KayitTarihiSon, ui_->BitisTarihiIlk, ui_->BitisTarihiSon})
        d->setDate(BosTarih);
}

void TF_ProvaRaporF::filtreUygula()
{
    const Ui::F_ProvaRaporF& u = *ui_;
    // An empty group text is replaced by the blank item before the filter reads it.
    if (u.Grubu->currentText().isEmpty())
        u.Grubu->setCurrentIndex(qMax(0, u.Grubu->findText(Bos)));
    ProvaRaporFiltresi f;
    f.bilKoduIlk = u.BilKoduIlk->text();
    f.bilKoduSon = u.BilKoduSon->text();
    f.cariKodu = u.CariKodu->text();
    f.hekimAdi = u.HekimAdi->text();
    f.hekimSoyadi = u.HekimSoyadi->text();
    f.ticUnvan = u.TicUnvan->text();
    f.grubu = u.Grubu->currentText();
    f.altGrubu = u.AltGrubu->currentText();
    f.ozelKodu1 = u.OzelKodu1->text();
    f.ozelKodu2 = u.OzelKodu2->text();
    f.ozelKodu3 = u.OzelKodu3->text();
    f.hastaAdi = u.HastaAdi->text();
    f.hastaSoyadi = u.HastaSoyadi->text();
    f.islemKodu = u.IslemKodu->text();
    f.hastaTcNo = u.HastaTcNo->text();
    f.islemOzKodu = u.IslemOzKodu->text();
    f.satirIslemKodu = u.SatirIslemKodu->text();
    f.bitenleriGosterme = u.BitenleriGosterme->isChecked();
    f.kayitIlk = tarih(u.KayitTarihiIlk);
    f.kayitSon = tarih(u.KayitTarihiSon);
    f.kayitSaatIlk = saat(u.KayitSaatIlk);
    f.kayitSaatSon = saat(u.KayitSaatSon);
    f.bitisIlk = tarih(u.BitisTarihiIlk);
    f.bitisSon = tarih(u.BitisTarihiSon);
    f.bitisSaatIlk = saat(u.BitisSaatIlk);
    f.bitisSaatSon = saat(u.BitisSaatSon);
    // checkedId() is -1 when no sort button is checked, and qMax turns that into 0, the sort by
    // doctor bl code.
    ProvaIslemSorgusuKur(*islem_, f, qMax(0, siralama_->checkedId()), u.Ters->isChecked());
    islem_->open();
    // All rows are fetched so that recordCount in kayitSayisi gives the full count.
    islem_->fetchAll();
    grid()->setDataSet(islem_);
    // The notes are reloaded here as well, for the row that is current after the open.
    notlariAc();
}

// Gives 0 while the query is closed, for example right after ilkGosterim.
qint64 TF_ProvaRaporF::kayitSayisi() { return islem_->isOpen() ? islem_->recordCount() : 0; }

void TF_ProvaRaporF::notlariAc()
{
    // No notes are shown without an open, non-empty job list whose current BLKODU is set. In that
    // case not_ is closed and the text is cleared by hand.
    if (!islem_->isOpen() || islem_->isEmpty() || islem_->field(QStringLiteral("BLKODU")).isNull()) {
        not_->close();
        notMetni_->clear();
        return;
    }
    IslemYap([this] {
        // The job key is passed as a double together with the kind's prefix.
        ProvaNotSorgusuKur(*not_, islem_->field(QStringLiteral("BLKODU")).asDouble(), onek_);
        not_->open();
    });
}

void TF_ProvaRaporF::kartAc()
{
    // OpenKey carries the row's BLCRKODU and LocateKey its BLKODU; both are set before the job
    // card opens.
    OpenKey = islem_->field(QStringLiteral("BLCRKODU")).asLargeInt();
    LocateKey = islem_->field(QStringLiteral("BLKODU")).asLargeInt();
    Pencereler().ac(PencereAdi::IslemKarti, genel_);
}

void TF_ProvaRaporF::CariKoduBul()
{
    ui_->Sekmeler->setCurrentIndex(0);
    cariKoduBul(genel_, *ui_->CariKodu);
}

void ProvaRaporuAc(TD_Genel& genel, const QString& onek)
{
    // The prefix must be set before the window is created, because the constructor reads it.
    DisAciklamaOnEki() = onek;
    // The setup callback is empty: the window needs nothing beyond its constructor.
    TamEkranModalAc<TF_ProvaRaporF>([](TF_ProvaRaporF&) {}, genel);
}
