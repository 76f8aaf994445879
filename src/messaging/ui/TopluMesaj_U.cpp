/*
 * Builds the bulk SMS window around an in-memory recipient table, rxSms_. The filter panel queries
 * customers into it, hand entry and buttons edit it, .sms files save and restore it, and Gonder
 * writes it with the message into a delivery file for the gateway. Buttons, shortcut keys and grid
 * double-clicks all run through islem, so refusals from the messaging and record-file rules appear
 * as info boxes. Table callbacks keep the preview and the row count current.
 */
#include "messaging/ui/TopluMesaj_U.h"

#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/edits/OvBtnEdit.h"
#include "components/window/OvDurumCubugu.h"
#include "components/window/AlanBaglama.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/GenelMesaj.h"
#include "data/PencereKaydi.h"
#include "messaging/KayitDosyasi.h"
#include "messaging/SmsGecit.h"
#include "messaging/TopluSms.h"
#include "messaging/ui/K_MesajSablonU.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

const QString ListeFiltresi = QStringLiteral("SMS Listesi (*.sms)");
const QColor GecerliRenk(174, 255, 215);
const QColor GecersizRenk(255, 202, 202);

// Runs a user's action; the messaging rules' own refusals are shown as they are worded.
void islem(const std::function<void()>& f)
{
    IslemYap([&] {
        try {
            f();
        } catch (const TopluSmsHatasi& e) {
            BilgiMesaji(e.mesaj());
        } catch (const KayitDosyasiHatasi& e) {
            BilgiMesaji(e.mesaj());
        }
    });
}

}  // namespace

