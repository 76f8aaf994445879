/*
 * Lists account movements by the filter panel's inputs and, outside the plain list mode, fills
 * three totals tables shown under the grid. filtreUygula collects the inputs into a
 * CariHrFiltresi, keeps it in sonFiltre_, and runs it either on the list query or, when one
 * account is listed, on the running-balance query; bakiyeVar_ records which, and listeVeriSeti,
 * the columns, the record count and the report data all follow that choice. Rows are coloured by
 * side and the kind cell by kind. The card opens through OpenKey, which the movement card reads on
 * first showing.
 */
#include "accounts/F_CariHrkU.h"

#include "ui_F_CariHrkU.h"

#include "accounts/A_CariAraU.h"
#include "accounts/CariHrKurallari.h"
#include "accounts/CariHrRaporu.h"
#include "accounts/K_CariHrkU.h"
#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "components/filter/GenelSiralama.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/Oturum.h"
#include "data/ParaFormati.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/Query.h"
#include "platform/text/SayiDesen.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Marks an empty date box: it is the box's minimum, so the special value text shows a blank there,
// and tarih maps it to an invalid QDate.
const QDate BosTarih(1900, 1, 1);

// Sets the minimum first, so the empty marker is a reachable date that the special value text then
// stands for.
void tarihKutusu(QDateEdit* d)
{
    d->setMinimumDate(BosTarih);
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(BosTarih);
}

// Returns an invalid QDate for the empty marker, so a blank box puts no date bound into the
// filter.
QDate tarih(const QDateEdit* d) { return d->date() == BosTarih ? QDate() : d->date(); }

// Text that SayiCoz cannot read counts as 0, the same value temizle writes into the amount boxes.
double tutar(const QLineEdit* e)
{
    bool tamam = false;
    const double t = SayiCoz(e->text(), &tamam);
    return tamam ? t : 0;
}

// The "İşlem Türü" cell's colours by kind.
bool turRengi(const QString& tur, QColor& arka, QColor& yazi)
{
    struct Renk {
        const char* tur;
        const char* arka;
        bool beyaz;
    };
    static const Renk renkler[] = {
        {"Nakit", "#FF0000", true},   {"Fatura", "#0000FF", true},  {"Kredi Kartı", "#FF00FF", true},
        {"Çek", "#000080", true},     {"Senet", "#800080", true},   {"Dekont", "#008000", true},
        {"Taksit Kart", "#808080", true}, {"Mahsup", "#00FF00", false}, {"EFT", "#00FFFF", false},
        {"Havale", "#FFFBF0", false}, {"Slip", "#C0DCC0", false},   {"Evrak", "#A6CAF0", false},
        {"Virman", "#FF80FF", false}, {"Devir", "#F4BD9B", false},  {"Taksit", "#800080", true},
    };
    for (const Renk& r : renkler)
        if (tur == QString::fromUtf8(r.tur)) {
            arka = QColor(QLatin1String(r.arka));
            yazi = r.beyaz ? QColor(Qt::white) : QColor(Qt::black);
            return true;
        }
    return false;
}

// Builds one read-only totals grid with five columns on the given table; its height is held
// between 90 and 110 pixels so the panel stays short.
TOVRXDBGrid* toplamGrid(QWidget* ebeveyn, const QString& ad, MemTable& tablo)
{
    auto* g = new TOVRXDBGrid(ebeveyn);
    g->setObjectName(ad);
    g->setReadOnly(true);
    // Three grids side by side on a 1366 pixel screen: each fits a third.
    g->setColumns({TOvGridKolon(QStringLiteral("HESAP"), QStringLiteral("Hesap"), 72),
                   TOvGridKolon(QStringLiteral("TUTAR_BORC"), QStringLiteral("Toplam Borç"), 82),
                   TOvGridKolon(QStringLiteral("TUTAR_ALC"), QStringLiteral("Toplam Alacak"), 82),
                   TOvGridKolon(QStringLiteral("BAKIYE"), QStringLiteral("Toplam Bakiye"), 82),
                   TOvGridKolon(QStringLiteral("BTR"), QStringLiteral("B/A/S"), 44)});
    g->setDataSet(&tablo);
    g->setMinimumHeight(90);
    g->setMaximumHeight(110);
    return g;
}

}  // namespace

