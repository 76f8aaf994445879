/*
 * Runs the cash movement card on the shared dataset KasaHr_Ds. The constructor sets up the
 * Designer form on the base's body, fills the currency and amount-type combos and binds the form's
 * fields to dataset columns. On first showing, ilkGosterim reopens the dataset and either
 * positions it on the row handed over through LocateKey, in the caller's order, or appends a new
 * row; it then fills the group list. The amount-type combo is not in the binding table: it writes
 * TUTAR_TURU itself when the user picks an item, and turGoster reads the column back whenever the
 * dataset's row, state or contents change.
 */
#include "cash/ui/K_KasaHrU.h"

#include "ui_K_KasaHrU.h"

#include "cash/KasaKurallari.h"
#include "components/window/AlanBaglama.h"
#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/GenelMesaj.h"
#include "data/Oturum.h"
#include "data/ParaFormati.h"
#include "data/PencereKaydi.h"
#include "platform/binders/Binders.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The key column: it is the order when the caller gives none, and the column the handed-over row
// is located on.
const QString Anahtar = QStringLiteral("BLKHKODU");
// The amount-type column, written and read by hand because the TutarTuru combo has no binder.
const QString Tur = QStringLiteral("TUTAR_TURU");

// Focus taken away by the user (not by a message box or the window closing).
bool kullaniciAyrildi(Qt::FocusReason neden)
{
    // Only these four reasons count. Focus lost to a popup or to another window becoming active
    // returns false, so eventFilter does not run the group check for it.
    return neden == Qt::TabFocusReason || neden == Qt::BacktabFocusReason || neden == Qt::MouseFocusReason ||
           neden == Qt::ShortcutFocusReason;
}

}  // namespace

TK_KasaHrF::TK_KasaHrF(TD_Genel& genel, const QString& siralama, QWidget* ebeveyn)
    : TKartPenceresi(genel.KasaHr_Ds, QStringLiteral("K_KasaHrF"), QStringLiteral("Yeni Kasa Hareketi"),
                     QStringLiteral("YeniKasaHareketi1"), ebeveyn),
      genel_(genel), siralama_(siralama), ui_(std::make_unique<Ui::K_KasaHrF>())
{
    TabloVeriSeti& ds = genel.KasaHr_Ds;
    ui_->setupUi(govde());
    QString yerel;
    IslemYap([&] { yerel = KasaYerelPara(genel); });
    // The local currency comes first, so it sits at index 0, ahead of the two fixed symbols.
    ui_->ParaBirimi->addItems({yerel, QStringLiteral("$"), QStringLiteral("€")});
    ui_->TutarTuru->addItems({QStringLiteral("Gider"), QStringLiteral("Gelir")});
    const QList<FieldBinder*> baglar = AlanlariBagla(*govde(), ds,
                                                     {{"BilKodu", "BLKHKODU", AlanTuru::SaltOkunur},
                                                      {"OzelKod", "OZEL_KODU"},
                                                      {"EvrakNo", "EVRAK_NO"},
                                                      {"IslemTarihi", "TARIHI"},
                                                      {"Tutari", "TUTARI"},
                                                      {"ParaBirimi", "PARABIRIMI"},
                                                      {"Aciklama", "ACIKLAMA"},
                                                      {"Grubu", "GRUBU"},
                                                      {"Kaydeden", "KAYDEDEN", AlanTuru::Damga},
                                                      {"Duzenleyen", "DUZENLEYEN", AlanTuru::Damga}});
    // The binder is taken by position: the eighth entry of the table above is Grubu, so the
    // table's order must keep it there. grupListesiniDoldur refreshes this binder after replacing
    // the combo's items.
    grupBaglayici_ = baglar.at(7);
    // QComboBox::activated fires only on a user's choice, not on setCurrentIndex, so turGoster
    // setting the index does not write the column back.
    connect(ui_->TutarTuru, &QComboBox::activated, this, [this](int sira) {
        IslemYap([this, sira] {
            TabloVeriSeti& k = genel_.KasaHr_Ds;
            if (!k.isOpen())
                return;
            // The row must be in an edit state before a field can be set; a row that is already
            // being inserted or edited is left in that state.
            if (!k.isEditing())
                k.edit();
            // Index 0 ("Gider", the first item added above) stores KasaGider, and any other index
            // stores KasaGelir.
            k.field(Tur).setValue(sira == 0 ? KasaGider : KasaGelir);
        });
        // Runs after the write so that the combo again shows what the row holds, and is disabled
        // if the dataset was closed.
        turGoster();
    });
    connect(ui_->KasaGrupKaydi, &QPushButton::clicked, this, &TK_KasaHrF::KasaGrupKaydi);
    ui_->Grubu->installEventFilter(this);
    // These three signals keep the combo in step when the user moves to another row, when the
    // state changes (a cancel restores the stored type) and when the data is reloaded.
    connect(&ds, &DatasetBase::currentChanged, this, &TK_KasaHrF::turGoster);
    connect(&ds, &DatasetBase::stateChanged, this, &TK_KasaHrF::turGoster);
    connect(&ds, &DatasetBase::reset, this, &TK_KasaHrF::turGoster);
    // Announces the window to the registry; the destructor reports its closing.
    Pencereler().acildi(PencereAdi::KasaHareketKarti, this);
    resize(600, 420);
}

