/*
 * Edits the hand-entered movements of one stock card on the shared StokHr_Ds, showing beside them
 * the stock card from Stok_Ds and the account from Cari_Ds. The window opens either on a given
 * movement named by OpenKey and LocateKey, or empty; StokBul then picks a stock, reopens the
 * movements filtered to it and appends a new one. Each move in StokHr_Ds reopens Cari_Ds on the
 * movement's account, and kutulariGoster copies the current rows of both side datasets into
 * read-only boxes. The IslemTuru combo and the ISLEM_TURU field are kept in step both ways, by
 * turGoster and by the combo's activated handler.
 */
#include "stock/ui/K_StokHrU.h"

#include "ui_K_StokHrU.h"

#include "components/window/AlanBaglama.h"
#include "components/window/GenelPencere.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/GenelMesaj.h"
#include "data/Oturum.h"
#include "data/ParaFormati.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/Query.h"
#include "platform/text/SayiDesen.h"
#include "stock/StokAramasi.h"
#include "stock/StokKurallari.h"
#include "stock/ui/A_StokAraU.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Gives the display text of a field of the current row, or an empty string when the dataset is
// closed or has no rows, so the boxes clear instead of reading a row that is not there.
QString yazi(const DatasetBase& ds, const char* alan)
{
    return ds.isOpen() && !ds.isEmpty() ? ds.field(QLatin1String(alan)).displayText() : QString();
}

// Filter for one stock's movements that have BLMASKODU and BLFTKODU both zero. The key goes
// through qint64 so it is written as a whole number in the SQL text, for example 1234.0 becomes
// "BLSTKODU = 1234".
QString hareketKosulu(double stokKodu)
{
    return QStringLiteral("BLSTKODU = %1 AND BLMASKODU = 0 AND BLFTKODU = 0").arg(qint64(stokKodu));
}

}  // namespace

// The base window is handed StokHr_Ds as the card's dataset, so its own record handling works on
// the movements.
TK_StokHrF::TK_StokHrF(TD_Genel& genel, QWidget* ebeveyn)
    : TKartPenceresi(genel.StokHr_Ds, QStringLiteral("K_StokHrF"), QStringLiteral("Stok Hareket Girişi"),
                     QStringLiteral("StokHareketGirisi1"), ebeveyn),
      genel_(genel), ui_(std::make_unique<Ui::K_StokHrF>())
{
    TabloVeriSeti& hr = genel.StokHr_Ds;
    ui_->setupUi(govde());
    ui_->IslemTuru->addItems({QStringLiteral("Giren"), QStringLiteral("Çıkan")});
    // HareketBilKodu and Toplam are bound read-only; the other boxes edit their STOK_HR fields
    // directly.
    AlanlariBagla(*govde(), hr,
                  {{"HareketBilKodu", "BLSHKODU", AlanTuru::SaltOkunur},
                   {"Aciklama", "ACIKLAMA"},
                   {"EvrakNo", "EVRAKNO"},
                   {"IslemTarihi", "KAYIT_TARIHI"},
                   {"BirimFiyati", "FIYAT"},
                   {"Miktar", "MIKTAR"},
                   {"OzelKodu", "OZELKODU"},
                   {"Toplam", "TOPLAMTUTAR", AlanTuru::SaltOkunur}});
    // activated fires only on a user's choice, not on the setCurrentIndex in turGoster, so showing
    // a row's type never puts the dataset into edit.
    connect(ui_->IslemTuru, &QComboBox::activated, this, [this](int sira) {
        IslemYap([this, sira] {
            TabloVeriSeti& h = genel_.StokHr_Ds;
            if (!h.isOpen())
                return;
            if (!h.isEditing())
                h.edit();
            // Index 0 is "Giren" as added above; any other index stores StokCikan.
            h.field(QStringLiteral("ISLEM_TURU")).setValue(sira == 0 ? StokGiren : StokCikan);
        });
    });
    dugmeEkle(QStringLiteral("StokBul"), QStringLiteral("Stok Bul"), QKeySequence(Qt::Key_F8), [this] { StokBul(); })
        ->setToolTip(QStringLiteral("Cari Kartını Aç (F8)"));
    // Enabled only when a chooser is registered for CariArama, since CariBul depends on it.
    dugmeEkle(QStringLiteral("CariBul"), QStringLiteral("Cari Bul"), QKeySequence(Qt::Key_F5), [this] { CariBul(); })
        ->setEnabled(Pencereler().seciciVarMi(PencereAdi::CariArama));
    // turGoster follows the current row, the state and every value change, so the combo shows the
    // stored type after a move, a cancel or an edit.
    connect(&hr, &TabloVeriSeti::kaydirildi, this, &TK_StokHrF::hareketKaydirildi);
    connect(&hr, &DatasetBase::currentChanged, this, &TK_StokHrF::turGoster);
    connect(&hr, &DatasetBase::stateChanged, this, &TK_StokHrF::turGoster);
    connect(&hr, &DatasetBase::valueChanged, this, &TK_StokHrF::turGoster);
    // Registers the open window; the destructor unregisters it.
    Pencereler().acildi(PencereAdi::StokHareketKarti, this);
    resize(780, 520);
}