// The eski flag picks the window's title and its stored name. liste_ serves several accounts and
// bakiye_ one account's running balance; both are children of the window, while the three totals
// tables are owned through unique_ptr.
TF_CariHrkF::TF_CariHrkF(TD_Genel& genel, bool eski, QWidget* ebeveyn)
    : TListePenceresi(QStringLiteral("F_CariHrkF"),
                      eski ? QStringLiteral("Eski Cari Hareketler") : QStringLiteral("Cari Hareket Raporu"),
                      eski ? QStringLiteral("EskiCariHareketler1") : QStringLiteral("CariHareketRaporu1"), ebeveyn),
      genel_(genel), eski_(eski), ui_(std::make_unique<Ui::F_CariHrkF>()), liste_(new Query(genel.Dental_Tr, this)),
      bakiye_(new CariHrBakiyeSorgusu(genel.Dental_Tr, this)), acilis_(std::make_unique<MemTable>()),
      donem_(std::make_unique<MemTable>()), alt_(std::make_unique<MemTable>())
{
    liste_->setObjectName(QStringLiteral("Filtre_Q"));
    bakiye_->setObjectName(QStringLiteral("Bakiye_Q"));
    // Gives the money fields of both queries the same display format, so the grid looks the same
    // whichever query is shown.
    for (Query* q : {liste_, static_cast<Query*>(bakiye_)})
        for (const char* alan : {"TUTARI", "TUTAR_BRC", "TUTAR_ALC"})
            q->addField(QLatin1String(alan)).setDisplayFormat(ParaGosterimFormati);
    ui_->setupUi(filtrePaneli());
    // The four code-range boxes accept digits only; an empty box is still allowed, since the
    // pattern also matches nothing.
    auto* rakam = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (QLineEdit* e : {ui_->BilCrIlk, ui_->BilCrSon, ui_->BilChIlk, ui_->BilChSon})
        e->setValidator(rakam);
    for (QDateEdit* d : {ui_->VadeIlk, ui_->VadeSon, ui_->TarihIlk, ui_->TarihSon})
        tarihKutusu(d);
    connect(ui_->CariKoduBul, &QPushButton::clicked, this, &TF_CariHrkF::CariKoduBul);
    DugmeTusu(ui_->CariKoduBul, QKeySequence(Qt::Key_F5));

    // Every totals table gets its columns and is opened here, so the totals grids have a dataset
    // to show before the first run.
    for (MemTable* t : {acilis_.get(), donem_.get(), alt_.get()}) {
        CariHrToplamTablosuKur(*t);
        t->open();
    }
    // The totals under the grid, in report mode only.
    toplamPaneli_ = new QWidget(this);
    toplamPaneli_->setObjectName(QStringLiteral("ToplamPaneli"));
    auto* satir = new QHBoxLayout(toplamPaneli_);
    satir->setContentsMargins(0, 0, 0, 0);
    auto kutu = [&](const QString& baslik, const QString& ad, MemTable& tablo) {
        auto* w = new QWidget(toplamPaneli_);
        auto* d = new QVBoxLayout(w);
        d->setContentsMargins(0, 0, 0, 0);
        d->setSpacing(1);
        auto* etiket = new QLabel(baslik, w);
        etiket->setObjectName(ad + QStringLiteral("Etiketi"));
        d->addWidget(etiket);
        d->addWidget(toplamGrid(w, ad, tablo));
        satir->addWidget(w);
        return w;
    };
    acilisKutusu_ = kutu(QStringLiteral("Devreden"), QStringLiteral("AcilisGrid"), *acilis_);
    donemKutusu_ = kutu(QStringLiteral("Liste Toplamı"), QStringLiteral("ListeGrid"), *donem_);
    kutu(QStringLiteral("Genel Toplam"), QStringLiteral("GenelGrid"), *alt_);
    // Inserts the panel just above the status bar; in the plain list mode it stays hidden and no
    // print slot is opened.
    kok()->insertWidget(kok()->indexOf(durumCubugu()), toplamPaneli_);
    toplamPaneli_->setVisible(!eski_);
    if (!eski_)
        yazdirmaYuvasiAc();

    // Skips selected rows, row indexes below zero and a missing dataset. Side "1" rows get green
    // and all others yellow; on the kind column turRengi then overrides the colours, for example a
    // "Nakit" cell turns red with white text.
    grid()->OnGetCellParams = [](const TOVRXDBGrid& g, TOvHucreParametreleri& p) {
        const DatasetBase* ds = g.dataSet();
        if (!ds || p.secili || p.satir < 0)
            return;
        const Field* taraf = ds->findField(QStringLiteral("TUTAR_TURU"));
        if (taraf)
            p.arkaPlan = ds->rowValue(p.satir, taraf->index()).toString() == QLatin1String("1") ? QColor(0xAE, 0xFF, 0xD7)
                                                                                             : QColor(0xF2, 0xF5, 0xB4);
        if (p.alan && p.alan->name() == QLatin1String("ISLEM_TURU"))
            turRengi(ds->rowValue(p.satir, p.alan->index()).toString(), p.arkaPlan, p.yaziRengi);
    };
    // Sets the columns before the first showing; ilkGosterim builds them again once the permission
    // is known.
    kolonlariKur(false);

    auto& rapor = Pencereler().raporVerileri();
    // The callbacks run when a report asks, so "CARIHR" gives whichever query listeVeriSeti picks
    // at that moment.
    rapor.veriKaydet(CariHrVeriAdi, this, [this]() -> DatasetBase* { return listeVeriSeti(); });
    rapor.veriKaydet(CariHrUstVeriAdi, this, [this]() -> DatasetBase* { return acilis_.get(); });
    rapor.veriKaydet(CariHrAraVeriAdi, this, [this]() -> DatasetBase* { return donem_.get(); });
    rapor.veriKaydet(CariHrAltVeriAdi, this, [this]() -> DatasetBase* { return alt_.get(); });
    // The report date parameters are read from the date boxes when asked for, not stored at the
    // time of the run.
    rapor.parametreKaydet(QStringLiteral("ILKTARIH"), this, [this] { return tarihMetni(true); });
    rapor.parametreKaydet(QStringLiteral("SONTARIH"), this, [this] { return tarihMetni(false); });
    Pencereler().acildi(PencereAdi::CariHareketRaporu, this);
    resize(1100, 700);
}