TK_KasaHrF::~TK_KasaHrF() { Pencereler().kapandi(this); }

QWidget* TK_KasaHrF::alan(const QString& ad) const { return govde()->findChild<QWidget*>(ad); }

void TK_KasaHrF::ilkGosterim()
{
    // The stamp fields (KAYDEDEN, DUZENLEYEN) are shown only to an authorised session.
    ui_->Damgalar->setVisible(AktifOturum().OturumYetkili);
    IslemYap([this] {
        TabloVeriSeti& k = genel_.KasaHr_Ds;
        k.close();
        // -1 means the caller set no row, so the card opens on a new row in key order.
        const qint64 konum = AnahtarAl(LocateKey);
        if (konum != -1) {
            // The caller's list order, so that navigation follows that list; an empty order falls
            // back to the key.
            TabloAc(k, QStringLiteral("KASAHR"), {}, siralama_.isEmpty() ? Anahtar : siralama_);
            SessizKonumla(k, Anahtar, double(konum));
        } else {
            TabloAc(k, QStringLiteral("KASAHR"), {}, Anahtar);
        }
        // Set after TabloAc, on the field of the freshly opened dataset.
        k.field(QStringLiteral("TUTARI")).setDisplayFormat(ParaGosterimFormati);
        if (konum == -1)
            k.append();
        grupListesiniDoldur();
    });
    turGoster();
    // Only a new row gets focus on the amount, with its text selected so that typing replaces it.
    if (genel_.KasaHr_Ds.state() == DatasetBase::State::Insert) {
        ui_->Tutari->setFocus();
        ui_->Tutari->selectAll();
    }
}

void TK_KasaHrF::kapaniyor()
{
    IslemYap([this] { genel_.KasaHr_Ds.close(); });
}

void TK_KasaHrF::grupListesiniDoldur()
{
    GrupComboDoldur(genel_, genel_.KasaGrup_Ds, *ui_->Grubu, false);
    // After the items are replaced, the binder writes the row's GRUBU back into the combo.
    if (grupBaglayici_)
        grupBaglayici_->refresh();
}

void TK_KasaHrF::GrupKontrol()
{
    IslemYap([this] {
        TabloVeriSeti& k = genel_.KasaHr_Ds;
        // The typed name counts, whether or not the binder has written it yet.
        if (k.isEditing() && k.field(QStringLiteral("GRUBU")).asString() != ui_->Grubu->currentText())
            k.field(QStringLiteral("GRUBU")).setValue(ui_->Grubu->currentText());
        // The row's GRUBU already holds the typed text here, so the check sees the name as
        // entered.
        KasaGrupKontrol(genel_, k);
        // Filled again so that any group change made by the check shows in the list.
        grupListesiniDoldur();
    });
}

void TK_KasaHrF::KasaGrupKaydi()
{
    IslemYap([this] {
        // Hands the group window the table name KASAGRUP, and the list is refilled once that call
        // returns.
        Pencereler().ac(PencereAdi::Grup, genel_, {{QStringLiteral("tablo"), QStringLiteral("KASAGRUP")}});
        grupListesiniDoldur();
    });
}

void TK_KasaHrF::turGoster()
{
    const TabloVeriSeti& k = genel_.KasaHr_Ds;
    const bool var = k.isOpen() && !k.isEmpty();
    ui_->TutarTuru->setEnabled(var);
    if (var)
        ui_->TutarTuru->setCurrentIndex(k.field(Tur).asString() == KasaGider ? 0 : 1);
}

bool TK_KasaHrF::eventFilter(QObject* nesne, QEvent* olay)
{
    // Only focus leaving Grubu by a user action, while the open dataset is being edited, runs the
    // check.
    if (olay->type() == QEvent::FocusOut && nesne == ui_->Grubu && genel_.KasaHr_Ds.isOpen() &&
        genel_.KasaHr_Ds.isEditing() && kullaniciAyrildi(static_cast<QFocusEvent*>(olay)->reason()))
        GrupKontrol();
    // The event is always passed on and never consumed here.
    return TKartPenceresi::eventFilter(nesne, olay);
}

void KasaHareketKartiAc(TD_Genel& genel, const QString& siralama)
{
    TK_KasaHrF* pencere = nullptr;
    ModalAc(pencere, genel, siralama);
}
