/*
 * Builds the frame shared by card and list windows: a root layout headed by the named title bar, a
 * hidden print button on F4, and Esc to close. The print button asks yazdirmayaHazir, emits
 * yazdirIstendi, then hands the key to the active service when it can print. showEvent runs the
 * set-up and size check once before calling cerceveGosterildi.
 */
#include "components/window/PencereCercevesi.h"

#include "components/window/OVFormHeader.h"
#include "components/window/PencereServisleri.h"
#include "platform/dataset/Exceptions.h"

#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

void DugmeTusu(QAbstractButton* dugme, const QKeySequence& tus)
{
    if (tus.isEmpty())
        return;
    // The shortcut belongs to the button's window, so the button must already sit in its window
    // when this is called.
    auto* k = new QShortcut(tus, dugme->window());
    k->setContext(Qt::WindowShortcut);
    QObject::connect(k, &QShortcut::activated, dugme, [dugme] {
        // Checked at each key press, so a disabled or hidden button leaves the key unused.
        if (dugme->isEnabled() && dugme->isVisible())
            dugme->click();
    });
}

TPencereCercevesi::TPencereCercevesi(const QString& ad, const QString& baslik, const QString& menuOgesi,
                                     QWidget* ebeveyn)
    : QDialog(ebeveyn), menuOgesi_(menuOgesi)
{
    setObjectName(ad);
    kok_ = new QVBoxLayout(this);
    kok_->setContentsMargins(0, 0, 0, 0);
    baslik_ = new TOVFormHeader(this);
    // DialogBasligi finds the bar by this fixed name.
    baslik_->setObjectName(QLatin1String(TOVFormHeader::kDialogBaslikAdi));
    baslik_->setTitle(baslik);
    kok_->addWidget(baslik_);

    yazdir_ = new QToolButton(this);
    yazdir_->setObjectName(QStringLiteral("ToolButtonYazdir"));
    yazdir_->setText(QStringLiteral("Yazdır"));
    yazdir_->setToolTip(QStringLiteral("Yazdır (F4)"));
    yazdir_->setFocusPolicy(Qt::NoFocus);
    yazdir_->hide();
    connect(yazdir_, &QToolButton::clicked, this, [this] {
        bool hazir = false;
        IslemYap([&] { hazir = yazdirmayaHazir(); });
        if (!hazir)
            return;
        const QString anahtar = yazdirmaAnahtari();
        emit yazdirIstendi(anahtar);
        // The signal is emitted even without a service; the report engine runs only when a service
        // exists and can print.
        if (PencereServisi* s = PencereServisi::aktif(); s && s->yazdirabilir())
            IslemYap([&] { s->yazdir(anahtar, *yazdir_); });
    });
    DugmeTusu(yazdir_, QKeySequence(Qt::Key_F4));

    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &QDialog::close);
}

void TPencereCercevesi::yazdirmaYuvasiAc()
{
    yazdir_->show();
    const PencereServisi* s = PencereServisi::aktif();
    yazdir_->setEnabled(s && s->yazdirabilir());
}

QString TPencereCercevesi::yazdirmaAnahtari() const { return objectName() + QStringLiteral("_ToolButtonYazdir"); }

void TPencereCercevesi::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // The set-up runs only on the first showing.
    if (gosterildi_)
        return;
    gosterildi_ = true;
    FormAyar(*this, menuOgesi_);
    if (!isMaximized() && !EkranaSigar(*this)) {
        // Shrinks to the screen limit and checks again. A warning follows only when minimum sizes
        // still exceed the limit.
        resize(size().boundedTo(EnBuyukPencere));
        if (!EkranaSigar(*this))
            qWarning("%s does not fit a %dx%d screen", qPrintable(objectName()), EnBuyukPencere.width(),
                     EnBuyukPencere.height());
    }
    cerceveGosterildi();
}
