/*
 * The cash report window builds on the base list window, which supplies the filter panel, main
 * grid, status bar and buttons. It fills the panel from the designer form and adds two read-only
 * total grids around the main grid. It also registers the list query and both total tables as
 * report data. Applying the filters rebuilds and fetches the list query, then refills both total
 * tables from the same filter values; the opening grid shows only when a from-date is set. The
 * sort choice is loaded on first show and saved in the destructor.
 */
#include "cash/ui/F_KasaU.h"

#include "ui_F_KasaU.h"

#include "cash/KasaKurallari.h"
#include "cash/KasaRaporu.h"
#include "cash/ui/K_KasaHrU.h"
#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "components/filter/GenelSiralama.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"
#include "components/grid/OvRenk.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "platform/text/SayiDesen.h"
#include "data/ParaFormati.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// 1900-01-01 marks an empty date box: it is the minimum, shown as a blank through the special
// value text, and tarih() turns it into a null QDate. Example: a box left at its minimum sends
// QDate(), so no date line is added.
const QDate BosTarih(1900, 1, 1);

void tarihKutusu(QDateEdit* d)
{
    d->setMinimumDate(BosTarih);
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(BosTarih);
}

QDate tarih(const QDateEdit* d) { return d->date() == BosTarih ? QDate() : d->date(); }

TOvGridKolon kolon(const char* alan, const char* baslik, int genislik = 90)
{
    return TOvGridKolon(QLatin1String(alan), QString::fromUtf8(baslik), genislik);
}

TOVRXDBGrid* toplamGridiYap(QWidget* ebeveyn, const QString& ad, MemTable& tablo, const QList<TOvGridKolon>& kolonlar)
{
    auto* g = new TOVRXDBGrid(ebeveyn);
    g->setObjectName(ad);
    g->setReadOnly(true);
    g->setColumns(kolonlar);
    g->setDataSet(&tablo);
    g->setMinimumHeight(70);
    g->setMaximumHeight(96);
    return g;
}

// Text that SayiCoz cannot read counts as 0, which the conditions treat as "no bound".
double tutar(const QLineEdit* e)
{
    bool tamam = false;
    const double d = SayiCoz(e->text(), &tamam);
    return tamam ? d : 0.0;
}

}  // namespace

