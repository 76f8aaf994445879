/*
 * The account card: binds the fields of Cari_Ds to the form and keeps the photo, the balance table
 * and the account's movements in CariHr_Ds in step with the current account. Each move of Cari_Ds
 * ends in kaydirmaSonrasi, which sets whether the code can be typed, the header line, the photo,
 * empties the balance table and reopens the movements on the account unless they are being edited.
 * Kaydet runs the group check before post, and leaving the group field runs the same check through
 * eventFilter. The balance, carry-over, payment and transaction buttons first pass cariVar, then
 * open their windows through the window registry.
 */
#include "accounts/K_CariU.h"

#include "ui_K_CariU.h"

#include "accounts/A_CariAraU.h"
#include "data/CariBakiye.h"
#include "accounts/CariFotografi.h"
#include "accounts/CariKurallari.h"
#include "accounts/CariSorgulari.h"
#include "accounts/K_GrupU.h"
#include "components/window/AlanBaglama.h"
#include "components/edits/GenelListe.h"
#include "data/DmGenelU.h"
#include "components/window/KartGezgini.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/PencereKaydi.h"
#include "data/GenelMesaj.h"
#include "components/window/GenelPencere.h"
#include "components/edits/GenelResim.h"
#include "data/Oturum.h"
#include "platform/binders/Binders.h"
#include "platform/dataset/MemTable.h"
#include "platform/text/TurkceMetin.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>


// A function-local static, so one order string is shared by every caller for the life of the
// program; ilkGosterim falls back to BLCRKODU while it is empty.
QString& CariListeSirasi()
{
    static QString sira;
    return sira;
}

namespace {

// The code field, read in Kaydet to see whether a cancelled save left the code blank.
const QString Kod = QStringLiteral("CARIKODU");

// A field left by the user, not by a question box or window taking the focus.
bool kullaniciAyrildi(Qt::FocusReason neden)
{
    return neden == Qt::TabFocusReason || neden == Qt::BacktabFocusReason || neden == Qt::MouseFocusReason ||
           neden == Qt::ShortcutFocusReason;
}

}  // namespace

