#include "jobs/ui/F_AltIslemU.h"

#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "components/filter/GenelSiralama.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/edits/OvTimeEdit.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/ParaFormati.h"
#include "data/PencereKaydi.h"
#include "jobs/IslemKurallari.h"
#include "jobs/ui/A_IslemAraU.h"
#include "jobs/ui/IslemListeAlanlari.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

TOvGridKolon kolon(const char* alan, const char* baslik, int genislik = 90, bool gorunur = true)
{
    TOvGridKolon k(QLatin1String(alan), QString::fromUtf8(baslik), genislik);
    k.gorunur = gorunur;
    return k;
}

void paraAlanlari(DatasetBase& ds, std::initializer_list<const char*> adlar)
{
    for (const char* ad : adlar)
        if (Field* f = ds.findField(QLatin1String(ad)))
            f->setDisplayFormat(ParaGosterimFormati);
}

}  // namespace

TF_AltIslemF::TF_AltIslemF(TD_Genel& genel, Mod mod, QWidget* ebeveyn)
    : TListePenceresi(QStringLiteral("F_AltIslemF"),
                      mod == Mod::StokRaporu ? QStringLiteral("İşlem Bazında Stok Raporu")
                                             : QStringLiteral("Alt İşlem Listesi"),
                      mod == Mod::StokRaporu ? QStringLiteral("IslemBazindaStokRaporu1")
                                             : QStringLiteral("AltIslemListesi1"),
                      ebeveyn),
      genel_(genel), mod_(mod), liste_(new Query(genel.Dental_Tr, this)), toplam_(new MemTable(this)),
      stok_(new Query(genel.Dental_Tr, this))
{
    liste_->setObjectName(QStringLiteral("Islem_Q"));
    toplam_->setObjectName(QStringLiteral("Alt_T"));
    stok_->setObjectName(QStringLiteral("Filtre_Q"));

    sekmeler_ = new QTabWidget(filtrePaneli());
    sekmeler_->setObjectName(QStringLiteral("Sekmeler"));
    auto* panelYerlesim = new QVBoxLayout(filtrePaneli());
    panelYerlesim->setContentsMargins(0, 0, 0, 0);
    panelYerlesim->addWidget(sekmeler_);

    auto* sayfa = new QWidget(sekmeler_);
    sayfa->setObjectName(QStringLiteral("FiltreSayfasi"));
    auto* izgara = new QGridLayout(sayfa);
    izgara->setContentsMargins(6, 4, 6, 4);
    izgara->setVerticalSpacing(3);
    int satir = 0, sutun = 0;
    constexpr int Sutunlar = 5;
    hekim_ = std::make_unique<HekimHastaAlanlari>(sayfa, *izgara, satir, sutun, Sutunlar);
    auto metin = [&](const char* ad, const char* etiket, int genislik) {
        auto* e = new QLineEdit(sayfa);
        e->setObjectName(QLatin1String(ad));
        e->setMaxLength(genislik);
        HekimHastaAlanlari::ekle(*izgara, satir, sutun, Sutunlar, QString::fromUtf8(etiket), e);
        return e;
    };
    satirKodu_ = metin("SatirKodu", "İşlem Kodu", 30);
    ozelKodu_ = metin("SatirOzelKodu", "İşlem Öz. Kodu", 20);

    islemTanimi_ = new QLineEdit(sayfa);
    islemTanimi_->setObjectName(QStringLiteral("IslemTanimi"));
    islemTanimi_->setMaxLength(50);
    auto* islemBul = new QPushButton(QStringLiteral("..."), sayfa);
    islemBul->setObjectName(QStringLiteral("IslemBul"));
    islemBul->setAutoDefault(false);
    islemBul->setFixedWidth(28);
    auto* islemKutusu = new QWidget(sayfa);
    auto* ik = new QHBoxLayout(islemKutusu);
    ik->setContentsMargins(0, 0, 0, 0);
    ik->setSpacing(2);
    ik->addWidget(islemTanimi_);
    ik->addWidget(islemBul);
    HekimHastaAlanlari::ekle(*izgara, satir, sutun, Sutunlar, QStringLiteral("İşlem"), islemKutusu);
    connect(islemBul, &QPushButton::clicked, this, &TF_AltIslemF::IslemBul);

    islemiYapan_ = new QComboBox(sayfa);
    islemiYapan_->setObjectName(QStringLiteral("IslemiYapan"));
    islemiYapan_->addItem(QStringLiteral(" "));
    HekimHastaAlanlari::ekle(*izgara, satir, sutun, Sutunlar, QStringLiteral("İşl. Yapan"), islemiYapan_);
    isGrubu_ = new QComboBox(sayfa);
    isGrubu_->setObjectName(QStringLiteral("IsGrubu"));
    isGrubu_->addItem(QStringLiteral(" "));
    HekimHastaAlanlari::ekle(*izgara, satir, sutun, Sutunlar, QStringLiteral("İş. Grubu"), isGrubu_);

    satirTarihiIlk_ = BosTarihKutusu(sayfa, QStringLiteral("SatirTarihiIlk"));
    satirTarihiSon_ = BosTarihKutusu(sayfa, QStringLiteral("SatirTarihiSon"));
    auto* tarihler = new QWidget(sayfa);
    auto* tk = new QHBoxLayout(tarihler);
    tk->setContentsMargins(0, 0, 0, 0);
    tk->addWidget(satirTarihiIlk_);
    tk->addWidget(new QLabel(QStringLiteral("ile"), tarihler));
    tk->addWidget(satirTarihiSon_);
    HekimHastaAlanlari::ekle(*izgara, satir, sutun, Sutunlar, QStringLiteral("Alt İşlem Tarihi"), tarihler);

    auto* araliklar = new QGridLayout;
    kayit_ = std::make_unique<AralikAlanlari>(sayfa, QStringLiteral("Kayit"));
    bitis_ = std::make_unique<AralikAlanlari>(sayfa, QStringLiteral("Bitis"));
    kayit_->yerlestir(*araliklar, QStringLiteral("İşlem Kayıt Tarihi"), 0, 0);
    bitis_->yerlestir(*araliklar, QStringLiteral("İşlem Bitiş Tarihi"), 0, 7);
    araliklar->setColumnMinimumWidth(6, 24);
    araliklar->addWidget(hekim_->bitenleriGosterme, 0, 14);
    araliklar->setColumnStretch(15, 1);
    izgara->addLayout(araliklar, satir + 1, 0, 1, Sutunlar * 2);
    sekmeler_->addTab(sayfa, QStringLiteral("Filtreleme"));

    siralama_ = std::make_unique<SiralamaAlanlari>(sekmeler_, AltIslemSiralamaBasliklari());
    sekmeler_->addTab(siralama_->sayfa, QStringLiteral("Sıralama"));

    connect(hekim_->cariKoduBul, &QPushButton::clicked, this, &TF_AltIslemF::CariKoduBul);
    DugmeTusu(hekim_->cariKoduBul, QKeySequence(Qt::Key_F5));
    yazdirmaYuvasiAc();

    grid()->setColumns(
        {kolon("CARIKODU", "Cari Kodu"), kolon("UNVANI", "Unvan / Muayenehane", 150),
         kolon("HEKIMADISOYADI", "Hekim", 130), kolon("TEL1", "Telefon 1", 90, false),
         kolon("CEPTEL", "Cep Telefonu", 90, false), kolon("GRUBU", "Grubu", 90, false),
         kolon("OZEL_KODU1", "Özel Kodu 1", 90, false), kolon("OZEL_KODU2", "Özel Kodu 2", 90, false),
         kolon("OZEL_KODU3", "Özel Kodu 3", 90, false), kolon("KAYITTARIHI", "İşlem Kayıt Tarihi", 90, false),
         kolon("HASTAADISOYADI", "Hasta", 130), kolon("ISLEMKODU", "İşlem Kodu"),
         kolon("ISLEMTANIMI", "İşlem Tanımı", 170), kolon("ADET", "Adet", 45), kolon("BIRIMFIYAT", "Birim Fiyat"),
         kolon("TUTAR", "Tutar"), kolon("PARABIRIMI", "Para Birimi", 60), kolon("ACIKLAMA1", "Açıklama", 130),
         kolon("OZELKODU", "İşlem Özel Kodu"), kolon("TARIH", "Kayıt Tarihi"),
         kolon("ISLEMKODU1", "Alt İşlem Kodu"), kolon("ISLEMBITISTARIHI", "Bitiş Tarihi"),
         kolon("ISLEMBITISSAATI", "Bitiş Saati", 60), kolon("PERSONEL_KODU", "İşlemi Yapan"),
         kolon("GRUP", "İşlem Grubu"), kolon("PERADISOYADI", "Personel Adı Soyadı", 130)});

    toplamGrid_ = new TOVRXDBGrid(this);
    toplamGrid_->setObjectName(QStringLiteral("ToplamGrid"));
    toplamGrid_->setReadOnly(true);
    toplamGrid_->setColumns({kolon("PARABIRIMI", "Para Birimi", 70), kolon("ADET", "Toplam Adet", 80),
                             kolon("TOPLAM", "Toplam Tutar", 110)});
    toplamGrid_->setFixedWidth(290);
    toplamGrid_->setMaximumHeight(120);
    auto* alt = new QHBoxLayout;
    alt->setContentsMargins(8, 0, 8, 0);
    if (mod_ == Mod::StokRaporu) {
        stokGrid_ = new TOVRXDBGrid(this);
        stokGrid_->setObjectName(QStringLiteral("StokGrid"));
        stokGrid_->setReadOnly(true);
        stokGrid_->setMaximumHeight(150);
        stokGrid_->setColumns(
            {kolon("KAYIT_TARIHI", "İşlem Tarihi"), kolon("STOK_KODU1", "Stok Kodu"),
             kolon("STOK_ADI1", "Stok Adı", 150), kolon("OZELKODU", "Stok Hr. Özel Kodu"),
             kolon("GIREN", "Giren Miktar", 80), kolon("CIKAN", "Çıkan Miktar", 80), kolon("KALITE", "Kalite"),
             kolon("BIRIMI", "Birimi", 60), kolon("FIYAT", "Birim Fiyatı"), kolon("TOPLAMTUTAR", "Tutarı"),
             kolon("EVRAKNO", "Evrak No"), kolon("ACIKLAMA", "Açıklama", 130), kolon("KAYDEDEN", "Kaydeden"),
             kolon("DUZENLEYEN", "Düzenleyen"), kolon("ADISOYADI", "Cari Adı Soyadı", 130),
             kolon("ALT_GRUBU", "Cari Alt Grubu"), kolon("UNVANI", "Tic. Ünvanı", 130), kolon("GRUBU", "Cari Grubu"),
             kolon("CARIKODU", "Cari Kodu"), kolon("OZEL_KODU1", "Cari Özel Kodu 1"),
             kolon("BLSHKODU", "Bil. S. H. Kodu"), kolon("BLCRKODU", "Bil. Car. Kodu"),
             kolon("BLSTKODU", "Bil. Stok Kodu")});
        alt->addWidget(stokGrid_, 1);
    } else {
        alt->addStretch(1);
    }
    alt->addWidget(toplamGrid_);
    kok()->insertLayout(kok()->indexOf(grid()) + 1, alt);

    liste_->afterScroll = [this](DatasetBase&) {
        if (!KaydirmaSessiz)
            stoklariYukle();
    };

    auto& veriler = Pencereler().raporVerileri();
    veriler.veriKaydet(AltIslemVeriAdi, this, [this]() -> DatasetBase* { return liste_; });
    veriler.veriKaydet(AltIslemToplamVeriAdi, this, [this]() -> DatasetBase* { return toplam_; });
    if (mod_ == Mod::StokRaporu)
        veriler.veriKaydet(AltIslemStokVeriAdi, this, [this]() -> DatasetBase* { return stok_; });
    resize(1300, 700);
}

