#include "staff/K_PersonelU.h"

#include "components/KartGezgini.h"
#include "components/OVFormHeader.h"
#include "components/OVRXDBGrid.h"
#include "components/OvBitBtn.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "components/GenelPencere.h"
#include "platform/binders/Binders.h"
#include "platform/dataset/MemTable.h"
#include "platform/text/TurkceMetin.h"
#include "staff/PersonelKurallari.h"

#include <QDateEdit>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The grid's right columns and the staff row's flag each one stands for.
struct YetkiKolonu {
    const char* alan;
    const char* baslik;
    const char* bayrak;
};
constexpr YetkiKolonu YetkiKolonlari[] = {
    {"INSERT", "Ekleme", "G_INSERT"},
    {"EDIT", "Düzenleme", "G_UPDATE"},
    {"DELETE", "Silme", "G_DELETE"},
};

// A user name or password as the keys allow it: letters folded to plain
// capitals, anything else dropped (also for pasted text).
QString kullaniciMetni(const QString& metin)
{
    QString s;
    for (const QChar c : metin) {
        const QChar h = KullaniciAdiHarfi(c);
        if (!h.isNull() && h != QChar(u'\b'))
            s += h;
    }
    return s;
}

void suz(QLineEdit* e, bool kucuk)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e, kucuk](const QString& metin) {
        QString s = kullaniciMetni(metin);
        if (kucuk)
            s = s.toLower();
        if (s == metin)
            return;
        const int konum = e->cursorPosition() - int(metin.size() - s.size());
        e->setText(s);
        e->setCursorPosition(std::clamp(konum, 0, int(s.size())));
        emit e->textEdited(s);
    });
}

}  // namespace

TK_PersonelF::TK_PersonelF(TD_Genel& genel, QWidget* ebeveyn)
    : QDialog(ebeveyn), genel_(genel), kurallar_(PersonelKurallariAl(genel))
{
    setObjectName(QStringLiteral("K_PersonelF"));
    mailAc = [](const QUrl& adres) { return QDesktopServices::openUrl(adres); };

    MData = new MemTable(this);
    MData->setObjectName(QStringLiteral("MData"));
    MData->addField(QStringLiteral("DATA"), FieldType::String, 30).setDisplayLabel(QStringLiteral("Veri Tablosu"));
    for (const YetkiKolonu& k : YetkiKolonlari)
        MData->addField(QLatin1String(k.alan), FieldType::Boolean).setDisplayLabel(QString::fromUtf8(k.baslik));
    MData->addField(QStringLiteral("SELECT"), FieldType::Boolean).setVisible(false);
    MData->addField(QStringLiteral("KOD"), FieldType::String, 10).setVisible(false);
    MData->open();

    if (!genel_.Personel_Ds.isOpen())
        genel_.Personel_Ds.open();
    arayuzuKur();
    dugmeleriKur();

    TabloVeriSeti& ds = genel_.Personel_Ds;
    connect(&ds, &DatasetBase::currentChanged, this, [this] { satirGoster(); });
    connect(&ds, &DatasetBase::reset, this, [this] { satirGoster(); });
    connect(&ds, &DatasetBase::stateChanged, this, [this] { durumGoster(); });
    satirGoster();
    durumGoster();
}

TK_PersonelF::~TK_PersonelF()
{
    // The data module outlives the card: nothing may stay half-typed in it.
    try {
        if (genel_.Personel_Ds.isEditing())
            genel_.Personel_Ds.cancel();
    } catch (...) {
    }
    kurallar_.yeniParola.clear();
}

