/*
 * Builds the balances list window on the shared account-list base and adds the window-only
 * filters, the balance columns and a separate totals table with its own read-only grid. Filtering
 * reads the filters and picks a balance source. It does this by checking once whether the summary
 * can be read and falling back to the movements otherwise. It then writes the resulting query into
 * the base's list dataset, records the sort order, fetches every row and refills the totals from
 * the same filters and source. Both datasets are offered to the reports through lambdas that are
 * read when a report asks for them.
 */
#include "accounts/F_BakiyeU.h"

#include "ui_F_BakiyeU.h"

#include "accounts/BakiyeListesi.h"
#include "accounts/CariHrKurallari.h"
#include "accounts/K_CariU.h"
#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"
#include "data/D_GenelU.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Shorthand for a grid column, visible and 90 wide unless stated otherwise.
TOvGridKolon kolon(const char* alan, const char* baslik, bool gorunur = true, int genislik = 90)
{
    TOvGridKolon k(QLatin1String(alan), QString::fromUtf8(baslik), genislik);
    k.gorunur = gorunur;
    return k;
}

}  // namespace

TF_BakiyeF::TF_BakiyeF(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn)
    : TCariListePenceresi(genel, dosyaDb, QStringLiteral("F_BakiyeF"), QStringLiteral("Bakiyeler Listesi"),
                          QStringLiteral("BakiyelerListesi1"), ebeveyn),
      ui_(std::make_unique<Ui::F_BakiyeF>()), toplam_(std::make_unique<MemTable>())
{
    // liste_ belongs to the base class. Its balance fields are set up here, before any listing can
    // open it.
    BakiyeListeAlanlariKur(*liste_);
    // The generated form is laid out inside the base's filter panel, not on the window itself.
    ui_->setupUi(filtrePaneli());
    formuBagla(*ui_);
    // Every change of the group text refills the sub-group choices for that group.
    connect(ui_->Grubu, &QComboBox::currentTextChanged, this, [this] { altGruplariDoldur(); });
    yazdirmaYuvasiAc();

    QList<TOvGridKolon> kolonlar;
    // Columns given false start hidden in the grid.
    kolonlar << kolon("CARIKODU", "Cari Kodu") << kolon("UNVANI", "Unvanı", true, 160) << kolon("ADI", "Adı")
             << kolon("SOYADI", "Soyadı") << kolon("BORC", "Toplam Borç", true, 110)
             << kolon("ALACAK", "Toplam Alacak", true, 110) << kolon("BAKIYE", "Toplam Bakiye", true, 110)
             << kolon("PARABIRIMI", "Para Birimi", true, 60) << kolon("BTR", "B/A/S", true, 60) << kolon("ILI", "İli")
             << kolon("ILCESI", "İlçesi") << kolon("TEL1", "Telefon 1") << kolon("TEL2", "Telefon 2", false)
             << kolon("GRUBU", "Grubu") << kolon("OZEL_KODU1", "Özel Kodu 1") << kolon("OZEL_KODU2", "Özel Kodu 2")
             << kolon("OZEL_KODU3", "Özel Kodu 3", false) << kolon("KAYIT_TARIHI", "Kayıt Tarihi")
             << kolon("VERGI_DAIRESI", "Vergi Dairesi", false) << kolon("VERGI_NO", "Vergi No", false)
             << kolon("EV_TEL", "Ev Telefonu", false) << kolon("FAX", "Fax", false)
             << kolon("CEPTEL", "Cep Telefonu", false) << kolon("BLCRKODU", "Bl.Cr.Kodu", false)
             << kolon("E_MAIL", "EMail", false) << kolon("WEB", "WEB", false);
    grid()->setColumns(damgaKolonlariyla(kolonlar));

    BakiyeToplamTablosuKur(*toplam_);
    // The totals table is opened empty here. It is refilled by each filter run, not reopened.
    toplam_->open();
    toplamGrid_ = new TOVRXDBGrid(this);
    toplamGrid_->setObjectName(QStringLiteral("ToplamGrid"));
    toplamGrid_->setReadOnly(true);
    toplamGrid_->setColumns({kolon("HESAP", "Hesap", true, 70), kolon("BORC", "Toplam Borç", true, 120),
                             kolon("ALACAK", "Toplam Alacak", true, 120), kolon("BAKIYE", "Toplam Bakiye", true, 120),
                             kolon("BTR", "B/A/S", true, 60)});
    toplamGrid_->setDataSet(toplam_.get());
    toplamGrid_->setMinimumHeight(70);
    toplamGrid_->setMaximumHeight(96);
    // Inserting at the status bar's index places the totals grid directly above the status bar.
    kok()->insertWidget(kok()->indexOf(durumCubugu()), toplamGrid_);

    auto& rapor = Pencereler().raporVerileri();
    // The lambdas return the dataset at the moment a report asks, so a report always sees the
    // latest listing.
    rapor.veriKaydet(BakiyeVeriAdi, this, [this]() -> DatasetBase* { return liste_; });
    rapor.veriKaydet(BakiyeAltVeriAdi, this, [this]() -> DatasetBase* { return toplam_.get(); });
    Pencereler().acildi(BakiyeListesiPencereAdi, this);
    resize(1000, 700);
}

