/*
 * Edits the stock rows that the job card's current procedure line used. StokHr_Ds is opened on the
 * rows whose BLMASKODU is that line's BLKODU. Each time StokHr_Ds scrolls, satirKaydirildi opens
 * the stock card (Stok_Ds) for the row's BLSTKODU, and stokGoster copies it into the labels.
 * StokBul picks a card through the registry's stock search, reads the query StokArama_Q found by
 * name under TD_Genel, and copies the currency, VAT rate, price and unit into the row, which it
 * puts in edit mode. Closing the window closes only Stok_Ds.
 */
#include "jobs/ui/K_IslemStokU.h"

#include "ui_K_IslemStokU.h"

#include "components/window/AlanBaglama.h"
#include "components/window/GenelPencere.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/ParaFormati.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/Query.h"
#include "platform/text/SayiDesen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// The stock search's shared query (the stock subsystem's StokArama_Q).
Query* stokAramaSorgusu(TD_Genel& g) { return g.findChild<Query*>(QStringLiteral("StokArama_Q")); }

QString yazi(const DatasetBase& ds, const char* alan)
{
    // Returns an empty string when the dataset is closed or has no rows, so the labels clear.
    return ds.isOpen() && !ds.isEmpty() ? ds.field(QLatin1String(alan)).displayText() : QString();
}

}  // namespace

TK_IslemStokF::TK_IslemStokF(TD_Genel& genel, QWidget* ebeveyn)
    : TKartPenceresi(genel.StokHr_Ds, QStringLiteral("K_IslemStokF"), QStringLiteral("İşlem Stok Çıkışı"), QString(),
                     ebeveyn),
      genel_(genel), ui_(std::make_unique<Ui::K_IslemStokF>())
{
    TabloVeriSeti& hr = genel.StokHr_Ds;
    ui_->setupUi(govde());
    AlanlariBagla(*govde(), hr,
                  {{"Aciklama", "ACIKLAMA"},
                   {"EvrakNo", "EVRAKNO"},
                   {"OzelKodu", "OZELKODU"},
                   {"Miktar", "MIKTAR"},
                   {"BirimFiyati", "FIYAT"},
                   {"Toplam", "TOPLAMTUTAR", AlanTuru::SaltOkunur}});
    // The document number may hold any character except a single quote.
    ui_->EvrakNo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), this));
    ui_->Grid->setReadOnly(true);
    ui_->Grid->setColumns({TOvGridKolon(QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), 90),
                           TOvGridKolon(QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), 180),
                           TOvGridKolon(QStringLiteral("MIKTAR"), QStringLiteral("Miktar"), 70),
                           TOvGridKolon(QStringLiteral("FIYAT"), QStringLiteral("Birim Fiyatı"), 90),
                           TOvGridKolon(QStringLiteral("TOPLAMTUTAR"), QStringLiteral("Toplam Tutar"), 100),
                           TOvGridKolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 260)});
    dugmeEkle(QStringLiteral("StokBul"), QStringLiteral("Stok Bul"), QKeySequence(Qt::Key_F8), [this] { StokBul(); })
        ->setEnabled(Pencereler().seciciVarMi(PencereAdi::StokArama));
    // Ties the stock card shown to the current movement row.
    connect(&hr, &TabloVeriSeti::kaydirildi, this, &TK_IslemStokF::satirKaydirildi);
    resize(800, 520);
}

TK_IslemStokF::~TK_IslemStokF() = default;

void TK_IslemStokF::ilkGosterim()
{
    IslemYap([this] {
        TabloVeriSeti& hr = genel_.StokHr_Ds;
        const TabloVeriSeti& satir = genel_.IslemDetay_Ds;
        TabloAc(hr, QStringLiteral("STOK_HR"),
                QStringLiteral("BLMASKODU=%1").arg(qint64(satir.field(QStringLiteral("BLKODU")).asDouble())),
                QStringLiteral("BLSHKODU"));
        for (const char* ad : {"FIYAT", "TOPLAMTUTAR"})
            hr.field(QLatin1String(ad)).setDisplayFormat(ParaGosterimFormati);
        ui_->Grid->setDataSet(&hr);
        // Shows the card of the row the dataset opened on.
        satirKaydirildi();
    });
}

