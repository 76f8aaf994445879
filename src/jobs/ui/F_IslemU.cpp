#include "jobs/ui/F_IslemU.h"

#include "components/window/GenelPencere.h"
#include "components/filter/GenelSiralama.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/GenelMesaj.h"
#include "data/ParaFormati.h"
#include "data/PencereKaydi.h"
#include "jobs/IslemKurallari.h"
#include "jobs/ui/IslemListeAlanlari.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

TOvGridKolon kolon(const char* alan, const char* baslik, int genislik = 90, bool gorunur = true)
{
    TOvGridKolon k(QLatin1String(alan), QString::fromUtf8(baslik), genislik);
    k.gorunur = gorunur;
    return k;
}

const char* const AralikBasliklari[] = {"Metal Geliş",  "Metal Gidiş",        "Dentin Gelis",
                                        "Dentin Gidiş", "İşlem Kayıt Tarihi", "İşlem Bitiş Tarihi",
                                        "İskelet Gidiş", "İskelet Gelis",     "Diş Gidiş",
                                        "Diş Geliş"};

const QString FaturaYokMesaji =
    QStringLiteral("Fatura penceresi bu kurulumda yok: seçili işlemler buradan faturalandırılamaz.");

void paraAlanlari(DatasetBase& ds, std::initializer_list<const char*> adlar)
{
    for (const char* ad : adlar)
        if (Field* f = ds.findField(QLatin1String(ad)))
            f->setDisplayFormat(ParaGosterimFormati);
}

}  // namespace

