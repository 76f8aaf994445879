/*
 * Builds the purchase invoice list on the shared invoice-list window and adds, under the invoice
 * grid, a read-only grid of the stock rows the current invoice wrote. Each time the base window
 * reports a change of invoice (after a filter, a move in the list or the invoice window closing),
 * faturaDegisti reruns the stock-row statement for the BLKODU under the cursor. When the list is
 * closed or empty, it closes the stock rows instead. Enter or a double click in the stock grid
 * calls KartiniAc. The constructor offers both datasets to the reports and announces the window to
 * the registry as opened.
 */
#include "invoicing/ui/F_AlisFaturasiU.h"

#include "components/window/GenelPencere.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"
#include "data/D_GenelU.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/Query.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

// Makes one grid column: the field name is taken as Latin-1 and the caption is decoded as UTF-8,
// so captions with Turkish letters such as "Adı Soyadı" show correctly. Width defaults to 90.
TOvGridKolon kolon(const char* alan, const char* baslik, int genislik = 90)
{
    return TOvGridKolon(QLatin1String(alan), QString::fromUtf8(baslik), genislik);
}

}  // namespace

// The stock-row query is a child of the window and runs on the same transaction as the invoice
// list.
TF_AlisFaturasiF::TF_AlisFaturasiF(TD_Genel& genel, QWidget* ebeveyn)
    : TFaturaListePenceresi(genel, FaturaTuru::Alis, QStringLiteral("F_AlisFaturasiF"),
                            QStringLiteral("Alış Fatura Listesi"), QStringLiteral("AlisFaturaListesi1"),
                            QStringLiteral("Faturayı Aç"), ebeveyn),
      stok_(new Query(genel.Dental_Tr, this))
{
    // The base puts KAYDEDEN and DEGISTIREN in front of these columns.
    kolonlariKur({kolon("CARIKODU", "Cari Kodu"),         kolon("TICARI_UNVANI", "Tic. Unvan", 160),
                  kolon("ADI_SOYADI", "Adı Soyadı", 130), kolon("FATURA_NO", "Fatura No"),
                  kolon("OZEL_KODU", "Özel Kodu"),        kolon("TARIHI", "Tarih", 80),
                  kolon("SAATI", "Saat", 60),             kolon("ARATOPLAM", "Ara Toplam", 100),
                  kolon("TOPLAM_KDV", "Toplam KDV", 100), kolon("TOPLAM_GENEL", "Genel Toplam", 110),
                  kolon("ACIKLAMA", "Açıklama", 220),     kolon("DOLARKUR", "Dolar Kuru", 80),
                  kolon("EUROKUR", "Euro Kuru", 80),      kolon("EKBILGI_1", "Ek Bilgi 1"),
                  kolon("EKBILGI_2", "Ek Bilgi 2"),       kolon("BLKODU", "BLKODU", 60),
                  kolon("BLCRKODU", "BLCRKODU", 60)});

    stok_->setObjectName(QStringLiteral("StokHr_Q"));
    // The computed fields must be added while stok_ is still closed. It is first opened only in
    // faturaDegisti, so this runs exactly once.
    FaturaStokAlanlariKur(*stok_);
    stokGrid_ = new TOVRXDBGrid(this);
    stokGrid_->setObjectName(QStringLiteral("StokGrid"));
    stokGrid_->setReadOnly(true);
    stokGrid_->setColumns({kolon("KAYIT_TARIHI", "İşlem Tarihi", 80), kolon("STOK_KODU", "Stok Kodu"),
                           kolon("STOK_ADI", "Stok Adı", 160),        kolon("OZELKODU", "Stok Hr. Özel Kodu"),
                           kolon("GIREN", "Miktar", 70),              kolon("BIRIMI", "Birimi", 60),
                           kolon("FIYAT", "Birim Fiyatı"),            kolon("KDV_ORANI", "Kdv Oranı", 60),
                           kolon("ARATUTAR", "Ara Tutar"),            kolon("KDVTUTARI", "Kdv Tutarı"),
                           kolon("TOPLAMTUTAR", "Tutarı"),            kolon("KURTUTARI", "KURTUTARI", 70),
                           kolon("KPBTUTARI", "KPB Tutarı"),          kolon("PARABIRIMI", "Parabirimi", 60),
                           kolon("EVRAKNO", "Evrak No"),              kolon("ACIKLAMA", "Açıklama", 200)});
    stokGrid_->setMinimumHeight(90);
    stokGrid_->setMaximumHeight(170);
    // Inserted right after the invoice grid in the root layout, so the stock rows sit directly
    // under the invoices.
    kok()->insertWidget(kok()->indexOf(grid()) + 1, stokGrid_);
    // Enter or a double click on a stock row opens its invoice.
    stokGrid_->installEventFilter(this);
    connect(stokGrid_, &QAbstractItemView::doubleClicked, this, [this] { KartiniAc(); });

    auto& rapor = Pencereler().raporVerileri();
    // Lambdas are registered, so each report takes the dataset when it runs rather than when the
    // window is built.
    rapor.veriKaydet(StokFaturaVeriAdi, this, [this]() -> DatasetBase* { return &liste(); });
    rapor.veriKaydet(StokAlisFaturasiVeriAdi, this, [this]() -> DatasetBase* { return stok_; });
    Pencereler().acildi(PencereAdi::AlisFaturaListesi, this);
}

// Keeps the stock grid following the invoice under the list's cursor.
void TF_AlisFaturasiF::faturaDegisti()
{
    const Query& l = liste();
    // Detaching the grid here keeps the rows of a previously shown invoice off the screen.
    if (!l.isOpen() || l.isEmpty()) {
        stok_->close();
        stokGrid_->setDataSet(nullptr);
        return;
    }
    // The key is read as a double because FaturaStokCumlesi takes it as one. uygula closes stok_
    // before writing the new statement, so open always runs the fresh one.
    FaturaStokCumlesi(l.field(QStringLiteral("BLKODU")).asDouble()).uygula(*stok_);
    stok_->open();
    stokGrid_->setDataSet(stok_);
}

bool TF_AlisFaturasiF::eventFilter(QObject* nesne, QEvent* olay)
{
    // Only key presses on the stock grid are handled here; everything else goes to the base
    // filter.
    if (nesne == stokGrid_ && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        // Both the main Return key and the keypad Enter open the invoice. Returning true keeps the
        // grid from also acting on the key.
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            KartiniAc();
            return true;
        }
    }
    return TFaturaListePenceresi::eventFilter(nesne, olay);
}

void AlisFaturaListesiAc(TD_Genel& genel)
{
    // The setup callback does nothing, so the window opens with only what its constructor sets.
    TamEkranModalAc<TF_AlisFaturasiF>([](TF_AlisFaturasiF&) {}, genel);
}
