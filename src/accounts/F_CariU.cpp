#include "accounts/F_CariU.h"

#include "ui_F_CariU.h"

#include "accounts/A_CariAraU.h"
#include "accounts/CariSorgulari.h"
#include "accounts/K_CariU.h"
#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "components/filter/GenelSiralama.h"
#include "components/window/KartPenceresi.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/Oturum.h"
#include "data/PencereKaydi.h"
#include "platform/binders/TarihKutusu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QDate BosTarih(1900, 1, 1);

void tarihKutusu(QDateEdit* d)
{
    d->setMinimumDate(BosTarih);
    d->setSpecialValueText(QStringLiteral(" "));
    TarihKutusu::kur(d)->bosalt();
}

QDate tarih(const QDateEdit* d) { return TarihKutusu::bul(d)->tarih(); }

}  // namespace

TF_CariF::TF_CariF(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn)
    : TListePenceresi(QStringLiteral("F_CariF"), QStringLiteral("Hekim / Cari Kart Arama"),
                      QStringLiteral("HekimCariKartArama1"), ebeveyn),
      genel_(genel), dosyaDb_(dosyaDb), ui_(std::make_unique<Ui::F_CariF>()), liste_(new Query(genel.Dental_Tr, this))
{
    liste_->setObjectName(QStringLiteral("Filtre_Q"));
    ui_->setupUi(filtrePaneli());
    auto* rakam = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    ui_->BilKoduIlk->setValidator(rakam);
    ui_->BilKoduSon->setValidator(rakam);
    tarihKutusu(ui_->KayitTarihiIlk);
    tarihKutusu(ui_->KayitTarihiSon);
    connect(ui_->CariKoduBul, &QPushButton::clicked, this, &TF_CariF::CariKoduBul);
    DugmeTusu(ui_->CariKoduBul, QKeySequence(Qt::Key_F5));

    // The bulk e-mail goes to the listed doctors, in the list's order and filter.
    dugmeEkle(QStringLiteral("EMail"), QStringLiteral("E Mail"), {}, [this] {
        Pencereler().ac(PencereAdi::TopluMail, genel_,
                        {{QStringLiteral("sorgu"), QVariant::fromValue<QObject*>(liste_)},
                         {QStringLiteral("adresAlani"), QStringLiteral("E_MAIL")}});
    })->setEnabled(Pencereler().varMi(PencereAdi::TopluMail));
    yazdirmaYuvasiAc();

    auto kolon = [](const char* alan, const char* baslik, bool gorunur = true) {
        TOvGridKolon k(QLatin1String(alan), QString::fromUtf8(baslik), 90);
        k.gorunur = gorunur;
        return k;
    };
    QList<TOvGridKolon> kolonlar{kolon("KAYDEDEN", "Kaydeden"), kolon("DUZENLEYEN", "Düzenleyen")};
    for (TOvGridKolon& k : kolonlar)
        k.baslikFontRengi = Renk::clRed;
    kolonlar << kolon("CARIKODU", "Cari Kodu") << kolon("UNVANI", "Unvanı") << kolon("ADI", "Adı")
             << kolon("SOYADI", "Soyadı") << kolon("ILI", "İli") << kolon("ILCESI", "İlçesi")
             << kolon("E_MAIL", "EMail") << kolon("TEL1", "Telefon 1") << kolon("TEL2", "Telefon 2", false)
             << kolon("GRUBU", "Grubu") << kolon("OZEL_KODU1", "Özel Kodu 1") << kolon("OZEL_KODU2", "Özel Kodu 2", false)
             << kolon("OZEL_KODU3", "Özel Kodu 3", false) << kolon("KAYIT_TARIHI", "Kayıt Tarihi", false)
             << kolon("VERGI_DAIRESI", "Vergi Dairesi", false) << kolon("VERGI_NO", "Vergi No", false)
             << kolon("EV_TEL", "Ev Telefonu", false) << kolon("FAX", "Fax", false)
             << kolon("CEPTEL", "Cep Telefonu", false) << kolon("BLCRKODU", "Bl.Cr.Kodu", false)
             << kolon("WEB", "WEB", false);
    grid()->setColumns(kolonlar);

    // The list offers its rows to the reports while it is open.
    Pencereler().raporVerileri().veriKaydet(CariListeVeriAdi, this, [this]() -> DatasetBase* { return liste_; });
    Pencereler().acildi(PencereAdi::CariListesi, this);
    resize(1000, 700);
}