TK_CariF::TK_CariF(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn)
    : TKartPenceresi(genel.Cari_Ds, QStringLiteral("K_CariF"), QStringLiteral("Hekim / Cari Kart Kaydı"),
                     QStringLiteral("HekimCariKartKaydi1"), ebeveyn),
      genel_(genel), ui_(std::make_unique<Ui::K_CariF>()), bakiye_(std::make_unique<MemTable>())
{
    // The photo store exists only with an attachments database; the photo buttons are disabled
    // below without it, and FotografEkle and FotografKaldir check it again.
    if (dosyaDb)
        fotoDepo_ = std::make_unique<CariFotografi>(*dosyaDb);
    TabloVeriSeti& ds = genel.Cari_Ds;
    ui_->setupUi(govde());
    // The binders are taken by position: index 15 is the sixteenth entry, "Grubu", so adding or
    // removing entries above it changes which binder grupBaglayici_ gets.
    const QList<FieldBinder*> baglar = AlanlariBagla(
        *govde(), ds,
        {{"Kaydeden", "KAYDEDEN", AlanTuru::Damga},
         {"Duzenleyen", "DUZENLEYEN", AlanTuru::Damga},
         {"KayitTarihi", "KAYIT_TARIHI"},
         {"BilKodu", "BLCRKODU", AlanTuru::SaltOkunur},
         {"CariKodu", "CARIKODU"},
         {"Unvani", "UNVANI"},
         {"Adi", "ADI"},
         {"Soyadi", "SOYADI"},
         {"Adresi", "ADRESI"},
         {"Ili", "ILI"},
         {"Ilcesi", "ILCESI"},
         {"VergiDairesi", "VERGI_DAIRESI"},
         {"VergiNo", "VERGI_NO"},
         {"Tel1", "TEL1"},
         {"Tel2", "TEL2"},
         {"Grubu", "GRUBU"},
         {"AltGrubu", "ALT_GRUBU"},
         {"OzelKodu1", "OZEL_KODU1"},
         {"OzelKodu2", "OZEL_KODU2"},
         {"OzelKodu3", "OZEL_KODU3"},
         {"EvTel", "EV_TEL"},
         {"Fax", "FAX"},
         {"CepTel", "CEPTEL"},
         {"Not1", "NOT1"},
         {"Not2", "NOT2"},
         {"EMail", "E_MAIL"},
         {"Web", "WEB"}});
    grupBaglayici_ = baglar.at(15);
    // Both group combos report to eventFilter: leaving Grubu runs the group check, entering
    // AltGrubu refills its list.
    ui_->Grubu->installEventFilter(this);
    ui_->AltGrubu->installEventFilter(this);

    QLineEdit* cariKodu = ui_->CariKodu;
    // Uppercases the code as the user types and puts the cursor back, since setText moves it to
    // the end. Only textEdited is used, which setText does not emit, so the lambda does not run
    // again on its own change.
    connect(cariKodu, &QLineEdit::textEdited, this, [cariKodu](const QString& t) {
        const QString buyuk = TurkceBuyuk(t);
        if (buyuk != t) {
            const int konum = cariKodu->cursorPosition();
            cariKodu->setText(buyuk);
            cariKodu->setCursorPosition(konum);
        }
    });
    // The group window may add groups, so the combo is refilled and the binder refreshed
    // afterwards to show the dataset's value among the new items.
    connect(ui_->CariGrupKaydi, &QPushButton::clicked, this, [this] {
        IslemYap([this] {
            GrupPenceresiAc(genel_, GrupTablosu::Cari);
            GrupComboDoldur(genel_, genel_.CariGrup_Ds, *ui_->Grubu, false);
            grupBaglayici_->refresh();
        });
    });
    // The combo index is zero-based and KULLANILANFIYAT one-based: choosing index 2 stores 3. An
    // edit is started only when the dataset is not already editing.
    connect(ui_->KullanilanFiyat, &QComboBox::activated, this, [this](int sira) {
        IslemYap([this, sira] {
            TabloVeriSeti& c = genel_.Cari_Ds;
            if (!c.isEditing())
                c.edit();
            c.field(QStringLiteral("KULLANILANFIYAT")).setValue(sira + 1);
        });
    });

    for (QPushButton* b : {ui_->FotografEkle, ui_->FotografGoster, ui_->FotografKaldir})
        b->setEnabled(fotoDepo_ != nullptr);
    connect(ui_->FotografEkle, &QPushButton::clicked, this, [this] {
        const QString yol = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                         QStringLiteral("Resimler (*.bmp *.jpg *.jpeg *.gif)"));
        if (!yol.isEmpty())
            FotografEkle(yol);
    });
    connect(ui_->FotografGoster, &QPushButton::clicked, this, &TK_CariF::FotografGoster);
    connect(ui_->FotografKaldir, &QPushButton::clicked, this, &TK_CariF::FotografKaldir);

    // The balance table is built and opened empty here; BakiyeGoster fills it and kaydirmaSonrasi
    // empties it on every move.
    BakiyeTablosuKur(*bakiye_);
    bakiye_->open();
    TOVRXDBGrid* bakiyeGrid = ui_->BakiyeGrid;
    bakiyeGrid->setReadOnly(true);
    bakiyeGrid->setColumns({TOvGridKolon(QStringLiteral("HESAP"), QStringLiteral("Hesap"), 60),
                            TOvGridKolon(QStringLiteral("TUTAR_BORC"), QStringLiteral("Toplam Borç"), 110),
                            TOvGridKolon(QStringLiteral("TUTAR_ALC"), QStringLiteral("Toplam Alacak"), 110),
                            TOvGridKolon(QStringLiteral("BAKIYE"), QStringLiteral("Toplam Bakiye"), 110),
                            TOvGridKolon(QStringLiteral("BTR"), QStringLiteral("B/A/S"), 60)});
    bakiyeGrid->setDataSet(bakiye_.get());
    connect(ui_->BakiyeyiGoster, &QPushButton::clicked, this, &TK_CariF::BakiyeGoster);
    // Each registry button is enabled only when its window is registered; the methods check the
    // registry again because they can also be called directly.
    ui_->DevirHareketGirisi->setEnabled(Pencereler().varMi(PencereAdi::Devir));
    connect(ui_->DevirHareketGirisi, &QPushButton::clicked, this, &TK_CariF::DevirHareketGirisi);

    gezgin()->setEylem(TKartGezgini::Kaydet, [this] { Kaydet(); });
    dugmeEkle(QStringLiteral("CariAra"), QStringLiteral("Hekim / Cari Ara"), QKeySequence(Qt::Key_F5),
              [this] { CariBul(); });
    dugmeEkle(QStringLiteral("IslemKayitlari"), QStringLiteral("İşlem Kayıtları"), QKeySequence(Qt::Key_F6),
              [this] { IslemKayitlari(); })
        ->setEnabled(Pencereler().varMi(PencereAdi::IslemKarti));
    // A payment in two keys: F7 opens a new credit movement of this account
    // with the cursor in the amount; Alt+F2 saves it.
    dugmeEkle(QStringLiteral("Tahsilat"), QStringLiteral("Tahsilat"), QKeySequence(Qt::Key_F7), [this] { Tahsilat(); })
        ->setEnabled(Pencereler().varMi(PencereAdi::CariHareket));

    // Entering Insert on the account dataset is what moves the focus into the new account's
    // fields.
    connect(&ds, &DatasetBase::stateChanged, this, [this] {
        if (genel_.Cari_Ds.state() == DatasetBase::State::Insert)
            yeniKayitBasladi();
    });
    connect(&ds, &DatasetBase::currentChanged, this, [this] {
        const TabloVeriSeti& c = genel_.Cari_Ds;
        // The reverse of the combo mapping: a missing field reads as 1, giving index 0, and values
        // are clamped, so 7 shows index 4 and 0 shows index 0.
        const int f = c.findField(QStringLiteral("KULLANILANFIYAT")) ? c.field(QStringLiteral("KULLANILANFIYAT")).asInt() : 1;
        ui_->KullanilanFiyat->setCurrentIndex(qBound(0, f - 1, 4));
    });
    // Every move of the account dataset refreshes the photo, balance and movements.
    connect(&genel_.Cari_Ds, &TabloVeriSeti::kaydirildi, this, &TK_CariF::kaydirmaSonrasi);
    // Registers this window in the registry as the account card.
    Pencereler().acildi(PencereAdi::CariKarti, this);
    resize(840, 640);
}

