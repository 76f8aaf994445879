#include "accounts/K_CariU.h"

#include "accounts/A_CariAraU.h"
#include "accounts/CariBakiye.h"
#include "accounts/CariFotografi.h"
#include "accounts/CariKurallari.h"
#include "accounts/CariSorgulari.h"
#include "accounts/K_GrupU.h"
#include "components/GenelListe.h"
#include "data/DmGenelU.h"
#include "components/KartGezgini.h"
#include "components/OVFormHeader.h"
#include "components/OVRXDBGrid.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "components/GenelPencere.h"
#include "components/GenelResim.h"
#include "data/Oturum.h"
#include "platform/binders/Binders.h"
#include "platform/dataset/MemTable.h"
#include "platform/text/TurkceMetin.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

std::function<void(TD_Genel&)> CariDevirAc;
std::function<void(TD_Genel&)> CariIslemleriAc;

QString& CariListeSirasi()
{
    static QString sira;
    return sira;
}

namespace {

const QString Kod = QStringLiteral("CARIKODU");

// The memo keeps its column's width.
void memoSiniri(QPlainTextEdit* memo, int uzunluk)
{
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, uzunluk] {
        const QString t = memo->toPlainText();
        if (t.size() > uzunluk) {
            memo->setPlainText(t.left(uzunluk));
            memo->moveCursor(QTextCursor::End);
        }
    });
}

}  // namespace

