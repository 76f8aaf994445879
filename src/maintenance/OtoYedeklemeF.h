#pragma once
// The automatic backup window ("Otomatik Yedekleme"): runs at once when it is
// first shown and closes itself as soon as a run succeeds. A failed run
// keeps the window open with its error on the status line until the user
// closes it.

#include "maintenance/YedekIslemleri.h"
#include "maintenance/YedekPenceresi.h"

class QPushButton;

class TOtoYedeklemeF : public YedekPenceresi {
    Q_OBJECT
public:
    explicit TOtoYedeklemeF(const YedekAyarlari& ayar, QWidget* ebeveyn = nullptr);

    bool basarili() const { return sonuc_.basarili(); }
    const YedeklemeSonucu& sonuc() const { return sonuc_; }
    QPushButton* kapatDugmesi() const { return kapat_; }

signals:
    void bitti(bool basarili);

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void calistir();

    YedekAyarlari ayar_;
    YedeklemeSonucu sonuc_;
    bool basladi_ = false;
    QPushButton* kapat_ = nullptr;
};
