/*
 * Runs the staff card. It binds the personal fields of genel's Personel_Ds to the form, and
 * mirrors the row's three right flags in a one-row memory table that the rights grid shows. It
 * also filters the user name and password as they are typed. When the dataset's current row or
 * state changes, that table is rebuilt: a stored row shows the server's rights, and a row being
 * edited shows its own flags. The typed password never goes into a field; it waits in the shared
 * rules object for the save, and PersonelKartiAc hands those rules the attachments database before
 * the card opens.
 */
#include "staff/K_PersonelU.h"

#include "ui_K_PersonelU.h"

#include "components/window/AlanBaglama.h"
#include "components/window/KartGezgini.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/edits/OvBitBtn.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "components/window/GenelPencere.h"
#include "platform/dataset/MemTable.h"
#include "platform/text/TurkceMetin.h"
#include "staff/PersonelKurallari.h"

#include <QDateEdit>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

namespace {

// The grid's right columns and the staff row's flag each one stands for.
struct YetkiKolonu {
    const char* alan;
    const char* baslik;
    // The staff row's field that holds "1" or "0" for this right; satirGoster reads it while the
    // row is edited and yetkiDegistir toggles it.
    const char* bayrak;
    // The matching member of YetkiBayraklari, read from the server's rights when the row is
    // stored.
    bool YetkiBayraklari::*hak;
};
// This order sets both the order MData gets the columns and the grid's column order after DATA.
constexpr YetkiKolonu YetkiKolonlari[] = {
    {"INSERT", "Ekleme", "G_INSERT", &YetkiBayraklari::ekleme},
    {"EDIT", "Düzenleme", "G_UPDATE", &YetkiBayraklari::duzenleme},
    {"DELETE", "Silme", "G_DELETE", &YetkiBayraklari::silme},
};

// A user name or password as the keys allow it: letters folded to plain
// capitals, anything else dropped (also for pasted text).
QString kullaniciMetni(const QString& metin)
{
    QString s;
    // A character whose KullaniciAdiHarfi result is null or a backspace is dropped.
    for (const QChar c : metin) {
        const QChar h = KullaniciAdiHarfi(c);
        if (!h.isNull() && h != QChar(u'\b'))
            s += h;
    }
    return s;
}

void suz(QLineEdit* e, bool kucuk)
{
    // Fires on typing and pasting but not on setText from the data binding, so a stored value is
    // shown unchanged.
    QObject::connect(e, &QLineEdit::textEdited, e, [e, kucuk](const QString& metin) {
        QString s = kullaniciMetni(metin);
        // The password box keeps lower case, which matches the a-z rule of ParolaHatasi.
        if (kucuk)
            s = s.toLower();
        // Text that is already right stops here. This check also ends the re-emission below, which
        // comes back into this lambda with the filtered text.
        if (s == metin)
            return;
        // The cursor moves left by the number of dropped characters. For example, if one character
        // of a four-character text is dropped and the cursor was at 4, it goes to 3. Every drop is
        // counted as if it lay before the cursor, hence the clamp.
        const int konum = e->cursorPosition() - int(metin.size() - s.size());
        e->setText(s);
        e->setCursorPosition(std::clamp(konum, 0, int(s.size())));
        // Emitted from inside this slot, the filtered text reaches later listeners, such as the
        // password handler connected after this filter, before they see the raw text.
        emit e->textEdited(s);
    });
}

}  // namespace