TF_IslemF::TF_IslemF(TD_Genel& genel, Mod mod, QWidget* ebeveyn)
    : TListePenceresi(QStringLiteral("F_IslemF"),
                      mod == Mod::TopluFatura ? QStringLiteral("Toplu İşlem Faturalandırma") : QStringLiteral("İşlem Arama"),
                      mod == Mod::TopluFatura ? QStringLiteral("TopluIslemFaturalandirma1") : QStringLiteral("IslemArama1"),
                      ebeveyn),
      genel_(genel), mod_(mod), liste_(new Query(genel.Dental_Tr, this)), satirlar_(new Query(genel.Dental_Tr, this)),
      toplam_(new MemTable(this))
{
    liste_->setObjectName(QStringLiteral("Islem_Q"));
    satirlar_->setObjectName(QStringLiteral("Is_Q"));
    toplam_->setObjectName(QStringLiteral("Toplam_T"));

    // ---- the filter pages
    sekmeler_ = new QTabWidget(filtrePaneli());
    sekmeler_->setObjectName(QStringLiteral("Sekmeler"));
    auto* panelYerlesim = new QVBoxLayout(filtrePaneli());
    panelYerlesim->setContentsMargins(0, 0, 0, 0);
    panelYerlesim->addWidget(sekmeler_);

    auto* filtreSayfasi = new QWidget(sekmeler_);
    filtreSayfasi->setObjectName(QStringLiteral("FiltreSayfasi"));
    auto* izgara = new QGridLayout(filtreSayfasi);
    izgara->setContentsMargins(6, 4, 6, 4);
    izgara->setVerticalSpacing(3);
    int satir = 0, sutun = 0;
    constexpr int Sutunlar = 5;
    hekim_ = std::make_unique<HekimHastaAlanlari>(filtreSayfasi, *izgara, satir, sutun, Sutunlar);
    hastaTcNo_ = new QLineEdit(filtreSayfasi);
    hastaTcNo_->setObjectName(QStringLiteral("HastaTcNo"));
    hastaTcNo_->setMaxLength(11);
    HekimHastaAlanlari::ekle(*izgara, satir, sutun, Sutunlar, QStringLiteral("Hasta Tc No"), hastaTcNo_);
    auto kutu = [&](const char* ad, const char* yazi) {
        auto* c = new QCheckBox(QString::fromUtf8(yazi), filtreSayfasi);
        c->setObjectName(QLatin1String(ad));
        return c;
    };
    metal_ = kutu("MetalGidenler", "Metal Provaya Gidenler");
    dentin_ = kutu("DentinGidenler", "Dentin Provaya Gidenler");
    iskelet_ = kutu("IskeletGidenler", "İskelet Provaya Gidenler");
    dis_ = kutu("DisGidenler", "Diş Provaya Gidenler");
    faturalanmayanlar_ = kutu("Faturalanmayanlar", "Faturalanmayanlar");
    auto* kutular = new QHBoxLayout;
    for (QCheckBox* c : {metal_, dentin_, iskelet_, dis_, hekim_->bitenleriGosterme, faturalanmayanlar_})
        kutular->addWidget(c);
    kutular->addStretch();
    izgara->addLayout(kutular, satir + 1, 0, 1, Sutunlar * 2);
    sekmeler_->addTab(filtreSayfasi, QStringLiteral("Filtreleme"));

    auto* aralikSayfasi = new QWidget(sekmeler_);
    aralikSayfasi->setObjectName(QStringLiteral("AralikSayfasi"));
    auto* aralikIzgara = new QGridLayout(aralikSayfasi);
    aralikIzgara->setContentsMargins(6, 4, 6, 4);
    aralikIzgara->setVerticalSpacing(3);
    for (int i = 0; i < int(IslemAraligi::Sayi); ++i) {
        araliklar_.push_back(std::make_unique<AralikAlanlari>(aralikSayfasi, QStringLiteral("Aralik%1").arg(i)));
        araliklar_.back()->yerlestir(*aralikIzgara, QString::fromUtf8(AralikBasliklari[i]), i % 5, (i / 5) * 7);
    }
    aralikIzgara->setColumnMinimumWidth(6, 24);
    aralikIzgara->setColumnStretch(13, 1);
    sekmeler_->addTab(aralikSayfasi, QStringLiteral("Aralıklar"));

    siralama_ = std::make_unique<SiralamaAlanlari>(sekmeler_, IslemSiralamaBasliklari());
    sekmeler_->addTab(siralama_->sayfa, QStringLiteral("Sıralama"));

    connect(hekim_->cariKoduBul, &QPushButton::clicked, this, &TF_IslemF::CariKoduBul);
    DugmeTusu(hekim_->cariKoduBul, QKeySequence(Qt::Key_F5));
    yazdirmaYuvasiAc();

    // ---- the lines and the totals under the jobs
    satirGrid_ = new TOVRXDBGrid(this);
    satirGrid_->setObjectName(QStringLiteral("IsGrid"));
    satirGrid_->setReadOnly(true);
    satirGrid_->setColumns({kolon("ISLEMTANIMI", "İşlem Tanımı", 200), kolon("ADET", "Adet", 50),
                            kolon("BIRIMFIYAT", "Birim Fiyat"), kolon("TUTAR", "Toplam Tutar"),
                            kolon("PARABIRIMI", "Para Birimi", 70), kolon("ACIKLAMA", "Açıklama", 160),
                            kolon("OZELKODU", "Özel Kodu"), kolon("ISLEMKODU", "İşlem Kodu"),
                            kolon("PERSONEL_KODU", "İşlemi Yapan")});
    toplamGrid_ = new TOVRXDBGrid(this);
    toplamGrid_->setObjectName(QStringLiteral("ToplamGrid"));
    toplamGrid_->setReadOnly(true);
    toplamGrid_->setColumns({kolon("PARABIRIMI", "Para Birimi", 70), kolon("ADET", "Toplam Adet", 80),
                             kolon("TOPLAM", "Toplam Tutar", 110)});
    toplamGrid_->setFixedWidth(290);
    auto* alt = new QHBoxLayout;
    alt->setContentsMargins(8, 0, 8, 0);
    alt->addWidget(satirGrid_, 1);
    alt->addWidget(toplamGrid_);
    satirGrid_->setMaximumHeight(150);
    toplamGrid_->setMaximumHeight(150);
    kok()->insertLayout(kok()->indexOf(grid()) + 1, alt);

    // ---- bulk invoicing
    if (mod_ == Mod::TopluFatura) {
        grid()->setMultiSelect(true);
        auto* not_ = new QLabel(QStringLiteral("Birden fazla seçim yapmak için satırlar üzerinde Ctrl + Mouse' un sol "
                                               "tuşunu kullanınız."),
                                this);
        not_->setObjectName(QStringLiteral("SecimNotu"));
        auto* fatura = dugmeEkle(QStringLiteral("SeciliIslemleriFaturalandir"),
                                 QStringLiteral("Seçili İşlemleri Faturalandır"), {},
                                 [this] { SeciliIslemleriFaturalandir(); });
        dugmeEkle(QStringLiteral("TumunuSec"), QStringLiteral("Tümünü Seç"), {}, [this] { TumunuSec(); });
        dugmeEkle(QStringLiteral("TumunuKaldir"), QStringLiteral("Tümünü Kaldır"), {}, [this] { TumunuKaldir(); });
        if (!Pencereler().varMi(PencereAdi::Fatura)) {
            fatura->setEnabled(false);
            fatura->setToolTip(FaturaYokMesaji);
            not_->setText(not_->text() + QStringLiteral("\n") + FaturaYokMesaji);
        }
        kok()->insertWidget(kok()->indexOf(grid()), not_);
    }

    kolonlariKur();
    liste_->afterScroll = [this](DatasetBase&) {
        if (!KaydirmaSessiz)
            satirlariYukle();
    };

    Pencereler().raporVerileri().veriKaydet(IslemListeVeriAdi, this, [this]() -> DatasetBase* { return liste_; });
    Pencereler().raporVerileri().veriKaydet(IslemDetayVeriAdi, this, [this]() -> DatasetBase* { return satirlar_; });
    Pencereler().raporVerileri().veriKaydet(IslemToplamVeriAdi, this, [this]() -> DatasetBase* { return toplam_; });
    Pencereler().acildi(PencereAdi::IslemListesi, this);
    resize(1300, 700);
}