// liste_ has this window as its Qt parent, while ust_ and alt_ are owned through unique_ptr. The
// money fields are declared on the query before it is ever opened, so they get the money display
// format.
TF_KasaF::TF_KasaF(TD_Genel& genel, bool gunluk, QWidget* ebeveyn)
    : TListePenceresi(QStringLiteral("F_KasaF"),
                      gunluk ? QStringLiteral("Günlük Kasa Raporu") : QStringLiteral("Genel Kasa Raporu"),
                      gunluk ? QStringLiteral("GunlukKasaRaporu1") : QStringLiteral("GenelKasaRaporu1"), ebeveyn),
      genel_(genel), gunluk_(gunluk), ui_(std::make_unique<Ui::F_KasaF>()), liste_(new Query(genel.Dental_Tr, this)),
      ust_(std::make_unique<MemTable>()), alt_(std::make_unique<MemTable>())
{
    liste_->setObjectName(QStringLiteral("Filtre_Q"));
    for (const char* alan : {"TUTARI", "TUTAR_GELIR", "TUTAR_GIDER"})
        liste_->addField(QLatin1String(alan)).setDisplayFormat(ParaGosterimFormati);
    ui_->setupUi(filtrePaneli());
    damgaAlanlariniBildir(genel_, {ui_->Sekmeler, ui_->YetkiliSayfa, ui_->Kaydeden, ui_->Duzenleyen,
                                   {QStringLiteral("KAYDEDEN"), QStringLiteral("DUZENLEYEN")}});
    // Only digits can be typed into the key boxes; an empty box is still accepted and means no
    // bound.
    auto* rakam = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (QLineEdit* e : {ui_->BilKoduIlk, ui_->BilKoduSon})
        e->setValidator(rakam);
    tarihKutusu(ui_->TarihIlk);
    tarihKutusu(ui_->TarihSon);
    ui_->Siralama->addItems({QStringLiteral("Bil. Hareket Kodu"), QStringLiteral("Evrak No"),
                             QStringLiteral("Özel Kodu"), QStringLiteral("Grubu"), QStringLiteral("İşlem Türü"),
                             QStringLiteral("Tutarı")});
    if (QPushButton* ac = dugme(QStringLiteral("KartiniAc"))) {
        ac->setText(QStringLiteral("Hareketi Aç"));
        ac->setToolTip(QStringLiteral("Kasa Hareketini Aç (F8)"));
    }

    // Both tables are built and opened before their grids attach to them.
    KasaUstTablosuKur(*ust_);
    KasaAltTablosuKur(*alt_);
    ust_->open();
    alt_->open();
    ustGrid_ = toplamGridiYap(this, QStringLiteral("AcilisGrid"), *ust_,
                          {kolon("HESAP", "Hesap", 70), kolon("GELIR", "Gelir Toplamı", 120),
                           kolon("GIDER", "Gider Toplamı", 120), kolon("BAKIYE", "Devir Toplami", 120)});
    altGrid_ = toplamGridiYap(this, QStringLiteral("ToplamGrid"), *alt_,
                          {kolon("HESAP", "Hesap", 70), kolon("DEVIR", "Devir Toplamı", 120),
                           kolon("GELIR", "Gelir Toplamı", 120), kolon("GIDER", "Gider Toplamı", 120),
                           kolon("BAKIYE", "Bugünkü Kasa Toplamı", 150)});
    // The opening grid goes above the main grid and the totals grid above the status bar. The
    // opening grid stays hidden until filtreUygula finds a from-date.
    kok()->insertWidget(kok()->indexOf(grid()), ustGrid_);
    kok()->insertWidget(kok()->indexOf(durumCubugu()), altGrid_);
    ustGrid_->setVisible(false);

    QList<TOvGridKolon> kolonlar{kolon("KAYDEDEN", "Kaydeden"),        kolon("DUZENLEYEN", "Düzenleyen"),
                                 kolon("OZEL_KODU", "Özel Kodu"),      kolon("EVRAK_NO", "Evrak No"),
                                 kolon("GRUBU", "Grubu"),              kolon("TARIHI", "İşlem Tarihi", 80),
                                 kolon("TUTAR_TURU2", "İşlem Türü", 70), kolon("TUTAR_GELIR", "Gelir Tutarı", 100),
                                 kolon("TUTAR_GIDER", "Gider Tutarı", 100), kolon("PARABIRIMI", "Para Birimi", 60),
                                 kolon("ACIKLAMA", "Açıklama", 260),   kolon("BLKHKODU", "Bl.KH.Kodu", 70)};
    // Red headers mark the first two columns, KAYDEDEN and DUZENLEYEN.
    kolonlar[0].baslikFontRengi = Renk::clRed;
    kolonlar[1].baslikFontRengi = Renk::clRed;
    grid()->setColumns(kolonlar);
    // Expenses light yellow, income light green; the selection keeps the system's colours.
    grid()->OnGetCellParams = [](const TOVRXDBGrid& g, TOvHucreParametreleri& p) {
        const DatasetBase* ds = g.dataSet();
        if (!ds || p.secili || p.satir < 0)
            return;
        if (const Field* tur = ds->findField(QStringLiteral("TUTAR_TURU")))
            p.arkaPlan = ds->rowValue(p.satir, tur->index()).toString() == KasaGider ? QColor(0xF2, 0xF5, 0xB4)
                                                                                     : QColor(0xAE, 0xFF, 0xD7);
    };
    yazdirmaYuvasiAc();

    auto& rapor = Pencereler().raporVerileri();
    // Each provider returns the current object when a report asks for it. Registering with this as
    // the owner ties the entries to this window.
    rapor.veriKaydet(KasaVeriAdi, this, [this]() -> DatasetBase* { return liste_; });
    rapor.veriKaydet(KasaUstVeriAdi, this, [this]() -> DatasetBase* { return ust_.get(); });
    rapor.veriKaydet(KasaAltVeriAdi, this, [this]() -> DatasetBase* { return alt_.get(); });
    Pencereler().acildi(PencereAdi::KasaRaporu, this);
    resize(1100, 700);
}

TF_KasaF::~TF_KasaF()
{
    // Errors while saving the sort choice are swallowed so the destructor never throws and kapandi
    // always runs.
    try {
        SiralamaKaydet(*this, *ui_->Siralama, *ui_->Ters);
    } catch (...) {
    }
    Pencereler().kapandi(this);
}

