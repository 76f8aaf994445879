/*
 * Maintains stock cards on the shared Stok_Ds: binds the card's fields, refills the group and
 * sub-group combo lists from STOKGRUP and STOKALTGRUP when they get focus, and moves to a card
 * chosen in the stock search. The card's picture lives in a StokResmi store that exists only when
 * an attachments database is given. resim_ holds the current card's picture: kaydirmaSonrasi
 * reloads it after each move and on entering insert, and resmiGoster draws it. Adding from a file
 * and adding from the camera window both end in resimDosyasiniKaydet, which stores the picture
 * under the key from anahtar().
 */
#include "stock/ui/K_StokU.h"

#include "ui_K_StokU.h"

#include "components/window/AlanBaglama.h"
#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "components/edits/GenelResim.h"
#include "data/AktarimAnahtarlari.h"
#include "data/AramaKalibi.h"
#include "data/D_GenelU.h"
#include "data/Dizinler.h"
#include "data/DmGenelU.h"
#include "data/GenelMesaj.h"
#include "data/Oturum.h"
#include "data/PencereKaydi.h"
#include "data/ParaFormati.h"
#include "platform/binders/Binders.h"
#include "platform/dataset/Query.h"
#include "platform/text/TurkceMetin.h"
#include "stock/StokAramasi.h"
#include "stock/StokKurallari.h"
#include "stock/StokResmi.h"
#include "stock/ui/A_StokAraU.h"
#include "stock/ui/K_StokGrupU.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The camera window's chooser and the file it leaves the taken picture in
// (beside the temporary folder).
const QString& FotoCekPenceresi = PencereAdi::FotoCek;
const QString& FotoCekDosyasi = PencereAdi::FotoCekDosyasi;

}  // namespace

TK_StokF::TK_StokF(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn)
    : TKartPenceresi(genel.Stok_Ds, QStringLiteral("K_StokF"), QStringLiteral("Stok Kayıt"), QStringLiteral("StokKayit1"),
                     ebeveyn),
      genel_(genel), ui_(std::make_unique<Ui::K_StokF>())
{
    // Without dosyaDb, resimDepo_ stays null; the picture buttons are disabled below and the
    // picture methods return early on it.
    if (dosyaDb)
        resimDepo_ = std::make_unique<StokResmi>(*dosyaDb);
    TabloVeriSeti& ds = genel.Stok_Ds;
    ui_->setupUi(govde());
    ui_->Birimi->addItems(StokBirimleri());
    ui_->Kalite->addItems(StokKaliteleri());
    // Kaydeden and Duzenleyen are stamp fields; their box is shown only to an authorised session
    // in ilkGosterim.
    AlanlariBagla(*govde(), ds,
                  {{"Kaydeden", "KAYDEDEN", AlanTuru::Damga},
                   {"Duzenleyen", "DEGISTIREN", AlanTuru::Damga},
                   {"StokKodu", "STOK_KODU"},
                   {"StokAdi", "STOK_ADI"},
                   {"Grubu", "GRUBU"},
                   {"AltGrubu", "ALT_GRUBU"},
                   {"Birimi", "BIRIMI"},
                   {"KayitTarihi", "KAYIT_TARIHI"},
                   {"Fiyati", "SATIS_FIYATI"},
                   {"ParaBirimi", "PARABIRIMI"},
                   {"Kalite", "KALITE"}});
    // The filters let eventFilter refill each list when its combo gets focus.
    ui_->Grubu->installEventFilter(this);
    ui_->AltGrubu->installEventFilter(this);
    // A new group leaves the old sub-group behind.
    connect(ui_->Grubu, &QComboBox::textActivated, this, [this] { ui_->AltGrubu->setEditText(QString()); });
    // Typing in the group's edit clears the sub-group just as picking from the list does.
    connect(ui_->Grubu->lineEdit(), &QLineEdit::textEdited, this, [this] { ui_->AltGrubu->setEditText(QString()); });
    connect(ui_->GrupKaydi, &QPushButton::clicked, this, &TK_StokF::GrupKaydi);

    for (QPushButton* b : {ui_->ResimEkle, ui_->ResimKaldir, ui_->ResimGoster})
        b->setEnabled(resimDepo_ != nullptr);
    connect(ui_->ResimEkle, &QPushButton::clicked, this, [this] {
        // A cancelled dialog returns an empty path, which is ignored.
        const QString yol = QFileDialog::getOpenFileName(this);
        if (!yol.isEmpty())
            ResimEkle(yol);
    });
    connect(ui_->ResimKaldir, &QPushButton::clicked, this, &TK_StokF::ResimKaldir);
    connect(ui_->ResimGoster, &QPushButton::clicked, this, &TK_StokF::ResimGoster);
    // The camera window belongs to the pictures of the jobs: without it a
    // picture comes from a file.
    ui_->WebCam->setEnabled(resimDepo_ != nullptr && Pencereler().seciciVarMi(FotoCekPenceresi));
    connect(ui_->WebCam, &QPushButton::clicked, this, &TK_StokF::WebCam);

    dugmeEkle(QStringLiteral("StokAra"), QStringLiteral("Stok Ara"), {}, [this] { StokAra(); });

    connect(&ds, &TabloVeriSeti::kaydirildi, this, &TK_StokF::kaydirmaSonrasi);
    // A new card may arrive without a move signal, so entering Insert also runs kaydirmaSonrasi,
    // which clears the header and any picture left from the previous card.
    connect(&ds, &DatasetBase::stateChanged, this, [this] {
        if (genel_.Stok_Ds.state() == DatasetBase::State::Insert)
            kaydirmaSonrasi();
    });
    resize(780, 420);
}

