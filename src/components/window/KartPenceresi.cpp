/*
 * Builds a card window inside the shared frame: a body widget for the card's form, then a row
 * holding the navigator, a stretch, any added buttons and the print slot last. The first showing
 * runs ilkGosterim between two EnterIleIlerle passes. Closing through done asks kapanabilir first
 * and only then calls kapaniyor and QDialog::done.
 */
#include "components/window/KartPenceresi.h"

#include "components/window/AlanGezintisi.h"
#include "components/window/OvAnimate.h"
#include "data/GenelMesaj.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TKartPenceresi::TKartPenceresi(DatasetBase& ds, const QString& ad, const QString& baslik, const QString& menuOgesi,
                               QWidget* ebeveyn, std::initializer_list<TKartGezgini::Dugme> gezginDugmeleri)
    : TPencereCercevesi(ad, baslik, menuOgesi, ebeveyn), ds_(ds)
{
    kok()->setContentsMargins(0, 0, 0, 6);

    govde_ = new QWidget(this);
    govde_->setObjectName(QStringLiteral("Govde"));
    auto* govdeKutusu = new QVBoxLayout;
    govdeKutusu->setContentsMargins(8, 4, 8, 0);
    govdeKutusu->addWidget(govde_, 1);
    kok()->addLayout(govdeKutusu, 1);

    dugmeSatiri_ = new QHBoxLayout;
    dugmeSatiri_->setContentsMargins(8, 4, 8, 0);
    gezgin_ = new TKartGezgini(ds, this, gezginDugmeleri);
    dugmeSatiri_->addWidget(gezgin_);
    dugmeSatiri_->addStretch();
    dugmeSatiri_->addWidget(yazdirDugmesi());
    kok()->addLayout(dugmeSatiri_);

    animasyon_ = new TOvAnimate(this);
    // A card fades in; it closes at once, without holding the user up.
    animasyon_->setStopStep(0);
    animasyon_->setActive(true);
}

QPushButton* TKartPenceresi::dugmeEkle(const QString& ad, const QString& yazi, const QKeySequence& tus,
                                       std::function<void()> is)
{
    auto* b = new QPushButton(yazi, this);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    // Example: yazi "Onayla" with key F5 gives the tooltip "Onayla (F5)". An empty key gives no
    // tooltip.
    if (!tus.isEmpty())
        b->setToolTip(yazi + QStringLiteral(" (") + tus.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    connect(b, &QPushButton::clicked, this, [is = std::move(is)] { is(); });
    DugmeTusu(b, tus);
    // Inserted at the print slot's index, which is after the stretch. Added buttons therefore
    // gather at the right in the order added, with print still last.
    dugmeSatiri_->insertWidget(dugmeSatiri_->indexOf(yazdirDugmesi()), b);
    return b;
}

bool TKartPenceresi::kapanabilir() { return KartKapatilabilir(ds_); }

void TKartPenceresi::cerceveGosterildi()
{
    EnterIleIlerle(*this);
    ilkGosterim();
    // Fields the first showing added (lists filled, pages built) move on too.
    EnterIleIlerle(*this);
}

void TKartPenceresi::done(int sonuc)
{
    // A refusal returns without closing, so kapaniyor never runs for a window that stays open.
    if (!kapanabilir())
        return;
    kapaniyor();
    QDialog::done(sonuc);
}