TF_CariHrkF::~TF_CariHrkF()
{
    // Exceptions from saving the sort order are swallowed so that none leaves the destructor.
    try {
        SiralamaKaydet(*this, *ui_->Siralama, *ui_->Ters);
    } catch (...) {
    }
}

QWidget* TF_CariHrkF::filtre(const QString& ad) const { return filtrePaneli()->findChild<QWidget*>(ad); }
bool TF_CariHrkF::bakiyeGosteriliyor() const { return bakiyeVar_; }

DatasetBase* TF_CariHrkF::listeVeriSeti() const
{
    // Only bakiyeVar_ decides; it is set on each run by filtreUygula.
    return bakiyeVar_ ? static_cast<DatasetBase*>(bakiye_) : static_cast<DatasetBase*>(liste_);
}

QString TF_CariHrkF::tarihMetni(bool ilk) const
{
    const QDate t = tarih(ilk ? ui_->TarihIlk : ui_->TarihSon);
    // An empty date box gives ". ." in place of a date; a set one gives dd.MM.yyyy.
    return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral(". .");
}

// Puts the creator and editor columns in front, with red headers, only for a permitted session;
// the red header loop touches those two, as nothing else is in the list yet. The balance and
// balance kind columns go right after the credit amount, only when bakiye is true.
void TF_CariHrkF::kolonlariKur(bool bakiye)
{
    auto kolon = [](const char* alan, const char* baslik, int genislik = 90, bool gorunur = true) {
        TOvGridKolon k(QLatin1String(alan), QString::fromUtf8(baslik), genislik);
        k.gorunur = gorunur;
        return k;
    };
    QList<TOvGridKolon> kolonlar;
    if (yetkili_) {
        kolonlar << kolon("KAYDEDEN", "Kaydeden", 80) << kolon("DUZENLEYEN", "Düzenleyen", 80);
        for (TOvGridKolon& k : kolonlar)
            k.baslikFontRengi = Renk::clRed;
    }
    kolonlar << kolon("CARIKODU", "Cari Kodu") << kolon("UNVANI", "Tic.Unvanı", 150) << kolon("ADI", "Yetkilisi")
             << kolon("SOYADI", "Soyadı") << kolon("TARIHI", "İşlem Tarihi", 80) << kolon("ISLEM_TURU", "İşlem Türü", 80)
             << kolon("BA", "Tutar Türü", 60) << kolon("PARABIRIMI", "Para Birimi", 50)
             << kolon("TUTAR_BRC", "Borç Tutarı", 100) << kolon("TUTAR_ALC", "Alacak Tutarı", 100);
    if (bakiye)
        kolonlar << kolon("BAKIYE", "Bakiye", 100) << kolon("BAKIYETURU", "Bakiye Türü", 70);
    kolonlar << kolon("VADESI", "Vadesi", 80) << kolon("EVRAK_NO", "Evrak No") << kolon("GRUBU", "Grubu")
             << kolon("OZEL_KODU1", "Cr.Özel Kodu") << kolon("OZEL_KODU", "Hr.Özel Kodu")
             << kolon("ACIKLAMA", "Açıklama", 220) << kolon("BLCHKODU", "Bl.Hr.Kodu", 70)
             << kolon("BLCRKODU", "Bl.Cr.Kodu", 70);
    grid()->setColumns(kolonlar);
}