TK_StokHrF::~TK_StokHrF() { Pencereler().kapandi(this); }

void TK_StokHrF::ilkGosterim()
{
    // The stamp box is shown only to an authorised session.
    ui_->Damgalar->setVisible(AktifOturum().OturumYetkili);
    IslemYap([this] {
        // All three datasets are closed first so nothing from an earlier use of the shared
        // datasets shows in this window.
        genel_.Cari_Ds.close();
        genel_.Stok_Ds.close();
        TabloVeriSeti& hr = genel_.StokHr_Ds;
        hr.close();
        const qint64 hareket = AnahtarAl(LocateKey);
        const qint64 stok = AnahtarAl(OpenKey);
        // Both keys must be positive; otherwise every dataset stays closed and the user starts
        // with StokBul.
        if (hareket > 0 && stok > 0) {
            TabloAc(hr, QStringLiteral("STOK_HR"), hareketKosulu(double(stok)), QStringLiteral("BLSHKODU"));
            SessizKonumla(hr, QStringLiteral("BLSHKODU"), double(hareket));
            TabloAcKonumla(genel_.Stok_Ds, QStringLiteral("STOK"), QStringLiteral("BLSKKODU"), double(stok));
            // Called directly so the account of the located movement is loaded and the boxes
            // filled.
            hareketKaydirildi();
        }
    });
    // Runs even when nothing was opened, clearing the boxes and disabling the movement fields.
    kutulariGoster();
}

void TK_StokHrF::kapaniyor()
{
    genel_.StokHr_Ds.close();
    genel_.Cari_Ds.close();
    genel_.Stok_Ds.close();
}

void TK_StokHrF::stokAc(double stokKodu)
{
    TabloVeriSeti& hr = genel_.StokHr_Ds;
    // A pending change is cancelled because the dataset is about to be reopened under another
    // stock's filter.
    if (hr.isEditing())
        hr.cancel();
    // The stock is opened before the movements so kutulariGoster below finds its row.
    TabloAcKonumla(genel_.Stok_Ds, QStringLiteral("STOK"), QStringLiteral("BLSKKODU"), stokKodu);
    TabloAc(hr, QStringLiteral("STOK_HR"), hareketKosulu(stokKodu), QStringLiteral("BLSHKODU"));
    // Price and quantity get the money display format on the newly opened fields.
    hr.field(QStringLiteral("FIYAT")).setDisplayFormat(ParaGosterimFormati);
    hr.field(QStringLiteral("MIKTAR")).setDisplayFormat(ParaGosterimFormati);
    // Starts a new movement for the chosen stock.
    hr.append();
    kutulariGoster();
}

void TK_StokHrF::StokBul()
{
    IslemYap([this] {
        if (TA_StokAraF::Sec(genel_, this))
            stokAc(StokAramaSorgusu(genel_).field(QStringLiteral("BLSKKODU")).asDouble());
    });
    // The search query is closed whether or not a stock was chosen.
    StokAramaSorgusu(genel_).close();
}

