/*
 * Edits one account's movements in the shared CariHr_Ds, for the account current in Cari_Ds. On
 * first showing the account comes from OpenKey and the movement to go to from LocateKey; in
 * collection mode a new credit "Nakit" row is added at once. The side combo writes TUTAR_TURU ("1"
 * debit, "2" credit) and swaps the kind list; satirGoster sets both combos back from the current
 * row on every dataset change signal. Finding an account or opening its card is refused while a
 * row is being edited.
 */
#include "accounts/K_CariHrkU.h"

#include "ui_K_CariHrkU.h"

#include "accounts/A_CariAraU.h"
#include "accounts/CariHrKurallari.h"
#include "accounts/K_CariU.h"
#include "components/window/AlanBaglama.h"
#include "components/window/GenelPencere.h"
#include "components/window/KartGezgini.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/GenelMesaj.h"
#include "data/Oturum.h"
#include "data/ParaFormati.h"
#include "data/PencereKaydi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>

namespace {

const QString Anahtar = QStringLiteral("BLCHKODU");
const QString Taraf = QStringLiteral("TUTAR_TURU");
const QString Tur = QStringLiteral("ISLEM_TURU");

}  // namespace

TK_CariHrkF::TK_CariHrkF(TD_Genel& genel, bool tahsilat, QWidget* ebeveyn)
    : TKartPenceresi(genel.CariHr_Ds, QStringLiteral("K_CariHrkF"), QStringLiteral("Hekim / Cari Hareket Girişi"),
                     QStringLiteral("HekimCariHareketGirisi1"), ebeveyn),
      genel_(genel), tahsilat_(tahsilat), ui_(std::make_unique<Ui::K_CariHrkF>())
{
    TabloVeriSeti& ds = genel.CariHr_Ds;
    ui_->setupUi(govde());
    const QString yerel = CariHrAyari(genel, QStringLiteral("PARASIMGE"));
    ui_->ParaBirimi->addItems({yerel, QStringLiteral("$"), QStringLiteral("€")});
    ui_->TutarTuru->addItems({QStringLiteral("Borç"), QStringLiteral("Alacak")});
    turListesi(false);
    AlanlariBagla(*govde(), ds,
                  {{"BilKodu", "BLCHKODU", AlanTuru::SaltOkunur},
                   {"OzelKodu", "OZEL_KODU"},
                   {"EvrakNo", "EVRAK_NO"},
                   {"Tarihi", "TARIHI"},
                   {"Vadesi", "VADESI"},
                   {"IslemTuru", "ISLEM_TURU"},
                   {"Tutari", "TUTARI"},
                   {"ParaBirimi", "PARABIRIMI"},
                   {"Aciklama", "ACIKLAMA"}});
    // A typed single quote is dropped from the special code.
    QLineEdit* ozel = ui_->OzelKodu;
    // Removes every quote from the edited text and moves the cursor back one, not below zero.
    connect(ozel, &QLineEdit::textEdited, this, [ozel](const QString& t) {
        if (t.contains(QLatin1Char('\''))) {
            const int konum = ozel->cursorPosition();
            ozel->setText(QString(t).remove(QLatin1Char('\'')));
            ozel->setCursorPosition(qMax(0, konum - 1));
        }
    });
    // The kind is chosen from the list only.
    ui_->IslemTuru->installEventFilter(this);
    connect(ui_->TutarTuru, &QComboBox::activated, this, &TK_CariHrkF::TutarTuruSecildi);
    // Each move, state change or reset of the movement dataset refreshes the side and kind combos.
    connect(&ds, &DatasetBase::currentChanged, this, &TK_CariHrkF::satirGoster);
    connect(&ds, &DatasetBase::stateChanged, this, &TK_CariHrkF::satirGoster);
    connect(&ds, &DatasetBase::reset, this, &TK_CariHrkF::satirGoster);

    auto kolon = [](const char* alan, const char* baslik, int genislik = 90) {
        return TOvGridKolon(QLatin1String(alan), QString::fromUtf8(baslik), genislik);
    };
    TOVRXDBGrid* grid = ui_->HareketGrid;
    grid->setReadOnly(true);
    grid->setColumns({kolon("TARIHI", "İşlem Tarihi"), kolon("VADESI", "Vadesi"), kolon("ISLEM_TURU", "İşlem Türü"),
                      kolon("EVRAK_NO", "Evrak No"), kolon("TUTARI", "İşl. Tutarı", 100), kolon("B_A", "B/A", 60),
                      kolon("OZEL_KODU", "Özel Kod"), kolon("ACIKLAMA", "Açıklama", 200),
                      kolon("BLCHKODU", "Cr.Hr.Kodu", 70)});

    dugmeEkle(QStringLiteral("CariBul"), QStringLiteral("Cari Bul"), QKeySequence(Qt::Key_F5), [this] { CariBul(); });
    dugmeEkle(QStringLiteral("CariKarti"), QStringLiteral("Cari Kartı"), QKeySequence(Qt::Key_F8),
              [this] { CariKarti(); });
    Pencereler().acildi(PencereAdi::CariHareket, this);
    resize(780, 560);
}