QWidget* TF_KasaF::filtre(const QString& ad) const { return filtrePaneli()->findChild<QWidget*>(ad); }
DatasetBase* TF_KasaF::listeVeriSeti() const { return liste_; }

void TF_KasaF::ilkGosterim()
{
    ui_->Sekmeler->setCurrentWidget(ui_->FiltreSayfa);
    GrupComboDoldur(genel_, genel_.KasaGrup_Ds, *ui_->Grubu, true);
    temizle();
    SiralamaYukle(*this, *ui_->Siralama, *ui_->Ters);
}

// Both modes set the from-date to today. The daily mode also sets the to-date to today and turns
// carry-over off. The general mode keeps the to-date the base temizle left and turns carry-over
// on. The "0" amounts mean no bound.
void TF_KasaF::temizle()
{
    TListePenceresi::temizle();
    ui_->Minimum->setText(QStringLiteral("0"));
    ui_->Maximum->setText(QStringLiteral("0"));
    ui_->TurHepsi->setChecked(true);
    ui_->TarihIlk->setDate(QDate::currentDate());
    if (gunluk_) {
        ui_->TarihSon->setDate(QDate::currentDate());
        ui_->DevirEkle->setChecked(false);
    } else {
        ui_->DevirEkle->setChecked(true);
    }
}

KasaFiltresi TF_KasaF::filtreler() const
{
    const Ui::F_KasaF& u = *ui_;
    KasaFiltresi f;
    f.bilIlk = u.BilKoduIlk->text();
    f.bilSon = u.BilKoduSon->text();
    f.ozelKodu = u.OzelKodu->text();
    f.evrakNo = u.EvrakNo->text();
    f.grubu = u.Grubu->currentText();
    f.tutarMin = tutar(u.Minimum);
    f.tutarMax = tutar(u.Maximum);
    // With neither radio checked (TurHepsi), the type is empty and both kinds are listed.
    f.tutarTuru = u.TurGider->isChecked() ? KasaGider : u.TurGelir->isChecked() ? KasaGelir : QString();
    f.kaydeden = kaydedenFiltresi();
    f.duzenleyen = duzenleyenFiltresi();
    f.tarihIlk = tarih(u.TarihIlk);
    f.tarihSon = tarih(u.TarihSon);
    f.devirEkle = u.DevirEkle->isChecked();
    return f;
}

// A blank group or user combo is switched to its " " entry when one exists; the conditions read
// either as "all". A non-digit key bound throws from KasaSorgusuKur before the query opens. The
// local currency is read once and used both to order the totals and to set KPB.
void TF_KasaF::filtreUygula()
{
    for (QComboBox* c : {ui_->Grubu, ui_->Kaydeden, ui_->Duzenleyen})
        if (c->currentText().isEmpty() && c->findText(QStringLiteral(" ")) >= 0)
            c->setCurrentIndex(c->findText(QStringLiteral(" ")));
    const KasaFiltresi f = filtreler();
    KasaSorgusuKur(*liste_, f, ui_->Siralama->currentIndex(), ui_->Ters->isChecked());
    liste_->open();
    liste_->fetchAll();
    grid()->setDataSet(liste_);
    const QString yerel = KasaYerelPara(genel_);
    const KasaToplamlari t = KasaToplamlariHesapla(genel_.Dental_Tr, f, yerel);
    KasaToplamTablosuDoldur(*ust_, t.acilis, yerel);
    KasaToplamTablosuDoldur(*alt_, t.rapor, yerel);
    ustGrid_->setVisible(t.acilisVar);
}

// -1 stands for "no list yet", before the first filter is applied.
qint64 TF_KasaF::kayitSayisi() { return liste_->isOpen() ? liste_->recordCount() : -1; }

// The card gets only the sort text, without the BLKHKODU tie-breaker that KasaSorgusuKur adds to
// the list.
void TF_KasaF::kartAc()
{
    KasaHareketKartiAc(genel_, KasaSiralamasi(ui_->Siralama->currentIndex(), ui_->Ters->isChecked()));
}

void KasaRaporuAc(TD_Genel& genel, bool gunluk)
{
    TamEkranModalAc<TF_KasaF>([](TF_KasaF&) {}, genel, gunluk);
}