TK_CariF::~TK_CariF() = default;

QTabWidget* TK_CariF::sekmeler() const { return ui_->Sekmeler; }

QLabel* TK_CariF::fotograf() const { return ui_->Foto; }

// The account key as a 64-bit value; the photo store, the balance fill and the movement query all
// use it.
qint64 TK_CariF::anahtar() const { return genel_.Cari_Ds.field(QStringLiteral("BLCRKODU")).asLargeInt(); }

void TK_CariF::ilkGosterim()
{
    ui_->Sekmeler->setCurrentIndex(0);
    // The stamp panel showing who saved and edited the record is visible only in an authorised
    // session.
    ui_->Damgalar->setVisible(AktifOturum().OturumYetkili);
    IslemYap([this] {
        TabloVeriSeti& c = genel_.Cari_Ds;
        // A negative key means none was passed. With a key, the dataset is reopened in the list
        // order (or BLCRKODU when that is empty) and positioned on it; without one it is opened
        // only if closed, so an open dataset keeps its row.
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
        // Called here as well so that the header, photo and movements match the row reached by
        // opening.
        kaydirmaSonrasi();
        GrupComboDoldur(genel_, genel_.CariGrup_Ds, *ui_->Grubu, false);
        grupBaglayici_->refresh();
    });
}

