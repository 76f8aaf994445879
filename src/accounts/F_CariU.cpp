/*
 * Lists accounts by the filter panel, with the filters shared by the account list windows read by
 * the base class and the sub-group, district and record-date filters added here. Each run rebuilds
 * liste_, stores the sort that CariListeSorgusuKur returns and shows the result; reports read the
 * same query as "CARILISTE" while the window is open.
 */
#include "accounts/F_CariU.h"

#include "ui_F_CariU.h"

#include "accounts/CariSorgulari.h"
#include "accounts/K_CariU.h"
#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/PencereKaydi.h"
#include "platform/binders/TarihKutusu.h"
#include "platform/dataset/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QDate BosTarih(1900, 1, 1);

// The empty date is shown as a blank through the special value text, and the TarihKutusu binder
// holds the empty state.
void tarihKutusu(QDateEdit* d)
{
    d->setMinimumDate(BosTarih);
    d->setSpecialValueText(QStringLiteral(" "));
    TarihKutusu::kur(d)->bosalt();
}

// Reads the date through the binder found for the box, not the box's own date.
QDate tarih(const QDateEdit* d) { return TarihKutusu::bul(d)->tarih(); }

}  // namespace

TF_CariF::TF_CariF(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn)
    : TCariListePenceresi(genel, dosyaDb, QStringLiteral("F_CariF"), QStringLiteral("Hekim / Cari Kart Arama"),
                          QStringLiteral("HekimCariKartArama1"), ebeveyn),
      ui_(std::make_unique<Ui::F_CariF>())
{
    ui_->setupUi(filtrePaneli());
    formuBagla(*ui_);
    tarihKutusu(ui_->KayitTarihiIlk);
    tarihKutusu(ui_->KayitTarihiSon);

    // The bulk e-mail goes to the listed doctors, in the list's order and filter.
    dugmeEkle(QStringLiteral("EMail"), QStringLiteral("E Mail"), {}, [this] {
        // Passes the list query itself and the e-mail field name, so the mail goes to the rows as
        // filtered and sorted; the button is enabled only when the bulk mail window is registered.
        Pencereler().ac(PencereAdi::TopluMail, genel_,
                        {{QStringLiteral("sorgu"), QVariant::fromValue<QObject*>(liste_)},
                         {QStringLiteral("adresAlani"), QStringLiteral("E_MAIL")}});
    })->setEnabled(Pencereler().varMi(PencereAdi::TopluMail));
    yazdirmaYuvasiAc();

    auto kolon = [](const char* alan, const char* baslik, bool gorunur = true) {
        TOvGridKolon k(QLatin1String(alan), QString::fromUtf8(baslik), 90);
        k.gorunur = gorunur;
        return k;
    };
    // Several contact, tax and code columns start hidden; damgaKolonlariyla adds to the list
    // before it reaches the grid.
    grid()->setColumns(damgaKolonlariyla(
        {kolon("CARIKODU", "Cari Kodu"), kolon("UNVANI", "Unvanı"), kolon("ADI", "Adı"), kolon("SOYADI", "Soyadı"),
         kolon("ILI", "İli"), kolon("ILCESI", "İlçesi"), kolon("E_MAIL", "EMail"), kolon("TEL1", "Telefon 1"),
         kolon("TEL2", "Telefon 2", false), kolon("GRUBU", "Grubu"), kolon("OZEL_KODU1", "Özel Kodu 1"),
         kolon("OZEL_KODU2", "Özel Kodu 2", false), kolon("OZEL_KODU3", "Özel Kodu 3", false),
         kolon("KAYIT_TARIHI", "Kayıt Tarihi", false), kolon("VERGI_DAIRESI", "Vergi Dairesi", false),
         kolon("VERGI_NO", "Vergi No", false), kolon("EV_TEL", "Ev Telefonu", false), kolon("FAX", "Fax", false),
         kolon("CEPTEL", "Cep Telefonu", false), kolon("BLCRKODU", "Bl.Cr.Kodu", false), kolon("WEB", "WEB", false)}));

    // The list offers its rows to the reports while it is open.
    Pencereler().raporVerileri().veriKaydet(CariListeVeriAdi, this, [this]() -> DatasetBase* { return liste_; });
    Pencereler().acildi(PencereAdi::CariListesi, this);
    resize(1000, 700);
}

TF_CariF::~TF_CariF() = default;

void TF_CariF::filtreUygula()
{
    const Ui::F_CariF& u = *ui_;
    CariListeFiltresi f;
    ortakFiltreleriOku(f);
    f.altGrubu = u.AltGrubu->text();
    f.ilcesi = u.Ilcesi->text();
    f.kayitIlk = tarih(u.KayitTarihiIlk);
    f.kayitSon = tarih(u.KayitTarihiSon);
    // The sort that the query builder returns is stored in CariListeSirasi(), so it is kept for
    // after this run.
    CariListeSirasi() = CariListeSorgusuKur(*liste_, f, u.Siralama->currentIndex(), u.Ters->isChecked());
    liste_->open();
    grid()->setDataSet(liste_);
}

qint64 TF_CariF::kayitSayisi()
{
    // Counts with KayitSayisiSorgu over liste_, giving it the NewKodu_Tr transaction, the table
    // name "CARI" and the key field "BLCRKODU".
    return KayitSayisiSorgu(*liste_, genel_.NewKodu_Tr, QStringLiteral("CARI"), QStringLiteral("BLCRKODU"));
}

void CariListesiAc(TD_Genel& genel, fb::Database* dosyaDb)
{
    TamEkranModalAc<TF_CariF>([](TF_CariF&) {}, genel, dosyaDb);
}
