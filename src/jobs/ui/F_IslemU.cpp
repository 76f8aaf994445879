/*
 * Builds the job list window on the shared job-list base: the generated filter form, one set of
 * range fields per IslemAraligi value, a grid of the current job's lines, the totals grid, and in
 * bulk invoicing mode multi-select with three buttons. filtreleriOku checks the fields and copies
 * them into sonFiltre_, and the list and totals statements are built from that copy, so they
 * reflect the fields as they were at the last filter, not later edits. altYukle reloads the lines
 * for the current job or empties them. The three datasets are offered to the reports through
 * lambdas that return the current pointers.
 */
#include "jobs/ui/F_IslemU.h"

#include "ui_F_IslemU.h"

#include "components/window/GenelPencere.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Used in three places: the button's tooltip, the selection note, and the message shown when
// invoicing is tried anyway.
const QString FaturaYokMesaji =
    QStringLiteral("Fatura penceresi bu kurulumda yok: seçili işlemler buradan faturalandırılamaz.");

// Shorthand whose defaults are a width of 90 and a visible column.
TOvGridKolon kolon(const char* alan, const char* baslik, int genislik = 90, bool gorunur = true)
{
    return IslemListeKolonu(alan, baslik, genislik, gorunur);
}

}  // namespace

TF_IslemF::TF_IslemF(TD_Genel& genel, Mod mod, QWidget* ebeveyn)
    : TIslemListePenceresi(
          genel, QStringLiteral("F_IslemF"),
          mod == Mod::TopluFatura ? QStringLiteral("Toplu İşlem Faturalandırma") : QStringLiteral("İşlem Arama"),
          mod == Mod::TopluFatura ? QStringLiteral("TopluIslemFaturalandirma1") : QStringLiteral("IslemArama1"),
          ebeveyn, QStringLiteral("CARI,ISLEM"), QStringLiteral("ISLEM.BLKODU")),
      ui_(std::make_unique<Ui::F_IslemF>()), mod_(mod), satirlar_(new Query(genel.Dental_Tr, this))
{
    satirlar_->setObjectName(QStringLiteral("Is_Q"));
    toplam_->setObjectName(QStringLiteral("Toplam_T"));

    // The form is set up in the base's filter panel, and formuBagla wires it together with the
    // sort headers.
    ui_->setupUi(filtrePaneli());
    formuBagla(*ui_, IslemSiralamaBasliklari());
    // One field set per range, named Aralik0, Aralik1 and so on; filtre reads them back in the
    // same index order.
    for (int i = 0; i < int(IslemAraligi::Sayi); ++i)
        araliklar_.push_back(std::make_unique<AralikAlanlari>(*ui_->AralikSayfasi, QStringLiteral("Aralik%1").arg(i)));
    yazdirmaYuvasiAc();

    // ---- the lines and the totals under the jobs
    satirGrid_ = new TOVRXDBGrid(this);
    satirGrid_->setObjectName(QStringLiteral("IsGrid"));
    satirGrid_->setReadOnly(true);
    satirGrid_->setColumns({kolon("ISLEMTANIMI", "İşlem Tanımı", 200), kolon("ADET", "Adet", 50),
                            kolon("BIRIMFIYAT", "Birim Fiyat"), kolon("TUTAR", "Toplam Tutar"),
                            kolon("PARABIRIMI", "Para Birimi", 70), kolon("ACIKLAMA", "Açıklama", 160),
                            kolon("OZELKODU", "Özel Kodu"), kolon("ISLEMKODU", "İşlem Kodu"),
                            kolon("PERSONEL_KODU", "İşlemi Yapan")});
    // The lines grid is capped at 150 px high, and toplamGridiKur gets the same height.
    satirGrid_->setMaximumHeight(150);
    toplamGridiKur(150);
    altSatiriYerlestir(satirGrid_);

    // ---- bulk invoicing
    if (mod_ == Mod::TopluFatura) {
        grid()->setMultiSelect(true);
        auto* not_ = new QLabel(QStringLiteral("Birden fazla seçim yapmak için satırlar üzerinde Ctrl + Mouse' un sol "
                                               "tuşunu kullanınız."),
                                this);
        not_->setObjectName(QStringLiteral("SecimNotu"));
        auto* fatura = dugmeEkle(QStringLiteral("SeciliIslemleriFaturalandir"),
                                 QStringLiteral("Seçili İşlemleri Faturalandır"), {},
                                 [this] { SeciliIslemleriFaturalandir(); });
        dugmeEkle(QStringLiteral("TumunuSec"), QStringLiteral("Tümünü Seç"), {}, [this] { TumunuSec(); });
        dugmeEkle(QStringLiteral("TumunuKaldir"), QStringLiteral("Tümünü Kaldır"), {}, [this] { TumunuKaldir(); });
        // Checked once at construction; SeciliIslemleriFaturalandir checks again before handing
        // anything over.
        if (!Pencereler().varMi(PencereAdi::Fatura)) {
            fatura->setEnabled(false);
            fatura->setToolTip(FaturaYokMesaji);
            not_->setText(not_->text() + QStringLiteral("\n") + FaturaYokMesaji);
        }
        // The note goes directly above the job grid.
        kok()->insertWidget(kok()->indexOf(grid()), not_);
    }

    kolonlariKur();

    // Each lambda returns the pointer at the moment a report asks for it, not at registration.
    Pencereler().raporVerileri().veriKaydet(IslemListeVeriAdi, this, [this]() -> DatasetBase* { return liste_; });
    Pencereler().raporVerileri().veriKaydet(IslemDetayVeriAdi, this, [this]() -> DatasetBase* { return satirlar_; });
    Pencereler().raporVerileri().veriKaydet(IslemToplamVeriAdi, this, [this]() -> DatasetBase* { return toplam_; });
    Pencereler().acildi(PencereAdi::IslemListesi, this);
    resize(1300, 700);
}