void TK_CariF::kaydirmaSonrasi()
{
    TabloVeriSeti& c = genel_.Cari_Ds;
    const bool ekleniyor = c.state() == DatasetBase::State::Insert;
    // The code can be typed only on a new row or an empty table; browsing a saved account makes it
    // read-only.
    ui_->CariKodu->setReadOnly(!(ekleniyor || c.isEmpty()));
    ui_->UstBilgi->setText(c.isEmpty() ? QString()
                                   : QStringList{c.field(QStringLiteral("UNVANI")).asString(),
                                                 c.field(QStringLiteral("ADI")).asString(),
                                                 c.field(QStringLiteral("SOYADI")).asString()}
                                         .join(QLatin1Char(' ')));
    // Cleared first, so when there is no store, the row is new or empty, or the load fails, no
    // photo of the previous account stays shown.
    resim_ = QImage();
    if (fotoDepo_ && !c.isEmpty() && !ekleniyor)
        IslemYap([this] { resim_ = fotoDepo_->yukle(anahtar()); });
    // Scaled into the frame's inside, so that the picture never asks the
    // frame to grow.
    const QSize cerceve = ui_->Foto->contentsRect().size();
    ui_->Foto->setPixmap(resim_.isNull() ? QPixmap()
                                         : QPixmap::fromImage(resim_.scaled(cerceve, Qt::KeepAspectRatio,
                                                                            Qt::SmoothTransformation)));
    bakiye_->emptyTable();
    TabloVeriSeti& hr = genel_.CariHr_Ds;
    // The movements are not reopened while CariHr_Ds is being edited, so an unsaved movement is
    // not closed under another window. For a new row or an empty table they stay closed.
    if (!hr.isEditing()) {
        IslemYap([&] {
            hr.close();
            if (ekleniyor || c.isEmpty())
                return;
            hr.sql() = {QStringLiteral("SELECT * FROM CARIHR"), QStringLiteral("WHERE BLCRKODU=:BLCRKODU")};
            // In date order from either end: going to the last movement reads
            // the last ones, not the doctor's whole history.
            hr.setKeysetOrder(CariHareketSirasi());
            hr.setParam(QStringLiteral("BLCRKODU"), double(anahtar()));
            hr.open();
        });
    }
}

// As the state is Insert, kaydirmaSonrasi has just made the code editable, so the focus normally
// lands on CariKodu; Unvani is the fallback when it is read-only.
void TK_CariF::yeniKayitBasladi()
{
    kaydirmaSonrasi();
    ui_->Sekmeler->setCurrentIndex(0);
    (ui_->CariKodu->isReadOnly() ? ui_->Unvani : ui_->CariKodu)->setFocus();
}

// Fails with a message when there is no saved account. With duzenlemeYasak any edit or insert is
// refused; without it only an insert is. So BakiyeGoster works while an existing account is being
// edited, while Tahsilat and DevirHareketGirisi do not.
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
        // The local currency symbol comes from the settings, and is empty when the settings
        // dataset is closed or has no row.
        const QString yerel = genel_.Ayar_Ds.isOpen() && !genel_.Ayar_Ds.isEmpty()
                                  ? genel_.Ayar_Ds.field(QStringLiteral("PARASIMGE")).asString()
                                  : QString();
        BakiyeTablosuDoldur(*bakiye_, genel_.Dental_Tr, anahtar(), yerel);
    });
}

void TK_CariF::DevirHareketGirisi()
{
    if (!cariVar(true, QStringLiteral("Öncelike kaydı tamamlayınız...")) || !Pencereler().varMi(PencereAdi::Devir))
        return;
    IslemYap([this] { Pencereler().ac(PencereAdi::Devir, genel_); });
}

void TK_CariF::Tahsilat()
{
    if (!cariVar(true, QStringLiteral("Öncelike kaydı tamamlayınız...")) || !Pencereler().varMi(PencereAdi::CariHareket))
        return;
    IslemYap([this] { Pencereler().ac(PencereAdi::CariHareket, genel_, {{QStringLiteral("tahsilat"), true}}); });
    // Run afterwards so that the movements are reloaded for the account and the stale balance
    // table is emptied.
    kaydirmaSonrasi();
}

