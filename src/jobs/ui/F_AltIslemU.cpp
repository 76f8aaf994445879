/*
 * The procedure-line list window, in a list mode and a stock-report mode. The constructor puts the
 * generated filter form on the base's filter panel, sets the line columns and adds the stock grid
 * only in stock mode. It also registers the report datasets. filtreleriOku takes a snapshot of the
 * widgets into sonFiltre_. listeCumlesi and toplamCumlesi build their statements from that
 * snapshot only, so they follow the filter as last read, not as it is being typed. In stock mode,
 * altYukle reloads stok_ for the current line whenever it is called.
 */
#include "jobs/ui/F_AltIslemU.h"

#include "ui_F_AltIslemU.h"

#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/D_GenelU.h"
#include "data/PencereKaydi.h"
#include "jobs/ui/A_IslemAraU.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Shorthand for IslemListeKolonu with the usual width 90 and a visible column.
TOvGridKolon kolon(const char* alan, const char* baslik, int genislik = 90, bool gorunur = true)
{
    return IslemListeKolonu(alan, baslik, genislik, gorunur);
}

}  // namespace

// The title and the save name depend on the mode. stok_ is created in both modes with this window
// as parent, but only stock mode opens it.
TF_AltIslemF::TF_AltIslemF(TD_Genel& genel, Mod mod, QWidget* ebeveyn)
    : TIslemListePenceresi(genel, QStringLiteral("F_AltIslemF"),
                           mod == Mod::StokRaporu ? QStringLiteral("İşlem Bazında Stok Raporu")
                                                  : QStringLiteral("Alt İşlem Listesi"),
                           mod == Mod::StokRaporu ? QStringLiteral("IslemBazindaStokRaporu1")
                                                  : QStringLiteral("AltIslemListesi1"),
                           ebeveyn, QStringLiteral("ISLEM_DETAY"), QStringLiteral("ISLEM_DETAY.BLKODU")),
      ui_(std::make_unique<Ui::F_AltIslemF>()), mod_(mod), stok_(new Query(genel.Dental_Tr, this))
{
    toplam_->setObjectName(QStringLiteral("Alt_T"));
    stok_->setObjectName(QStringLiteral("Filtre_Q"));

    ui_->setupUi(filtrePaneli());
    formuBagla(*ui_, AltIslemSiralamaBasliklari());
    // A blank first item at index 0 stands for "no choice"; filtreleriOku returns blank-looking
    // text to this item.
    for (QComboBox* c : {ui_->IslemiYapan, ui_->IsGrubu})
        c->addItem(QStringLiteral(" "));
    BosTarihKur(*ui_->SatirTarihiIlk);
    BosTarihKur(*ui_->SatirTarihiSon);
    // The registration and finish ranges are built from the filter page with the prefixes "Kayit"
    // and "Bitis". filtre reads both, and varsayilanlariKoy sets the start of the registration
    // range.
    kayit_ = std::make_unique<AralikAlanlari>(*ui_->FiltreSayfasi, QStringLiteral("Kayit"));
    bitis_ = std::make_unique<AralikAlanlari>(*ui_->FiltreSayfasi, QStringLiteral("Bitis"));
    connect(ui_->IslemBul, &QPushButton::clicked, this, &TF_AltIslemF::IslemBul);
    yazdirmaYuvasiAc();

    // Columns passed false start hidden.
    grid()->setColumns(
        {kolon("CARIKODU", "Cari Kodu"), kolon("UNVANI", "Unvan / Muayenehane", 150),
         kolon("HEKIMADISOYADI", "Hekim", 130), kolon("TEL1", "Telefon 1", 90, false),
         kolon("CEPTEL", "Cep Telefonu", 90, false), kolon("GRUBU", "Grubu", 90, false),
         kolon("OZEL_KODU1", "Özel Kodu 1", 90, false), kolon("OZEL_KODU2", "Özel Kodu 2", 90, false),
         kolon("OZEL_KODU3", "Özel Kodu 3", 90, false), kolon("KAYITTARIHI", "İşlem Kayıt Tarihi", 90, false),
         kolon("HASTAADISOYADI", "Hasta", 130), kolon("ISLEMKODU", "İşlem Kodu"),
         kolon("ISLEMTANIMI", "İşlem Tanımı", 170), kolon("ADET", "Adet", 45), kolon("BIRIMFIYAT", "Birim Fiyat"),
         kolon("TUTAR", "Tutar"), kolon("PARABIRIMI", "Para Birimi", 60), kolon("ACIKLAMA1", "Açıklama", 130),
         kolon("OZELKODU", "İşlem Özel Kodu"), kolon("TARIH", "Kayıt Tarihi"),
         kolon("ISLEMKODU1", "Alt İşlem Kodu"), kolon("ISLEMBITISTARIHI", "Bitiş Tarihi"),
         kolon("ISLEMBITISSAATI", "Bitiş Saati", 60), kolon("PERSONEL_KODU", "İşlemi Yapan"),
         kolon("GRUP", "İşlem Grubu"), kolon("PERADISOYADI", "Personel Adı Soyadı", 130)});

    toplamGridiKur(120);
    // Only stock mode gets a stock grid. In list mode stokGrid_ stays null, and that null is what
    // altSatiriYerlestir receives.
    if (mod_ == Mod::StokRaporu) {
        stokGrid_ = new TOVRXDBGrid(this);
        stokGrid_->setObjectName(QStringLiteral("StokGrid"));
        stokGrid_->setReadOnly(true);
        stokGrid_->setMaximumHeight(150);
        stokGrid_->setColumns(
            {kolon("KAYIT_TARIHI", "İşlem Tarihi"), kolon("STOK_KODU1", "Stok Kodu"),
             kolon("STOK_ADI1", "Stok Adı", 150), kolon("OZELKODU", "Stok Hr. Özel Kodu"),
             kolon("GIREN", "Giren Miktar", 80), kolon("CIKAN", "Çıkan Miktar", 80), kolon("KALITE", "Kalite"),
             kolon("BIRIMI", "Birimi", 60), kolon("FIYAT", "Birim Fiyatı"), kolon("TOPLAMTUTAR", "Tutarı"),
             kolon("EVRAKNO", "Evrak No"), kolon("ACIKLAMA", "Açıklama", 130), kolon("KAYDEDEN", "Kaydeden"),
             kolon("DUZENLEYEN", "Düzenleyen"), kolon("ADISOYADI", "Cari Adı Soyadı", 130),
             kolon("ALT_GRUBU", "Cari Alt Grubu"), kolon("UNVANI", "Tic. Ünvanı", 130), kolon("GRUBU", "Cari Grubu"),
             kolon("CARIKODU", "Cari Kodu"), kolon("OZEL_KODU1", "Cari Özel Kodu 1"),
             kolon("BLSHKODU", "Bil. S. H. Kodu"), kolon("BLCRKODU", "Bil. Car. Kodu"),
             kolon("BLSTKODU", "Bil. Stok Kodu")});
    }
    altSatiriYerlestir(stokGrid_);

    // Each report dataset is given through a lambda, so the pointer is read when the report asks
    // for it. The stock rows are registered only in stock mode.
    auto& veriler = Pencereler().raporVerileri();
    veriler.veriKaydet(AltIslemVeriAdi, this, [this]() -> DatasetBase* { return liste_; });
    veriler.veriKaydet(AltIslemToplamVeriAdi, this, [this]() -> DatasetBase* { return toplam_; });
    if (mod_ == Mod::StokRaporu)
        veriler.veriKaydet(AltIslemStokVeriAdi, this, [this]() -> DatasetBase* { return stok_; });
    resize(1300, 700);
}

