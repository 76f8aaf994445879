#include "accounts/F_BakiyeU.h"

#include "ui_F_BakiyeU.h"

#include "accounts/A_CariAraU.h"
#include "accounts/BakiyeListesi.h"
#include "accounts/CariHrKurallari.h"
#include "accounts/K_CariU.h"
#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "components/filter/GenelSiralama.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"
#include "components/grid/OvRenk.h"
#include "data/AramaKalibi.h"
#include "data/D_GenelU.h"
#include "data/Oturum.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "platform/text/TurkceMetin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

TOvGridKolon kolon(const char* alan, const char* baslik, bool gorunur = true, int genislik = 90)
{
    TOvGridKolon k(QLatin1String(alan), QString::fromUtf8(baslik), genislik);
    k.gorunur = gorunur;
    return k;
}

}  // namespace

TF_BakiyeF::TF_BakiyeF(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn)
    : TListePenceresi(QStringLiteral("F_BakiyeF"), QStringLiteral("Bakiyeler Listesi"),
                      QStringLiteral("BakiyelerListesi1"), ebeveyn),
      genel_(genel), dosyaDb_(dosyaDb), ui_(std::make_unique<Ui::F_BakiyeF>()),
      liste_(new Query(genel.Dental_Tr, this)), toplam_(std::make_unique<MemTable>())
{
    liste_->setObjectName(QStringLiteral("Filtre_Q"));
    BakiyeListeAlanlariKur(*liste_);
    ui_->setupUi(filtrePaneli());
    auto* rakam = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    ui_->BilKoduIlk->setValidator(rakam);
    ui_->BilKoduSon->setValidator(rakam);
    connect(ui_->CariKoduBul, &QPushButton::clicked, this, &TF_BakiyeF::CariKoduBul);
    DugmeTusu(ui_->CariKoduBul, QKeySequence(Qt::Key_F5));
    connect(ui_->Grubu, &QComboBox::currentTextChanged, this, [this] { altGruplariDoldur(); });
    yazdirmaYuvasiAc();

    QList<TOvGridKolon> kolonlar{kolon("KAYDEDEN", "Kaydeden"), kolon("DUZENLEYEN", "Düzenleyen")};
    for (TOvGridKolon& k : kolonlar)
        k.baslikFontRengi = Renk::clRed;
    kolonlar << kolon("CARIKODU", "Cari Kodu") << kolon("UNVANI", "Unvanı", true, 160) << kolon("ADI", "Adı")
             << kolon("SOYADI", "Soyadı") << kolon("BORC", "Toplam Borç", true, 110)
             << kolon("ALACAK", "Toplam Alacak", true, 110) << kolon("BAKIYE", "Toplam Bakiye", true, 110)
             << kolon("PARABIRIMI", "Para Birimi", true, 60) << kolon("BTR", "B/A/S", true, 60) << kolon("ILI", "İli")
             << kolon("ILCESI", "İlçesi") << kolon("TEL1", "Telefon 1") << kolon("TEL2", "Telefon 2", false)
             << kolon("GRUBU", "Grubu") << kolon("OZEL_KODU1", "Özel Kodu 1") << kolon("OZEL_KODU2", "Özel Kodu 2")
             << kolon("OZEL_KODU3", "Özel Kodu 3", false) << kolon("KAYIT_TARIHI", "Kayıt Tarihi")
             << kolon("VERGI_DAIRESI", "Vergi Dairesi", false) << kolon("VERGI_NO", "Vergi No", false)
             << kolon("EV_TEL", "Ev Telefonu", false) << kolon("FAX", "Fax", false)
             << kolon("CEPTEL", "Cep Telefonu", false) << kolon("BLCRKODU", "Bl.Cr.Kodu", false)
             << kolon("E_MAIL", "EMail", false) << kolon("WEB", "WEB", false);
    grid()->setColumns(kolonlar);

    BakiyeToplamTablosuKur(*toplam_);
    toplam_->open();
    toplamGrid_ = new TOVRXDBGrid(this);
    toplamGrid_->setObjectName(QStringLiteral("ToplamGrid"));
    toplamGrid_->setReadOnly(true);
    toplamGrid_->setColumns({kolon("HESAP", "Hesap", true, 70), kolon("BORC", "Toplam Borç", true, 120),
                             kolon("ALACAK", "Toplam Alacak", true, 120), kolon("BAKIYE", "Toplam Bakiye", true, 120),
                             kolon("BTR", "B/A/S", true, 60)});
    toplamGrid_->setDataSet(toplam_.get());
    toplamGrid_->setMinimumHeight(70);
    toplamGrid_->setMaximumHeight(96);
    kok()->insertWidget(kok()->indexOf(durumCubugu()), toplamGrid_);

    auto& rapor = Pencereler().raporVerileri();
    rapor.veriKaydet(BakiyeVeriAdi, this, [this]() -> DatasetBase* { return liste_; });
    rapor.veriKaydet(BakiyeAltVeriAdi, this, [this]() -> DatasetBase* { return toplam_.get(); });
    Pencereler().acildi(BakiyeListesiPencereAdi, this);
    resize(1000, 700);
}

TF_BakiyeF::~TF_BakiyeF()
{
    try {
        SiralamaKaydet(*this, *ui_->Siralama, *ui_->Ters);
    } catch (...) {
    }
}

QWidget* TF_BakiyeF::filtre(const QString& ad) const { return filtrePaneli()->findChild<QWidget*>(ad); }
QComboBox* TF_BakiyeF::siralama() const { return ui_->Siralama; }
QCheckBox* TF_BakiyeF::ters() const { return ui_->Ters; }
DatasetBase* TF_BakiyeF::listeVeriSeti() const { return liste_; }

