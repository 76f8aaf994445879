/*
 * Builds a list window: a filter panel, a row of the standard buttons chosen by the dugmeler bit
 * mask, the grid and a status bar. Filtrele is the centre: it writes pending dates, runs the
 * subclass's filtreUygula under the wait displays, and posts the record count either at once or,
 * with sayimSonra, after the rows are painted. KartiniAc remembers the row's key, opens the card,
 * filters again and moves back to that key. The stamp fields declared with damgaAlanlariniBildir
 * are set up on the first showing, before ilkGosterim, and feed kaydedenFiltresi and
 * duzenleyenFiltresi.
 */
#include "components/window/ListePenceresi.h"

#include "components/window/AlanGezintisi.h"
#include "components/edits/GenelListe.h"
#include "data/DmGenelU.h"
#include "components/grid/GridMenusu.h"
#include "components/grid/GridYerlesim.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"
#include "components/filter/PanelFiltre.h"
#include "components/window/PencereServisleri.h"
#include "data/AktarimAnahtarlari.h"
#include "data/GenelMesaj.h"
#include "data/Oturum.h"
#include "data/PencereKaydi.h"
#include "data/D_GenelU.h"
#include "platform/dataset/DatasetBase.h"
#include "platform/binders/TarihKutusu.h"
#include "platform/dataset/Exceptions.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Enter on the grid opens the card.
class GridEnter : public QObject {
public:
    GridEnter(QObject* ebeveyn, std::function<void()> is) : QObject(ebeveyn), is_(std::move(is)) {}

protected:
    // Return and Enter are consumed, so the grid never receives them. Every other event passes
    // through.
    bool eventFilter(QObject*, QEvent* olay) override
    {
        if (olay->type() != QEvent::KeyPress)
            return false;
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus != Qt::Key_Return && tus != Qt::Key_Enter)
            return false;
        is_();
        return true;
    }

private:
    std::function<void()> is_;
};

}  // namespace

// Example: dugmeler = FiltreleDugmesi | TabloDugmesi (17) gives only Filtrele and Tablo, then
// print. Bit 8 alone decides kartVar_.
TListePenceresi::TListePenceresi(const QString& ad, const QString& baslik, const QString& menuOgesi,
                                 QWidget* ebeveyn, int dugmeler)
    : TPencereCercevesi(ad, baslik, menuOgesi, ebeveyn), kartVar_(dugmeler & KartDugmesi)
{
    QVBoxLayout* kok = this->kok();

    filtrePaneli_ = new QWidget(this);
    filtrePaneli_->setObjectName(QStringLiteral("FiltrePaneli"));
    auto* filtreKutusu = new QVBoxLayout;
    filtreKutusu->setContentsMargins(8, 4, 8, 0);
    filtreKutusu->addWidget(filtrePaneli_);
    kok->addLayout(filtreKutusu);

    dugmeSatiri_ = new QHBoxLayout;
    dugmeSatiri_->setContentsMargins(8, 4, 8, 4);
    kok->addLayout(dugmeSatiri_);
    if (dugmeler & FiltreleDugmesi)
        standartDugme(QStringLiteral("Filtrele"), QStringLiteral("Filtrele"), QKeySequence(Qt::Key_F2),
                      [this] { Filtrele(); });
    if (dugmeler & HepsiDugmesi)
        standartDugme(QStringLiteral("Hepsi"), QStringLiteral("Hepsi"), QKeySequence(Qt::Key_F3), [this] { Hepsi(); });
    if (dugmeler & TemizleDugmesi)
        standartDugme(QStringLiteral("Temizle"), QStringLiteral("&Temizle"), QKeySequence(Qt::ALT | Qt::Key_T),
                      [this] { Temizle(); });
    if (kartVar_)
        standartDugme(QStringLiteral("KartiniAc"), QStringLiteral("Kartını Aç"), QKeySequence(Qt::Key_F8),
                      [this] { KartiniAc(); });
    if (dugmeler & TabloDugmesi)
        tablo_ = standartDugme(QStringLiteral("Tablo"), QStringLiteral("Tablo"), QKeySequence(), [this] {
            grid_->popupAc(tablo_->mapToGlobal(QPoint(0, tablo_->height())));
        });
    // Print follows the standard buttons and the stretch comes last, so the row is left-aligned.
    dugmeSatiri_->addWidget(yazdirDugmesi());
    dugmeSatiri_->addStretch();

    grid_ = new TOVRXDBGrid(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->setReadOnly(true);
    grid_->setPopupMenu(PopupGrid());
    kok->addWidget(grid_, 1);
    if (kartVar_) {
        // The filter is a child of the window and lives as long as it does.
        grid_->installEventFilter(new GridEnter(this, [this] { KartiniAc(); }));
        connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { KartiniAc(); });
    }
    durum_ = new TOvDurumCubugu({230, 100}, this);
    kok->addWidget(durum_);
    // Panel 0 takes the caption and panel 1 the count, both written by Filtrele.
    grid_->setStatusBar(durum_);
}