TTopluMesaj_F::TTopluMesaj_F(TD_Genel& genel, QWidget* ebeveyn)
    : TPencereCercevesi(QStringLiteral("TopluMesaj_F"), QStringLiteral("Toplu SMS Gönder"),
                        QStringLiteral("TopluSmsGonder1"), ebeveyn),
      genel_(genel), rxSms_(std::make_unique<MemTable>())
{
    // The structure must be set before open so the grid and bindings find their fields.
    RxSmsTablosuKur(*rxSms_);
    rxSms_->open();

    // Each button runs its action through islem. The optional tip names the shortcut that
    // keyPressEvent handles for the same action.
    const auto dugme = [this](QLayout* yer, const char* ad, const char* metin, auto f, const char* ipucu = nullptr) {
        auto* b = new QPushButton(QString::fromUtf8(metin), this);
        b->setObjectName(QLatin1String(ad));
        if (ipucu)
            b->setToolTip(QString::fromUtf8(ipucu));
        connect(b, &QPushButton::clicked, this, [f] { islem(f); });
        yer->addWidget(b);
        return b;
    };

    // Header tool bar.
    auto* ustSatir = new QHBoxLayout;
    ListeyiKaydetBtn = dugme(ustSatir, "ListeyiKaydetBtn", "Listeyi Kaydet", [this] { ListeyiKaydet(); });
    ListeYukleBtn = dugme(ustSatir, "ListeYukleBtn", "Liste Yükle", [this] { ListeYukle(); });
    ListeyiTemizleBtn = dugme(ustSatir, "ListeyiTemizleBtn", "Listeyi Temizle", [this] { ListeyiTemizle(); });
    SablonlarBtn = dugme(ustSatir, "SablonlarBtn", "Şablonlar", [this] { Sablonlar(); });
    ustSatir->addStretch();
    KapatBtn = dugme(ustSatir, "KapatBtn", "Kapat", [this] { close(); });
    kok()->addLayout(ustSatir);

    auto* govde = new QHBoxLayout;
    kok()->addLayout(govde, 1);

    // Filter panel.
    auto* panel = new QGroupBox(QStringLiteral("Kayıt Aktarımı"), this);
    panel->setObjectName(QStringLiteral("KayitAktarimi"));
    panel->setFixedWidth(270);
    auto* form = new QFormLayout(panel);
    // A null label leaves placement to the caller, as for the code-range pair laid out on one row
    // below.
    const auto metin = [&](const char* ad, const char* etiket, int genislik) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(ad));
        e->setMaxLength(genislik);
        if (etiket)
            form->addRow(QString::fromUtf8(etiket), e);
        return e;
    };
    BilCrKoduBas = metin("BilCrKoduBas", nullptr, 10);
    BilCrKoduSon = metin("BilCrKoduSon", nullptr, 10);
    auto* aralik = new QHBoxLayout;
    aralik->addWidget(BilCrKoduBas);
    aralik->addWidget(new QLabel(QStringLiteral("ile"), panel));
    aralik->addWidget(BilCrKoduSon);
    form->addRow(QStringLiteral("Bil Cr.Kodu"), aralik);
    CariKodu = new TOvBtnEdit(panel);
    CariKodu->setObjectName(QStringLiteral("CariKodu"));
    CariKodu->setMaxLength(30);
    CariKodu->dugme()->setToolTip(QStringLiteral("Cari Kodu bul (F5)"));
    // The edit's button runs the same search as F5.
    connect(CariKodu, &TOvBtnEdit::OnBtnClick, this, [this] { islem([this] { CariKoduBul(); }); });
    form->addRow(QStringLiteral("Cari Kodu"), CariKodu);
    Adi = metin("Adi", "Adı", 25);
    Soyadi = metin("Soyadi", "Soyadı", 25);
    Unvani = metin("Unvani", "Tic. Ünvan", 80);
    Grubu = new QComboBox(panel);
    Grubu->setObjectName(QStringLiteral("Grubu"));
    form->addRow(QStringLiteral("Grubu"), Grubu);
    OzelKodu1 = metin("OzelKodu1", "Özel Kodu 1", 15);
    OzelKodu2 = metin("OzelKodu2", "Özel Kodu 2", 15);
    OzelKodu3 = metin("OzelKodu3", "Özel Kodu 3", 15);
    Ili = metin("Ili", "İli", 30);
    CepTelefonuOlanlar = new QCheckBox(QStringLiteral("Cep Telefonu Olanlar"), panel);
    CepTelefonuOlanlar->setObjectName(QStringLiteral("CepTelefonuOlanlar"));
    form->addRow(CepTelefonuOlanlar);
    auto* filtreDugmeleri = new QHBoxLayout;
    AktarBtn = dugme(filtreDugmeleri, "AktarBtn", "Aktar", [this] { Aktar(); }, "Filtrele (F2)");
    HepsiBtn = dugme(filtreDugmeleri, "HepsiBtn", "Hepsi", [this] { Hepsi(); }, "Kayıtları göster (F3)");
    TemizleBtn = dugme(filtreDugmeleri, "TemizleBtn", "&Temizle", [this] { Temizle(); }, "Temizle (Alt+T)");
    form->addRow(filtreDugmeleri);
    govde->addWidget(panel);

    // Recipient list, hand entry and message.
    auto* orta = new QVBoxLayout;
    govde->addLayout(orta, 1);
    gridKur();
    orta->addWidget(Grid, 1);

    auto* elle = new QHBoxLayout;
    const auto elAlan = [&](const char* ad, const char* etiket) {
        elle->addWidget(new QLabel(QString::fromUtf8(etiket), this));
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(ad));
        elle->addWidget(e);
        return e;
    };
    ElAdi = elAlan("ElAdi", "Adı");
    ElSoyadi = elAlan("ElSoyadi", "Soyadı");
    ElGsm = elAlan("ElGsm", "GSM Numarası");
    // The hand-entry edits are bound by object name to the ADI, SOYADI and GSM fields of rxSms_.
    AlanlariBagla(*this, *rxSms_, {{"ElAdi", "ADI"}, {"ElSoyadi", "SOYADI"}, {"ElGsm", "GSM"}});
    NumaraEkleBtn = dugme(elle, "NumaraEkleBtn", "Numara Ekle", [this] { NumaraEkle(); });
    SilBtn = dugme(elle, "SilBtn", "Sil", [this] { Sil(); });
    KaydetBtn = dugme(elle, "KaydetBtn", "Kaydet", [this] { Kaydet(); });
    IptalBtn = dugme(elle, "IptalBtn", "İptal", [this] { Iptal(); });
    orta->addLayout(elle);

    auto* mesaj = new QGridLayout;
    MesajMetni = new QPlainTextEdit(this);
    MesajMetni->setObjectName(QStringLiteral("MesajMetni"));
    OrnekMesaj = new QPlainTextEdit(this);
    OrnekMesaj->setObjectName(QStringLiteral("OrnekMesaj"));
    OrnekMesaj->setReadOnly(true);
    for (QPlainTextEdit* m : {MesajMetni, OrnekMesaj})
        m->setFixedHeight(64);
    MesajSayaci = new QLabel(this);
    MesajSayaci->setObjectName(QStringLiteral("MesajSayaci"));
    OrnekSayaci = new QLabel(this);
    OrnekSayaci->setObjectName(QStringLiteral("OrnekSayaci"));
    mesaj->addWidget(new QLabel(QStringLiteral("Mesaj Metni"), this), 0, 0);
    mesaj->addWidget(MesajSayaci, 0, 1, Qt::AlignRight);
    mesaj->addWidget(new QLabel(QStringLiteral("Örnek Mesaj"), this), 0, 2);
    mesaj->addWidget(OrnekSayaci, 0, 3, Qt::AlignRight);
    mesaj->addWidget(MesajMetni, 1, 0, 1, 2);
    mesaj->addWidget(OrnekMesaj, 1, 2, 1, 2);
    auto* gonderYer = new QVBoxLayout;
    GonderBtn = dugme(gonderYer, "GonderBtn", "Gönder", [this] { Gonder(); });
    mesaj->addLayout(gonderYer, 1, 4);
    orta->addLayout(mesaj);

    // Panel 0 holds the caption. Panel 1 gets the row count from satirSayisiGoster and from Aktar.
    Durum = new TOvDurumCubugu({230, 100}, this);
    Durum->setObjectName(QStringLiteral("Durum"));
    Durum->setPanelMetni(0, QStringLiteral(" Listelenen Kayıt Sayısı"));
    kok()->addWidget(Durum);

    connect(MesajMetni, &QPlainTextEdit::textChanged, this, [this] {
        // The memo holds at most one message.
        const QString m = MesajMetni->toPlainText();
        // Text pasted beyond SmsUzunlugu is cut to its first SmsUzunlugu characters. The blocker
        // stops setPlainText from re-entering this slot, and the cursor is moved to the end
        // because replacing the text resets it.
        if (m.size() > SmsUzunlugu) {
            QSignalBlocker kilit(MesajMetni);
            MesajMetni->setPlainText(m.left(SmsUzunlugu));
            MesajMetni->moveCursor(QTextCursor::End);
        }
        sayaclariGuncelle();
    });
    // Scrolling refreshes the preview with the new current row's names; posts and deletes refresh
    // the count.
    rxSms_->afterScroll = [this](DatasetBase&) { sayaclariGuncelle(); };
    rxSms_->afterPost = [this](DatasetBase&) { satirSayisiGoster(); };
    rxSms_->afterDelete = [this](DatasetBase&) { satirSayisiGoster(); };

    // Group names are sorted in the combo; Temizle later selects the " " entry if one is present.
    Grubu->addItems(genel_.GrupAdlari(genel_.CariGrup_Ds));
    Grubu->model()->sort(0);
    // The default text uses #1 and #2, which the grid headers tie to ADI and SOYADI.
    MesajMetni->setPlainText(QStringLiteral("SAYIN #1 #2, BU BIR DENEME \nMESAJIDIR."));
    sayaclariGuncelle();
    resize(1200, 640);
}