TF_AltIslemF::~TF_AltIslemF() = default;

// The "Stok" suffix keeps the stock mode's print settings apart from the list mode's.
QString TF_AltIslemF::yazdirmaAnahtari() const
{
    return TListePenceresi::yazdirmaAnahtari() + (mod_ == Mod::StokRaporu ? QStringLiteral("Stok") : QString());
}

void TF_AltIslemF::gruplariDoldur()
{
    QComboBox& isGrubu = *ui_->IsGrubu;
    // The group box is rebuilt on each call: the blank item, then each non-null GRUP of ISLEMSABIT
    // once, in order.
    isGrubu.clear();
    isGrubu.addItem(QStringLiteral(" "));
    Query q(genel_.Dental_Tr);
    q.sql() << QStringLiteral("SELECT DISTINCT GRUP FROM ISLEMSABIT") << QStringLiteral("WHERE GRUP IS NOT NULL")
            << QStringLiteral("ORDER BY GRUP");
    q.open();
    for (q.first(); !q.eof(); q.next())
        isGrubu.addItem(q.field(QStringLiteral("GRUP")).asString());
}

void TF_AltIslemF::listeleriDoldur()
{
    KullaniciComboDoldur(genel_, *ui_->IslemiYapan);
    gruplariDoldur();
}