TK_CariF::TK_CariF(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn)
    : QDialog(ebeveyn), genel_(genel), bakiye_(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("K_CariF"));
    if (dosyaDb)
        fotoDepo_ = std::make_unique<CariFotografi>(*dosyaDb);
    TabloVeriSeti& ds = genel.Cari_Ds;
    auto* kok = new QVBoxLayout(this);
    auto* baslik = new TOVFormHeader(this);
    baslik->setObjectName(QLatin1String(TOVFormHeader::kDialogBaslikAdi));
    baslik->setTitle(QStringLiteral("Hekim / Cari Kart Kaydı"));
    kok->addWidget(baslik);
    setWindowTitle(baslik->title());

    auto* ust = new QHBoxLayout;
    ustBilgi_ = new QLabel(this);
    ustBilgi_->setObjectName(QStringLiteral("UstBilgi"));
    ust->addWidget(ustBilgi_, 1);
    damgalar_ = new QWidget(this);
    auto* damga = new QFormLayout(damgalar_);
    auto* kaydeden = metin(damgalar_, "Kaydeden", QStringLiteral("KAYDEDEN"), 20);
    auto* duzenleyen = metin(damgalar_, "Duzenleyen", QStringLiteral("DUZENLEYEN"), 20);
    // The stamps are shown, never typed: they take no focus, so the card opens
    // and Tab moves through the fields the user fills.
    for (QLineEdit* damgaAlani : {kaydeden, duzenleyen}) {
        damgaAlani->setReadOnly(true);
        damgaAlani->setFocusPolicy(Qt::NoFocus);
    }
    damga->addRow(QStringLiteral("Kaydeden"), kaydeden);
    damga->addRow(QStringLiteral("Düzenleyen"), duzenleyen);
    ust->addWidget(damgalar_);
    kok->addLayout(ust);

    sekmeler_ = new QTabWidget(this);
    kok->addWidget(sekmeler_);

    // ---- "Genel Bilgiler"
    auto* genelSayfa = new QWidget(this);
    auto* g = new QFormLayout(genelSayfa);
    auto* tarih = new QDateEdit(genelSayfa);
    tarih->setObjectName(QStringLiteral("KayitTarihi"));
    tarih->setCalendarPopup(true);
    new DateEditBinder(ds, QStringLiteral("KAYIT_TARIHI"), tarih);
    g->addRow(QStringLiteral("K.Tarih"), tarih);
    auto* bilKodu = metin(genelSayfa, "BilKodu", QStringLiteral("BLCRKODU"), 20);
    bilKodu->setReadOnly(true);
    g->addRow(QStringLiteral("Bil.Kodu"), bilKodu);
    cariKodu_ = metin(genelSayfa, "CariKodu", Kod, 30);
    connect(cariKodu_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString buyuk = TurkceBuyuk(t);
        if (buyuk != t) {
            const int konum = cariKodu_->cursorPosition();
            cariKodu_->setText(buyuk);
            cariKodu_->setCursorPosition(konum);
        }
    });
    g->addRow(QStringLiteral("Cari Kodu"), cariKodu_);
    unvan_ = metin(genelSayfa, "Unvani", QStringLiteral("UNVANI"), 80);
    g->addRow(QStringLiteral("T.Ünvan"), unvan_);
    g->addRow(QStringLiteral("Adı"), metin(genelSayfa, "Adi", QStringLiteral("ADI"), 25));
    g->addRow(QStringLiteral("Soyadı"), metin(genelSayfa, "Soyadi", QStringLiteral("SOYADI"), 25));
    auto* adres = new QPlainTextEdit(genelSayfa);
    adres->setObjectName(QStringLiteral("Adresi"));
    adres->setMaximumHeight(60);
    memoSiniri(adres, 150);
    new PlainTextEditBinder(ds, QStringLiteral("ADRESI"), adres);
    g->addRow(QStringLiteral("Adres"), adres);
    g->addRow(QStringLiteral("İli"), metin(genelSayfa, "Ili", QStringLiteral("ILI"), 20));
    g->addRow(QStringLiteral("İlçesi"), metin(genelSayfa, "Ilcesi", QStringLiteral("ILCESI"), 20));
    g->addRow(QStringLiteral("V.Dairesi"), metin(genelSayfa, "VergiDairesi", QStringLiteral("VERGI_DAIRESI"), 30));
    g->addRow(QStringLiteral("Vergi No"), metin(genelSayfa, "VergiNo", QStringLiteral("VERGI_NO"), 20));
    g->addRow(QStringLiteral("Telefon 1"), metin(genelSayfa, "Tel1", QStringLiteral("TEL1"), 15));
    g->addRow(QStringLiteral("Telefon 2"), metin(genelSayfa, "Tel2", QStringLiteral("TEL2"), 15));

    auto* grupSatiri = new QHBoxLayout;
    grup_ = new QComboBox(genelSayfa);
    grup_->setObjectName(QStringLiteral("Grubu"));
    grup_->setEditable(true);
    grup_->installEventFilter(this);
    grupBaglayici_ = new ComboBoxBinder(ds, QStringLiteral("GRUBU"), grup_);
    grupSatiri->addWidget(grup_, 1);
    auto* grupDugme = new QPushButton(QStringLiteral("Cari Grup Kaydı"), genelSayfa);
    grupDugme->setObjectName(QStringLiteral("CariGrupKaydi"));
    grupDugme->setAutoDefault(false);
    connect(grupDugme, &QPushButton::clicked, this, [this] {
        IslemYap([this] {
            GrupPenceresiAc(genel_, GrupTablosu::Cari);
            GrupComboDoldur(genel_, genel_.CariGrup_Ds, *grup_, false);
            grupBaglayici_->refresh();
        });
    });
    grupSatiri->addWidget(grupDugme);
    g->addRow(QStringLiteral("Cari Grubu"), grupSatiri);
    altGrup_ = new QComboBox(genelSayfa);
    altGrup_->setObjectName(QStringLiteral("AltGrubu"));
    altGrup_->setEditable(true);
    altGrup_->installEventFilter(this);
    new ComboBoxBinder(ds, QStringLiteral("ALT_GRUBU"), altGrup_);
    g->addRow(QStringLiteral("Alt Grubu"), altGrup_);
    g->addRow(QStringLiteral("Özel Kod 1"), metin(genelSayfa, "OzelKodu1", QStringLiteral("OZEL_KODU1"), 15));
    g->addRow(QStringLiteral("Özel Kod 2"), metin(genelSayfa, "OzelKodu2", QStringLiteral("OZEL_KODU2"), 15));
    g->addRow(QStringLiteral("Özel Kod 3"), metin(genelSayfa, "OzelKodu3", QStringLiteral("OZEL_KODU3"), 15));
    fiyat_ = new QComboBox(genelSayfa);
    fiyat_->setObjectName(QStringLiteral("KullanilanFiyat"));
    for (int i = 1; i <= 5; ++i)
        fiyat_->addItem(QStringLiteral("%1. Fiyat").arg(i), i);
    connect(fiyat_, &QComboBox::activated, this, [this](int sira) {
        IslemYap([this, sira] {
            TabloVeriSeti& c = genel_.Cari_Ds;
            if (!c.isEditing())
                c.edit();
            c.field(QStringLiteral("KULLANILANFIYAT")).setValue(sira + 1);
        });
    });
    g->addRow(QStringLiteral("Kullanilacak Fiyat"), fiyat_);

    auto* fotoKutu = new QHBoxLayout;
    foto_ = new QLabel(genelSayfa);
    foto_->setObjectName(QStringLiteral("Foto"));
    foto_->setFixedSize(120, 120);
    foto_->setFrameShape(QFrame::Box);
    foto_->setAlignment(Qt::AlignCenter);
    fotoKutu->addWidget(foto_);
    auto* fotoDugmeler = new QVBoxLayout;
    const std::pair<const char*, const char*> fotoIsleri[] = {
        {"FotografEkle", "Fotoğraf ekle"},
        {"FotografGoster", "Fotoğrafı orjinal boyutunda göster"},
        {"FotografKaldir", "Fotoğrafı kaldır"}};
    for (const auto& [ad, yazi] : fotoIsleri) {
        auto* b = new QPushButton(QString::fromUtf8(yazi), genelSayfa);
        b->setObjectName(QLatin1String(ad));
        b->setAutoDefault(false);
        b->setEnabled(fotoDepo_ != nullptr);
        fotoDugmeler->addWidget(b);
        const QString is = QLatin1String(ad);
        connect(b, &QPushButton::clicked, this, [this, is] {
            if (is == QLatin1String("FotografEkle")) {
                const QString yol = QFileDialog::getOpenFileName(
                    this, QString(), QString(),
                    QStringLiteral("Resimler (*.bmp *.jpg *.jpeg *.gif)"));
                if (!yol.isEmpty())
                    FotografEkle(yol);
            } else if (is == QLatin1String("FotografGoster")) {
                FotografGoster();
            } else {
                FotografKaldir();
            }
        });
    }
    fotoKutu->addLayout(fotoDugmeler);
    fotoKutu->addStretch();
    g->addRow(QStringLiteral("Foto/Logo"), fotoKutu);
    sekmeler_->addTab(genelSayfa, QStringLiteral("Genel Bilgiler"));

    // ---- "Özel Bilgiler"
    auto* ozelSayfa = new QWidget(this);
    auto* o = new QFormLayout(ozelSayfa);
    o->addRow(QStringLiteral("Ev Tel"), metin(ozelSayfa, "EvTel", QStringLiteral("EV_TEL"), 15));
    o->addRow(QStringLiteral("Fax"), metin(ozelSayfa, "Fax", QStringLiteral("FAX"), 15));
    o->addRow(QStringLiteral("Cep Tel"), metin(ozelSayfa, "CepTel", QStringLiteral("CEPTEL"), 15));
    for (const auto& [ad, alan, baslik] : {std::tuple{"Not1", "NOT1", "Not 1"}, std::tuple{"Not2", "NOT2", "Not 2"}}) {
        auto* m = new QPlainTextEdit(ozelSayfa);
        m->setObjectName(QLatin1String(ad));
        m->setMaximumHeight(60);
        memoSiniri(m, 120);
        new PlainTextEditBinder(ds, QLatin1String(alan), m);
        o->addRow(QLatin1String(baslik), m);
    }
    o->addRow(QStringLiteral("E-Mail"), metin(ozelSayfa, "EMail", QStringLiteral("E_MAIL"), 100));
    o->addRow(QStringLiteral("WEB"), metin(ozelSayfa, "Web", QStringLiteral("WEB"), 100));
    sekmeler_->addTab(ozelSayfa, QStringLiteral("Özel Bilgiler"));

    // ---- "Bakiye"
    auto* bakiyeSayfa = new QWidget(this);
    auto* b = new QVBoxLayout(bakiyeSayfa);
    BakiyeTablosuKur(*bakiye_);
    bakiye_->open();
    auto* bakiyeGrid = new TOVRXDBGrid(bakiyeSayfa);
    bakiyeGrid->setObjectName(QStringLiteral("BakiyeGrid"));
    bakiyeGrid->setReadOnly(true);
    bakiyeGrid->setColumns({TOvGridKolon(QStringLiteral("HESAP"), QStringLiteral("Hesap"), 60),
                            TOvGridKolon(QStringLiteral("TUTAR_BORC"), QStringLiteral("Toplam Borç"), 110),
                            TOvGridKolon(QStringLiteral("TUTAR_ALC"), QStringLiteral("Toplam Alacak"), 110),
                            TOvGridKolon(QStringLiteral("BAKIYE"), QStringLiteral("Toplam Bakiye"), 110),
                            TOvGridKolon(QStringLiteral("BTR"), QStringLiteral("B/A/S"), 60)});
    bakiyeGrid->setDataSet(bakiye_.get());
    b->addWidget(bakiyeGrid);
    auto* bakiyeDugmeler = new QHBoxLayout;
    auto* goster = new QPushButton(QStringLiteral("Bakiyeyi Göster"), bakiyeSayfa);
    goster->setObjectName(QStringLiteral("BakiyeyiGoster"));
    goster->setAutoDefault(false);
    connect(goster, &QPushButton::clicked, this, &TK_CariF::BakiyeGoster);
    auto* devir = new QPushButton(QStringLiteral("Devir Hareket Girişi"), bakiyeSayfa);
    devir->setObjectName(QStringLiteral("DevirHareketGirisi"));
    devir->setAutoDefault(false);
    devir->setEnabled(bool(CariDevirAc));
    connect(devir, &QPushButton::clicked, this, &TK_CariF::DevirHareketGirisi);
    bakiyeDugmeler->addWidget(goster);
    bakiyeDugmeler->addWidget(devir);
    bakiyeDugmeler->addStretch();
    b->addLayout(bakiyeDugmeler);
    sekmeler_->addTab(bakiyeSayfa, QStringLiteral("Bakiye"));

    auto* dugmeler = new QHBoxLayout;
    auto* gezgin = new TKartGezgini(ds, this);
    gezgin->setEylem(TKartGezgini::Kaydet, [this] { Kaydet(); });
    dugmeler->addWidget(gezgin);
    dugmeler->addStretch();
    auto* ara = new QPushButton(QStringLiteral("Hekim / Cari Ara"), this);
    ara->setObjectName(QStringLiteral("CariAra"));
    ara->setShortcut(Qt::Key_F5);
    ara->setAutoDefault(false);
    connect(ara, &QPushButton::clicked, this, &TK_CariF::CariBul);
    dugmeler->addWidget(ara);
    auto* islemler = new QPushButton(QStringLiteral("İşlem Kayıtları"), this);
    islemler->setObjectName(QStringLiteral("IslemKayitlari"));
    islemler->setShortcut(Qt::Key_F6);
    islemler->setAutoDefault(false);
    islemler->setEnabled(bool(CariIslemleriAc));
    connect(islemler, &QPushButton::clicked, this, &TK_CariF::IslemKayitlari);
    dugmeler->addWidget(islemler);
    kok->addLayout(dugmeler);

    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QDialog::close);
    connect(&ds, &DatasetBase::stateChanged, this, [this] {
        if (genel_.Cari_Ds.state() == DatasetBase::State::Insert)
            yeniKayitBasladi();
    });
    connect(&ds, &DatasetBase::currentChanged, this, [this] {
        const TabloVeriSeti& c = genel_.Cari_Ds;
        const int f = c.findField(QStringLiteral("KULLANILANFIYAT")) ? c.field(QStringLiteral("KULLANILANFIYAT")).asInt() : 1;
        fiyat_->setCurrentIndex(qBound(0, f - 1, 4));
    });
    CariKaydirmaSonrasi = [this](TD_Genel& g) {
        if (&g == &genel_)
            kaydirmaSonrasi();
    };
    resize(640, 720);
}

