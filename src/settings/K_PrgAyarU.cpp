/*
 * The "Genel Ayarlar" card window. Each page of a stacked widget has a matching Liste entry, and
 * its fields are bound through binders to columns of the single settings row genel.Ayar_Ds. Each
 * field's object name is its column, so alanGoster and ilkGosterim can reach a field by column.
 * Kaydet and Vazgec post or cancel that row and are enabled only while it is being edited. The
 * Yedekleme page is not bound to the row: it reads and writes the keys in Ayar.Ini through IniFile
 * and has its own pair of buttons. The open instance is published in AcikAyarPenceresi until it is
 * destroyed.
 */
#include "settings/K_PrgAyarU.h"

#include "ui_K_PrgAyarU.h"

#include "components/window/OVFormHeader.h"
#include "components/edits/OvWinButton.h"
#include "data/AyarIni.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "components/window/GenelPencere.h"
#include "settings/K_OtoNoU.h"
#include "data/Numaralama.h"
#include "platform/binders/Binders.h"
#include "platform/text/IniFile.h"
#include "platform/text/TurkceMetin.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The Ayar.Ini section that holds the backup keys read and written on the Yedekleme page.
const QString& AyarBolumu = AyarIni::Bolum;

// These entries are the choices of every digit-rule combo. The combos are editable, so other text
// can be typed, but NoInsert keeps it out of the list.
const QStringList BasamakKurallari = {
    QStringLiteral("Soluna Sıfır ekleme"), QStringLiteral("3 Basamağa tamamla"), QStringLiteral("4 Basamağa tamamla"),
    QStringLiteral("5 Basamağa tamamla"),  QStringLiteral("6 Basamağa tamamla"), QStringLiteral("7 Basamağa tamamla"),
    QStringLiteral("8 Basamağa tamamla"),  QStringLiteral("9 Basamağa tamamla")};

// A choice of radio buttons bound to a column: button i writes degerler[i].
class SecimBinder : public FieldBinder {
public:
    SecimBinder(DatasetBase& ds, const QString& alan, QButtonGroup* grup, QWidget* kutu, QStringList degerler)
        : FieldBinder(ds, alan, kutu), grup_(grup), degerler_(std::move(degerler))
    {
        // A click on any button marks the row as changed by the user, and refresh then shows the
        // stored value.
        connect(grup, &QButtonGroup::idClicked, this, [this] { userChanged(true); });
        refresh();
    }

protected:
    void show(Field* f) override
    {
        // The stored text is looked up in degerler, and its index is also the button id given in
        // secim. For example, CH_TUTAR_TURU "2" checks button 1, Alacak. A null field or an
        // unknown value gives -1.
        const int sira = f && !f->isNull() ? int(degerler_.indexOf(f->asString())) : -1;
        if (sira >= 0) {
            grup_->button(sira)->setChecked(true);
            return;
        }
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted while all buttons are cleared for a value with no button.
        grup_->setExclusive(false);
        for (QAbstractButton* b : grup_->buttons())
            b->setChecked(false);
        grup_->setExclusive(true);
    }
    void write(Field& f) override
    {
        // With no button checked, the field keeps its current value instead of being cleared.
        if (grup_->checkedId() >= 0)
            f.setValue(degerler_.at(grup_->checkedId()));
    }

private:
    QButtonGroup* grup_;
    QStringList degerler_;
};

// A read-only label showing a column.
class EtiketBinder : public FieldBinder {
public:
    EtiketBinder(DatasetBase& ds, const QString& alan, QLabel* etiket) : FieldBinder(ds, alan, etiket), etiket_(etiket)
    {
        refresh();
    }

protected:
    // A missing field shows an empty label. write does nothing, so this label never changes the
    // row.
    void show(Field* f) override { etiket_->setText(f ? f->displayText() : QString()); }
    void write(Field&) override {}

private:
    QLabel* etiket_;
};

// Typed letters become Turkish capitals one by one.
class BuyukHarfSuzgeci : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        // Only key presses are looked at; everything else passes.
        if (olay->type() != QEvent::KeyPress)
            return false;
        const auto* tus = static_cast<QKeyEvent*>(olay);
        const QString metin = tus->text();
        // Only single-character text whose capital differs is rewritten, so digits, punctuation
        // and capitals pass as typed.
        if (metin.size() != 1 || TurkceBuyukHarf(metin.at(0)) == metin.at(0))
            return false;
        // The copy carries the capital as its text with Shift cleared, and the original is
        // swallowed. The copy passes through this filter again but goes through, because its
        // letter is already a capital.
        QKeyEvent buyuk(QEvent::KeyPress, tus->key(), tus->modifiers() & ~Qt::ShiftModifier,
                        QString(TurkceBuyukHarf(metin.at(0))), tus->isAutoRepeat(), ushort(tus->count()));
        QCoreApplication::sendEvent(nesne, &buyuk);
        return true;
    }
};

