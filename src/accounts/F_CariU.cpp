#include "accounts/F_CariU.h"

#include "accounts/A_CariAraU.h"
#include "accounts/CariSorgulari.h"
#include "accounts/K_CariU.h"
#include "components/GenelListe.h"
#include "data/DmGenelU.h"
#include "components/GridMenusu.h"
#include "components/GridYerlesim.h"
#include "components/OVFormHeader.h"
#include "components/OVRXDBGrid.h"
#include "components/OvDurumCubugu.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "components/GenelPencere.h"
#include "components/GenelSiralama.h"
#include "data/Oturum.h"
#include "data/PencereKaydi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>


namespace {

const QDate BosTarih(1900, 1, 1);

QDateEdit* tarihKutusu(QWidget* sayfa, const char* ad)
{
    auto* d = new QDateEdit(sayfa);
    d->setObjectName(QLatin1String(ad));
    d->setCalendarPopup(true);
    d->setMinimumDate(BosTarih);
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(BosTarih);
    return d;
}

QDate tarih(const QDateEdit* d) { return d->date() == BosTarih ? QDate() : d->date(); }

}  // namespace

TF_CariF::TF_CariF(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn)
    : QDialog(ebeveyn), genel_(genel), dosyaDb_(dosyaDb), liste_(new Query(genel.Dental_Tr, this))
{
    setObjectName(QStringLiteral("F_CariF"));
    liste_->setObjectName(QStringLiteral("Filtre_Q"));
    auto* kok = new QVBoxLayout(this);
    auto* baslik = new TOVFormHeader(this);
    baslik->setObjectName(QLatin1String(TOVFormHeader::kDialogBaslikAdi));
    baslik->setTitle(QStringLiteral("Hekim / Cari Kart Arama"));
    kok->addWidget(baslik);
    setWindowTitle(baslik->title());

    sekmeler_ = new QTabWidget(this);
    kok->addWidget(sekmeler_);
    auto* filtreSayfa = new QWidget(this);
    auto* f = new QFormLayout(filtreSayfa);
    auto* bilKodu = new QHBoxLayout;
    auto* rakam = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (const char* ad : {"BilKoduIlk", "BilKoduSon"}) {
        QLineEdit* e = yazi(filtreSayfa, ad);
        e->setValidator(rakam);
        bilKodu->addWidget(e);
    }
    f->addRow(QStringLiteral("Bil Cr.Kodu"), bilKodu);
    auto* kodSatiri = new QHBoxLayout;
    kodSatiri->addWidget(yazi(filtreSayfa, "CariKodu"));
    auto* bul = new QPushButton(QStringLiteral("Cari Kodu bul (F5)"), filtreSayfa);
    bul->setObjectName(QStringLiteral("CariKoduBul"));
    bul->setShortcut(Qt::Key_F5);
    bul->setAutoDefault(false);
    connect(bul, &QPushButton::clicked, this, &TF_CariF::CariKoduBul);
    kodSatiri->addWidget(bul);
    f->addRow(QStringLiteral("Cari Kodu"), kodSatiri);
    f->addRow(QStringLiteral("Adı"), yazi(filtreSayfa, "Adi"));
    f->addRow(QStringLiteral("Soyadı"), yazi(filtreSayfa, "Soyadi"));
    f->addRow(QStringLiteral("Tic. Ünvan"), yazi(filtreSayfa, "Unvani"));
    grubu_ = new QComboBox(filtreSayfa);
    grubu_->setObjectName(QStringLiteral("Grubu"));
    grubu_->installEventFilter(this);
    f->addRow(QStringLiteral("Grubu"), grubu_);
    f->addRow(QStringLiteral("Alt Grubu"), yazi(filtreSayfa, "AltGrubu"));
    f->addRow(QStringLiteral("Özel Kodu 1"), yazi(filtreSayfa, "OzelKodu1"));
    f->addRow(QStringLiteral("Özel Kodu 2"), yazi(filtreSayfa, "OzelKodu2"));
    f->addRow(QStringLiteral("Özel Kodu 3"), yazi(filtreSayfa, "OzelKodu3"));
    f->addRow(QStringLiteral("İli"), yazi(filtreSayfa, "Ili"));
    f->addRow(QStringLiteral("İlçesi"), yazi(filtreSayfa, "Ilcesi"));
    sekmeler_->addTab(filtreSayfa, QStringLiteral("Filtre"));

    auto* aralikSayfa = new QWidget(this);
    auto* a = new QFormLayout(aralikSayfa);
    tarihIlk_ = tarihKutusu(aralikSayfa, "KayitTarihiIlk");
    tarihSon_ = tarihKutusu(aralikSayfa, "KayitTarihiSon");
    auto* tarihler = new QHBoxLayout;
    tarihler->addWidget(tarihIlk_);
    tarihler->addWidget(tarihSon_);
    a->addRow(QStringLiteral("Kayıt Tarihi"), tarihler);
    sekmeler_->addTab(aralikSayfa, QStringLiteral("Aralıklar"));

    auto* siraSayfa = new QWidget(this);
    auto* s = new QFormLayout(siraSayfa);
    sira_ = new QComboBox(siraSayfa);
    sira_->setObjectName(QStringLiteral("Siralama"));
    sira_->addItems({QStringLiteral("Bil. Cari Kodu"), QStringLiteral("Cari Kodu"), QStringLiteral("Adı"),
                     QStringLiteral("Soyadı"), QStringLiteral("Tic. Ünvanı"), QStringLiteral("Özel Kodu 1"),
                     QStringLiteral("Grubu"), QStringLiteral("İli")});
    ters_ = new QCheckBox(QStringLiteral("Sıralamayı Ters Çevir"), siraSayfa);
    ters_->setObjectName(QStringLiteral("Ters"));
    s->addRow(QStringLiteral("Sıralama"), sira_);
    s->addRow(ters_);
    sekmeler_->addTab(siraSayfa, QStringLiteral("Sıralama"));

    auto* yetkiliSayfa = new QWidget(this);
    auto* y = new QFormLayout(yetkiliSayfa);
    kaydeden_ = new QComboBox(yetkiliSayfa);
    kaydeden_->setObjectName(QStringLiteral("Kaydeden"));
    duzenleyen_ = new QComboBox(yetkiliSayfa);
    duzenleyen_->setObjectName(QStringLiteral("Duzenleyen"));
    y->addRow(QStringLiteral("Kaydeden"), kaydeden_);
    y->addRow(QStringLiteral("Düzenleyen"), duzenleyen_);
    sekmeler_->addTab(yetkiliSayfa, QStringLiteral("Yetkili"));

    auto* dugmeler = new QHBoxLayout;
    const std::pair<const char*, const char*> isler[] = {{"Filtrele", "Filtrele"},   {"Hepsi", "Hepsi"},
                                                         {"Temizle", "&Temizle"},    {"KartiniAc", "Kartını Aç"},
                                                         {"EMail", "E Mail"},        {"Tablo", "Tablo"},
                                                         {"ToolButtonYazdir", "Yazdır"}};
    for (const auto& [ad, yazi] : isler) {
        auto* b = new QPushButton(QString::fromUtf8(yazi), this);
        b->setObjectName(QLatin1String(ad));
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
        const QString is = QLatin1String(ad);
        if (is == QLatin1String("Filtrele")) {
            b->setShortcut(Qt::Key_F2);
            connect(b, &QPushButton::clicked, this, &TF_CariF::Filtrele);
        } else if (is == QLatin1String("Hepsi")) {
            b->setShortcut(Qt::Key_F3);
            connect(b, &QPushButton::clicked, this, &TF_CariF::Hepsi);
        } else if (is == QLatin1String("Temizle")) {
            connect(b, &QPushButton::clicked, this, &TF_CariF::Temizle);
        } else if (is == QLatin1String("KartiniAc")) {
            b->setShortcut(Qt::Key_F8);
            connect(b, &QPushButton::clicked, this, &TF_CariF::KartiniAc);
        } else if (is == QLatin1String("EMail")) {
            // The bulk e-mail window comes with the messaging subsystem.
            b->setEnabled(false);
        } else if (is == QLatin1String("Tablo")) {
            connect(b, &QPushButton::clicked, this,
                    [this, b] { grid_->popupAc(b->mapToGlobal(QPoint(0, b->height()))); });
        } else {
            b->setShortcut(Qt::Key_F4);
            b->setEnabled(Pencereler().varMi(CariListeYazdirAnahtari));
            connect(b, &QPushButton::clicked, this, [this, b] {
                Pencereler().ac(CariListeYazdirAnahtari, genel_,
                                {{QStringLiteral("dugme"), QVariant::fromValue<QObject*>(b)}});
            });
        }
    }
    dugmeler->addStretch();
    kok->addLayout(dugmeler);

    grid_ = new TOVRXDBGrid(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->setReadOnly(true);
    grid_->setPopupMenu(PopupGrid());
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
    grid_->setColumns(kolonlar);
    grid_->installEventFilter(this);
    connect(grid_, &QAbstractItemView::doubleClicked, this, &TF_CariF::KartiniAc);
    kok->addWidget(grid_, 1);
    durum_ = new TOvDurumCubugu({230, 100}, this);
    kok->addWidget(durum_);
    grid_->setStatusBar(durum_);

    auto* temizle = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_T), this);
    connect(temizle, &QShortcut::activated, this, &TF_CariF::Temizle);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QDialog::close);
    // The list offers its rows to the reports while it is open.
    Pencereler().raporVerileri().veriKaydet(CariListeVeriAdi, this, [this]() -> DatasetBase* { return liste_; });
    Pencereler().acildi(PencereAdi::CariListesi, this);
    resize(1000, 700);
}