TK_CariF::~TK_CariF() { CariKaydirmaSonrasi = nullptr; }

QLineEdit* TK_CariF::metin(QWidget* sayfa, const char* ad, const QString& alan, int uzunluk)
{
    auto* e = new QLineEdit(sayfa);
    e->setObjectName(QLatin1String(ad));
    e->setMaxLength(uzunluk);
    e->installEventFilter(this);
    new LineEditBinder(genel_.Cari_Ds, alan, e);
    return e;
}

qint64 TK_CariF::anahtar() const { return genel_.Cari_Ds.field(QStringLiteral("BLCRKODU")).asLargeInt(); }

void TK_CariF::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    sekmeler_->setCurrentIndex(0);
    damgalar_->setVisible(AktifOturum().OturumYetkili);
    IslemYap([this] {
        TabloVeriSeti& c = genel_.Cari_Ds;
        const qint64 bulunacak = AnahtarAl(LocateKey);
        if (bulunacak >= 0) {
            const QString sira = CariListeSirasi().isEmpty() ? QStringLiteral("BLCRKODU") : CariListeSirasi();
            c.close();
            c.sql() = {QStringLiteral("SELECT * FROM CARI"), QStringLiteral("ORDER BY ") + sira};
            c.open();
            SessizKonumla(c, QStringLiteral("BLCRKODU"), double(bulunacak));
        } else if (!c.isOpen()) {
            c.sql() = {QStringLiteral("SELECT * FROM CARI"), QStringLiteral("ORDER BY BLCRKODU")};
            c.open();
        }
        kaydirmaSonrasi();
        GrupComboDoldur(genel_, genel_.CariGrup_Ds, *grup_, false);
        grupBaglayici_->refresh();
    });
}

