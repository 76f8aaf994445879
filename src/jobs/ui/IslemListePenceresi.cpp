/*
 * Provides the base that the job list and the procedure-line list share. It owns the list query
 * (on Dental_Tr) and an in-memory totals table. formuBagla/alanlariBagla must run before
 * ilkGosterim, which dereferences the tabs, doctor fields and sort page bound there. filtreUygula
 * reads the filters, applies the statement for the chosen sort, opens only the first screen's rows
 * with scroll callbacks silenced, and then loads the detail once. kayitSayisi runs after the rows
 * are painted; it counts, fills the per-currency totals and emits toplamlarHazir. kartAc hands the
 * current row's keys to the job card through LocateKey and OpenKey.
 */
#include "jobs/ui/IslemListePenceresi.h"

#include "components/edits/GenelListe.h"
#include "components/filter/GenelSiralama.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/AktarimAnahtarlari.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/ParaFormati.h"
#include "data/PencereKaydi.h"
#include "jobs/IslemKurallari.h"
#include "platform/dataset/Exceptions.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

TOvGridKolon IslemListeKolonu(const char* alan, const char* baslik, int genislik, bool gorunur)
{
    // The field name is taken as Latin-1 and the caption as UTF-8, so Turkish captions keep their
    // letters.
    TOvGridKolon k(QLatin1String(alan), QString::fromUtf8(baslik), genislik);
    k.gorunur = gorunur;
    return k;
}

TIslemListePenceresi::TIslemListePenceresi(TD_Genel& genel, const QString& ad, const QString& baslik,
                                           const QString& menuOgesi, QWidget* ebeveyn, QString sayimTablolari,
                                           QString sayimAnahtari)
    : TListePenceresi(ad, baslik, menuOgesi, ebeveyn), genel_(genel), liste_(new Query(genel.Dental_Tr, this)),
      toplam_(new MemTable(this)), sayimTablolari_(std::move(sayimTablolari)),
      sayimAnahtari_(std::move(sayimAnahtari))
{
    liste_->setObjectName(QStringLiteral("Islem_Q"));
    // Every scroll of the list reloads the detail under the new row, unless the global
    // KaydirmaSessiz is set.
    liste_->afterScroll = [this](DatasetBase&) {
        if (!KaydirmaSessiz)
            altYukle();
    };
}

TIslemListePenceresi::~TIslemListePenceresi()
{
    // Cleared first, so a scroll while the query is torn down never calls back into the subclass's
    // altYukle after that part of the object is gone.
    liste_->afterScroll = nullptr;
    // The sort choice is saved on close. Any exception is swallowed because it must not leave a
    // destructor.
    try {
        if (siralama_)
            SiralamaKaydet(*this, *siralama_->grup, *siralama_->ters);
    } catch (...) {
    }
}

void TIslemListePenceresi::alanlariBagla(QTabWidget& sekmeler, std::unique_ptr<HekimHastaAlanlari> hekim,
                                         QGroupBox& siralama, QCheckBox& ters, const QStringList& siralamaBasliklari)
{
    sekmeler_ = &sekmeler;
    hekim_ = std::move(hekim);
    // Building the sort page can throw std::logic_error if the form's sort box has no grid layout.
    siralama_ = std::make_unique<SiralamaAlanlari>(siralama, ters, siralamaBasliklari);
    connect(hekim_->cariKoduBul, &QPushButton::clicked, this, &TIslemListePenceresi::CariKoduBul);
    // F5 triggers the account search button as well as a click.
    DugmeTusu(hekim_->cariKoduBul, QKeySequence(Qt::Key_F5));
}

void TIslemListePenceresi::toplamGridiKur(int yukseklik)
{
    toplamGrid_ = new TOVRXDBGrid(this);
    toplamGrid_->setObjectName(QStringLiteral("ToplamGrid"));
    toplamGrid_->setReadOnly(true);
    // One row per currency: the count and the sum of the listed rows.
    toplamGrid_->setColumns({IslemListeKolonu("PARABIRIMI", "Para Birimi", 70),
                             IslemListeKolonu("ADET", "Toplam Adet", 80),
                             IslemListeKolonu("TOPLAM", "Toplam Tutar", 110)});
    toplamGrid_->setFixedWidth(290);
    toplamGrid_->setMaximumHeight(yukseklik);
}