TK_PersonelF::TK_PersonelF(TD_Genel& genel, QWidget* ebeveyn)
    : TKartPenceresi(genel.Personel_Ds, QStringLiteral("K_PersonelF"), QStringLiteral("Personel Kayıt"),
                     QStringLiteral("PersonelKayit1"), ebeveyn,
                     {TKartGezgini::Ilk, TKartGezgini::Onceki, TKartGezgini::Sonraki, TKartGezgini::Son,
                      TKartGezgini::Yeni, TKartGezgini::Sil, TKartGezgini::Kaydet, TKartGezgini::Vazgec}),
      ui_(std::make_unique<Ui::K_PersonelF>()), genel_(genel), kurallar_(PersonelKurallariAl(genel))
{
    // Tests may replace mailAc after construction; mailYaz checks whether it is empty before
    // calling it.
    mailAc = [](const QUrl& adres) { return QDesktopServices::openUrl(adres); };

    // MData holds the single row that satirGoster rebuilds. Its Boolean columns come from
    // YetkiKolonlari; SELECT and KOD stay hidden from the grid.
    MData = new MemTable(this);
    MData->setObjectName(QStringLiteral("MData"));
    MData->addField(QStringLiteral("DATA"), FieldType::String, 30).setDisplayLabel(QStringLiteral("Veri Tablosu"));
    for (const YetkiKolonu& k : YetkiKolonlari)
        MData->addField(QLatin1String(k.alan), FieldType::Boolean).setDisplayLabel(QString::fromUtf8(k.baslik));
    MData->addField(QStringLiteral("SELECT"), FieldType::Boolean).setVisible(false);
    MData->addField(QStringLiteral("KOD"), FieldType::String, 10).setVisible(false);
    MData->open();

    // arayuzuKur reads field sizes and satirGoster reads rows, so the dataset must be open before
    // either runs.
    if (!genel_.Personel_Ds.isOpen())
        genel_.Personel_Ds.open();
    arayuzuKur();
    dugmeleriKur();

    TabloVeriSeti& ds = genel_.Personel_Ds;
    // Moving to another row or reloading rebuilds the rights row; a change of state (edit, insert,
    // post, cancel) goes through durumGoster instead.
    connect(&ds, &DatasetBase::currentChanged, this, [this] { satirGoster(); });
    connect(&ds, &DatasetBase::reset, this, [this] { satirGoster(); });
    connect(&ds, &DatasetBase::stateChanged, this, [this] { durumGoster(); });
    // First fill, for the row that is already current when the card opens.
    satirGoster();
    durumGoster();
}

TK_PersonelF::~TK_PersonelF()
{
    // The data module outlives the card: nothing may stay half-typed in it.
    try {
        // Cancelling can throw, and a destructor must not let that escape, so any error is
        // swallowed.
        if (genel_.Personel_Ds.isEditing())
            genel_.Personel_Ds.cancel();
    } catch (...) {
    }
    // The rules object lives on the data module as well, so without this the typed password would
    // outlive the card.
    kurallar_.yeniParola.clear();
}