TF_AltIslemF::~TF_AltIslemF()
{
    try {
        SiralamaKaydet(*this, *siralama_->grup, *siralama_->ters);
    } catch (...) {
    }
}

QString TF_AltIslemF::yazdirmaAnahtari() const
{
    return TListePenceresi::yazdirmaAnahtari() + (mod_ == Mod::StokRaporu ? QStringLiteral("Stok") : QString());
}

QWidget* TF_AltIslemF::alan(const QString& ad) const { return findChild<QWidget*>(ad); }
DatasetBase* TF_AltIslemF::listeVeriSeti() const { return filtrelendi_ ? liste_ : nullptr; }

void TF_AltIslemF::gruplariDoldur()
{
    isGrubu_->clear();
    isGrubu_->addItem(QStringLiteral(" "));
    Query q(genel_.Dental_Tr);
    q.sql() << QStringLiteral("SELECT DISTINCT GRUP FROM ISLEMSABIT") << QStringLiteral("WHERE GRUP IS NOT NULL")
            << QStringLiteral("ORDER BY GRUP");
    q.open();
    for (q.first(); !q.eof(); q.next())
        isGrubu_->addItem(q.field(QStringLiteral("GRUP")).asString());
}

void TF_AltIslemF::ilkGosterim()
{
    sekmeler_->setCurrentIndex(0);
    hekim_->gruplariDoldur(genel_);
    KullaniciComboDoldur(genel_, *islemiYapan_);
    gruplariDoldur();
    Temizle();
    kayit_->ilk->setDate(QDate(QDate::currentDate().year(), 1, 1));
    SiralamaYukle(*this, *siralama_->grup, *siralama_->ters);
}