void TK_PersonelF::arayuzuKur()
{
    TabloVeriSeti& ds = genel_.Personel_Ds;
    OvFormHeader1 = new TOVFormHeader(this);
    OvFormHeader1->setObjectName(QLatin1String(TOVFormHeader::kDialogBaslikAdi));
    OvFormHeader1->setTitle(QStringLiteral("Personel Kayıt"));
    setWindowTitle(OvFormHeader1->title());

    auto satirEdit = [&](const char* ad, const char* alan) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(ad));
        new LineEditBinder(ds, QLatin1String(alan), e);
        if (const Field* f = ds.findField(QLatin1String(alan)); f && f->size() > 0)
            e->setMaxLength(f->size());
        // Enter moves on to the next field.
        connect(e, &QLineEdit::returnPressed, this, [this] { SonrakiAlan(*this); });
        return e;
    };

    // "Genel Bilgiler"
    GenelSayfa = new QWidget;
    GenelSayfa->setObjectName(QStringLiteral("GenelSayfa"));
    KodEdit = satirEdit("KodEdit", "BLPERKODU");
    KodEdit->setReadOnly(true);
    KodEdit->setFocusPolicy(Qt::NoFocus);
    AdEdit = satirEdit("AdEdit", "ADI");
    SoyadEdit = satirEdit("SoyadEdit", "SOYADI");
    BabaAdiEdit = satirEdit("BabaAdiEdit", "BABA_ADI");
    OzelKodEdit = satirEdit("OzelKodEdit", "OZELKODU");
    SicilEdit = satirEdit("SicilEdit", "SICIL_NO");
    TelefonEdit = satirEdit("TelefonEdit", "TELEFONU");
    DogumTarihiEdit = new QDateEdit(this);
    DogumTarihiEdit->setObjectName(QStringLiteral("DogumTarihiEdit"));
    DogumTarihiEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DogumTarihiEdit->setCalendarPopup(true);
    new DateEditBinder(ds, QStringLiteral("DOG_TARIHI"), DogumTarihiEdit);
    DogumYeriEdit = satirEdit("DogumYeriEdit", "DOG_YERI");
    Adres1Edit = satirEdit("Adres1Edit", "ADRES1");
    Adres2Edit = satirEdit("Adres2Edit", "ADRES2");
    auto* genelForm = new QFormLayout(GenelSayfa);
    genelForm->addRow(QStringLiteral("Bil.Per.Kodu "), KodEdit);
    genelForm->addRow(QStringLiteral("Ad "), AdEdit);
    genelForm->addRow(QStringLiteral("Soyad "), SoyadEdit);
    genelForm->addRow(QStringLiteral("Baba Adı "), BabaAdiEdit);
    genelForm->addRow(QStringLiteral("Özel Kodu "), OzelKodEdit);
    genelForm->addRow(QStringLiteral("Sicil No "), SicilEdit);
    genelForm->addRow(QStringLiteral("Telefon "), TelefonEdit);
    genelForm->addRow(QStringLiteral("Doğum Tarihi "), DogumTarihiEdit);
    genelForm->addRow(QStringLiteral("Doğum Yeri "), DogumYeriEdit);
    genelForm->addRow(QStringLiteral("Adres "), Adres1Edit);
    genelForm->addRow(QString(), Adres2Edit);

    // "Özel Bilgiler"
    OzelSayfa = new QWidget;
    OzelSayfa->setObjectName(QStringLiteral("OzelSayfa"));
    CepTelEdit = satirEdit("CepTelEdit", "CEP_TEL");
    EMailEdit = satirEdit("EMailEdit", "E_MAIL");
    MailYazBtn = new QPushButton(QStringLiteral("Mail yaz"), this);
    MailYazBtn->setObjectName(QStringLiteral("MailYazBtn"));
    MailYazBtn->setAutoDefault(false);
    auto* mailSatiri = new QHBoxLayout;
    mailSatiri->addWidget(EMailEdit, 1);
    mailSatiri->addWidget(MailYazBtn);
    BankaAdiEdit = satirEdit("BankaAdiEdit", "BANKA_ADI");
    BankaNoEdit = satirEdit("BankaNoEdit", "BANKA_NO");
    Aciklama1Edit = satirEdit("Aciklama1Edit", "ACIKLAMA1");
    Aciklama2Edit = satirEdit("Aciklama2Edit", "ACIKLAMA2");
    Aciklama3Edit = satirEdit("Aciklama3Edit", "ACIKLAMA3");
    auto* ozelForm = new QFormLayout(OzelSayfa);
    ozelForm->addRow(QStringLiteral("Cep Tel. "), CepTelEdit);
    ozelForm->addRow(QStringLiteral("E-Mail "), mailSatiri);
    ozelForm->addRow(QStringLiteral("Banka Adı "), BankaAdiEdit);
    ozelForm->addRow(QStringLiteral("Hesap No "), BankaNoEdit);
    ozelForm->addRow(QStringLiteral("Açıklama "), Aciklama1Edit);
    ozelForm->addRow(QString(), Aciklama2Edit);
    ozelForm->addRow(QString(), Aciklama3Edit);

    // "Yetkilendirme"
    YetkiSayfa = new QWidget;
    YetkiSayfa->setObjectName(QStringLiteral("YetkiSayfa"));
    auto* gridBasligi = new QLabel(QStringLiteral("Kullanıcının Tüm Kayıtlar Üzerindeki Yetkisi"), YetkiSayfa);
    gridBasligi->setObjectName(QStringLiteral("YetkiGridBasligi"));
    YetkiGrid = new TOVRXDBGrid(YetkiSayfa);
    YetkiGrid->setObjectName(QStringLiteral("YetkiGrid"));
    YetkiGrid->setReadOnly(true);
    YetkiGrid->setDataSet(MData);
    QList<TOvGridKolon> kolonlar{TOvGridKolon(QStringLiteral("DATA"), QStringLiteral("Veri Tablosu"), 150)};
    for (const YetkiKolonu& k : YetkiKolonlari) {
        TOvGridKolon kolon(QLatin1String(k.alan), QString::fromUtf8(k.baslik), 80);
        kolon.hizalama = TOvGridKolon::Hizalama::Orta;
        kolonlar << kolon;
    }
    YetkiGrid->setColumns(kolonlar);
    // A granted right in red, a refused one in blue.
    YetkiGrid->OnGetCellParams = [](const TOVRXDBGrid& grid, TOvHucreParametreleri& p) {
        if (!p.alan || p.alan->type() != FieldType::Boolean || !grid.dataSet())
            return;
        const bool verildi = grid.dataSet()->rowValue(p.satir, p.alan->index()).toBool();
        p.yaziRengi = verildi ? QColor(Qt::red) : QColor(Qt::blue);
    };
    connect(YetkiGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { yetkiDegistir(i.column()); });
    YetkiDuzenleBtn = new TOvBitBtn(QStringLiteral("Yetkileri Düzenle"), YetkiSayfa);
    YetkiDuzenleBtn->setObjectName(QStringLiteral("YetkiDuzenleBtn"));
    YetkiDuzenleBtn->setAutoDefault(false);
    auto* yetkiDuzen = new QVBoxLayout(YetkiSayfa);
    yetkiDuzen->addWidget(gridBasligi);
    yetkiDuzen->addWidget(YetkiGrid, 1);
    auto* yetkiDugmeleri = new QHBoxLayout;
    yetkiDugmeleri->addStretch();
    yetkiDugmeleri->addWidget(YetkiDuzenleBtn);
    yetkiDuzen->addLayout(yetkiDugmeleri);

    Sayfalar = new QTabWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    Sayfalar->addTab(GenelSayfa, QStringLiteral("Genel Bilgiler"));
    Sayfalar->addTab(OzelSayfa, QStringLiteral("Özel Bilgiler"));
    Sayfalar->addTab(YetkiSayfa, QStringLiteral("Yetkilendirme"));

    // " Sistem bilgileri "
    SistemKutusu = new QGroupBox(QStringLiteral(" Sistem bilgileri "), this);
    SistemKutusu->setObjectName(QStringLiteral("SistemKutusu"));
    KullaniciEdit = new QLineEdit(SistemKutusu);
    KullaniciEdit->setObjectName(QStringLiteral("KullaniciEdit"));
    new LineEditBinder(ds, QStringLiteral("USERNAME"), KullaniciEdit);
    if (const Field* f = ds.findField(QStringLiteral("USERNAME")); f && f->size() > 0)
        KullaniciEdit->setMaxLength(std::min(f->size(), 31));
    suz(KullaniciEdit, false);
    ParolaEdit = new QLineEdit(SistemKutusu);
    ParolaEdit->setObjectName(QStringLiteral("ParolaEdit"));
    ParolaEdit->setMaxLength(ParolaEnFazla);
    ParolaEdit->setToolTip(QStringLiteral("Boş bırakılırsa parola değişmez."));
    suz(ParolaEdit, true);
    connect(ParolaEdit, &QLineEdit::textEdited, this, [this](const QString& metin) {
        if (metin != kullaniciMetni(metin.toUpper()).toLower())
            return;  // the filter puts the text right and reports it again
        TabloVeriSeti& d = genel_.Personel_Ds;
        try {
            if (!d.isEditing())
                d.edit();
        } catch (...) {
            arayuzHatasiBildir(std::current_exception());
            ParolaEdit->clear();
            return;
        }
        kurallar_.yeniParola = metin;
    });
    auto* sistemForm = new QFormLayout(SistemKutusu);
    sistemForm->addRow(QStringLiteral("Kullanıcı Adı"), KullaniciEdit);
    sistemForm->addRow(QStringLiteral("Parolası"), ParolaEdit);
    NotEtiketi = new QLabel(QStringLiteral("Not : Türkçe Karekter ve büyük harf kullanmayınız."), this);
    NotEtiketi->setObjectName(QStringLiteral("NotEtiketi"));
    NotEtiketi->setWordWrap(true);
    auto* sistemSatiri = new QHBoxLayout;
    sistemSatiri->addWidget(SistemKutusu, 1);
    sistemSatiri->addWidget(NotEtiketi, 1);

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 8);
    ana->addWidget(OvFormHeader1);
    auto* govde = new QVBoxLayout;
    govde->setContentsMargins(8, 4, 8, 0);
    govde->addWidget(Sayfalar, 1);
    govde->addLayout(sistemSatiri);
    ana->addLayout(govde, 1);
    resize(520, 480);
}