TF_IslemF::~TF_IslemF() = default;

void TF_IslemF::kolonlariKur()
{
    QList<TOvGridKolon> k{kolon("UNVANI", "Unvan / Muayenehane", 160), kolon("CARIKODU", "Cari Kodu"),
                          kolon("ADI", "Hekim Adı"), kolon("SOYADI", "Hekim Soyadı"),
                          kolon("TEL1", "Telefon 1", 90, false), kolon("CEPTEL", "Cep Telefonu", 90, false),
                          kolon("GRUBU", "Grubu", 90, false), kolon("OZEL_KODU1", "Özel Kodu 1", 90, false),
                          kolon("OZEL_KODU2", "Özel Kodu 2", 90, false), kolon("OZEL_KODU3", "Özel Kodu 3", 90, false),
                          kolon("KAYITTARIHI", "İşlem Kayıt Tarihi", 90, false), kolon("ISLEMKODU", "İşlem Kodu"),
                          kolon("HASTAADI", "Hasta Adı"), kolon("HASTASOYADI", "Hasta Soyadı"),
                          kolon("RENK", "Renk", 60), kolon("ACIKLAMA", "Açıklama", 140),
                          kolon("METALGELISTARIH", "Met. Geliş Tr."), kolon("METALGELISSAAT", "Met. Geliş S.", 75),
                          kolon("METALGIDISTARIH", "Met. Gid. Tr."), kolon("METALGIDISSAAT", "Met. Gid. S.", 75),
                          kolon("DENTINGELISTARIH", "Den. Geliş Tr."), kolon("DENTINGELISSAAT", "Dentin Gel. S.", 75),
                          kolon("DENTINGIDISTARIH", "Dentin Gid. Tr."), kolon("DENTINGIDISSAAT", "Dentin Gid. S.", 75),
                          kolon("METALGITTI", "Metal Pr. Gitti", 60), kolon("DENTINGITTI", "Dentin Pr. itti", 60),
                          kolon("ISLEMBITISTARIHI", "İş Bitiş Tarihi"),
                          kolon("ISGELETGELISTARIHI", "İsk.Gel.Tr."), kolon("ISGELETGIDISTARIHI", "İsk.Gid.Tr."),
                          kolon("ISGELETGELISSAATI", "İsk.Geliş S.", 75), kolon("ISGELETGIDISSAATI", "İsk.Gidiş S.", 75),
                          kolon("ISGELETGITTI", "İsk.Pr.Gitti", 60), kolon("DISGELISTARIHI", "Diş Gel.Tr."),
                          kolon("DISGIDISTARIHI", "Diş Gid.tr"), kolon("DISGELISSAATI", "Diş Geliş S.", 75),
                          kolon("DISGIDISSAATI", "Diş Gidiş S.", 75), kolon("DISGITTI", "Diş Pr.Gitti", 60)};
    grid()->setColumns(k);
}

IslemListeFiltresi TF_IslemF::filtre() const
{
    IslemListeFiltresi f;
    hekim().oku(f);
    f.hastaTcNo = ui_->HastaTcNo->text();
    f.metalGidenler = ui_->MetalGidenler->isChecked();
    f.dentinGidenler = ui_->DentinGidenler->isChecked();
    f.iskeletGidenler = ui_->IskeletGidenler->isChecked();
    f.disGidenler = ui_->DisGidenler->isChecked();
    f.faturalanmayanlar = ui_->Faturalanmayanlar->isChecked();
    for (int i = 0; i < int(IslemAraligi::Sayi); ++i)
        f.araliklar[i] = araliklar_[size_t(i)]->oku();
    return f;
}

