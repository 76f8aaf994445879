/*
 * Runs one automatic backup per window. The first show queues calistir, which runs Yedekle
 * synchronously with status and progress callbacks. A success accepts the window, and a failure
 * reveals Kapat, which rejects it.
 */
#include "maintenance/OtoYedeklemeF.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TOtoYedeklemeF::TOtoYedeklemeF(const YedekAyarlari& ayar, QWidget* ebeveyn)
    : YedekPenceresi(QStringLiteral("Otomatik Yedekleme"), ayar.Caption, ebeveyn), ayar_(ayar)
{
    govde_->addWidget(ilerlemeSayfasiYap(QStringLiteral("Yedekleme yapılıyor. Lütfen bekleyiniz...")));
    auto* dugmeler = new QHBoxLayout;
    kapat_ = new QPushButton(QStringLiteral("Kapat"), this);
    kapat_->setVisible(false);  // only a failed run waits for the user
    dugmeler->addStretch();
    dugmeler->addWidget(kapat_);
    govde_->addLayout(dugmeler);
    connect(kapat_, &QPushButton::clicked, this, &QDialog::reject);
}

void TOtoYedeklemeF::showEvent(QShowEvent* olay)
{
    YedekPenceresi::showEvent(olay);
    // Showing the window again must not start a second backup.
    if (basladi_)
        return;
    basladi_ = true;
    // After the window has painted itself once.
    QTimer::singleShot(0, this, &TOtoYedeklemeF::calistir);
}

void TOtoYedeklemeF::calistir()
{
    // The run blocks the event loop apart from what the callbacks repaint, and disabling keeps
    // clicks from arriving meanwhile.
    setEnabled(false);
    calisiyorAyarla(true);
    YedeklemeGeriBildirimi gb;
    gb.durum = [this](const QString& m) { durumGoster(m); };
    gb.ilerleme = [this](int yuzde) { ilerlemeGoster(yuzde); };
    sonuc_ = Yedekle(ayar_, YedekTuru::Otomatik, gb);
    calisiyorAyarla(false);
    setEnabled(true);
    if (sonuc_.basarili()) {
        // Nothing left to read on a window that has done its work.
        accept();
    } else {
        kapat_->setVisible(true);
        kapat_->setFocus();
    }
    // On success this is emitted after accept has already hidden the window.
    emit bitti(sonuc_.basarili());
}