QPushButton* TListePenceresi::standartDugme(const QString& ad, const QString& yazi, const QKeySequence& tus,
                                            std::function<void()> is)
{
    auto* b = new QPushButton(yazi, this);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [is = std::move(is)] { is(); });
    DugmeTusu(b, tus);
    dugmeSatiri_->addWidget(b);
    return b;
}

QPushButton* TListePenceresi::dugmeEkle(const QString& ad, const QString& yazi, const QKeySequence& tus,
                                        std::function<void()> is)
{
    QPushButton* b = standartDugme(ad, yazi, tus, std::move(is));
    // Before "Tablo" and the print slot.
    dugmeSatiri_->removeWidget(b);
    dugmeSatiri_->insertWidget(dugmeSatiri_->indexOf(tablo_ ? static_cast<QWidget*>(tablo_) : yazdirDugmesi()), b);
    return b;
}

QPushButton* TListePenceresi::dugme(const QString& ad) const
{
    // Only direct children are searched; the row's buttons are all created with this window as
    // parent.
    return findChild<QPushButton*>(ad, Qt::FindDirectChildrenOnly);
}

// Empty while a deferred count is still pending.
QString TListePenceresi::kayitSayisiMetni() const { return durum_->panelMetni(1); }

void TListePenceresi::cerceveGosterildi()
{
    // The grid layout and the stamp fields are set before ilkGosterim, so a subclass already sees
    // the stamp page settled.
    IslemYap([this] {
        RaporGridSakla(*grid_);
        damgaAlanlariniKur();
        ilkGosterim();
    });
    // Every date of the filters is the program's date edit.
    TarihKutusu::hepsineKur(*filtrePaneli_);
    EnterIleCalistir(*filtrePaneli_, [this] { filtreEnter(); });
}

void TListePenceresi::Filtrele()
{
    // A date typed but not yet taken counts; one that is not a date stops here.
    if (!TarihKutusu::bekleyenleriYaz(*filtrePaneli_))
        return;
    // Stays false unless the step reached sayimSonra, in which case no deferred count is posted.
    bool sonra = false;
    IslemYap([this, &sonra] {
        BeklemeGoster bekle(this);
        PanelFiltreBekle panel(this, actions());
        filtreUygula();
        durum_->setPanelMetni(0, kayitSayisiBasligi());
        sonra = sayimSonra();
        durum_->setPanelMetni(1, sonra ? QString() : QString::number(kayitSayisi()));
    });
    // The new rows are painted now, before the count is posted: a repaint
    // waits in the event queue behind any posted call, so a queued count
    // would run first and hold the rows back.
    if (sonra && grid_->isVisible())
        grid_->viewport()->repaint();
    if (sonra)
        QMetaObject::invokeMethod(
            this, [this] { IslemYap([this] { durum_->setPanelMetni(1, QString::number(kayitSayisi())); }); },
            Qt::QueuedConnection);
}