TK_StokF::~TK_StokF() = default;

QLabel* TK_StokF::resimAlani() const { return ui_->Resim; }

// The current row's key as an integer; pictures are stored and removed under it.
qint64 TK_StokF::anahtar() const { return genel_.Stok_Ds.field(QStringLiteral("BLSKKODU")).asLargeInt(); }

void TK_StokF::ilkGosterim()
{
    ui_->Damgalar->setVisible(AktifOturum().OturumYetkili);
    IslemYap([this] {
        TabloVeriSeti& s = genel_.Stok_Ds;
        // An empty filter opens all stock cards.
        TabloAc(s, QStringLiteral("STOK"), {}, QStringLiteral("BLSKKODU"));
        s.field(QStringLiteral("SATIS_FIYATI")).setDisplayFormat(ParaGosterimFormati);
        s.field(QStringLiteral("SATIS_FIYATI")).setEditFormat(ParaDuzenlemeFormati);
        // The currency list is filled with the local currency passed as its default.
        ParaBirimleriDoldur(*ui_->ParaBirimi, StokYerelPara(genel_));
        const qint64 bulunacak = AnahtarAl(LocateKey);
        // With a positive LocateKey that is found, the window shows that card; with no key, or a
        // key that is not found, it starts a new card.
        if (bulunacak > 0 && SessizKonumla(s, QStringLiteral("BLSKKODU"), double(bulunacak)))
            kaydirmaSonrasi();
        else
            s.append();
        GrupDoldur();
    });
    ui_->StokKodu->setFocus();
}

void TK_StokF::kaydirmaSonrasi()
{
    const TabloVeriSeti& s = genel_.Stok_Ds;
    // Closed, empty or inserting all count as new: there is no key yet, so the header stays empty
    // and no picture is loaded.
    const bool yeni = !s.isOpen() || s.isEmpty() || s.state() == DatasetBase::State::Insert;
    ui_->UstBilgi->setText(yeni ? QString()
                                : s.field(QStringLiteral("STOK_ADI")).asString() + QStringLiteral("   Bilg.Kodu : ") +
                                      QString::number(anahtar()));
    // Cleared before loading, so a failed load shows no picture rather than the previous card's.
    resim_ = QImage();
    if (resimDepo_ && !yeni)
        IslemYap([this] { resim_ = resimDepo_->yukle(anahtar()); });
    resmiGoster();
}