// yetkili_ is read before kolonlariKur, so the creator and editor columns follow the session; the
// fourth tab and the user combos are also shown or filled for a permitted session only.
void TF_CariHrkF::ilkGosterim()
{
    ui_->Sekmeler->setCurrentIndex(0);
    yetkili_ = AktifOturum().OturumYetkili;
    ui_->Sekmeler->setTabVisible(3, yetkili_);
    GrupComboDoldur(genel_, genel_.CariGrup_Ds, *ui_->Grubu, true);
    if (yetkili_)
        KullaniciComboDoldur(genel_, *ui_->Kaydeden, ui_->Duzenleyen);
    kolonlariKur(false);
    Temizle();
    SiralamaYukle(*this, *ui_->Siralama, *ui_->Ters);
    // Set after Temizle and the sort load, so clearing does not blank the start date again; the
    // list starts from the first day of the current year.
    ui_->TarihIlk->setDate(QDate(QDate::currentDate().year(), 1, 1));
}

void TF_CariHrkF::temizle()
{
    // After the base clear, the side choice goes back to all and both amount bounds to "0".
    TListePenceresi::temizle();
    ui_->TurHepsi->setChecked(true);
    ui_->TutarMin->setText(QStringLiteral("0"));
    ui_->TutarMax->setText(QStringLiteral("0"));
}