TK_CariHrkF::~TK_CariHrkF() = default;

QTabWidget* TK_CariHrkF::sekmeler() const { return ui_->Sekmeler; }
QComboBox* TK_CariHrkF::islemTuru() const { return ui_->IslemTuru; }
QComboBox* TK_CariHrkF::tutarTuru() const { return ui_->TutarTuru; }
QWidget* TK_CariHrkF::alan(const QString& ad) const { return govde()->findChild<QWidget*>(ad); }
bool TK_CariHrkF::cariSecili() const { return cariSecili_; }

void TK_CariHrkF::ilkGosterim()
{
    ui_->Sekmeler->setCurrentIndex(0);
    const bool yetkili = AktifOturum().OturumYetkili;
    for (QWidget* w : {static_cast<QWidget*>(ui_->CrKaydeden), static_cast<QWidget*>(ui_->CrDuzenleyen),
                       static_cast<QWidget*>(ui_->CrKaydedenEtiketi), static_cast<QWidget*>(ui_->CrDuzenleyenEtiketi)})
        w->setVisible(yetkili);
    IslemYap([this] {
        // A key below zero counts as none: only then is Cari_Ds left as it is. When the account
        // card window is open the current Cari_Ds row is used without reloading.
        const qint64 hareket = AnahtarAl(LocateKey);
        const qint64 cari = AnahtarAl(OpenKey);
        TabloVeriSeti& c = genel_.Cari_Ds;
        if (hareket >= 0 || Pencereler().acikMi(PencereAdi::CariKarti)) {
            if (cari >= 0) {
                c.close();
                c.sql() = {QStringLiteral("SELECT * FROM CARI"), QStringLiteral("ORDER BY BLCRKODU")};
                c.open();
                SessizKonumla(c, QStringLiteral("BLCRKODU"), double(cari));
            }
            // The account panel, tabs and navigator are enabled only when Cari_Ds has a row, and
            // the movements are opened on the given movement if one was passed.
            gosterimleriAc(c.isOpen() && !c.isEmpty());
            hareketleriAc(hareket >= 0 ? QVariant(double(hareket)) : QVariant());
        } else {
            gosterimleriAc(false);
        }
        // In collection mode with an account, a new credit "Nakit" row is added, and the cursor
        // goes to the amount with its text selected.
        if (tahsilat_ && cariSecili_) {
            TabloVeriSeti& hr = genel_.CariHr_Ds;
            hr.append();
            hr.field(Taraf).setValue(QStringLiteral("2"));
            hr.field(Tur).setValue(QStringLiteral("Nakit"));
            satirGoster();
            ui_->Tutari->setFocus();
            ui_->Tutari->selectAll();
        }
    });
}

void TK_CariHrkF::kapaniyor()
{
    IslemYap([this] { genel_.CariHr_Ds.close(); });
}