void TK_StokF::resmiGoster()
{
    // With no picture the label shows the text "Resim Yok" instead.
    if (resim_.isNull()) {
        ui_->Resim->setPixmap(QPixmap());
        ui_->Resim->setText(QStringLiteral("Resim Yok"));
        return;
    }
    // Scaled to the label's content size ignoring aspect ratio, so the picture fills the label and
    // may be stretched.
    ui_->Resim->setPixmap(QPixmap::fromImage(
        resim_.scaled(ui_->Resim->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void TK_StokF::GrupDoldur()
{
    IslemYap([this] {
        // The edit text is saved before the refill and put back after it, so the card's value
        // survives the new list.
        const QString metin = ui_->Grubu->currentText();
        ComboDoldur(QStringLiteral("STOKGRUP"), QStringLiteral("GRUP_ADI"), *ui_->Grubu);
        ui_->Grubu->setEditText(metin);
    });
}

void TK_StokF::AltGrupDoldur()
{
    IslemYap([this] {
        const QString metin = ui_->AltGrubu->currentText();
        // Sub-groups are filtered on ANAGRUP_ADI equal to the current group text, upper-cased with
        // TurkceBuyuk and passed as the one parameter for "?".
        ComboDoldur(QStringLiteral("STOKALTGRUP"), QStringLiteral("GRUP_ADI"), *ui_->AltGrubu,
                    TurkceUpper(QStringLiteral("ANAGRUP_ADI")) + QStringLiteral("=?"),
                    {TurkceBuyuk(ui_->Grubu->currentText())});
        ui_->AltGrubu->setEditText(metin);
    });
}

void TK_StokF::GrupKaydi()
{
    // After the group window closes, both lists are refilled so groups added there appear at once.
    IslemYap([this] { StokGrupPenceresiAc(genel_, this); });
    GrupDoldur();
    AltGrupDoldur();
}

void TK_StokF::StokAra()
{
    LocateKey = -1;
    IslemYap([this] {
        Query& q = StokAramaSorgusu(genel_);
        if (!TA_StokAraF::Sec(genel_, this))
            return;
        const double secilen = q.field(QStringLiteral("BLSKKODU")).asDouble();
        TabloVeriSeti& s = genel_.Stok_Ds;
        // A pending edit is posted when changed and cancelled otherwise, so the dataset can move
        // to the chosen card.
        if (s.isEditing()) {
            if (s.isModified())
                s.post();
            else
                s.cancel();
        }
        SessizKonumla(s, QStringLiteral("BLSKKODU"), secilen);
        // Called directly so the header and picture follow the located card.
        kaydirmaSonrasi();
    });
    // The search query is closed whether or not a card was chosen.
    StokAramaSorgusu(genel_).close();
}

void TK_StokF::ResimEkle(const QString& yol)
{
    TabloVeriSeti& s = genel_.Stok_Ds;
    if (!resimDepo_)
        return;
    // A card being edited, including a new one, is refused first; then a dataset with no saved
    // row.
    if (s.isEditing()) {
        BilgiMesaji(QStringLiteral("Öncelikle kayıt işlemini tamamlayınız."));
        return;
    }
    if (!s.isOpen() || s.isEmpty()) {
        BilgiMesaji(QStringLiteral("Öncelikle işlem kaydediniz."));
        return;
    }
    resimDosyasiniKaydet(yol);
}

void TK_StokF::WebCam()
{
    const TabloVeriSeti& s = genel_.Stok_Ds;
    if (!resimDepo_)
        return;
    // A card not saved yet has no key to keep the picture under; one being
    // changed is saved first, so the picture is never taken for nothing.
    if (!s.isOpen() || s.isEmpty() || s.state() == DatasetBase::State::Insert) {
        BilgiMesaji(QStringLiteral("Oncelikle kayit girisi yapmalisiniz."));
        return;
    }
    if (s.isEditing()) {
        BilgiMesaji(QStringLiteral("Öncelikle kayıt işlemini tamamlayınız."));
        return;
    }
    bool cekildi = false;
    IslemYap([&] {
        // TempDizini is called before the camera window opens, and again below to build the path
        // of the picture it leaves.
        TempDizini();
        // The camera chooser is opened in stock mode through the parameter map.
        cekildi = Pencereler().sec(FotoCekPenceresi, genel_, {{QStringLiteral("mod"), QStringLiteral("stok")}});
    });
    // Only when the chooser reports a picture is the file in the temporary folder loaded and
    // stored.
    if (cekildi)
        resimDosyasiniKaydet(QDir(TempDizini()).filePath(FotoCekDosyasi));
}

void TK_StokF::resimDosyasiniKaydet(const QString& yol)
{
    const QImage yeni = ResimDosyasiYukle(yol);
    if (yeni.isNull())
        return;  // refused with its message: the stored picture stays
    IslemYap([&] {
        // resim_ is replaced only when the store accepts the picture; otherwise the previous
        // picture stays shown.
        if (resimDepo_->kaydet(anahtar(), yeni))
            resim_ = yeni;
    });
    resmiGoster();
}

void TK_StokF::ResimKaldir()
{
    const TabloVeriSeti& s = genel_.Stok_Ds;
    // Without a store or a saved card the request is ignored without a message.
    if (!resimDepo_ || !s.isOpen() || s.isEmpty() || s.state() == DatasetBase::State::Insert)
        return;
    if (SoruMesaji(QStringLiteral("Resmi kaldırmak istediğinizden emin misiniz."), SeciliDugme::Ikinci) != Dugme::Evet)
        return;
    IslemYap([this] { resimDepo_->kaldir(anahtar()); });
    // Reloads from the store, so the label shows what is actually stored after the removal.
    kaydirmaSonrasi();
}

void TK_StokF::ResimGoster()
{
    if (!resim_.isNull())
        ::ResimGoster(resim_);
}

bool TK_StokF::eventFilter(QObject* nesne, QEvent* olay)
{
    // Lists are refilled on focus only while Stok_Ds is open; every event still goes on to the
    // base filter.
    if (olay->type() == QEvent::FocusIn && genel_.Stok_Ds.isOpen()) {
        if (nesne == ui_->Grubu)
            GrupDoldur();
        else if (nesne == ui_->AltGrubu)
            AltGrupDoldur();
    }
    return TKartPenceresi::eventFilter(nesne, olay);
}

void StokKartiAc(TD_Genel& genel, fb::Database* dosyaDb)
{
    TK_StokF* pencere = nullptr;
    ModalAc(pencere, genel, dosyaDb);
}
