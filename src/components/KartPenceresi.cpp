/*
 * Builds the shared frame of card dialogs and runs their life cycle. The constructor stacks the
 * title header, the body widget a card fills with its form, and a button row holding the record
 * navigator, the card's buttons and the hidden print button. Esc closes the window and a fade-in
 * is set. showEvent does a one-time set-up on the first showing and then calls the card's
 * ilkGosterim. done asks kapanabilir first and calls kapaniyor before the dialog closes, so every
 * way of closing passes that check.
 */
#include "components/KartPenceresi.h"

#include "components/AlanGezintisi.h"
#include "components/OVFormHeader.h"
#include "components/OvAnimate.h"
#include "components/PencereServisleri.h"
#include "data/GenelMesaj.h"
#include "platform/dataset/Exceptions.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

void DugmeTusu(QAbstractButton* dugme, const QKeySequence& tus)
{
    if (tus.isEmpty())
        return;
    // The shortcut belongs to the button's top-level window and works anywhere in it.
    auto* k = new QShortcut(tus, dugme->window());
    k->setContext(Qt::WindowShortcut);
    QObject::connect(k, &QShortcut::activated, dugme, [dugme] {
        // A disabled or hidden button ignores the key.
        if (dugme->isEnabled() && dugme->isVisible())
            dugme->click();
    });
}

QToolButton* YazdirmaDugmesiYap(QWidget& pencere, std::function<void(const QString&)> bildir)
{
    auto* dugme = new QToolButton(&pencere);
    dugme->setObjectName(QStringLiteral("ToolButtonYazdir"));
    dugme->setText(QStringLiteral("Yazdır"));
    dugme->setToolTip(QStringLiteral("Yazdır (F4)"));
    dugme->setFocusPolicy(Qt::NoFocus);
    dugme->hide();
    QObject::connect(dugme, &QToolButton::clicked, &pencere, [&pencere, dugme, bildir = std::move(bildir)] {
        // The name is read from the window at each press.
        const QString anahtar = pencere.objectName() + QStringLiteral("_ToolButtonYazdir");
        bildir(anahtar);
        // With no window service, or one that cannot print, only bildir runs.
        if (PencereServisi* s = PencereServisi::aktif(); s && s->yazdirabilir())
            IslemYap([&] { s->yazdir(anahtar, *dugme); });
    });
    DugmeTusu(dugme, QKeySequence(Qt::Key_F4));
    return dugme;
}

void YazdirmaYuvasiAc(QToolButton& dugme)
{
    dugme.show();
    const PencereServisi* s = PencereServisi::aktif();
    // Shown but disabled when no service can print.
    dugme.setEnabled(s && s->yazdirabilir());
}

TKartPenceresi::TKartPenceresi(DatasetBase& ds, const QString& ad, const QString& baslik, const QString& menuOgesi,
                               QWidget* ebeveyn, std::initializer_list<TKartGezgini::Dugme> gezginDugmeleri)
    : QDialog(ebeveyn), ds_(ds), menuOgesi_(menuOgesi)
{
    setObjectName(ad);
    auto* kok = new QVBoxLayout(this);
    kok->setContentsMargins(0, 0, 0, 6);
    baslik_ = new TOVFormHeader(this);
    baslik_->setObjectName(QLatin1String(TOVFormHeader::kDialogBaslikAdi));
    baslik_->setTitle(baslik);
    kok->addWidget(baslik_);

    govde_ = new QWidget(this);
    govde_->setObjectName(QStringLiteral("Govde"));
    auto* govdeKutusu = new QVBoxLayout;
    govdeKutusu->setContentsMargins(8, 4, 8, 0);
    govdeKutusu->addWidget(govde_, 1);
    kok->addLayout(govdeKutusu, 1);

    dugmeSatiri_ = new QHBoxLayout;
    dugmeSatiri_->setContentsMargins(8, 4, 8, 0);
    gezgin_ = new TKartGezgini(ds, this, gezginDugmeleri);
    dugmeSatiri_->addWidget(gezgin_);
    dugmeSatiri_->addStretch();
    yazdir_ = YazdirmaDugmesiYap(*this, [this](const QString& anahtar) { emit yazdirIstendi(anahtar); });
    dugmeSatiri_->addWidget(yazdir_);
    kok->addLayout(dugmeSatiri_);

    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    // QDialog turns a close into reject and so into done, so Esc also meets the close question.
    connect(esc, &QShortcut::activated, this, &QDialog::close);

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
    // Not auto-default, so that Enter, which moves between fields, never clicks these buttons.
    b->setAutoDefault(false);
    if (!tus.isEmpty())
        b->setToolTip(yazi + QStringLiteral(" (") + tus.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    connect(b, &QPushButton::clicked, this, [is = std::move(is)] { is(); });
    DugmeTusu(b, tus);
    // Inserted just before the print button, so the card's buttons appear left of it in the order
    // they were added.
    dugmeSatiri_->insertWidget(dugmeSatiri_->indexOf(yazdir_), b);
    return b;
}

void TKartPenceresi::yazdirmaYuvasiAc() { YazdirmaYuvasiAc(*yazdir_); }

QString TKartPenceresi::yazdirmaAnahtari() const { return objectName() + QStringLiteral("_ToolButtonYazdir"); }

bool TKartPenceresi::kapanabilir() { return KartKapatilabilir(ds_); }

void TKartPenceresi::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // The set-up runs once, not on every re-show.
    if (gosterildi_)
        return;
    gosterildi_ = true;
    FormAyar(*this, menuOgesi_);
    EnterIleIlerle(*this);
    // A window too large for EnBuyukPencere is shrunk to it; if it still does not fit, only a
    // warning is logged.
    if (!EkranaSigar(*this)) {
        resize(size().boundedTo(EnBuyukPencere));
        if (!EkranaSigar(*this))
            qWarning("%s does not fit a %dx%d screen", qPrintable(objectName()), EnBuyukPencere.width(),
                     EnBuyukPencere.height());
    }
    // The card's own set-up runs after the window set-up and before the second Enter pass.
    ilkGosterim();
    // Fields the first showing added (lists filled, pages built) move on too.
    EnterIleIlerle(*this);
}

void TKartPenceresi::done(int sonuc)
{
    // A refusal keeps the dialog open, and kapaniyor is not called.
    if (!kapanabilir())
        return;
    // The card closes what it opened before the dialog finishes.
    kapaniyor();
    QDialog::done(sonuc);
}