TF_CariF::~TF_CariF()
{
    try {
        SiralamaKaydet(*this, *sira_, *ters_);
    } catch (...) {
    }
}

QLineEdit* TF_CariF::yazi(QWidget* sayfa, const char* ad)
{
    auto* e = new QLineEdit(sayfa);
    e->setObjectName(QLatin1String(ad));
    e->installEventFilter(this);
    return e;
}

QWidget* TF_CariF::filtre(const QString& ad) const { return findChild<QWidget*>(ad); }

QString TF_CariF::kayitSayisiMetni() const { return durum_->panelMetni(1); }

void TF_CariF::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    sekmeler_->setCurrentIndex(0);
    const bool yetkili = AktifOturum().OturumYetkili;
    sekmeler_->setTabVisible(3, yetkili);
    IslemYap([&] {
        GrupComboDoldur(genel_, genel_.CariGrup_Ds, *grubu_, true);
        RaporGridSakla(*grid_);
        if (yetkili) {
            KullaniciComboDoldur(genel_, *kaydeden_, duzenleyen_);
        } else {
            QList<TOvGridKolon> kolonlar = grid_->columns();
            for (TOvGridKolon& k : kolonlar)
                if (k.alanAdi == QLatin1String("KAYDEDEN") || k.alanAdi == QLatin1String("DUZENLEYEN")) {
                    k.gorunur = false;
                    k.alanAdi.clear();
                }
            grid_->setColumns(kolonlar);
        }
        Temizle();
        SiralamaYukle(*this, *sira_, *ters_);
    });
}