void TK_CariF::kaydirmaSonrasi()
{
    TabloVeriSeti& c = genel_.Cari_Ds;
    const bool ekleniyor = c.state() == DatasetBase::State::Insert;
    cariKodu_->setReadOnly(!(ekleniyor || c.isEmpty()));
    ustBilgi_->setText(c.isEmpty() ? QString()
                                   : QStringList{c.field(QStringLiteral("UNVANI")).asString(),
                                                 c.field(QStringLiteral("ADI")).asString(),
                                                 c.field(QStringLiteral("SOYADI")).asString()}
                                         .join(QLatin1Char(' ')));
    resim_ = QImage();
    if (fotoDepo_ && !c.isEmpty() && !ekleniyor)
        IslemYap([this] { resim_ = fotoDepo_->yukle(anahtar()); });
    foto_->setPixmap(resim_.isNull() ? QPixmap()
                                     : QPixmap::fromImage(resim_.scaled(foto_->size(), Qt::KeepAspectRatio,
                                                                        Qt::SmoothTransformation)));
    bakiye_->emptyTable();
    TabloVeriSeti& hr = genel_.CariHr_Ds;
    if (!hr.isEditing()) {
        IslemYap([&] {
            hr.close();
            if (ekleniyor || c.isEmpty())
                return;
            hr.sql() = {QStringLiteral("SELECT * FROM CARIHR"), QStringLiteral("WHERE BLCRKODU=:BLCRKODU")};
            hr.setParam(QStringLiteral("BLCRKODU"), double(anahtar()));
            hr.open();
        });
    }
}