void TK_CariF::IslemKayitlari()
{
    if (!cariVar(false, QStringLiteral("Öncelikle kaydı tamamlayınız...")) || !Pencereler().varMi(PencereAdi::IslemKarti))
        return;
    // OpenKey carries the account key to the transaction window.
    OpenKey = anahtar();
    IslemYap([this] { Pencereler().ac(PencereAdi::IslemKarti, genel_); });
}

void TK_CariF::CariBul()
{
    IslemYap([this] {
        // When an account was chosen, its key is read from the search query and the dataset is
        // reopened ordered by its first column, not by CariListeSirasi, then positioned on the
        // key. The query is closed afterwards whether or not an account was chosen.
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
    // A photo needs a saved account; a path that does not exist is ignored without a message.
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
    // The second button is the default, so pressing Enter does not remove the photo.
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
        // The text in the group combo is written into the dataset first, so that CariGrupKontrol
        // checks what the user typed and not the previous value.
        grupBaglayici_->flush();
        CariGrupKontrol(genel_, genel_.Cari_Ds);
        GrupComboDoldur(genel_, genel_.CariGrup_Ds, *ui_->Grubu, false);
        grupBaglayici_->refresh();
    });
}

void TK_CariF::AltGrupDoldur()
{
    IslemYap([this] {
        // The typed text is kept and put back, as refilling the list would otherwise replace it.
        // The list is filtered by the main group shown, uppercased, e.g. sub-groups whose
        // ANAGRUP_ADI matches "GENEL".
        const QString metin = ui_->AltGrubu->currentText();
        ComboDoldur(QStringLiteral("CARIGRUP_ALT"), QStringLiteral("GRUP_ADI"), *ui_->AltGrubu,
                    TurkceUpper(QStringLiteral("ANAGRUP_ADI")) + QStringLiteral("=?\nORDER BY GRUP_ADI"),
                    {TurkceBuyuk(ui_->Grubu->currentText())});
        ui_->AltGrubu->setEditText(metin);
    });
}

void TK_CariF::Kaydet()
{
    TabloVeriSeti& c = genel_.Cari_Ds;
    // Nothing to save unless the dataset is editing.
    if (!c.isEditing())
        return;
    // The group question opens the group window: asked here, before the
    // account's save begins, so that the new group is saved on its own. The
    // save's own check then finds the group there (or the field emptied).
    grupBaglayici_->flush();
    grupSoruluyor_ = true;
    // Whatever ends the check or the post, grupSoruluyor_ is reset and the exception rethrown. A
    // silent cancel that leaves the code blank also returns to the first tab with the focus in the
    // code field.
    try {
        CariGrupKontrol(genel_, c);
        c.post();
    } catch (const SessizIptal&) {
        grupSoruluyor_ = false;
        if (c.isEditing() && c.field(Kod).asString().trimmed().isEmpty()) {
            ui_->Sekmeler->setCurrentIndex(0);
            ui_->CariKodu->setFocus();
        }
        throw;
    } catch (...) {
        grupSoruluyor_ = false;
        throw;
    }
    grupSoruluyor_ = false;
    kaydirmaSonrasi();
}

bool TK_CariF::eventFilter(QObject* nesne, QEvent* olay)
{
    // The group check runs only when the user leaves Grubu and the account dataset is open; the
    // event is never consumed and always reaches the base class.
    if (olay->type() == QEvent::FocusOut && nesne == ui_->Grubu && genel_.Cari_Ds.isOpen() &&
        kullaniciAyrildi(static_cast<QFocusEvent*>(olay)->reason()))
        GrupKontrol();
    if (olay->type() == QEvent::FocusIn && nesne == ui_->AltGrubu && genel_.Cari_Ds.isOpen())
        AltGrupDoldur();
    return TKartPenceresi::eventFilter(nesne, olay);
}

void CariKartiAc(TD_Genel& genel, fb::Database* dosyaDb)
{
    TK_CariF* pencere = nullptr;
    ModalAc(pencere, genel, dosyaDb);
}