void TK_PersonelF::dugmeleriKur()
{
    Gezgin = new TKartGezgini(genel_.Personel_Ds, this,
                              {TKartGezgini::Ilk, TKartGezgini::Onceki, TKartGezgini::Sonraki, TKartGezgini::Son,
                               TKartGezgini::Yeni, TKartGezgini::Sil, TKartGezgini::Kaydet, TKartGezgini::Vazgec});
    // A new row starts on the first page, in the first name.
    Gezgin->setEylem(TKartGezgini::Yeni, [this] {
        genel_.Personel_Ds.append();
        Sayfalar->setCurrentWidget(GenelSayfa);
        AdEdit->setFocus();
    });
    KapatBtn = new QPushButton(QStringLiteral("Kapat"), this);
    KapatBtn->setObjectName(QStringLiteral("KapatBtn"));
    KapatBtn->setAutoDefault(false);
    connect(KapatBtn, &QPushButton::clicked, this, &TK_PersonelF::reject);
    connect(YetkiDuzenleBtn, &QPushButton::clicked, this, &TK_PersonelF::yetkileriDuzenle);
    connect(MailYazBtn, &QPushButton::clicked, this, &TK_PersonelF::mailYaz);

    auto* satir = new QHBoxLayout;
    satir->setContentsMargins(8, 4, 8, 0);
    satir->addWidget(Gezgin);
    satir->addStretch();
    satir->addWidget(KapatBtn);
    static_cast<QVBoxLayout*>(layout())->addLayout(satir);
}