TF_BakiyeF::~TF_BakiyeF() = default;

void TF_BakiyeF::listeleriDoldur()
{
    ui_->ParaBirimi->clear();
    // The leading " " item is the blank choice. It is followed by the local currency symbol from
    // the PARASIMGE setting, then "$" and "€".
    ui_->ParaBirimi->addItems({QStringLiteral(" "), CariHrAyari(genel_, QStringLiteral("PARASIMGE")),
                               QStringLiteral("$"), QStringLiteral("€")});
}

void TF_BakiyeF::temizle()
{
    // The base reset runs first. The checkbox is cleared here because it exists only on this form.
    TListePenceresi::temizle();
    ui_->BakiyesiOlanlariGosterme->setChecked(false);
}

void TF_BakiyeF::altGruplariDoldur()
{
    IslemYap([this] { AltGrupComboDoldur(genel_, ui_->Grubu->currentText(), *ui_->AltGrubu); });
}

BakiyeFiltresi TF_BakiyeF::filtreler() const
{
    const Ui::F_BakiyeF& u = *ui_;
    BakiyeFiltresi f;
    // The filters shared with the account list are read by the base, and the three fields only
    // this form has are added after them.
    ortakFiltreleriOku(f);
    f.altGrubu = u.AltGrubu->currentText();
    f.paraBirimi = u.ParaBirimi->currentText();
    f.bakiyesiOlanlariGosterme = u.BakiyesiOlanlariGosterme->isChecked();
    return f;
}

void TF_BakiyeF::filtreUygula()
{
    const BakiyeFiltresi f = filtreler();
    // The probe runs on the first filter only. Its result is kept as 1 or 0 for the rest of this
    // window's life.
    if (ozetOkunur_ < 0)
        ozetOkunur_ = OzetOkunabilirMi(genel_.Dental_Tr) ? 1 : 0;
    const BakiyeKaynagi kaynak = ozetOkunur_ ? BakiyeKaynagi::Ozet : BakiyeKaynagi::Hareketler;
    // The sort choice is the combo index and the reverse flag, passed together with the chosen
    // source.
    const BakiyeSorgusu s = BakiyeListeSorgusu(f, ui_->Siralama->currentIndex(), ui_->Ters->isChecked(), kaynak);
    SorguyaYaz(*liste_, s);
    // The sort order is stored where the account card reads it.
    CariListeSirasi() = s.sira;
    liste_->open();
    // All rows are fetched before the grid binds, so recordCount reflects the full result.
    liste_->fetchAll();
    grid()->setDataSet(liste_);
    // The totals use the same filters and source as the list, so the two agree.
    BakiyeToplamTablosuDoldur(*toplam_, BakiyeToplamlariOku(genel_.Dental_Tr, f, kaynak,
                                                            CariHrAyari(genel_, QStringLiteral("PARASIMGE"))));
}

// Reports 0 until the first listing has opened the dataset.
qint64 TF_BakiyeF::kayitSayisi() { return liste_->isOpen() ? liste_->recordCount() : 0; }

void BakiyeListesiAc(TD_Genel& genel, fb::Database* dosyaDb)
{
    TamEkranModalAc<TF_BakiyeF>([](TF_BakiyeF&) {}, genel, dosyaDb);
}