// A list that takes its value only from a choice: typed characters are dropped
// (a plain combo box would jump to the item starting with them).
class YaziYutucu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* olay) override
    {
        if (olay->type() != QEvent::KeyPress)
            return false;
        const QString metin = static_cast<QKeyEvent*>(olay)->text();
        // Printable text is swallowed, so only the arrow keys and the mouse change the choice.
        return !metin.isEmpty() && metin.at(0).isPrint();
    }
};

// Builds the pages' fields, each bound to its column of the settings row and
// named after it (the save rule finds a field by its column).
class SayfaKurucu {
public:
    SayfaKurucu(TK_PrgAyarF& pencere, DatasetBase& ayar) : p_(pencere), ayar_(ayar) {}

    // The object name set here is the column name, which alanGoster's findChild and the rate-field
    // lookup in ilkGosterim depend on.
    QLineEdit* metin(const QString& kolon, QWidget* ebeveyn)
    {
        auto* e = new QLineEdit(ebeveyn);
        e->setObjectName(kolon);
        new LineEditBinder(ayar_, kolon, e);
        return e;
    }
    QLineEdit* buyukMetin(const QString& kolon, QWidget* ebeveyn)
    {
        QLineEdit* e = metin(kolon, ebeveyn);
        e->installEventFilter(new BuyukHarfSuzgeci(e));
        return e;
    }
    QPlainTextEdit* not_(const QString& kolon, QWidget* ebeveyn)
    {
        auto* e = new QPlainTextEdit(ebeveyn);
        e->setObjectName(kolon);
        // Tab moves to the next field instead of typing a tab into the address.
        e->setTabChangesFocus(true);
        new PlainTextEditBinder(ayar_, kolon, e);
        return e;
    }
    QCheckBox* bayrak(const QString& baslik, const QString& kolon, QWidget* ebeveyn)
    {
        auto* c = new QCheckBox(baslik, ebeveyn);
        c->setObjectName(kolon);
        new CheckBoxBinder(ayar_, kolon, c);
        return c;
    }
    QComboBox* basamak(const QString& kolon, QWidget* ebeveyn)
    {
        auto* c = new QComboBox(ebeveyn);
        c->setObjectName(kolon);
        // Editable, so a digit rule outside the list can be shown and typed. NoInsert stops typed
        // text from being added as a new entry.
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems(BasamakKurallari);
        new ComboBoxBinder(ayar_, kolon, c);
        return c;
    }
    // Radio ids run 0..n-1 and index degerler, so secenekler and degerler must have the same
    // length. The group box takes the column's name so alanGoster can find it.
    QGroupBox* secim(const QString& baslik, const QString& kolon, const QStringList& secenekler,
                     const QStringList& degerler, QWidget* ebeveyn, bool yatay = true)
    {
        auto* kutu = new QGroupBox(baslik, ebeveyn);
        kutu->setObjectName(kolon);
        auto* grup = new QButtonGroup(kutu);
        QBoxLayout* yer = yatay ? static_cast<QBoxLayout*>(new QHBoxLayout(kutu)) : new QVBoxLayout(kutu);
        for (int i = 0; i < secenekler.size(); ++i) {
            auto* r = new QRadioButton(secenekler.at(i), kutu);
            grup->addButton(r, i);
            yer->addWidget(r);
        }
        yer->addStretch();
        new SecimBinder(ayar_, kolon, grup, kutu, degerler);
        return kutu;
    }