// ---- showing the row --------------------------------------------------------------------------

void TK_PersonelF::satirGoster()
{
    TabloVeriSeti& ds = genel_.Personel_Ds;
    MData->emptyTable();
    MData->append();
    MData->field(QStringLiteral("DATA")).setValue(QStringLiteral("Veritabanı"));
    MData->field(QStringLiteral("KOD")).setValue(QStringLiteral("TUMU"));
    const bool satirVar = ds.isOpen() && (!ds.isEmpty() || ds.isEditing());
    for (const YetkiKolonu& k : YetkiKolonlari)
        MData->field(QLatin1String(k.alan))
            .setValue(satirVar && ds.field(QLatin1String(k.bayrak)).asString() == QLatin1String("1"));
    MData->field(QStringLiteral("SELECT")).setValue(true);
    MData->post();
    MData->first();
    if (!ds.isEditing())
        ParolaEdit->clear();
}

void TK_PersonelF::durumGoster()
{
    TabloVeriSeti& ds = genel_.Personel_Ds;
    const bool duzenleniyor = ds.isEditing();
    // The user name is the server user's: it is chosen once, with the new row.
    KullaniciEdit->setEnabled(ds.state() == DatasetBase::State::Insert);
    if (!duzenleniyor) {
        ParolaEdit->clear();
        satirGoster();
    }
}

// ---- steps ----------------------------------------------------------------------------------------

void TK_PersonelF::yetkileriDuzenle()
{
    IslemYap([this] {
        kurallar_.YetkileriDuzenle();
        MData->first();
    });
}

void TK_PersonelF::yetkiDegistir(int kolon)
{
    const Field* alan = YetkiGrid->kolonAlani(kolon);
    if (!alan)
        return;
    const YetkiKolonu* k = nullptr;
    for (const YetkiKolonu& y : YetkiKolonlari)
        if (alan->name() == QLatin1String(y.alan))
            k = &y;
    if (!k)
        return;
    IslemYap([this, k] {
        TabloVeriSeti& ds = genel_.Personel_Ds;
        if (!ds.isOpen() || (ds.isEmpty() && !ds.isEditing()))
            return;
        // The change is saved with the row.
        if (!ds.isEditing())
            ds.edit();
        const bool simdi = ds.field(QLatin1String(k->bayrak)).asString() == QLatin1String("1");
        ds.field(QLatin1String(k->bayrak)).setValue(simdi ? QStringLiteral("0") : QStringLiteral("1"));
        satirGoster();
    });
}

void TK_PersonelF::mailYaz()
{
    const QString adres = EMailEdit->text().trimmed();
    if (adres.isEmpty()) {
        BilgiMesaji(QStringLiteral("Mail adresi boş olduğu için E-mail atılamaz"));
        return;
    }
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(adres);
    if (!mailAc || !mailAc(url))
        BilgiMesaji(QStringLiteral("Bu bilgisayarda e-posta programı başlatılamadı."));
}

void TK_PersonelF::reject()
{
    try {
        if (!KartKapatSor(genel_.Personel_Ds))
            return;
    } catch (...) {
        arayuzHatasiBildir(std::current_exception());
        return;
    }
    QDialog::reject();
}

// ---- opening ------------------------------------------------------------------------------------

namespace {
TK_PersonelF* K_PersonelF = nullptr;
}

void PersonelKartiAc(TD_Genel& genel, fb::Database& dosyaDb, QWidget* ebeveyn)
{
    PersonelKurallari& k = PersonelKurallariAl(genel);
    k.dosyaDb = &dosyaDb;
    ModalAc(K_PersonelF, genel, ebeveyn);
}