TF_IslemF::~TF_IslemF()
{
    try {
        SiralamaKaydet(*this, *siralama_->grup, *siralama_->ters);
    } catch (...) {
    }
}

void TF_IslemF::kolonlariKur()
{
    QList<TOvGridKolon> k{kolon("UNVANI", "Unvan / Muayenehane", 160), kolon("CARIKODU", "Cari Kodu"),
                          kolon("ADI", "Hekim Adı"), kolon("SOYADI", "Hekim Soyadı"),
                          kolon("TEL1", "Telefon 1", 90, false), kolon("CEPTEL", "Cep Telefonu", 90, false),
                          kolon("GRUBU", "Grubu", 90, false), kolon("OZEL_KODU1", "Özel Kodu 1", 90, false),
                          kolon("OZEL_KODU2", "Özel Kodu 2", 90, false), kolon("OZEL_KODU3", "Özel Kodu 3", 90, false),
                          kolon("KAYITTARIHI", "İşlem Kayıt Tarihi", 90, false), kolon("ISLEMKODU", "İşlem Kodu"),
                          kolon("HASTAADI", "Hasta Adı"), kolon("HASTASOYADI", "Hasta Soyadı"),
                          kolon("RENK", "Renk", 60), kolon("ACIKLAMA", "Açıklama", 140),
                          kolon("METALGELISTARIH", "Met. Geliş Tr."), kolon("METALGELISSAAT", "Met. Geliş S.", 75),
                          kolon("METALGIDISTARIH", "Met. Gid. Tr."), kolon("METALGIDISSAAT", "Met. Gid. S.", 75),
                          kolon("DENTINGELISTARIH", "Den. Geliş Tr."), kolon("DENTINGELISSAAT", "Dentin Gel. S.", 75),
                          kolon("DENTINGIDISTARIH", "Dentin Gid. Tr."), kolon("DENTINGIDISSAAT", "Dentin Gid. S.", 75),
                          kolon("METALGITTI", "Metal Pr. Gitti", 60), kolon("DENTINGITTI", "Dentin Pr. itti", 60),
                          kolon("ISLEMBITISTARIHI", "İş Bitiş Tarihi"),
                          kolon("ISGELETGELISTARIHI", "İsk.Gel.Tr."), kolon("ISGELETGIDISTARIHI", "İsk.Gid.Tr."),
                          kolon("ISGELETGELISSAATI", "İsk.Geliş S.", 75), kolon("ISGELETGIDISSAATI", "İsk.Gidiş S.", 75),
                          kolon("ISGELETGITTI", "İsk.Pr.Gitti", 60), kolon("DISGELISTARIHI", "Diş Gel.Tr."),
                          kolon("DISGIDISTARIHI", "Diş Gid.tr"), kolon("DISGELISSAATI", "Diş Geliş S.", 75),
                          kolon("DISGIDISSAATI", "Diş Gidiş S.", 75), kolon("DISGITTI", "Diş Pr.Gitti", 60)};
    grid()->setColumns(k);
}