TTopluMesaj_F::~TTopluMesaj_F() = default;

void TTopluMesaj_F::gridKur()
{
    Grid = new TOVRXDBGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setReadOnly(true);
    TOvGridKolon x(QStringLiteral("GONDER"), QStringLiteral("X"), 24);
    x.hizalama = TOvGridKolon::Hizalama::Orta;
    Grid->setColumns({x, TOvGridKolon(QStringLiteral("ADI"), QStringLiteral("Adı (#1)"), 150),
                      TOvGridKolon(QStringLiteral("SOYADI"), QStringLiteral("Soyadı (#2)"), 150),
                      TOvGridKolon(QStringLiteral("GSM"), QStringLiteral("Gsm No"), 140),
                      TOvGridKolon(QStringLiteral("DUZGUNCEPTEL"), QStringLiteral("Düzeltilmiş Gsm No"), 140)});
    Grid->setDataSet(rxSms_.get());
    // Selected cells and rows below 0 keep their default colour. Other rows turn red when
    // DUZGUNCEPTEL equals GecersizCepTel and green otherwise, read by the painted row's index
    // rather than the current record.
    Grid->OnGetCellParams = [this](const TOVRXDBGrid&, TOvHucreParametreleri& p) {
        if (p.secili || p.satir < 0)
            return;
        const QString numara =
            rxSms_->rowValue(p.satir, rxSms_->field(QStringLiteral("DUZGUNCEPTEL")).index()).toString();
        p.arkaPlan = numara == GecersizCepTel ? GecersizRenk : GecerliRenk;
    };
    // Every double-click is passed on, but GonderDegistir acts only on column 0.
    connect(Grid, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { islem([this, i] { GonderDegistir(i.column()); }); });
}