// Turning off closes the movements and clears every account text box; turning on fills them from
// the current Cari_Ds row.
void TK_CariHrkF::gosterimleriAc(bool acik)
{
    cariSecili_ = acik;
    ui_->CariBilgileri->setEnabled(acik);
    ui_->Sekmeler->setEnabled(acik);
    gezgin()->setEnabled(acik);
    if (!acik) {
        genel_.CariHr_Ds.close();
        for (QLineEdit* e : ui_->CariBilgileri->findChildren<QLineEdit*>())
            e->clear();
        return;
    }
    cariGoster();
}

void TK_CariHrkF::cariGoster()
{
    const TabloVeriSeti& c = genel_.Cari_Ds;
    auto m = [&](const char* ad) { return c.field(QLatin1String(ad)).asString(); };
    ui_->CrBilKodu->setText(m("BLCRKODU"));
    ui_->CrCariKodu->setText(m("CARIKODU"));
    ui_->CrOzelKodu->setText(m("OZEL_KODU1"));
    ui_->CrGrubu->setText(m("GRUBU"));
    ui_->CrYetkilisi->setText((m("ADI") + QLatin1Char(' ') + m("SOYADI")).trimmed());
    ui_->CrUnvani->setText(m("UNVANI"));
    ui_->CrKaydeden->setText(m("KAYDEDEN"));
    ui_->CrDuzenleyen->setText(m("DUZENLEYEN"));
}

// Filters by the current account's key, orders by date then key, and goes to konum if it is valid;
// a missing konum leaves the dataset where it opened.
void TK_CariHrkF::hareketleriAc(const QVariant& konum)
{
    TabloVeriSeti& hr = genel_.CariHr_Ds;
    const TabloVeriSeti& c = genel_.Cari_Ds;
    hr.close();
    hr.sql() = {QStringLiteral("SELECT * FROM CARIHR"), QStringLiteral("WHERE BLCRKODU=:BLCRKODU"),
                QStringLiteral("ORDER BY TARIHI,BLCHKODU")};
    hr.setParam(QStringLiteral("BLCRKODU"), c.field(QStringLiteral("BLCRKODU")).value());
    hr.open();
    hr.field(QStringLiteral("TUTARI")).setDisplayFormat(ParaGosterimFormati);
    if (konum.isValid())
        SessizKonumla(hr, Anahtar, konum);
    ui_->HareketGrid->setDataSet(&hr);
    satirGoster();
}

// The lists are compared by size and their sixth entry to tell which one is loaded, so each list
// must hold more than five entries. On a rebuild the current text is put back and signals are
// blocked for its duration.
void TK_CariHrkF::turListesi(bool alacak)
{
    const QStringList& liste = alacak ? AlacakIslemTurleri() : BorcIslemTurleri();
    QComboBox* c = ui_->IslemTuru;
    if (c->count() == liste.size() && c->itemText(5) == liste.at(5))
        return;
    const QString secili = c->currentText();
    const QSignalBlocker sessiz(c);
    c->clear();
    c->addItems(liste);
    c->setCurrentText(secili);
}

void TK_CariHrkF::satirGoster()
{
    const TabloVeriSeti& hr = genel_.CariHr_Ds;
    // An empty or closed dataset shows Debit; any side other than "1" shows Credit.
    const bool alacak = hr.isOpen() && !hr.isEmpty() && hr.field(Taraf).asString() != QLatin1String("1");
    {
        const QSignalBlocker sessiz(ui_->TutarTuru);
        ui_->TutarTuru->setCurrentIndex(alacak ? 1 : 0);
    }
    turListesi(alacak);
    if (hr.isOpen() && !hr.isEmpty())
        ui_->IslemTuru->setCurrentText(hr.field(Tur).asString());
}