TF_CariF::~TF_CariF()
{
    try {
        SiralamaKaydet(*this, *ui_->Siralama, *ui_->Ters);
    } catch (...) {
    }
}

QWidget* TF_CariF::filtre(const QString& ad) const { return filtrePaneli()->findChild<QWidget*>(ad); }
QComboBox* TF_CariF::siralama() const { return ui_->Siralama; }
QCheckBox* TF_CariF::ters() const { return ui_->Ters; }
DatasetBase* TF_CariF::listeVeriSeti() const { return liste_; }

void TF_CariF::ilkGosterim()
{
    ui_->Sekmeler->setCurrentIndex(0);
    GrupComboDoldur(genel_, genel_.CariGrup_Ds, *ui_->Grubu, true);
    yetkiliAlanlariniKur(genel_, *ui_->Sekmeler, *ui_->Sekmeler->widget(3), *ui_->Kaydeden, ui_->Duzenleyen,
                         {QStringLiteral("KAYDEDEN"), QStringLiteral("DUZENLEYEN")});
    Temizle();
    SiralamaYukle(*this, *ui_->Siralama, *ui_->Ters);
}

void TF_CariF::filtreUygula()
{
    const Ui::F_CariF& u = *ui_;
    CariListeFiltresi f;
    f.bilKoduIlk = u.BilKoduIlk->text();
    f.bilKoduSon = u.BilKoduSon->text();
    f.cariKodu = u.CariKodu->text();
    f.adi = u.Adi->text();
    f.soyadi = u.Soyadi->text();
    f.unvani = u.Unvani->text();
    f.grubu = u.Grubu->currentText();
    f.altGrubu = u.AltGrubu->text();
    f.ozelKodu1 = u.OzelKodu1->text();
    f.ozelKodu2 = u.OzelKodu2->text();
    f.ozelKodu3 = u.OzelKodu3->text();
    f.ili = u.Ili->text();
    f.ilcesi = u.Ilcesi->text();
    f.kayitIlk = tarih(u.KayitTarihiIlk);
    f.kayitSon = tarih(u.KayitTarihiSon);
    if (AktifOturum().OturumYetkili) {
        f.kaydeden = u.Kaydeden->currentText();
        f.duzenleyen = u.Duzenleyen->currentText();
    }
    CariListeSirasi() = CariListeSorgusuKur(*liste_, f, u.Siralama->currentIndex(), u.Ters->isChecked());
    liste_->open();
    grid()->setDataSet(liste_);
}

qint64 TF_CariF::kayitSayisi()
{
    return KayitSayisiSorgu(*liste_, genel_.NewKodu_Tr, QStringLiteral("CARI"), QStringLiteral("BLCRKODU"));
}

void TF_CariF::kartAc() { CariKartiAc(genel_, dosyaDb_); }

void TF_CariF::kartKapandi() { CariListeSirasi().clear(); }

void TF_CariF::CariKoduBul()
{
    ui_->Sekmeler->setCurrentIndex(0);
    IslemYap([this] {
        if (CariAra(genel_)) {
            ui_->CariKodu->setText(genel_.CariAra_Q.field(QStringLiteral("CARIKODU")).asString());
            Filtrele();
        }
    });
    genel_.CariAra_Q.close();
}

void CariListesiAc(TD_Genel& genel, fb::Database* dosyaDb)
{
    TF_CariF* pencere = nullptr;
    genel_detay::ReferansTemizle<TF_CariF> temizle(pencere);
    auto liste = std::make_unique<TF_CariF>(genel, dosyaDb);
    pencere = liste.get();
    ModalHazirla(*liste);
    liste->setWindowState(liste->windowState() | Qt::WindowMaximized);
    ModalGoster(*liste);
}
