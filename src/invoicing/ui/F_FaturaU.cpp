/*
 * Builds the sales invoice list on the shared invoice-list window: the sales kind, its window
 * name, caption, menu item and open-button text, and the grid columns, including the VAT mode
 * column. It offers the list rows and the one-row totals to the reports. Unlike the purchase list,
 * it adds no widgets and keeps the base's empty faturaDegisti.
 */
#include "invoicing/ui/F_FaturaU.h"

#include "components/window/GenelPencere.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"

namespace {

// Column helper: Latin-1 field name, UTF-8 caption, width 90 unless given.
TOvGridKolon kolon(const char* alan, const char* baslik, int genislik = 90)
{
    return TOvGridKolon(QLatin1String(alan), QString::fromUtf8(baslik), genislik);
}

}  // namespace

// FaturaTuru::Satis makes the base add the KDVCALC field when the window is first shown.
TF_FaturaF::TF_FaturaF(TD_Genel& genel, QWidget* ebeveyn)
    : TFaturaListePenceresi(genel, FaturaTuru::Satis, QStringLiteral("F_FaturaF"),
                            QStringLiteral("Satış Fatura Listesi"), QStringLiteral("SatisFaturaListesi1"),
                            QStringLiteral("Fatura Aç"), ebeveyn)
{
    // KDVCALC exists only on the sales list, so only this column set names it.
    kolonlariKur({kolon("CARIKODU", "Cari Kodu"),         kolon("TICARI_UNVANI", "Tic. Unvan", 160),
                  kolon("ADI_SOYADI", "Adı Soyadı", 130), kolon("FATURA_NO", "Fatura No"),
                  kolon("OZEL_KODU", "Özel Kodu"),        kolon("TARIHI", "Tarih", 80),
                  kolon("SAATI", "Saat", 60),             kolon("ARATOPLAM", "Ara Toplam", 100),
                  kolon("KDVCALC", "KDV", 50),            kolon("TOPLAM_KDV", "Toplam KDV", 100),
                  kolon("TOPLAM_GENEL", "Genel Toplam", 110), kolon("ACIKLAMA", "Açıklama", 220),
                  kolon("DOLARKUR", "Dolar Kuru", 80),    kolon("EUROKUR", "Euro Kuru", 80),
                  kolon("EKBILGI_1", "Ek Bilgi 1"),       kolon("EKBILGI_2", "Ek Bilgi 2"),
                  kolon("BLKODU", "BLKODU", 60),          kolon("BLCRKODU", "BLCRKODU", 60)});
    auto& rapor = Pencereler().raporVerileri();
    rapor.veriKaydet(FaturaListeVeriAdi, this, [this]() -> DatasetBase* { return &liste(); });
    // The totals table is owned by the window, so the pointer is valid for as long as the
    // registration.
    rapor.veriKaydet(FaturaAltVeriAdi, this, [this]() -> DatasetBase* { return &toplamlar(); });
    Pencereler().acildi(PencereAdi::FaturaListesi, this);
}

void FaturaListesiAc(TD_Genel& genel)
{
    // The setup callback does nothing.
    TamEkranModalAc<TF_FaturaF>([](TF_FaturaF&) {}, genel);
}