// The registration range starts on 1 January of the current year, for example 1 January whenever
// today falls in that year.
void TF_AltIslemF::varsayilanlariKoy() { kayit_->ilk->setDate(QDate(QDate::currentDate().year(), 1, 1)); }

AltIslemListeFiltresi TF_AltIslemF::filtre() const
{
    const Ui::F_AltIslemF& u = *ui_;
    AltIslemListeFiltresi f;
    hekim().oku(f);
    f.satirKodu = u.SatirKodu->text();
    f.ozelKodu = u.SatirOzelKodu->text();
    f.islemTanimi = u.IslemTanimi->text();
    f.islemiYapan = u.IslemiYapan->currentText();
    f.isGrubu = u.IsGrubu->currentText();
    f.satirTarihiIlk = KutuTarihi(u.SatirTarihiIlk);
    f.satirTarihiSon = KutuTarihi(u.SatirTarihiSon);
    f.kayit = kayit_->oku();
    f.bitis = bitis_->oku();
    return f;
}

void TF_AltIslemF::filtreleriOku()
{
    // A combo holding only spaces or nothing is set back to index 0, so typed blanks never become
    // a filter; then the filter is snapshotted.
    for (QComboBox* c : {hekim().grubu, hekim().altGrubu, ui_->IslemiYapan, ui_->IsGrubu})
        if (c->currentText().trimmed().isEmpty())
            c->setCurrentIndex(0);
    sonFiltre_ = filtre();
}

ListeCumlesi TF_AltIslemF::listeCumlesi(int siralama, bool ters) const
{
    return AltIslemListeCumlesi(sonFiltre_, siralama, ters);
}

ListeCumlesi TF_AltIslemF::toplamCumlesi() const { return AltIslemToplamCumlesi(sonFiltre_); }

void TF_AltIslemF::listeAlanlariniKur() { paraAlanlari(*liste_, {"BIRIMFIYAT", "TUTAR"}); }

void TF_AltIslemF::altYukle()
{
    if (mod_ != Mod::StokRaporu)
        return;
    // With no open list or no lines, the stock query is closed and the grid detached, so no rows
    // of an earlier line stay on screen.
    if (!liste_->isOpen() || liste_->isEmpty()) {
        stok_->close();
        stokGrid_->setDataSet(nullptr);
        return;
    }
    // Builds the stock statement from the current line's BLKODU and opens it. The money fields are
    // formatted before the grid is attached.
    SatirStokCumlesi(liste_->field(QStringLiteral("BLKODU")).asDouble()).uygula(*stok_);
    stok_->open();
    paraAlanlari(*stok_, {"FIYAT", "TOPLAMTUTAR"});
    stokGrid_->setDataSet(stok_);
}

void TF_AltIslemF::temizle()
{
    TListePenceresi::temizle();
    // After the base clears the filters, "bitenleriGosterme" is unchecked as well.
    hekim().bitenleriGosterme->setChecked(false);
}

void TF_AltIslemF::IslemBul()
{
    IslemYap([this] {
        // Only a chosen procedure copies its ISLEMTANIMI into "İşlem Tanımı" and lists again; a
        // cancelled search changes nothing.
        if (TA_IslemAraF::Sec(genel_, this)) {
            ui_->IslemTanimi->setText(genel_.IslemAra_Q.field(QStringLiteral("ISLEMTANIMI")).asString());
            Filtrele();
        }
    });
    // Outside IslemYap, so IslemAra_Q is closed even when the search or the listing fails.
    genel_.IslemAra_Q.close();
}

void AltIslemListesiAc(TD_Genel& genel, TF_AltIslemF::Mod mod)
{
    // Opens the window full-screen and modal with nothing to set beforehand.
    TamEkranModalAc<TF_AltIslemF>([](TF_AltIslemF&) {}, genel, mod);
}