QWidget* TF_IslemF::alan(const QString& ad) const { return findChild<QWidget*>(ad); }
DatasetBase* TF_IslemF::listeVeriSeti() const { return filtrelendi_ ? liste_ : nullptr; }

void TF_IslemF::ilkGosterim()
{
    sekmeler_->setCurrentIndex(0);
    hekim_->gruplariDoldur(genel_);
    Temizle();
    SiralamaYukle(*this, *siralama_->grup, *siralama_->ters);
}

IslemListeFiltresi TF_IslemF::filtre() const
{
    IslemListeFiltresi f;
    hekim_->oku(f);
    f.hastaTcNo = hastaTcNo_->text();
    f.metalGidenler = metal_->isChecked();
    f.dentinGidenler = dentin_->isChecked();
    f.iskeletGidenler = iskelet_->isChecked();
    f.disGidenler = dis_->isChecked();
    f.faturalanmayanlar = faturalanmayanlar_->isChecked();
    for (int i = 0; i < int(IslemAraligi::Sayi); ++i)
        f.araliklar[i] = araliklar_[size_t(i)]->oku();
    return f;
}

void TF_IslemF::filtreUygula()
{
    if (mod_ == Mod::TopluFatura && hekim_->cariKodu->text().trimmed().isEmpty()) {
        BilgiMesaji(QStringLiteral("Öncelikle cariyi seçiniz."));
        sekmeler_->setCurrentIndex(0);
        hekim_->cariKoduBul->setFocus();
        throw SessizIptal();
    }
    if (hekim_->grubu->currentText().trimmed().isEmpty())
        hekim_->grubu->setCurrentIndex(0);
    if (hekim_->altGrubu->currentText().trimmed().isEmpty())
        hekim_->altGrubu->setCurrentIndex(0);

    sonFiltre_ = filtre();
    const ListeCumlesi cumle = IslemListeCumlesi(sonFiltre_, siralama_->secim(), siralama_->ters->isChecked());
    toplam_->close();
    cumle.uygula(*liste_);
    // The first screen's rows only: the grid reads on as it scrolls, the count
    // and the totals come from their own statements.
    if (grid()->isVisible())
        liste_->setFirstBatch(grid()->ekranSatirSayisi());
    {
        // The lines follow once, below, not on every row the opening passes.
        const bool onceki = KaydirmaSessiz;
        KaydirmaSessiz = true;
        const auto geri = qScopeGuard([onceki] { KaydirmaSessiz = onceki; });
        liste_->open();
    }
    filtrelendi_ = true;
    grid()->setDataSet(liste_);
    satirlariYukle();
}

qint64 TF_IslemF::kayitSayisi()
{
    // Counted in the list's own transaction: the count is of the rows listed
    // (a short transaction of its own would also cost a commit).
    const qint64 sayi =
        KayitSayisiSorgu(*liste_, *liste_->transaction(), QStringLiteral("CARI,ISLEM"), QStringLiteral("ISLEM.BLKODU"));
    ToplamTablosuDoldur(*toplam_, genel_.Dental_Tr, IslemToplamCumlesi(sonFiltre_),
                        IslemAyari(genel_, QStringLiteral("PARASIMGE")));
    paraAlanlari(*toplam_, {"TOPLAM"});
    toplamGrid_->setDataSet(toplam_);
    emit toplamlarHazir();
    return sayi;
}