void TK_CariF::yeniKayitBasladi()
{
    kaydirmaSonrasi();
    sekmeler_->setCurrentIndex(0);
    (cariKodu_->isReadOnly() ? unvan_ : cariKodu_)->setFocus();
}

bool TK_CariF::cariVar(bool duzenlemeYasak, const QString& duzenlemeMesaji)
{
    TabloVeriSeti& c = genel_.Cari_Ds;
    if (!c.isOpen() || c.isEmpty()) {
        BilgiMesaji(QStringLiteral("Öncelikle Cari kaydetmelisiniz..."));
        return false;
    }
    if (duzenlemeYasak ? c.isEditing() : c.state() == DatasetBase::State::Insert) {
        BilgiMesaji(duzenlemeMesaji);
        return false;
    }
    return true;
}

void TK_CariF::BakiyeGoster()
{
    if (!cariVar(false, QStringLiteral("Öncelikle kaydı tamamlayınız...")))
        return;
    IslemYap([this] {
        const QString yerel = genel_.Ayar_Ds.isOpen() && !genel_.Ayar_Ds.isEmpty()
                                  ? genel_.Ayar_Ds.field(QStringLiteral("PARASIMGE")).asString()
                                  : QString();
        BakiyeTablosuDoldur(*bakiye_, genel_.Dental_Tr, anahtar(), yerel);
    });
}

void TK_CariF::DevirHareketGirisi()
{
    if (!cariVar(true, QStringLiteral("Öncelike kaydı tamamlayınız...")) || !CariDevirAc)
        return;
    IslemYap([this] { CariDevirAc(genel_); });
}