void TK_PersonelF::arayuzuKur()
{
    TabloVeriSeti& ds = genel_.Personel_Ds;
    Ui::K_PersonelF& u = *ui_;
    // The designer form fills govde(); the members below are only aliases to widgets owned by that
    // widget tree.
    u.setupUi(govde());
    OvFormHeader1 = baslik();
    Sayfalar = u.Sayfalar;
    GenelSayfa = u.GenelSayfa;
    OzelSayfa = u.OzelSayfa;
    YetkiSayfa = u.YetkiSayfa;
    KodEdit = u.KodEdit;
    AdEdit = u.AdEdit;
    SoyadEdit = u.SoyadEdit;
    BabaAdiEdit = u.BabaAdiEdit;
    OzelKodEdit = u.OzelKodEdit;
    SicilEdit = u.SicilEdit;
    TelefonEdit = u.TelefonEdit;
    DogumTarihiEdit = u.DogumTarihiEdit;
    DogumYeriEdit = u.DogumYeriEdit;
    Adres1Edit = u.Adres1Edit;
    Adres2Edit = u.Adres2Edit;
    CepTelEdit = u.CepTelEdit;
    EMailEdit = u.EMailEdit;
    MailYazBtn = u.MailYazBtn;
    BankaAdiEdit = u.BankaAdiEdit;
    BankaNoEdit = u.BankaNoEdit;
    Aciklama1Edit = u.Aciklama1Edit;
    Aciklama2Edit = u.Aciklama2Edit;
    Aciklama3Edit = u.Aciklama3Edit;
    YetkiGrid = u.YetkiGrid;
    YetkiDuzenleBtn = u.YetkiDuzenleBtn;
    SistemKutusu = u.SistemKutusu;
    KullaniciEdit = u.KullaniciEdit;
    ParolaEdit = u.ParolaEdit;
    NotEtiketi = u.NotEtiketi;

    // KodEdit shows the key but may not change it; the other edits change their field directly.
    AlanlariBagla(*govde(), ds,
                  {{"KodEdit", "BLPERKODU", AlanTuru::SaltOkunur},
                   {"AdEdit", "ADI"},
                   {"SoyadEdit", "SOYADI"},
                   {"BabaAdiEdit", "BABA_ADI"},
                   {"OzelKodEdit", "OZELKODU"},
                   {"SicilEdit", "SICIL_NO"},
                   {"TelefonEdit", "TELEFONU"},
                   {"DogumTarihiEdit", "DOG_TARIHI"},
                   {"DogumYeriEdit", "DOG_YERI"},
                   {"Adres1Edit", "ADRES1"},
                   {"Adres2Edit", "ADRES2"},
                   {"CepTelEdit", "CEP_TEL"},
                   {"EMailEdit", "E_MAIL"},
                   {"BankaAdiEdit", "BANKA_ADI"},
                   {"BankaNoEdit", "BANKA_NO"},
                   {"Aciklama1Edit", "ACIKLAMA1"},
                   {"Aciklama2Edit", "ACIKLAMA2"},
                   {"Aciklama3Edit", "ACIKLAMA3"},
                   {"KullaniciEdit", "USERNAME"}});

    // "Yetkilendirme": one row over the whole database.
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
        // Only the right columns are coloured; the DATA column, and a grid without a dataset, keep
        // the default colour.
        if (!p.alan || p.alan->type() != FieldType::Boolean || !grid.dataSet())
            return;
        const bool verildi = grid.dataSet()->rowValue(p.satir, p.alan->index()).toBool();
        p.yaziRengi = verildi ? QColor(Qt::red) : QColor(Qt::blue);
    };
    // A click on any cell goes to yetkiDegistir, including the DATA column; yetkiDegistir ignores
    // columns without a matching right.
    connect(YetkiGrid, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { yetkiDegistir(i.column()); });

    // " Sistem bilgileri ": the server user's name and a new password.
    if (const Field* f = ds.findField(QStringLiteral("USERNAME")); f && f->size() > 0)
        KullaniciEdit->setMaxLength(std::min(f->size(), 31));
    suz(KullaniciEdit, false);
    ParolaEdit->setMaxLength(ParolaEnFazla);
    ParolaEdit->setToolTip(QStringLiteral("Boş bırakılırsa parola değişmez."));
    suz(ParolaEdit, true);
    // This handler is connected after suz. So for each keystroke it first sees the filtered text,
    // re-emitted from inside the filter, and then the raw text, which the check below skips.
    connect(ParolaEdit, &QLineEdit::textEdited, this, [this](const QString& metin) {
        if (metin != kullaniciMetni(metin.toUpper()).toLower())
            return;  // the filter puts the text right and reports it again
        TabloVeriSeti& d = genel_.Personel_Ds;
        try {
            // Typing a password puts the row into edit so that it can be saved. edit() also runs
            // duzenlemeBasinda, which reloads the right flags from the server.
            if (!d.isEditing())
                d.edit();
        } catch (...) {
            arayuzHatasiBildir(std::current_exception());
            // If the row cannot be edited, the typed text is removed, so the box never shows a
            // password that would not be saved.
            ParolaEdit->clear();
            return;
        }
        // The password goes only to the rules, never to a field. kayitOncesi reads it, and the
        // rules clear it after a post, a cancel or a move to another row.
        kurallar_.yeniParola = metin;
    });
    resize(540, 560);
}

void TK_PersonelF::dugmeleriKur()
{
    Gezgin = gezgin();
    // A new row starts on the first page, in the first name.
    Gezgin->setEylem(TKartGezgini::Yeni, [this] {
        genel_.Personel_Ds.append();
        Sayfalar->setCurrentWidget(GenelSayfa);
        AdEdit->setFocus();
    });
    // Closing only rejects the dialog; an edit that is still open is cancelled when the card is
    // destroyed.
    KapatBtn = dugmeEkle(QStringLiteral("KapatBtn"), QStringLiteral("Kapat"), {}, [this] { reject(); });
    connect(YetkiDuzenleBtn, &QPushButton::clicked, this, &TK_PersonelF::yetkileriDuzenle);
    connect(MailYazBtn, &QPushButton::clicked, this, &TK_PersonelF::mailYaz);
}

// ---- showing the row --------------------------------------------------------------------------