AltIslemListeFiltresi TF_AltIslemF::filtre() const
{
    AltIslemListeFiltresi f;
    hekim_->oku(f);
    f.satirKodu = satirKodu_->text();
    f.ozelKodu = ozelKodu_->text();
    f.islemTanimi = islemTanimi_->text();
    f.islemiYapan = islemiYapan_->currentText();
    f.isGrubu = isGrubu_->currentText();
    f.satirTarihiIlk = KutuTarihi(satirTarihiIlk_);
    f.satirTarihiSon = KutuTarihi(satirTarihiSon_);
    f.kayit = kayit_->oku();
    f.bitis = bitis_->oku();
    return f;
}

void TF_AltIslemF::filtreUygula()
{
    for (QComboBox* c : {hekim_->grubu, hekim_->altGrubu, islemiYapan_, isGrubu_})
        if (c->currentText().trimmed().isEmpty())
            c->setCurrentIndex(0);
    sonFiltre_ = filtre();
    toplam_->close();
    AltIslemListeCumlesi(sonFiltre_, siralama_->secim(), siralama_->ters->isChecked()).uygula(*liste_);
    // The first screen's rows only: the grid reads on as it scrolls, the count
    // and the totals come from their own statements.
    if (grid()->isVisible())
        liste_->setFirstBatch(grid()->ekranSatirSayisi());
    {
        const bool onceki = KaydirmaSessiz;
        KaydirmaSessiz = true;
        const auto geri = qScopeGuard([onceki] { KaydirmaSessiz = onceki; });
        liste_->open();
    }
    filtrelendi_ = true;
    paraAlanlari(*liste_, {"BIRIMFIYAT", "TUTAR"});
    grid()->setDataSet(liste_);
    stoklariYukle();
}