void TF_CariHrkF::filtreUygula()
{
    const Ui::F_CariHrkF& u = *ui_;
    CariHrFiltresi f;
    f.bilCrIlk = u.BilCrIlk->text();
    f.bilCrSon = u.BilCrSon->text();
    f.cariKodu = u.CariKodu->text();
    f.adi = u.Adi->text();
    f.soyadi = u.Soyadi->text();
    f.unvani = u.Unvani->text();
    f.grubu = u.Grubu->currentText();
    f.altGrubu = u.AltGrubu->text();
    f.ozelKodu1 = u.OzelKodu1->text();
    f.bilChIlk = u.BilChIlk->text();
    f.bilChSon = u.BilChSon->text();
    f.evrakNo = u.EvrakNo->text();
    f.ozelKodu = u.OzelKodu->text();
    f.islemTuru = u.IslemTuru->currentText();
    // "1" picks debit, "2" credit, and an empty string leaves the side open.
    f.tutarTuru = u.TurBorc->isChecked() ? QStringLiteral("1") : u.TurAlacak->isChecked() ? QStringLiteral("2") : QString();
    f.tutarMin = tutar(u.TutarMin);
    f.tutarMax = tutar(u.TutarMax);
    f.vadeIlk = tarih(u.VadeIlk);
    f.vadeSon = tarih(u.VadeSon);
    // Without permission the creator and editor filters stay empty, even if the combos hold text.
    if (yetkili_) {
        f.kaydeden = u.Kaydeden->currentText();
        f.duzenleyen = u.Duzenleyen->currentText();
    }
    f.tarihIlk = tarih(u.TarihIlk);
    f.tarihSon = tarih(u.TarihSon);

    // Stored for kayitSayisi, which counts by this filter later.
    sonFiltre_ = f;
    // The grid is detached before both queries close, so it never shows a closed dataset while the
    // query is being rebuilt.
    grid()->setDataSet(nullptr);
    liste_->close();
    bakiye_->close();
    // TekCariListeleniyor chooses the running-balance query; the other query stays closed.
    bakiyeVar_ = TekCariListeleniyor(f);
    Query& sorgu = bakiyeVar_ ? *bakiye_ : *liste_;
    CariHrSorgusuKur(sorgu, f, u.Siralama->currentIndex(), u.Ters->isChecked(), bakiyeVar_);
    // The grid's screen of rows first; the rest follow as it scrolls.
    sorgu.setFirstBatch(grid()->ekranSatirSayisi());
    sorgu.open();
    // The columns are built after the query opens and follow the choice: the balance columns are
    // there only for one account.
    kolonlariKur(bakiyeVar_);
    grid()->setDataSet(&sorgu);

    // Only in report mode: the exchange rates and currency sign are read from the settings on each
    // run, then the opening, list and general tables are filled; only the general table also gets
    // the converted total row.
    if (!eski_) {
        const Kurlar kurlar{CariHrAyari(genel_, QStringLiteral("PARASIMGE")),
                            CariHrAyarSayisi(genel_, QStringLiteral("DOLARKUR")),
                            CariHrAyarSayisi(genel_, QStringLiteral("EUROKUR"))};
        const CariHrToplamlari t = CariHrToplamlariHesapla(genel_.Dental_Tr, f, kurlar);
        CariHrToplamTablosuDoldur(*acilis_, t.acilis, kurlar);
        CariHrToplamTablosuDoldur(*donem_, t.donem, kurlar);
        CariHrToplamTablosuDoldur(*alt_, t.genel, kurlar, &t.toplam);
        // The opening and list boxes are shown only when there is an opening amount; the general
        // box is always visible.
        acilisKutusu_->setVisible(t.acilisVar);
        donemKutusu_->setVisible(t.acilisVar);
    }
    // With a typed account code and at least one row, the first row's e-mail goes to the
    // clipboard, if the query has that field.
    if (!f.cariKodu.isEmpty() && !sorgu.isEmpty())
        if (const Field* posta = sorgu.findField(QStringLiteral("E_MAIL")))
            QApplication::clipboard()->setText(sorgu.rowValue(0, posta->index()).toString());
}

// A closed result counts as 0 without asking the server.
qint64 TF_CariHrkF::kayitSayisi()
{
    // Counted by the server: reading the rest of the rows (each with its
    // balance) only to count them would cost more than the first screen.
    return listeVeriSeti()->isOpen() ? CariHrSayisi(genel_.Dental_Tr, sonFiltre_) : 0;
}

void TF_CariHrkF::kartAc()
{
    // OpenKey gets the account key of the current row; with no rows it keeps its old value, and
    // the movement card opens in normal (not collection) mode.
    if (const DatasetBase* l = listeVeriSeti(); l && l->isOpen() && !l->isEmpty())
        OpenKey = l->field(QStringLiteral("BLCRKODU")).asLargeInt();
    CariHareketKartiAc(genel_, false);
}

void TF_CariHrkF::CariKoduBul()
{
    // Switches to the first tab, where the account code box sits, before the search window opens.
    ui_->Sekmeler->setCurrentIndex(0);
    IslemYap([this] {
        if (CariAra(genel_)) {
            ui_->CariKodu->setText(genel_.CariAra_Q.field(QStringLiteral("CARIKODU")).asString());
            Filtrele();
        }
    });
    // The search query is closed whether or not an account was chosen.
    genel_.CariAra_Q.close();
}

void CariHareketRaporuAc(TD_Genel& genel, bool eski)
{
    TamEkranModalAc<TF_CariHrkF>([](TF_CariHrkF&) {}, genel, eski);
}