void TListePenceresi::temizle()
{
    // Line edits inside combo boxes and spin boxes, date edits included, are skipped; the loops
    // below reset those.
    for (QLineEdit* e : filtrePaneli_->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            e->clear();
    for (QComboBox* c : filtrePaneli_->findChildren<QComboBox*>()) {
        // Example: items " ", "A", "B" select index 0. With no " " item, an editable combo is
        // emptied and a fixed one is left as it is.
        const int bos = c->findText(QStringLiteral(" "));
        if (bos >= 0)
            c->setCurrentIndex(bos);
        else if (c->isEditable())
            c->setEditText(QString());
    }
    for (QDateTimeEdit* d : filtrePaneli_->findChildren<QDateTimeEdit*>())
        d->setDateTime(d->minimumDateTime());
}

void TListePenceresi::Temizle() { temizle(); }

void TListePenceresi::Hepsi()
{
    // Calls the virtual temizle, so a list's own clearing is used before filtering.
    temizle();
    Filtrele();
}

void TListePenceresi::KartiniAc()
{
    DatasetBase* l = listeVeriSeti();
    if (!kartVar_)
        return;
    // The dataset is checked before its field is read.
    if (!l || !l->isOpen() || l->isEmpty()) {
        BilgiMesaji(QStringLiteral("Listelenmiş kayıt bulunamadı..."));
        return;
    }
    const QString alan = anahtarAlani();
    // Example: a key of 1234.0 sets LocateKey to 1234, since the double is truncated to qint64.
    const double anahtar = l->field(alan).asDouble();
    LocateKey = qint64(anahtar);
    IslemYap([this] { kartAc(); });
    Filtrele();
    // Read again because Filtrele may have built a new query. The return to the row uses the key
    // saved before the card opened.
    if (DatasetBase* yeni = listeVeriSeti())
        SessizKonumla(*yeni, alan, anahtar);
    kartKapandi();
}

void TListePenceresi::damgaAlanlariniBildir(TD_Genel& genel, const DamgaAlanlari& alanlar)
{
    damgaGenel_ = &genel;
    damga_ = alanlar;
}

void TListePenceresi::damgaAlanlariniKur()
{
    // Does nothing when the list never declared stamp fields.
    if (!damgaGenel_)
        return;
    const bool yetkili = AktifOturum().OturumYetkili;
    damga_.sekmeler->setTabVisible(damga_.sekmeler->indexOf(damga_.yetkiliSayfa), yetkili);
    if (yetkili) {
        KullaniciComboDoldur(*damgaGenel_, *damga_.kaydeden, damga_.duzenleyen);
        return;
    }
    // For anyone who is not authorised, the stamp columns are hidden and their field names
    // cleared, which leaves them unbound. The authorised user's columns are left untouched.
    QList<TOvGridKolon> kolonlar = grid_->columns();
    for (TOvGridKolon& k : kolonlar)
        if (damga_.kolonlar.contains(k.alanAdi)) {
            k.gorunur = false;
            k.alanAdi.clear();
        }
    grid_->setColumns(kolonlar);
}

QString TListePenceresi::kaydedenFiltresi() const
{
    // Empty unless stamp fields were declared and the user is authorised.
    return damgaGenel_ && AktifOturum().OturumYetkili ? damga_.kaydeden->currentText() : QString();
}

QString TListePenceresi::duzenleyenFiltresi() const
{
    return damgaGenel_ && damga_.duzenleyen && AktifOturum().OturumYetkili ? damga_.duzenleyen->currentText()
                                                                             : QString();
}

void TListePenceresi::cariKoduBul(TD_Genel& genel, QLineEdit& hedef)
{
    IslemYap([&] {
        if (Pencereler().sec(PencereAdi::CariArama, genel)) {
            hedef.setText(genel.CariAra_Q.field(QStringLiteral("CARIKODU")).asString());
            Filtrele();
        }
    });
    // Closed once IslemYap returns, whether or not an account was chosen.
    genel.CariAra_Q.close();
}