    // One numbering series: automatic flag, next number with its button,
    // digit rule, prefix and suffix.
    QGroupBox* seri(const QString& grupBasligi, const QString& sonrakiKolon, const QStringList& basliklar,
                    const QString& ipucu, bool buyukHarf, QWidget* ebeveyn)
    {
        // The series named by its next-number column supplies the other column names. basliklar
        // must hold five captions in this order: automatic flag, next number, digit rule, prefix,
        // suffix.
        const NumaraSerisi& s = NumaraSerisiBul(sonrakiKolon);
        auto* kutu = new QGroupBox(grupBasligi, ebeveyn);
        auto* yer = new QFormLayout(kutu);
        yer->addRow(bayrak(basliklar.at(0), s.otomatik, kutu));

        // Typed like any field and saved with the row; a number drawn later
        // moves it only forward. The button sets the generator to it at once.
        QLineEdit* no = metin(s.sonraki, kutu);
        auto* dugme = new QToolButton(kutu);
        dugme->setObjectName(s.sonraki + QStringLiteral("Btn"));
        dugme->setText(QStringLiteral("..."));
        dugme->setToolTip(ipucu);
        const QString etiket = basliklar.at(1);
        // The lambda copies numaraDegistir as it is now, so the caller must set it before calling
        // seri. The window is the context object, so the connection ends with the window.
        QObject::connect(dugme, &QToolButton::clicked, &p_,
                         [cagri = numaraDegistir, sonraki = s.sonraki, etiket] { cagri(sonraki, etiket); });
        auto* noSatiri = new QHBoxLayout;
        noSatiri->addWidget(no);
        noSatiri->addWidget(dugme);
        yer->addRow(etiket, noSatiri);
        yer->addRow(basliklar.at(2), basamak(s.basamak, kutu));
        // Only the prefix and suffix get the capitals filter. The next-number field is left as a
        // plain edit.
        yer->addRow(basliklar.at(3), buyukHarf ? buyukMetin(s.basEk, kutu) : metin(s.basEk, kutu));
        yer->addRow(basliklar.at(4), buyukHarf ? buyukMetin(s.sonEk, kutu) : metin(s.sonEk, kutu));
        return kutu;
    }

    std::function<void(const QString&, const QString&)> numaraDegistir;

private:
    TK_PrgAyarF& p_;
    DatasetBase& ayar_;
};

QWidget* sayfa(QStackedWidget* yigin, const QString& ad)
{
    auto* s = new QWidget(yigin);
    s->setObjectName(ad);
    // The property keeps the page's name for building Liste and for sayfaSec's lookup.
    s->setProperty("sayfaAdi", ad);
    yigin->addWidget(s);
    return s;
}

// A window-wide key that clicks the button (an enabled one only).
void kisayol(const QKeySequence& tus, TOvWinButton* dugme)
{
    // The shortcut belongs to the button's window, so the key works from any page.
    auto* k = new QShortcut(tus, dugme->window());
    QObject::connect(k, &QShortcut::activated, dugme, &TOvWinButton::click);
}

}  // namespace

TK_PrgAyarF::TK_PrgAyarF(TD_Genel& genel, QWidget* ebeveyn)
    : TKartPenceresi(genel.Ayar_Ds, QStringLiteral("K_PrgAyarF"), QStringLiteral("Genel Ayarlar"),
                     QStringLiteral("GenelAyarlar1"), ebeveyn, {}),
      genel_(genel), ui_(std::make_unique<Ui::K_PrgAyarF>())
{
    // The row is opened before sayfalariKur, so each binder's first refresh finds the row's
    // fields.
    if (!genel_.Ayar_Ds.isOpen())
        genel_.Ayar_Ds.open();
    // The settings row has its own buttons; the row is one, nothing to move to.
    gezgin()->hide();
    // The designed form fills the card's body. The header and buttons taken next come from it and
    // from the card.
    ui_->setupUi(govde());
    OvFormHeader1 = baslik();
    Liste = ui_->Liste;
    Sayfalar = ui_->Sayfalar;
    KaydetBtn = ui_->KaydetBtn;
    VazgecBtn = ui_->VazgecBtn;
    KapatBtn = ui_->KapatBtn;
    // The pages and Liste are filled before currentTextChanged is connected, so no page is
    // selected during the build. ilkGosterim does that later.
    sayfalariKur();
    connect(Liste, &QListWidget::currentTextChanged, this, &TK_PrgAyarF::sayfaSec);

    // The card keys act on the buttons only while they are enabled.
    kisayol(QKeySequence(Qt::ALT | Qt::Key_F2), KaydetBtn);
    kisayol(QKeySequence(Qt::Key_F3), VazgecBtn);
    connect(KaydetBtn, &TOvWinButton::clicked, this, &TK_PrgAyarF::kaydet);
    connect(VazgecBtn, &TOvWinButton::clicked, this, &TK_PrgAyarF::vazgec);
    connect(KapatBtn, &TOvWinButton::clicked, this, &TK_PrgAyarF::reject);
    // The save and cancel buttons follow the row's state: they are enabled as soon as editing
    // starts and disabled again after post or cancel.
    connect(&genel_.Ayar_Ds, &DatasetBase::stateChanged, this, &TK_PrgAyarF::dugmeleriGuncelle);
    resize(760, 520);
    dugmeleriGuncelle();
    // Cleared by the destructor only while it still points at this window.
    AcikAyarPenceresi = this;
}

TK_PrgAyarF::~TK_PrgAyarF()
{
    if (AcikAyarPenceresi == this)
        AcikAyarPenceresi = nullptr;
}