// StokHr_Ds stays open for the job card, which shows the same rows.
void TK_IslemStokF::kapaniyor() { genel_.Stok_Ds.close(); }

void TK_IslemStokF::satirKaydirildi()
{
    const TabloVeriSeti& hr = genel_.StokHr_Ds;
    IslemYap([&] {
        // A closed or empty dataset gives 0, which means no card.
        const double stok = hr.isOpen() && !hr.isEmpty() ? hr.field(QStringLiteral("BLSTKODU")).asDouble() : 0.0;
        // A positive key opens STOK positioned on that card. Otherwise the card is closed, except
        // while the row is being edited, where the card already loaded is kept.
        if (stok > 0)
            TabloAcKonumla(genel_.Stok_Ds, QStringLiteral("STOK"), QStringLiteral("BLSKKODU"), stok);
        else if (!hr.isEditing())
            genel_.Stok_Ds.close();
    });
    // The labels are refreshed outside IslemYap, so they follow whatever state the datasets
    // reached.
    stokGoster();
}

void TK_IslemStokF::stokGoster()
{
    const TabloVeriSeti& s = genel_.Stok_Ds;
    const bool var = s.isOpen() && !s.isEmpty();
    ui_->StokBilKodu->setText(yazi(s, "BLSKKODU"));
    ui_->StokAdi->setText(yazi(s, "STOK_ADI"));
    ui_->StokKodu->setText(yazi(s, "STOK_KODU"));
    ui_->StokBirimi->setText(yazi(s, "BIRIMI"));
    // The sale price is formatted with the money pattern, or left empty without a card.
    ui_->StokFiyati->setText(
        var ? SayiBicimle(ParaGosterimFormati, s.field(QStringLiteral("SATIS_FIYATI")).asDouble()) : QString());
    const QString para = yazi(s, "PARABIRIMI");
    ui_->StokParaSimgesi->setText(para);
    ui_->FiyatParaSimgesi->setText(para);
}

void TK_IslemStokF::StokBul()
{
    Query* arama = stokAramaSorgusu(genel_);
    IslemYap([&] {
        // The rest runs only when a card was chosen and the search query is found open with rows.
        if (!Pencereler().sec(PencereAdi::StokArama, genel_))
            return;
        arama = stokAramaSorgusu(genel_);
        if (!arama || !arama->isOpen() || arama->isEmpty())
            return;
        TabloVeriSeti& s = genel_.Stok_Ds;
        TabloAcKonumla(s, QStringLiteral("STOK"), QStringLiteral("BLSKKODU"),
                       arama->field(QStringLiteral("BLSKKODU")).asDouble());
        TabloVeriSeti& hr = genel_.StokHr_Ds;
        // Without rows a new row is appended; otherwise the current row is overwritten. A row
        // already in edit mode is left as it is.
        if (!hr.isEditing()) {
            if (hr.isEmpty())
                hr.append();
            else
                hr.edit();
        }
        // The row takes the card's currency, VAT rate, sale price and unit. The amount and
        // quantity are not touched.
        hr.field(QStringLiteral("PARABIRIMI")).setValue(s.field(QStringLiteral("PARABIRIMI")).value());
        hr.field(QStringLiteral("KDV_ORANI")).setValue(s.field(QStringLiteral("KDV_ORANI")).value());
        hr.field(QStringLiteral("FIYAT")).setValue(s.field(QStringLiteral("SATIS_FIYATI")).value());
        hr.field(QStringLiteral("BIRIMI")).setValue(s.field(QStringLiteral("BIRIMI")).value());
    });
    // The search query is closed on every path once its result has been read.
    if ((arama = stokAramaSorgusu(genel_)))
        arama->close();
    stokGoster();
}

// Opens the window modally for the current IslemDetay_Ds line.
void IslemStokPenceresiAc(TD_Genel& genel)
{
    TK_IslemStokF* pencere = nullptr;
    ModalAc(pencere, genel);
}
