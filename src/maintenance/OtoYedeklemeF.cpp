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

    kapanma_ = new QTimer(this);
    kapanma_->setSingleShot(true);
    kapanma_->setInterval(KapanmaSuresi);
    connect(kapanma_, &QTimer::timeout, this, &QDialog::accept);
}

void TOtoYedeklemeF::showEvent(QShowEvent* olay)
{
    YedekPenceresi::showEvent(olay);
    if (basladi_)
        return;
    basladi_ = true;
    // After the window has painted itself once.
    QTimer::singleShot(0, this, &TOtoYedeklemeF::calistir);
}

void TOtoYedeklemeF::calistir()
{
    setEnabled(false);
    calisiyorAyarla(true);
    YedeklemeGeriBildirimi gb;
    gb.durum = [this](const QString& m) { durumGoster(m); };
    sonuc_ = Yedekle(ayar_, YedekTuru::Otomatik, gb);
    calisiyorAyarla(false);
    setEnabled(true);
    if (sonuc_.basarili()) {
        kapanma_->start();
    } else {
        kapat_->setVisible(true);
        kapat_->setFocus();
    }
    emit bitti(sonuc_.basarili());
}