qint64 TF_AltIslemF::kayitSayisi()
{
    // Counted in the list's own transaction: the count is of the rows listed
    // (a short transaction of its own would also cost a commit).
    const qint64 sayi =
        KayitSayisiSorgu(*liste_, *liste_->transaction(), QStringLiteral("ISLEM_DETAY"), QStringLiteral("ISLEM_DETAY.BLKODU"));
    ToplamTablosuDoldur(*toplam_, genel_.Dental_Tr, AltIslemToplamCumlesi(sonFiltre_),
                        IslemAyari(genel_, QStringLiteral("PARASIMGE")));
    paraAlanlari(*toplam_, {"TOPLAM"});
    toplamGrid_->setDataSet(toplam_);
    emit toplamlarHazir();
    return sayi;
}

void TF_AltIslemF::stoklariYukle()
{
    if (mod_ != Mod::StokRaporu)
        return;
    if (!liste_->isOpen() || liste_->isEmpty()) {
        stok_->close();
        stokGrid_->setDataSet(nullptr);
        return;
    }
    SatirStokCumlesi(liste_->field(QStringLiteral("BLKODU")).asDouble()).uygula(*stok_);
    stok_->open();
    paraAlanlari(*stok_, {"FIYAT", "TOPLAMTUTAR"});
    stokGrid_->setDataSet(stok_);
}

void TF_AltIslemF::temizle()
{
    TListePenceresi::temizle();
    hekim_->bitenleriGosterme->setChecked(false);
}

void TF_AltIslemF::kartAc()
{
    // The card opens on the line's job.
    LocateKey = qint64(liste_->field(QStringLiteral("BLISLEMKODU")).asDouble());
    OpenKey = qint64(liste_->field(QStringLiteral("BLCRKODU")).asDouble());
    Pencereler().ac(PencereAdi::IslemKarti, genel_);
}

void TF_AltIslemF::kartKapandi() { stoklariYukle(); }

void TF_AltIslemF::CariKoduBul()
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

void TF_AltIslemF::IslemBul()
{
    IslemYap([this] {
        if (TA_IslemAraF::Sec(genel_, this)) {
            islemTanimi_->setText(genel_.IslemAra_Q.field(QStringLiteral("ISLEMTANIMI")).asString());
            Filtrele();
        }
    });
    genel_.IslemAra_Q.close();
}

void AltIslemListesiAc(TD_Genel& genel, TF_AltIslemF::Mod mod)
{
    TF_AltIslemF* pencere = nullptr;
    genel_detay::ReferansTemizle<TF_AltIslemF> temizle(pencere);
    auto liste = std::make_unique<TF_AltIslemF>(genel, mod);
    pencere = liste.get();
    ModalHazirla(*liste);
    liste->setWindowState(liste->windowState() | Qt::WindowMaximized);
    ModalGoster(*liste);
}