void TK_PrgAyarF::sayfalariKur()
{
    DatasetBase& ayar = genel_.Ayar_Ds;
    SayfaKurucu k(*this, ayar);
    // Set before the first seri call, since each series button keeps its own copy of this
    // function.
    k.numaraDegistir = [this](const QString& kolon, const QString& etiket) { numaraDegistir(kolon, etiket); };

    {
        // Pages are added in the order Liste shows them, and a page's row number equals its stack
        // index.
        QWidget* s = sayfa(Sayfalar, QStringLiteral("Laboratuar Bilgileri"));
        auto* yer = new QFormLayout(s);
        yer->addRow(QStringLiteral("Lab. Adı"), k.metin(QStringLiteral("TICARIUNVAN"), s));
        yer->addRow(QStringLiteral("Lab. Yetkilisi"), k.metin(QStringLiteral("YETKILISI"), s));
        yer->addRow(QStringLiteral("Telefon"), k.metin(QStringLiteral("TELEFON"), s));
        yer->addRow(QStringLiteral("Fax"), k.metin(QStringLiteral("FAX"), s));
        yer->addRow(QStringLiteral("Adres"), k.not_(QStringLiteral("ADRESI"), s));
    }
    {
        QWidget* s = sayfa(Sayfalar, QStringLiteral("Cari Kart Ayarları"));
        auto* yer = new QVBoxLayout(s);
        // The account code series takes capitals in its prefix and suffix.
        yer->addWidget(k.seri(QStringLiteral(" Cari Kart "), QStringLiteral("CRNO"),
                              {QStringLiteral("Cari Kodunu Otomatik Ver"), QStringLiteral("Verilmeye Hazır Cari Kodu"),
                               QStringLiteral("Basamak Sayısı"), QStringLiteral("Cari Kodu Başına Ekle"),
                               QStringLiteral("Cari Kodu Sonuna Ekle")},
                              QStringLiteral("Cari Kodunu değiştir"), true, s));
        yer->addStretch();
    }
    // Both voucher series, Cari Hareket and Kasa Hareket, use these same five captions.
    const QStringList evrakBasliklari = {QStringLiteral("Evrak Numarasını Otomatik Ver"),
                                         QStringLiteral("Verilmeye Hazır Evrak No"), QStringLiteral("Basamak Sayısı"),
                                         QStringLiteral("Evrak No Başına Ekle"), QStringLiteral("Evrak No Sonuna Ekle")};
    {
        QWidget* s = sayfa(Sayfalar, QStringLiteral("Cari Hareket Ayarları"));
        auto* yer = new QVBoxLayout(s);
        yer->addWidget(k.seri(QStringLiteral(" Cari Hareket "), QStringLiteral("CHNO"), evrakBasliklari,
                              QStringLiteral("Evrak Numarasını değiştir"), false, s));
        // This combo is not editable, and YaziYutucu stops typed letters from jumping to an item,
        // so its value changes only by an explicit choice.
        auto* tur = new QComboBox(s);
        tur->setObjectName(QStringLiteral("CH_ISLEM_TURU"));
        tur->addItems({QStringLiteral("Nakit"), QStringLiteral("Evrak"), QStringLiteral("Dekont"),
                       QStringLiteral("EFT"), QStringLiteral("Havale")});
        tur->installEventFilter(new YaziYutucu(tur));
        new ComboBoxBinder(ayar, QStringLiteral("CH_ISLEM_TURU"), tur);
        auto* turYeri = new QFormLayout;
        turYeri->addRow(QStringLiteral("İşlem Türü"), tur);
        yer->addLayout(turYeri);
        // Borç is stored as "1" and Alacak as "2".
        yer->addWidget(k.secim(QStringLiteral(" Tutar Türü "), QStringLiteral("CH_TUTAR_TURU"),
                               {QStringLiteral("Borç"), QStringLiteral("Alacak")},
                               {QStringLiteral("1"), QStringLiteral("2")}, s));
        yer->addStretch();
    }
    {
        QWidget* s = sayfa(Sayfalar, QStringLiteral("Kasa Hareket Ayarları"));
        auto* yer = new QVBoxLayout(s);
        yer->addWidget(k.seri(QStringLiteral(" Kasa Hareket "), QStringLiteral("KHNO"), evrakBasliklari,
                              QStringLiteral("Evrak Numarasını değiştir"), false, s));
        yer->addWidget(k.bayrak(QStringLiteral("Entegrasyon Hareketlerine Kasadan müdahale edilebilsin"),
                                QStringLiteral("KASA_ENT_MUD"), s));
        yer->addStretch();
    }
    {
        QWidget* s = sayfa(Sayfalar, QStringLiteral("İşlem Kart Ayarları"));
        auto* yer = new QVBoxLayout(s);
        yer->addWidget(k.seri(QStringLiteral("İşlem Kartı"), QStringLiteral("ISLEMNO"),
                              {QStringLiteral("İşlem Numarasını Otomatik Ver"), QStringLiteral("Verilmeye Hazır İşlem No"),
                               QStringLiteral("Basamak Sayısı"), QStringLiteral("İşlem No Başına Ekle"),
                               QStringLiteral("İşlem No Sonuna Ekle")},
                              QStringLiteral("İşlem Numarasını değiştir"), false, s));
        yer->addWidget(k.bayrak(
            QStringLiteral("İşlem entegrasyon hareketlerine cari hareket kartından müdehale edilebilsin"),
            QStringLiteral("ISLEN_ENT_MDH"), s));
        yer->addWidget(
            k.bayrak(QStringLiteral("İşlem Kayıtlarında TC Kimlik No olmadan kayıt girilmesine izin verme."),
                     QStringLiteral("TCKIMLIKKONTROL"), s));
        yer->addStretch();
    }
    {
        QWidget* s = sayfa(Sayfalar, QStringLiteral("Fatura Ayarları"));
        auto* yer = new QVBoxLayout(s);
        yer->addWidget(k.seri(QStringLiteral("Fatura"), QStringLiteral("FTNO"),
                              {QStringLiteral("Fatura Numarasını Otomatik Ver"), QStringLiteral("Verilmeye Hazır Fat. No"),
                               QStringLiteral("Basamak Sayısı"), QStringLiteral("Fatura No Başına Ekle"),
                               QStringLiteral("Fatura No Sonuna Ekle")},
                              QStringLiteral("Fatura Numarasını değiştir"), true, s));
        yer->addWidget(k.secim(QStringLiteral("KDV Durumu"), QStringLiteral("FTKDV"),
                               {QStringLiteral("Dahil"), QStringLiteral("Hariç")},
                               {QStringLiteral("1"), QStringLiteral("2")}, s));
        yer->addWidget(k.bayrak(QStringLiteral("Alış Faturası Cari Harekete Aktarılsın"),
                                QStringLiteral("STOKALISFATURASI"), s));
        yer->addWidget(k.bayrak(QStringLiteral("Satış Faturası Cari Harekete Aktarılsın"), QStringLiteral("SATISEK"), s));
        yer->addStretch();
    }
    {
        QWidget* s = sayfa(Sayfalar, QStringLiteral("Parasal Ayarlar"));
        auto* yer = new QVBoxLayout(s);
        auto* kurlar = new QFormLayout;
        kurlar->addRow(QStringLiteral("USD Kuru"), k.metin(QStringLiteral("DOLARKUR"), s));
        kurlar->addRow(QStringLiteral("EURO Kuru"), k.metin(QStringLiteral("EUROKUR"), s));
        yer->addLayout(kurlar);
        auto* para = new QGroupBox(QStringLiteral(" Kendi Para Biriminiz "), s);
        auto* paraYeri = new QGridLayout(para);
        int satir = 0;
        // Each row holds a unit name, its symbol edit, and a label bound to the same symbol column
        // that shows the field's display text.
        for (const auto& [baslik, kolon, simgeKolon] :
             {std::tuple{"Para Biriminiz", "PARABIRIMI", "PARASIMGE"},
              std::tuple{"Küçük Biriminiz", "PARAKUCUKBIRIM", "PARAKUCUKSIMGE"}}) {
            QLineEdit* ad = k.metin(QLatin1String(kolon), para);
            QLineEdit* simge = k.metin(QLatin1String(simgeKolon), para);
            auto* goster = new QLabel(para);
            goster->setObjectName(QLatin1String(simgeKolon) + QStringLiteral("Label"));
            new EtiketBinder(ayar, QLatin1String(simgeKolon), goster);
            paraYeri->addWidget(new QLabel(QString::fromUtf8(baslik), para), satir, 0);
            paraYeri->addWidget(ad, satir, 1);
            paraYeri->addWidget(new QLabel(QStringLiteral("Simgesi"), para), satir, 2);
            paraYeri->addWidget(simge, satir, 3);
            paraYeri->addWidget(goster, satir, 4);
            ++satir;
        }
        // The choice stored is the number of decimals as text, "0" to "5". It sits below both unit
        // rows, spanning two columns.
        paraYeri->addWidget(k.secim(QStringLiteral(" Virgülden Sonraki Basamak Sayısı "), QStringLiteral("PARA_HAS"),
                                    {QStringLiteral("Yok"), QStringLiteral("1 Basamak"), QStringLiteral("2 Basamak"),
                                     QStringLiteral("3 Basamak"), QStringLiteral("4 Basamak"),
                                     QStringLiteral("5 Basamak")},
                                    {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("5")},
                                    para, false),
                            satir, 0, 1, 2);
        // Stored as "0" to "3" for 1/10 to 1/10000, placed beside the decimals box across three
        // columns.
        paraYeri->addWidget(k.secim(QStringLiteral("Oran"), QStringLiteral("PARAORAN"),
                                    {QStringLiteral("1/10"), QStringLiteral("1/100"), QStringLiteral("1/1000"),
                                     QStringLiteral("1/10000")},
                                    {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                                    para, false),
                            satir, 2, 1, 3);
        yer->addWidget(para);
        yer->addStretch();
    }
    {
        QWidget* s = sayfa(Sayfalar, QStringLiteral("Stok Ayarları"));
        auto* yer = new QVBoxLayout(s);
        yer->addWidget(k.seri(QStringLiteral("Stok Kayıt"), QStringLiteral("STOKKODU"),
                              {QStringLiteral("Stok Kodunu Otomatik Ver"), QStringLiteral("Verilmeye Hazır Stok Kodu"),
                               QStringLiteral("Basamak Sayısı"), QStringLiteral("Stok Kodu Başına Ekle"),
                               QStringLiteral("Stok Kodu Sonuna Ekle")},
                              QStringLiteral("Stok Kodunu değiştir"), true, s));
        yer->addStretch();
    }
    {
        QWidget* s = sayfa(Sayfalar, QStringLiteral("Yedekleme"));
        auto* yer = new QVBoxLayout(s);
        auto* dizinKutusu = new QGroupBox(QStringLiteral("Standart Yedekleme Dizini"), s);
        auto* dizinYeri = new QHBoxLayout(dizinKutusu);
        // This edit has no binder. Its text comes from Ayar.Ini and is written back only by
        // YedekKaydetBtn.
        YedekDizinEdit = new QLineEdit(dizinKutusu);
        YedekDizinEdit->setObjectName(QStringLiteral("YEDEKDIZIN"));
        auto* gozat = new QToolButton(dizinKutusu);
        gozat->setText(QStringLiteral("..."));
        gozat->setToolTip(QStringLiteral("Yedekleme dizinini seç"));
        // Cancelling the folder dialog changes nothing. setText does not emit textEdited, so the
        // change is marked here explicitly.
        connect(gozat, &QToolButton::clicked, this, [this] {
            const QString dizin =
                QFileDialog::getExistingDirectory(this, QStringLiteral("Standart Yedekleme Dizini"), YedekDizinEdit->text());
            if (!dizin.isEmpty()) {
                YedekDizinEdit->setText(QDir::toNativeSeparators(dizin));
                yedekDegisti();
            }
        });
        dizinYeri->addWidget(YedekDizinEdit);
        dizinYeri->addWidget(gozat);
        yer->addWidget(dizinKutusu);

        auto* turKutusu = new QGroupBox(s);
        turKutusu->setObjectName(QStringLiteral("YEDEKTURU"));
        auto* turYeri = new QVBoxLayout(turKutusu);
        YedekTuruGrup = new QButtonGroup(turKutusu);
        const QStringList turler = {QStringLiteral("Günlük Yedekle "), QStringLiteral("Haftalık Yedekle"),
                                    QStringLiteral("Aylık Yedekle")};
        for (int i = 0; i < turler.size(); ++i) {
            auto* r = new QRadioButton(turler.at(i), turKutusu);
            YedekTuruGrup->addButton(r, i);
            turYeri->addWidget(r);
        }
        // Starts on Günlük, so the group has a checked id before Ayar.Ini is read.
        YedekTuruGrup->button(0)->setChecked(true);
        OtoYedekCheck = new QCheckBox(QStringLiteral("Otomatik Yedekle"), s);
        OtoYedekCheck->setObjectName(QStringLiteral("OTOYEDEK"));
        // What the workstation uses while Ayar.Ini lacks the keys (the
        // defaults of its reader): a missing key leaves these shown.
        const AyarIni varsayilan;
        OtoYedekCheck->setChecked(varsayilan.OTOYEDEK);
        YedekDizinEdit->setText(varsayilan.YEDEKDIZIN);
        yer->addWidget(OtoYedekCheck);
        yer->addWidget(turKutusu);

        YedekKaydetBtn = new TOvWinButton(QStringLiteral("Yedekleme Ayarlanı Kaydet"), s);
        YedekIptalBtn = new TOvWinButton(QStringLiteral("Değişiklikleri İptal Et"), s);
        auto* dugmeYeri = new QHBoxLayout;
        dugmeYeri->addStretch();
        dugmeYeri->addWidget(YedekKaydetBtn);
        dugmeYeri->addWidget(YedekIptalBtn);
        yer->addLayout(dugmeYeri);
        yer->addStretch();

        // textEdited fires only for the user's typing, so filling the edit from the file does not
        // enable the buttons.
        connect(YedekDizinEdit, &QLineEdit::textEdited, this, &TK_PrgAyarF::yedekDegisti);
        connect(YedekTuruGrup, &QButtonGroup::idClicked, this, &TK_PrgAyarF::yedekDegisti);
        connect(OtoYedekCheck, &QCheckBox::clicked, this, &TK_PrgAyarF::yedekDegisti);
        connect(YedekKaydetBtn, &TOvWinButton::clicked, this, &TK_PrgAyarF::yedekAyarlariniYaz);
        // Cancel re-reads Ayar.Ini, discarding unsaved backup edits.
        connect(YedekIptalBtn, &TOvWinButton::clicked, this, &TK_PrgAyarF::yedekAyarlariniOku);
    }

    // Liste is filled in stack order, so row i names page i, which alanGoster relies on.
    for (int i = 0; i < Sayfalar->count(); ++i)
        Liste->addItem(Sayfalar->widget(i)->property("sayfaAdi").toString());
}

void TK_PrgAyarF::ilkGosterim()
{
    // setCurrentRow already emits currentTextChanged when the row changes. The explicit sayfaSec
    // covers the case where row 0 was already current and no signal fires.
    Liste->setCurrentRow(0);
    sayfaSec(Liste->item(0)->text());
    yedekAyarlariniOku();
    // Rates show four decimals with grouping and are edited without grouping. A column missing
    // from the row is skipped.
    for (const char* kolon : {"DOLARKUR", "EUROKUR"})
        if (Field* f = genel_.Ayar_Ds.findField(QLatin1String(kolon))) {
            f->setDisplayFormat(QStringLiteral(",0.0000"));
            f->setEditFormat(QStringLiteral("0.0000"));
        }
    // The rate edits show the patterns just set.
    for (QLineEdit* e : {findChild<QLineEdit*>(QStringLiteral("DOLARKUR")), findChild<QLineEdit*>(QStringLiteral("EUROKUR"))})
        for (FieldBinder* b : e->findChildren<FieldBinder*>())
            b->refresh();
}

void TK_PrgAyarF::sayfaSec(const QString& ad)
{
    // Names are compared after Turkish capitalisation, so differences in case do not matter. A
    // name with no page changes nothing.
    const QString aranan = TurkceBuyuk(ad);
    for (int i = 0; i < Sayfalar->count(); ++i) {
        QWidget* s = Sayfalar->widget(i);
        if (TurkceBuyuk(s->property("sayfaAdi").toString()) != aranan)
            continue;
        Sayfalar->setCurrentIndex(i);
        // The header shows the name as it was passed in.
        OvFormHeader1->setTitle(ad);
        return;
    }
}

void TK_PrgAyarF::alanGoster(const QString& kolon)
{
    // Works for any column given a field by SayfaKurucu. An unknown column does nothing.
    QWidget* alan = Sayfalar->findChild<QWidget*>(kolon);
    if (!alan)
        return;
    for (int i = 0; i < Sayfalar->count(); ++i) {
        if (!Sayfalar->widget(i)->isAncestorOf(alan))
            continue;
        Liste->setCurrentRow(i);  // shows the page and its heading
        sayfaSec(Liste->item(i)->text());
        break;
    }
    // Focus goes to the field even when it sits deeper inside a group box on its page.
    alan->setFocus(Qt::OtherFocusReason);
}

void TK_PrgAyarF::dugmeleriGuncelle()
{
    const bool duzenleniyor = genel_.Ayar_Ds.isEditing();
    KaydetBtn->setEnabled(duzenleniyor);
    VazgecBtn->setEnabled(duzenleniyor);
}

void TK_PrgAyarF::kaydet()
{
    try {
        // A refused save, such as one failing the row's save rule, is reported instead of leaving
        // the slot. The row stays in edit, so the buttons stay enabled.
        genel_.Ayar_Ds.post();
    } catch (...) {
        arayuzHatasiBildir(std::current_exception());
    }
}

void TK_PrgAyarF::vazgec()
{
    try {
        genel_.Ayar_Ds.cancel();
    } catch (...) {
        arayuzHatasiBildir(std::current_exception());
    }
}

void TK_PrgAyarF::numaraDegistir(const QString& sonrakiKolon, const QString& etiket)
{
    try {
        // Whether a number was applied is not used here. Only errors are reported.
        GeneratorSet(genel_, NumaraSerisiBul(sonrakiKolon), etiket, this);
    } catch (...) {
        arayuzHatasiBildir(std::current_exception());
    }
}

bool TK_PrgAyarF::kapanabilir()
{
    try {
        // The row's own close question runs first. Refusing it, or an error while asking, keeps
        // the window open.
        if (!KartKapatSor(genel_.Ayar_Ds))
            return false;
    } catch (...) {
        arayuzHatasiBildir(std::current_exception());
        return false;
    }
    // With no settings record saved, the user must confirm with Evet. The second button is
    // preselected, and any other answer keeps the window open.
    if (!AyarKaydiVar(genel_) &&
        SoruMesaji(QStringLiteral("Dikkat : Programı kullanmaya devam edebilmek\r\niçin kaydı tamamlamalısınız.\r\n"
                                  "Aksi takdirde program sonlandırılacaktır.\r\nProgram sonlandırılsın mı?"),
                   SeciliDugme::Ikinci) != Dugme::Evet)
        return false;
    // Runs on every close that is allowed, after the row has been saved or dropped.
    HassasiyetAyarla(genel_);
    return true;
}

// ---- backup page --------------------------------------------------------------

void TK_PrgAyarF::yedekDugmeleri(bool acik)
{
    YedekKaydetBtn->setEnabled(acik);
    YedekIptalBtn->setEnabled(acik);
}

void TK_PrgAyarF::yedekDegisti()
{
    yedekDugmeleri(true);
    // The three backup types are usable only while automatic backup is ticked.
    for (QAbstractButton* b : YedekTuruGrup->buttons())
        b->setEnabled(OtoYedekCheck->isChecked());
}

void TK_PrgAyarF::yedekAyarlariniOku()
{
    IniFile ini(AyarIni::dosyaYolu());
    ini.load();
    // A key missing from the file leaves the value already shown, which is the reader's default or
    // the previous state.
    if (ini.hasKey(AyarBolumu, QStringLiteral("OTOYEDEK")))
        OtoYedekCheck->setChecked(ini.boolValue(AyarBolumu, QStringLiteral("OTOYEDEK"), OtoYedekCheck->isChecked()));
    if (ini.hasKey(AyarBolumu, QStringLiteral("YEDEKDIZIN")))
        YedekDizinEdit->setText(ini.value(AyarBolumu, QStringLiteral("YEDEKDIZIN")));
    if (ini.hasKey(AyarBolumu, QStringLiteral("YEDEKTURU"))) {
        // An id with no button leaves the current choice unchanged.
        const int tur = ini.intValue(AyarBolumu, QStringLiteral("YEDEKTURU"), YedekTuruGrup->checkedId());
        if (QAbstractButton* b = YedekTuruGrup->button(tur))
            b->setChecked(true);
    }
    for (QAbstractButton* b : YedekTuruGrup->buttons())
        b->setEnabled(OtoYedekCheck->isChecked());
    // What is shown now matches the file, so there is nothing to save or cancel.
    yedekDugmeleri(false);
}

void TK_PrgAyarF::yedekAyarlariniYaz()
{
    IniFile ini(AyarIni::dosyaYolu());
    // The file is loaded first so that its other keys survive the save.
    ini.load();
    ini.setBool(AyarBolumu, QStringLiteral("OTOYEDEK"), OtoYedekCheck->isChecked());
    ini.setValue(AyarBolumu, QStringLiteral("YEDEKDIZIN"), YedekDizinEdit->text());
    // Stores the id of the checked type, 0 to 2, in the order of the radio buttons.
    ini.setInt(AyarBolumu, QStringLiteral("YEDEKTURU"), YedekTuruGrup->checkedId());
    // On failure the path is shown and both buttons stay enabled, so the user can retry or cancel.
    if (!ini.save()) {
        BilgiMesaji(QStringLiteral("Yedekleme ayarları kaydedilemedi:\r\n%1\r\n"
                                   "Dosyanın yazılabilir olduğunu kontrol ediniz.")
                        .arg(QDir::toNativeSeparators(ini.path())));
        return;
    }
    yedekDugmeleri(false);
}

void AyarPenceresiAc(TD_Genel& genel, QWidget* ebeveyn)
{
    TK_PrgAyarF* pencere = nullptr;
    ModalAc(pencere, genel, ebeveyn);
}