void TK_CariHrkF::TutarTuruSecildi(int sira)
{
    IslemYap([this, sira] {
        TabloVeriSeti& hr = genel_.CariHr_Ds;
        if (!hr.isOpen())
            return;
        if (!hr.isEditing())
            hr.edit();
        // Index 1 is Credit. The kind is switched between "Kredi Kartı" and "Slip" with the side:
        // a debit "Kredi Kartı" row set to Credit becomes "Slip", and back.
        const bool alacak = sira == 1;
        hr.field(Taraf).setValue(alacak ? QStringLiteral("2") : QStringLiteral("1"));
        const QString tur = hr.field(Tur).asString();
        if (alacak && tur == QStringLiteral("Kredi Kartı"))
            hr.field(Tur).setValue(QStringLiteral("Slip"));
        else if (!alacak && tur == QLatin1String("Slip"))
            hr.field(Tur).setValue(QStringLiteral("Kredi Kartı"));
        satirGoster();
    });
}

// Shows a message and refuses while a movement row is in edit or insert state.
bool TK_CariHrkF::kayitTamam()
{
    if (genel_.CariHr_Ds.isEditing()) {
        BilgiMesaji(QStringLiteral("Lütfen cari hareket kaydını tamamlayınız"));
        return false;
    }
    return true;
}

void TK_CariHrkF::CariBul()
{
    if (!kayitTamam())
        return;
    IslemYap([this] {
        if (CariAra(genel_)) {
            const double secilen = genel_.CariAra_Q.field(QStringLiteral("BLCRKODU")).asDouble();
            TabloVeriSeti& c = genel_.Cari_Ds;
            c.close();
            c.sql() = {QStringLiteral("SELECT * FROM CARI"), QStringLiteral("ORDER BY BLCRKODU")};
            c.open();
            SessizKonumla(c, QStringLiteral("BLCRKODU"), secilen);
            // After a pick the account is reloaded and located, its movements open with no
            // position, and a new row is added with the cursor on the special code.
            gosterimleriAc(true);
            hareketleriAc();
            ui_->Sekmeler->setCurrentIndex(0);
            genel_.CariHr_Ds.append();
            ui_->OzelKodu->setFocus();
        }
    });
    genel_.CariAra_Q.close();
}

void TK_CariHrkF::CariKarti()
{
    if (!kayitTamam())
        return;
    // With the account card window already open, this window closes and control goes back to it.
    if (Pencereler().acikMi(PencereAdi::CariKarti)) {
        close();
        return;
    }
    TabloVeriSeti& c = genel_.Cari_Ds;
    if (!cariSecili_ || !c.isOpen() || c.isEmpty())
        return;
    IslemYap([this, &c] {
        // The current movement's key is kept so that, after the card closes, the movements reopen
        // on the same row; the account key goes to the card through LocateKey.
        const QVariant hareket = genel_.CariHr_Ds.isEmpty() ? QVariant() : genel_.CariHr_Ds.field(Anahtar).value();
        LocateKey = c.field(QStringLiteral("BLCRKODU")).asLargeInt();
        CariKartiAc(genel_, nullptr);
        gosterimleriAc(c.isOpen() && !c.isEmpty());
        if (!cariSecili_)
            return;
        hareketleriAc(hareket);
        ui_->Sekmeler->setCurrentIndex(0);
        TabloVeriSeti& hr = genel_.CariHr_Ds;
        // Copying the account's new values into the current movement needs a row and a yes answer.
        if (hr.isEmpty() || SoruMesaji(QStringLiteral("Yeni değerler aktarılsın mı?")) != Dugme::Evet)
            return;
        hr.edit();
        CariBilgileriniAktar(genel_, hr);
    });
}

bool TK_CariHrkF::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == ui_->IslemTuru && olay->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        // Keys with printable text are swallowed; arrows and other keys without text reach the
        // combo.
        if (!tus->text().isEmpty() && tus->text().at(0).isPrint())
            return true;
    }
    return TKartPenceresi::eventFilter(nesne, olay);
}

void CariHareketKartiAc(TD_Genel& genel, bool tahsilat)
{
    // ModalAc gets a null pointer to fill and opens the card with the collection flag.
    TK_CariHrkF* pencere = nullptr;
    ModalAc(pencere, genel, tahsilat);
}