void TF_CariF::Filtrele()
{
    IslemYap([this] {
        auto metin = [this](const char* ad) { return findChild<QLineEdit*>(QLatin1String(ad))->text(); };
        CariListeFiltresi f;
        f.bilKoduIlk = metin("BilKoduIlk");
        f.bilKoduSon = metin("BilKoduSon");
        f.cariKodu = metin("CariKodu");
        f.adi = metin("Adi");
        f.soyadi = metin("Soyadi");
        f.unvani = metin("Unvani");
        f.grubu = grubu_->currentText();
        f.altGrubu = metin("AltGrubu");
        f.ozelKodu1 = metin("OzelKodu1");
        f.ozelKodu2 = metin("OzelKodu2");
        f.ozelKodu3 = metin("OzelKodu3");
        f.ili = metin("Ili");
        f.ilcesi = metin("Ilcesi");
        f.kayitIlk = tarih(tarihIlk_);
        f.kayitSon = tarih(tarihSon_);
        if (AktifOturum().OturumYetkili) {
            f.kaydeden = kaydeden_->currentText();
            f.duzenleyen = duzenleyen_->currentText();
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Imlec {
            ~Imlec() { QApplication::restoreOverrideCursor(); }
        } imlec;
        CariListeSirasi() = CariListeSorgusuKur(*liste_, f, sira_->currentIndex(), ters_->isChecked());
        liste_->open();
        grid_->setDataSet(liste_);
        durum_->setPanelMetni(0, QStringLiteral(" Listelenen Kayıt Sayısı"));
        durum_->setPanelMetni(1, QString::number(KayitSayisiSorgu(*liste_, genel_.NewKodu_Tr, QStringLiteral("CARI"),
                                                                  QStringLiteral("BLCRKODU"))));
    });
}

void TF_CariF::Temizle()
{
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QDateEdit*>(e->parentWidget()))
            e->clear();
    for (QComboBox* c : {grubu_, kaydeden_, duzenleyen_}) {
        const int bos = c->findText(QStringLiteral(" "));
        c->setCurrentIndex(bos);
    }
    tarihIlk_->setDate(BosTarih);
    tarihSon_->setDate(BosTarih);
}

void TF_CariF::Hepsi()
{
    Temizle();
    Filtrele();
}

void TF_CariF::KartiniAc()
{
    if (!liste_->isOpen() || liste_->isEmpty()) {
        BilgiMesaji(QStringLiteral("Listelenmiş kayıt bulunamadı..."));
        return;
    }
    const double anahtar = liste_->field(QStringLiteral("BLCRKODU")).asDouble();
    LocateKey = qint64(anahtar);
    IslemYap([this] { CariKartiAc(genel_, dosyaDb_); });
    Filtrele();
    SessizKonumla(*liste_, QStringLiteral("BLCRKODU"), anahtar);
    CariListeSirasi().clear();
}

void TF_CariF::CariKoduBul()
{
    sekmeler_->setCurrentIndex(0);
    IslemYap([this] {
        if (CariAra(genel_)) {
            findChild<QLineEdit*>(QStringLiteral("CariKodu"))
                ->setText(genel_.CariAra_Q.field(QStringLiteral("CARIKODU")).asString());
            Filtrele();
        }
    });
    genel_.CariAra_Q.close();
}

bool TF_CariF::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            if (nesne == grid_)
                KartiniAc();
            else
                Filtrele();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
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