void TF_BakiyeF::ilkGosterim()
{
    ui_->Sekmeler->setCurrentIndex(0);
    ui_->ParaBirimi->clear();
    ui_->ParaBirimi->addItems({QStringLiteral(" "), CariHrAyari(genel_, QStringLiteral("PARASIMGE")),
                               QStringLiteral("$"), QStringLiteral("€")});
    const bool yetkili = AktifOturum().OturumYetkili;
    ui_->Sekmeler->setTabVisible(ui_->Sekmeler->indexOf(ui_->YetkiliSayfa), yetkili);
    GrupComboDoldur(genel_, genel_.CariGrup_Ds, *ui_->Grubu, true);
    if (yetkili) {
        KullaniciComboDoldur(genel_, *ui_->Kaydeden, ui_->Duzenleyen);
    } else {
        QList<TOvGridKolon> kolonlar = grid()->columns();
        for (TOvGridKolon& k : kolonlar)
            if (k.alanAdi == QLatin1String("KAYDEDEN") || k.alanAdi == QLatin1String("DUZENLEYEN")) {
                k.gorunur = false;
                k.alanAdi.clear();
            }
        grid()->setColumns(kolonlar);
    }
    Temizle();
    SiralamaYukle(*this, *ui_->Siralama, *ui_->Ters);
}

void TF_BakiyeF::temizle()
{
    TListePenceresi::temizle();
    ui_->BakiyesiOlanlariGosterme->setChecked(false);
}

void TF_BakiyeF::altGruplariDoldur()
{
    QComboBox& alt = *ui_->AltGrubu;
    const QString grup = ui_->Grubu->currentText().trimmed();
    alt.clear();
    alt.addItem(QStringLiteral(" "));
    if (grup.isEmpty())
        return;
    IslemYap([&] {
        Query q(genel_.Dental_Tr);
        q.sql() << QStringLiteral("SELECT GRUP_ADI FROM CARIGRUP_ALT")
                << QStringLiteral("WHERE %1=:ANAGRUP").arg(TurkceUpper(QStringLiteral("ANAGRUP_ADI")))
                << QStringLiteral("ORDER BY GRUP_ADI");
        q.setParam(QStringLiteral("ANAGRUP"), TurkceBuyuk(grup));
        q.open();
        for (q.first(); !q.eof(); q.next())
            alt.addItem(q.field(QStringLiteral("GRUP_ADI")).asString());
    });
}

BakiyeFiltresi TF_BakiyeF::filtreler() const
{
    const Ui::F_BakiyeF& u = *ui_;
    BakiyeFiltresi f;
    f.bilKoduIlk = u.BilKoduIlk->text();
    f.bilKoduSon = u.BilKoduSon->text();
    f.cariKodu = u.CariKodu->text();
    f.adi = u.Adi->text();
    f.soyadi = u.Soyadi->text();
    f.unvani = u.Unvani->text();
    f.grubu = u.Grubu->currentText();
    f.altGrubu = u.AltGrubu->currentText();
    f.ozelKodu1 = u.OzelKodu1->text();
    f.ozelKodu2 = u.OzelKodu2->text();
    f.ozelKodu3 = u.OzelKodu3->text();
    f.ili = u.Ili->text();
    f.paraBirimi = u.ParaBirimi->currentText();
    f.bakiyesiOlanlariGosterme = u.BakiyesiOlanlariGosterme->isChecked();
    if (AktifOturum().OturumYetkili) {
        f.kaydeden = u.Kaydeden->currentText();
        f.duzenleyen = u.Duzenleyen->currentText();
    }
    return f;
}

void TF_BakiyeF::filtreUygula()
{
    const BakiyeFiltresi f = filtreler();
    if (ozetOkunur_ < 0)
        ozetOkunur_ = OzetOkunabilirMi(genel_.Dental_Tr) ? 1 : 0;
    const BakiyeKaynagi kaynak = ozetOkunur_ ? BakiyeKaynagi::Ozet : BakiyeKaynagi::Hareketler;
    const BakiyeSorgusu s = BakiyeListeSorgusu(f, ui_->Siralama->currentIndex(), ui_->Ters->isChecked(), kaynak);
    SorguyaYaz(*liste_, s);
    CariListeSirasi() = s.sira;
    liste_->open();
    liste_->fetchAll();
    grid()->setDataSet(liste_);
    BakiyeToplamTablosuDoldur(*toplam_, BakiyeToplamlariOku(genel_.Dental_Tr, f, kaynak,
                                                            CariHrAyari(genel_, QStringLiteral("PARASIMGE"))));
}

qint64 TF_BakiyeF::kayitSayisi() { return liste_->isOpen() ? liste_->recordCount() : 0; }

void TF_BakiyeF::kartAc() { CariKartiAc(genel_, dosyaDb_); }

void TF_BakiyeF::kartKapandi() { CariListeSirasi().clear(); }

void TF_BakiyeF::CariKoduBul()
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

void BakiyeListesiAc(TD_Genel& genel, fb::Database* dosyaDb)
{
    TF_BakiyeF* pencere = nullptr;
    genel_detay::ReferansTemizle<TF_BakiyeF> temizle(pencere);
    auto liste = std::make_unique<TF_BakiyeF>(genel, dosyaDb);
    pencere = liste.get();
    ModalHazirla(*liste);
    liste->setWindowState(liste->windowState() | Qt::WindowMaximized);
    ModalGoster(*liste);
}