void TK_PersonelF::satirGoster()
{
    TabloVeriSeti& ds = genel_.Personel_Ds;
    // The table is emptied and one row appended on every call, so it never holds more than that
    // row.
    MData->emptyTable();
    MData->append();
    MData->field(QStringLiteral("DATA")).setValue(QStringLiteral("Veritabanı"));
    MData->field(QStringLiteral("KOD")).setValue(QStringLiteral("TUMU"));
    // An insert into an empty table still counts as a row.
    const bool satirVar = ds.isOpen() && (!ds.isEmpty() || ds.isEditing());
    // A stored row shows the rights the server grants; a row being edited
    // shows the flags as the user is setting them.
    YetkiBayraklari sunucu;
    if (satirVar && !ds.isEditing()) {
        try {
            sunucu = kurallar_.sunucuYetkileri();
        } catch (...) {
            // A failing server query is reported, and the columns below then use sunucu as it was
            // constructed.
            arayuzHatasiBildir(std::current_exception());
        }
    }
    for (const YetkiKolonu& k : YetkiKolonlari) {
        // For example, while editing with G_INSERT "1", Ekleme shows true in red; after the post,
        // the same column shows whatever the server then grants.
        const bool hak = ds.isEditing() ? ds.field(QLatin1String(k.bayrak)).asString() == QLatin1String("1")
                                        : satirVar && sunucu.*k.hak;
        MData->field(QLatin1String(k.alan)).setValue(hak);
    }
    MData->field(QStringLiteral("SELECT")).setValue(true);
    // The post and the move to the first record leave the grid positioned on its single row.
    MData->post();
    MData->first();
    // Outside an edit no password is pending, so the box is emptied as well.
    if (!ds.isEditing())
        ParolaEdit->clear();
}

void TK_PersonelF::durumGoster()
{
    TabloVeriSeti& ds = genel_.Personel_Ds;
    const bool duzenleniyor = ds.isEditing();
    // The user name is the server user's: it is chosen once, with the new row.
    KullaniciEdit->setEnabled(ds.state() == DatasetBase::State::Insert);
    // After a post or cancel, the rights row shows the server's rights again instead of the flags
    // left in the row.
    if (!duzenleniyor) {
        ParolaEdit->clear();
        satirGoster();
    }
}

// ---- steps ----------------------------------------------------------------------------------------

void TK_PersonelF::yetkileriDuzenle()
{
    // YetkileriDuzenle writes the row's current flags, including unsaved clicks, to the server
    // without saving the row; its false result is not used here.
    IslemYap([this] {
        kurallar_.YetkileriDuzenle();
        MData->first();
    });
}

void TK_PersonelF::yetkiDegistir(int kolon)
{
    // A column without a field gives nullptr and is ignored.
    const Field* alan = YetkiGrid->kolonAlani(kolon);
    if (!alan)
        return;
    const YetkiKolonu* k = nullptr;
    // DATA has no entry in YetkiKolonlari, so a click there stops at the check below.
    for (const YetkiKolonu& y : YetkiKolonlari)
        if (alan->name() == QLatin1String(y.alan))
            k = &y;
    if (!k)
        return;
    IslemYap([this, k] {
        TabloVeriSeti& ds = genel_.Personel_Ds;
        // Without a row there is nothing to toggle.
        if (!ds.isOpen() || (ds.isEmpty() && !ds.isEditing()))
            return;
        // The change is saved with the row.
        if (!ds.isEditing())
            ds.edit();
        // The toggle comes after edit(), which has already replaced the flags with the server's.
        // So on a stored row that may insert, the first click on Ekleme changes G_INSERT from "1"
        // to "0" and the cell turns blue.
        const bool simdi = ds.field(QLatin1String(k->bayrak)).asString() == QLatin1String("1");
        ds.field(QLatin1String(k->bayrak)).setValue(simdi ? QStringLiteral("0") : QStringLiteral("1"));
        satirGoster();
    });
}

void TK_PersonelF::mailYaz()
{
    // Surrounding spaces are ignored, and a blank address is refused.
    const QString adres = EMailEdit->text().trimmed();
    if (adres.isEmpty()) {
        BilgiMesaji(QStringLiteral("Mail adresi boş olduğu için E-mail atılamaz"));
        return;
    }
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // The address becomes the path of a mailto URL.
    url.setPath(adres);
    // An empty mailAc and one that reports failure give the same message.
    if (!mailAc || !mailAc(url))
        BilgiMesaji(QStringLiteral("Bu bilgisayarda e-posta programı başlatılamadı."));
}

// ---- opening ------------------------------------------------------------------------------------

namespace {
// The card instance that ModalAc is handed.
TK_PersonelF* K_PersonelF = nullptr;
}

void PersonelKartiAc(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn)
{
    // Throws std::logic_error if the rules were never installed on genel.
    PersonelKurallari& k = PersonelKurallariAl(genel);
    // The attachments database is set on the shared rules before the card exists, so every later
    // save, delete and rights write uses it; a null one makes kayitOncesi refuse the save.
    k.dosyaDb = dosyaDb;
    ModalAc(K_PersonelF, genel, ebeveyn);
}