void TF_IslemF::satirlariYukle()
{
    if (!liste_->isOpen() || liste_->isEmpty()) {
        satirlar_->close();
        satirGrid_->setDataSet(nullptr);
        return;
    }
    IslemSatirlariCumlesi(liste_->field(QStringLiteral("BLKODU")).asDouble()).uygula(*satirlar_);
    satirlar_->open();
    paraAlanlari(*satirlar_, {"BIRIMFIYAT", "TUTAR"});
    satirGrid_->setDataSet(satirlar_);
}

void TF_IslemF::temizle()
{
    const QString cari = hekim_->cariKodu->text();
    TListePenceresi::temizle();
    for (QCheckBox* c : filtrePaneli()->findChildren<QCheckBox*>())
        if (c != siralama_->ters)
            c->setChecked(false);
    if (mod_ == Mod::TopluFatura) {
        hekim_->cariKodu->setText(cari);
        faturalanmayanlar_->setChecked(true);
    }
}

void TF_IslemF::kartAc()
{
    OpenKey = qint64(liste_->field(QStringLiteral("BLCRKODU")).asDouble());
    Pencereler().ac(PencereAdi::IslemKarti, genel_);
}

void TF_IslemF::kartKapandi() { satirlariYukle(); }

void TF_IslemF::HastaTcNoIleFiltrele(const QString& tcNo)
{
    hastaTcNo_->setText(tcNo);
    Filtrele();
}

void TF_IslemF::CariKoduBul()
{
    sekmeler_->setCurrentIndex(0);
    IslemYap([this] {
        if (Pencereler().sec(PencereAdi::CariArama, genel_)) {
            hekim_->cariKodu->setText(genel_.CariAra_Q.field(QStringLiteral("CARIKODU")).asString());
            Filtrele();
        }
    });
    genel_.CariAra_Q.close();
}

void TF_IslemF::SeciliIslemleriFaturalandir()
{
    const QList<int> secili = grid()->selectedRows();
    if (!filtrelendi_ || secili.isEmpty()) {
        BilgiMesaji(QStringLiteral("En Az bir adet işlem seçmelisiniz."));
        return;
    }
    if (!Pencereler().varMi(PencereAdi::Fatura)) {
        BilgiMesaji(FaturaYokMesaji);
        return;
    }
    const int anahtar = liste_->field(QStringLiteral("BLKODU")).index();
    const int hekim = liste_->field(QStringLiteral("BLCRKODU")).index();
    QVariantList isler;
    for (int r : secili)
        isler << liste_->rowValue(r, anahtar);
    const QVariant blcrkodu = liste_->rowValue(secili.front(), hekim);
    IslemYap([&] {
        Pencereler().ac(PencereAdi::Fatura, genel_,
                        {{QStringLiteral("isler"), isler}, {QStringLiteral("blcrkodu"), blcrkodu},
                         {QStringLiteral("topluFatura"), true}});
    });
    Filtrele();
}

void TF_IslemF::TumunuSec()
{
    if (filtrelendi_) {
        // Every listed job, not only the rows read so far.
        liste_->fetchAll();
        grid()->selectAll();
    }
}

void TF_IslemF::TumunuKaldir() { grid()->clearSelection(); }

void IslemListesiAc(TD_Genel& genel, TF_IslemF::Mod mod, const QString& hastaTcNo)
{
    TF_IslemF* pencere = nullptr;
    genel_detay::ReferansTemizle<TF_IslemF> temizle(pencere);
    auto liste = std::make_unique<TF_IslemF>(genel, mod);
    pencere = liste.get();
    ModalHazirla(*liste);
    liste->setWindowState(liste->windowState() | Qt::WindowMaximized);
    if (!hastaTcNo.trimmed().isEmpty()) {
        // Filters once the window is up (its lists filled), before the user acts.
        QTimer::singleShot(0, liste.get(), [p = liste.get(), tc = hastaTcNo.trimmed()] { p->HastaTcNoIleFiltrele(tc); });
    }
    ModalGoster(*liste);
}