void TIslemListePenceresi::altSatiriYerlestir(QWidget* sol)
{
    auto* alt = new QHBoxLayout;
    alt->setContentsMargins(8, 0, 8, 0);
    // Without a left widget, a stretch takes its place so the totals grid stays on the right.
    if (sol)
        alt->addWidget(sol, 1);
    else
        alt->addStretch(1);
    alt->addWidget(toplamGrid_);
    // The row is inserted directly under the list grid in the window's root layout.
    kok()->insertLayout(kok()->indexOf(grid()) + 1, alt);
}

void TIslemListePenceresi::paraAlanlari(DatasetBase& ds, std::initializer_list<const char*> adlar)
{
    // Names that the dataset lacks are skipped without error.
    for (const char* ad : adlar)
        if (Field* f = ds.findField(QLatin1String(ad)))
            f->setDisplayFormat(ParaGosterimFormati);
}

QWidget* TIslemListePenceresi::alan(const QString& ad) const { return findChild<QWidget*>(ad); }
// Null until the first successful filter, so the base window sees no dataset before that.
DatasetBase* TIslemListePenceresi::listeVeriSeti() const { return filtrelendi_ ? liste_ : nullptr; }

void TIslemListePenceresi::ilkGosterim()
{
    // Order matters: the group combos and the list's own drop-downs are filled before Temizle
    // clears the filters, the defaults go in after clearing, and the saved sort choice is applied
    // last.
    sekmeler_->setCurrentIndex(0);
    hekim_->gruplariDoldur(genel_);
    listeleriDoldur();
    Temizle();
    varsayilanlariKoy();
    SiralamaYukle(*this, *siralama_->grup, *siralama_->ters);
}

void TIslemListePenceresi::filtreUygula()
{
    filtreleriOku();
    // The old totals are dropped so they never sit beside new rows before kayitSayisi refills
    // them.
    toplam_->close();
    listeCumlesi(siralama_->secim(), siralama_->ters->isChecked()).uygula(*liste_);
    // The first screen's rows only: the grid reads on as it scrolls, the count
    // and the totals come from their own statements.
    if (grid()->isVisible())
        liste_->setFirstBatch(grid()->ekranSatirSayisi());
    {
        // The detail follows once, below, not on every row the opening passes.
        const bool onceki = KaydirmaSessiz;
        KaydirmaSessiz = true;
        // The guard restores the previous flag even if open() throws.
        const auto geri = qScopeGuard([onceki] { KaydirmaSessiz = onceki; });
        liste_->open();
    }
    // Set only after open() returns. If it throws, the window keeps its earlier state.
    filtrelendi_ = true;
    listeAlanlariniKur();
    grid()->setDataSet(liste_);
    // The detail is loaded once for the row the query opened on.
    altYukle();
}

qint64 TIslemListePenceresi::kayitSayisi()
{
    // Counted in the list's own transaction: the count is of the rows listed
    // (a short transaction of its own would also cost a commit).
    const qint64 sayi = KayitSayisiSorgu(*liste_, *liste_->transaction(), sayimTablolari_, sayimAnahtari_);
    // The totals use the subclass's toplamCumlesi and the local currency symbol from the settings.
    ToplamTablosuDoldur(*toplam_, genel_.Dental_Tr, toplamCumlesi(), IslemAyari(genel_, QStringLiteral("PARASIMGE")));
    paraAlanlari(*toplam_, {"TOPLAM"});
    toplamGrid_->setDataSet(toplam_);
    emit toplamlarHazir();
    return sayi;
}

void TIslemListePenceresi::kartAc()
{
    // Keys are read as doubles and truncated. For example, 1234.0 becomes 1234.
    LocateKey = qint64(liste_->field(isAnahtarAlani()).asDouble());
    OpenKey = qint64(liste_->field(QStringLiteral("BLCRKODU")).asDouble());
    // OpenKey (the doctor) and LocateKey (the job) must be set before the card is opened, because
    // the card reads them on its first showing.
    Pencereler().ac(PencereAdi::IslemKarti, genel_);
}

// The card may have changed the row, so the detail under it is reloaded.
void TIslemListePenceresi::kartKapandi() { altYukle(); }

void TIslemListePenceresi::CariKoduBul()
{
    // Switches to the first tab, where the account code field is.
    sekmeler_->setCurrentIndex(0);
    IslemYap([this] {
        if (Pencereler().sec(PencereAdi::CariArama, genel_)) {
            // A picked account's code goes into the filter, and the list is filtered at once.
            hekim_->cariKodu->setText(genel_.CariAra_Q.field(QStringLiteral("CARIKODU")).asString());
            Filtrele();
        }
    });
    // The shared search query is closed after the attempt, whether or not an account was picked.
    genel_.CariAra_Q.close();
}