void TF_IslemF::filtreleriOku()
{
    HekimHastaAlanlari& h = hekim();
    // Bulk mode needs an account code: the message is shown, the first tab and the code search get
    // the focus, and the throw leaves sonFiltre_ as it was.
    if (mod_ == Mod::TopluFatura && h.cariKodu->text().trimmed().isEmpty()) {
        BilgiMesaji(QStringLiteral("Öncelikle cariyi seçiniz."));
        sekmeler()->setCurrentIndex(0);
        h.cariKoduBul->setFocus();
        throw SessizIptal();
    }
    // A blank group or subgroup box is set back to its first item.
    for (QComboBox* c : {h.grubu, h.altGrubu})
        if (c->currentText().trimmed().isEmpty())
            c->setCurrentIndex(0);
    sonFiltre_ = filtre();
}

ListeCumlesi TF_IslemF::listeCumlesi(int siralama, bool ters) const
{
    return IslemListeCumlesi(sonFiltre_, siralama, ters);
}

ListeCumlesi TF_IslemF::toplamCumlesi() const { return IslemToplamCumlesi(sonFiltre_); }

void TF_IslemF::altYukle()
{
    // With no list or an empty one, the lines are closed and the grid detached, so no stale lines
    // from a previous job remain.
    if (!liste_->isOpen() || liste_->isEmpty()) {
        satirlar_->close();
        satirGrid_->setDataSet(nullptr);
        return;
    }
    // The statement is built from the current row's BLKODU, applied to the lines query and then
    // opened.
    IslemSatirlariCumlesi(liste_->field(QStringLiteral("BLKODU")).asDouble()).uygula(*satirlar_);
    satirlar_->open();
    paraAlanlari(*satirlar_, {"BIRIMFIYAT", "TUTAR"});
    satirGrid_->setDataSet(satirlar_);
}

void TF_IslemF::temizle()
{
    // The account code is saved before the base clears the fields; in bulk mode it is put back and
    // Faturalanmayanlar is checked again. Ters keeps its state in both modes.
    const QString cari = hekim().cariKodu->text();
    TListePenceresi::temizle();
    for (QCheckBox* c : filtrePaneli()->findChildren<QCheckBox*>())
        if (c != ui_->Ters)
            c->setChecked(false);
    if (mod_ == Mod::TopluFatura) {
        hekim().cariKodu->setText(cari);
        ui_->Faturalanmayanlar->setChecked(true);
    }
}

void TF_IslemF::HastaTcNoIleFiltrele(const QString& tcNo)
{
    ui_->HastaTcNo->setText(tcNo);
    Filtrele();
}

void TF_IslemF::SeciliIslemleriFaturalandir()
{
    const QList<int> secili = grid()->selectedRows();
    // Nothing is handed over before a filter has run or with no row selected.
    if (!filtrelendi() || secili.isEmpty()) {
        BilgiMesaji(QStringLiteral("En Az bir adet işlem seçmelisiniz."));
        return;
    }
    if (!Pencereler().varMi(PencereAdi::Fatura)) {
        BilgiMesaji(FaturaYokMesaji);
        return;
    }
    const int anahtar = liste_->field(QStringLiteral("BLKODU")).index();
    const int hekimAnahtari = liste_->field(QStringLiteral("BLCRKODU")).index();
    QVariantList isler;
    for (int r : secili)
        isler << liste_->rowValue(r, anahtar);
    // The doctor comes from the first selected row only.
    const QVariant blcrkodu = liste_->rowValue(secili.front(), hekimAnahtari);
    IslemYap([&] {
        // The open runs inside IslemYap; the list is filtered again afterwards in either case.
        Pencereler().ac(PencereAdi::Fatura, genel_,
                        {{QStringLiteral("isler"), isler}, {QStringLiteral("blcrkodu"), blcrkodu},
                         {QStringLiteral("topluFatura"), true}});
    });
    Filtrele();
}

void TF_IslemF::TumunuSec()
{
    if (filtrelendi()) {
        // Every listed job, not only the rows read so far.
        liste_->fetchAll();
        grid()->selectAll();
    }
}

void TF_IslemF::TumunuKaldir() { grid()->clearSelection(); }

// The patient ID is trimmed once; an empty one filters nothing at open.
void IslemListesiAc(TD_Genel& genel, TF_IslemF::Mod mod, const QString& hastaTcNo)
{
    TamEkranModalAc<TF_IslemF>(
        [tc = hastaTcNo.trimmed()](TF_IslemF& liste) {
            // Filters once the window is up (its lists filled), before the user acts.
            if (!tc.isEmpty())
                QTimer::singleShot(0, &liste, [p = &liste, tc] { p->HastaTcNoIleFiltrele(tc); });
        },
        genel, mod);
}