void TTopluMesaj_F::sayaclariGuncelle()
{
    const QString mesaj = MesajMetni->toPlainText();
    MesajSayaci->setText(SmsSayaci(mesaj));
    QString adi, soyadi;
    // With no rows, empty names are given to OzelMesajOlustur, so the preview still follows the
    // memo.
    if (rxSms_->isOpen() && !rxSms_->isEmpty()) {
        adi = rxSms_->field(QStringLiteral("ADI")).asString();
        soyadi = rxSms_->field(QStringLiteral("SOYADI")).asString();
    }
    const QString ornek = OzelMesajOlustur(mesaj, adi, soyadi);
    OrnekMesaj->setPlainText(ornek);
    OrnekSayaci->setText(SmsSayaci(ornek));
}

void TTopluMesaj_F::satirSayisiGoster() { Durum->setPanelMetni(1, QString::number(rxSms_->recordCount())); }

// Copies the panel's values into the filter used to build the customer query.
static SmsFiltresi filtreOku(const TTopluMesaj_F& f)
{
    SmsFiltresi s;
    s.bilCrKoduBas = f.BilCrKoduBas->text();
    s.bilCrKoduSon = f.BilCrKoduSon->text();
    s.cariKodu = f.CariKodu->text();
    s.adi = f.Adi->text();
    s.soyadi = f.Soyadi->text();
    s.unvani = f.Unvani->text();
    s.grubu = f.Grubu->currentText();
    s.ozelKodu1 = f.OzelKodu1->text();
    s.ozelKodu2 = f.OzelKodu2->text();
    s.ozelKodu3 = f.OzelKodu3->text();
    s.ili = f.Ili->text();
    s.cepTelefonuOlanlar = f.CepTelefonuOlanlar->isChecked();
    return s;
}

void TTopluMesaj_F::Aktar()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor even when a step throws and islem reports the error.
    const auto geriAl = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    Query sorgu(genel_.Dental_Tr);
    TopluSmsSorgusuYaz(filtreOku(*this), sorgu);
    sorgu.open();
    ListeAktar(sorgu, *rxSms_);
    // The count shown comes from KayitSayisiSorgu on this same query, not from rxSms_.
    Durum->setPanelMetni(1, QString::number(KayitSayisiSorgu(sorgu, *DmGenelBaglami().yeniKoduTr, QStringLiteral("CARI"),
                                                             QStringLiteral("BLCRKODU"))));
    sorgu.close();
    sayaclariGuncelle();
}

void TTopluMesaj_F::Hepsi()
{
    // Clearing first makes Aktar run with an empty filter.
    Temizle();
    Aktar();
}

void TTopluMesaj_F::Temizle()
{
    for (QLineEdit* e : {BilCrKoduBas, BilCrKoduSon, static_cast<QLineEdit*>(CariKodu), Adi, Soyadi, Unvani,
                         OzelKodu1, OzelKodu2, OzelKodu3, Ili})
        e->clear();
    // findText returns -1 when no " " entry exists; qMax turns that into index 0.
    Grubu->setCurrentIndex(qMax(0, Grubu->findText(QStringLiteral(" "))));
    CepTelefonuOlanlar->setChecked(false);
}

void TTopluMesaj_F::CariKoduBul()
{
    CariKodu->setFocus();
    // CariAra_Q is closed on leaving, whether or not a record was picked. A pick fills the code
    // and re-runs the filter with it.
    const auto kapat = qScopeGuard([this] { genel_.CariAra_Q.close(); });
    if (Pencereler().sec(PencereAdi::CariArama, genel_)) {
        CariKodu->setText(genel_.CariAra_Q.field(QStringLiteral("CARIKODU")).asString());
        Aktar();
    }
}