void TK_StokHrF::CariBul()
{
    TabloVeriSeti& hr = genel_.StokHr_Ds;
    // Closed movements mean no stock has been chosen yet, so there is nothing to attach an account
    // to.
    if (!hr.isOpen()) {
        BilgiMesaji(QStringLiteral("Stok belirtiniz..."));
        return;
    }
    IslemYap([&] {
        if (!Pencereler().sec(PencereAdi::CariArama, genel_))
            return;
        const double cari = genel_.CariAra_Q.field(QStringLiteral("BLCRKODU")).asDouble();
        TabloAcKonumla(genel_.Cari_Ds, QStringLiteral("CARI"), QStringLiteral("BLCRKODU"), cari);
        // The movement is put into edit after the account is chosen.
        if (!hr.isEditing())
            hr.edit();
    });
    // The account search query is closed in every case, then the boxes show the chosen account.
    genel_.CariAra_Q.close();
    kutulariGoster();
}

void TK_StokHrF::hareketKaydirildi()
{
    const TabloVeriSeti& hr = genel_.StokHr_Ds;
    // While a movement is being edited, Cari_Ds is left as it is, so an account just picked by
    // CariBul is not replaced.
    if (!hr.isEditing()) {
        IslemYap([this, &hr] {
            // A missing row gives 0, and any key of 0 or less closes Cari_Ds so the account boxes
            // clear.
            const double cari = hr.isOpen() && !hr.isEmpty() ? hr.field(QStringLiteral("BLCRKODU")).asDouble() : 0.0;
            if (cari > 0)
                TabloAcKonumla(genel_.Cari_Ds, QStringLiteral("CARI"), QStringLiteral("BLCRKODU"), cari);
            else
                genel_.Cari_Ds.close();
        });
    }
    kutulariGoster();
}

void TK_StokHrF::turGoster()
{
    const TabloVeriSeti& hr = genel_.StokHr_Ds;
    // The combo is disabled while there is no movement row to show.
    const bool var = hr.isOpen() && !hr.isEmpty();
    ui_->IslemTuru->setEnabled(var);
    if (var)
        ui_->IslemTuru->setCurrentIndex(hr.field(QStringLiteral("ISLEM_TURU")).asString() == StokGiren ? 0 : 1);
}

void TK_StokHrF::kutulariGoster()
{
    const TabloVeriSeti& c = genel_.Cari_Ds;
    ui_->CariBilKodu->setText(yazi(c, "BLCRKODU"));
    ui_->CariKodu->setText(yazi(c, "CARIKODU"));
    ui_->CariGrubu->setText(yazi(c, "GRUBU"));
    ui_->CariUnvani->setText(yazi(c, "UNVANI"));
    ui_->CariKaydeden->setText(yazi(c, "KAYDEDEN"));
    ui_->CariDuzenleyen->setText(yazi(c, "DUZENLEYEN"));
    const TabloVeriSeti& s = genel_.Stok_Ds;
    ui_->StokBilKodu->setText(yazi(s, "BLSKKODU"));
    ui_->StokAdi->setText(yazi(s, "STOK_ADI"));
    ui_->StokKodu->setText(yazi(s, "STOK_KODU"));
    ui_->StokBirimi->setText(yazi(s, "BIRIMI"));
    // The sale price is formatted with the money display format; with no stock row the box is
    // empty.
    ui_->StokFiyati->setText(s.isOpen() && !s.isEmpty()
                                 ? SayiBicimle(ParaGosterimFormati, s.field(QStringLiteral("SATIS_FIYATI")).asDouble())
                                 : QString());
    QString yerel;
    // The local currency symbol is used both beside the stock price and beside the total.
    IslemYap([&] { yerel = StokYerelPara(genel_); });
    ui_->StokParaSimgesi->setText(yerel);
    ui_->ToplamParaSimgesi->setText(yerel);
    // The movement fields are usable only once StokHr_Ds is open, that is after a stock was chosen
    // or a movement located.
    const bool stokVar = genel_.StokHr_Ds.isOpen();
    ui_->HareketBilgileri->setEnabled(stokVar);
    turGoster();
}

void StokHareketKartiAc(TD_Genel& genel)
{
    TK_StokHrF* pencere = nullptr;
    ModalAc(pencere, genel);
}