void TK_CariF::IslemKayitlari()
{
    if (!cariVar(false, QStringLiteral("Öncelikle kaydı tamamlayınız...")) || !CariIslemleriAc)
        return;
    OpenKey = anahtar();
    IslemYap([this] { CariIslemleriAc(genel_); });
}

void TK_CariF::CariBul()
{
    IslemYap([this] {
        if (CariAra(genel_)) {
            const double secilen = genel_.CariAra_Q.field(QStringLiteral("BLCRKODU")).asDouble();
            TabloVeriSeti& c = genel_.Cari_Ds;
            c.close();
            c.sql() = {QStringLiteral("SELECT * FROM CARI"), QStringLiteral("ORDER BY 1")};
            c.open();
            SessizKonumla(c, QStringLiteral("BLCRKODU"), secilen);
        }
    });
    genel_.CariAra_Q.close();
}

void TK_CariF::FotografEkle(const QString& yol)
{
    TabloVeriSeti& c = genel_.Cari_Ds;
    if (!fotoDepo_ || !c.isOpen() || c.isEmpty() || c.state() == DatasetBase::State::Insert) {
        BilgiMesaji(QStringLiteral("Öncelikle Cari kaydetmelisiniz..."));
        return;
    }
    if (!QFileInfo::exists(yol))
        return;
    IslemYap([&] { fotoDepo_->ekle(anahtar(), yol); });
    kaydirmaSonrasi();
}

void TK_CariF::FotografKaldir()
{
    if (!fotoDepo_ || resim_.isNull())
        return;
    if (SoruMesaji(QStringLiteral("Resmi kaldırmak istediğinizden emin misiniz."), SeciliDugme::Ikinci) !=
        Dugme::Evet)
        return;
    IslemYap([this] { fotoDepo_->kaldir(anahtar()); });
    kaydirmaSonrasi();
}

void TK_CariF::FotografGoster()
{
    if (!resim_.isNull())
        ResimGoster(resim_);
}

void TK_CariF::GrupKontrol()
{
    IslemYap([this] {
        grupBaglayici_->flush();
        CariGrupKontrol(genel_, genel_.Cari_Ds);
        GrupComboDoldur(genel_, genel_.CariGrup_Ds, *grup_, false);
        grupBaglayici_->refresh();
    });
}

void TK_CariF::AltGrupDoldur()
{
    IslemYap([this] {
        const QString metin = altGrup_->currentText();
        ComboDoldur(QStringLiteral("CARIGRUP_ALT"), QStringLiteral("GRUP_ADI"), *altGrup_,
                    TurkceUpper(QStringLiteral("ANAGRUP_ADI")) + QStringLiteral("=?\nORDER BY GRUP_ADI"),
                    {TurkceBuyuk(grup_->currentText())});
        altGrup_->setEditText(metin);
    });
}

void TK_CariF::Kaydet()
{
    TabloVeriSeti& c = genel_.Cari_Ds;
    if (!c.isEditing())
        return;
    // The group question opens the group window: asked here, before the
    // account's save begins, so that the new group is saved on its own.
    grupBaglayici_->flush();
    CariGrupKontrol(genel_, c);
    try {
        c.post();
    } catch (const SessizIptal&) {
        if (c.isEditing() && c.field(Kod).asString().trimmed().isEmpty()) {
            sekmeler_->setCurrentIndex(0);
            cariKodu_->setFocus();
        }
        throw;
    }
    kaydirmaSonrasi();
}

bool TK_CariF::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::FocusOut && nesne == grup_ && genel_.Cari_Ds.isOpen())
        GrupKontrol();
    if (olay->type() == QEvent::FocusIn && nesne == altGrup_ && genel_.Cari_Ds.isOpen())
        AltGrupDoldur();
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            SonrakiAlan(*this);
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TK_CariF::closeEvent(QCloseEvent* olay)
{
    if (!KartKapatilabilir(genel_.Cari_Ds)) {
        olay->ignore();
        return;
    }
    QDialog::closeEvent(olay);
}

void TK_CariF::done(int sonuc)
{
    if (genel_.Cari_Ds.isEditing() && !KartKapatilabilir(genel_.Cari_Ds))
        return;
    QDialog::done(sonuc);
}

void CariKartiAc(TD_Genel& genel, fb::Database* dosyaDb)
{
    TK_CariF* pencere = nullptr;
    ModalAc(pencere, genel, dosyaDb);
}