void TTopluMesaj_F::NumaraEkle()
{
    // A pending row is posted first so its typed values are kept before the new row is appended.
    if (rxSms_->isEditing())
        rxSms_->post();
    rxSms_->append();
    // New hand-entered rows are marked for sending.
    rxSms_->field(QStringLiteral("GONDER")).setValue(true);
    ElAdi->setFocus();
}

void TTopluMesaj_F::Sil()
{
    if (rxSms_->isEmpty())
        return;
    // Deletes only after the user answers Evet.
    if (OnaySor(1) != Dugme::Evet)
        return;
    rxSms_->remove();
}

void TTopluMesaj_F::Kaydet()
{
    if (rxSms_->isEditing())
        rxSms_->post();
}

void TTopluMesaj_F::Iptal()
{
    if (rxSms_->isEditing())
        rxSms_->cancel();
}

void TTopluMesaj_F::GonderDegistir(int kolon)
{
    if (kolon != 0 || rxSms_->isEmpty())
        return;
    // The toggle is posted at once, so afterPost refreshes the count and the grid repaints.
    if (!rxSms_->isEditing())
        rxSms_->edit();
    Field& gonder = rxSms_->field(QStringLiteral("GONDER"));
    gonder.setValue(!gonder.asBool());
    rxSms_->post();
}

void TTopluMesaj_F::ListeyiKaydet(const QString& dosyaAdi)
{
    // An empty or closed list writes no file.
    if (!rxSms_->isOpen() || rxSms_->isEmpty())
        return;
    QString ad = dosyaAdi;
    // With no name given, the user chooses one in a dialog that appends .sms when no suffix is
    // typed.
    if (ad.isEmpty()) {
        QFileDialog d(this, QStringLiteral("Listeyi Kaydet"), QString(), ListeFiltresi);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setDefaultSuffix(QStringLiteral("sms"));
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
            return;
        ad = d.selectedFiles().constFirst();
    }
    KayitlariDosyayaYaz(*rxSms_, ad);
}

void TTopluMesaj_F::ListeYukle(const QString& dosyaAdi)
{
    QString ad = dosyaAdi;
    if (ad.isEmpty())
        ad = QFileDialog::getOpenFileName(this, QStringLiteral("Liste Yükle"), QString(), ListeFiltresi);
    // A cancelled choice or a path that is not a file is ignored without a message.
    if (ad.isEmpty() || !QFileInfo(ad).isFile())
        return;
    KayitlariDosyadanOku(*rxSms_, ad);
    satirSayisiGoster();
    sayaclariGuncelle();
}

void TTopluMesaj_F::ListeyiTemizle()
{
    // Cancelling first keeps a half-entered row from being posted while the table is emptied.
    if (rxSms_->isEditing())
        rxSms_->cancel();
    rxSms_->emptyTable();
    satirSayisiGoster();
    sayaclariGuncelle();
}

// The chosen text goes through MesajAta into the memo, so the textChanged slot cuts it and updates
// both counters.
void TTopluMesaj_F::Sablonlar() { ModalAc(sablonF_, [this](const QString& m) { MesajAta(m); }, this); }

void TTopluMesaj_F::MesajAta(const QString& metin) { MesajMetni->setPlainText(metin); }

void TTopluMesaj_F::Gonder()
{
    // The memo's line breaks are CR LF in the file, as the gateway reads them.
    QString mesaj = MesajMetni->toPlainText();
    mesaj.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The delivery file is written into SmsDizini under the current time. Its name follows the
    // TopluSms word as the gateway's parameter.
    const TopluSmsDosyasi dosya = TopluSmsDosyasiYaz(mesaj, *rxSms_, SmsDizini(), QDateTime::currentDateTime());
    SmsGecitCalistir(SmsGecitParametresi::TopluSms + QLatin1Char(' ') + dosya.ad);
}

void TTopluMesaj_F::keyPressEvent(QKeyEvent* olay)
{
    // Only unmodified F2, F3 and F5 are handled here; every other key goes to the base class.
    if (olay->modifiers() == Qt::NoModifier) {
        switch (olay->key()) {
        case Qt::Key_F2:
            islem([this] { Aktar(); });
            return;
        case Qt::Key_F3:
            islem([this] { Hepsi(); });
            return;
        case Qt::Key_F5:
            islem([this] { CariKoduBul(); });
            return;
        default:
            break;
        }
    }
    TPencereCercevesi::keyPressEvent(olay);
}
