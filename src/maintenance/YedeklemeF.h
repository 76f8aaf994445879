#pragma once
// The interactive backup window ("Yedekleme"): source and target folders,
// the overwrite box, then the progress page that follows the service.

#include "maintenance/YedekIslemleri.h"
#include "maintenance/YedekPenceresi.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class TYedeklemeF : public YedekPenceresi {
    Q_OBJECT
public:
    explicit TYedeklemeF(const YedekAyarlari& ayar, QWidget* ebeveyn = nullptr);

    QLineEdit* kaynakDizin() const { return kaynak_; }
    QLineEdit* hedefDizin() const { return hedef_; }
    QCheckBox* uzerineYaz() const { return uzerineYaz_; }
    QPushButton* yedekleDugmesi() const { return yedekle_; }
    QPushButton* geriDugmesi() const { return geri_; }
    QPushButton* kapatDugmesi() const { return kapat_; }
    // The outcome of the last "Yedekle".
    const YedeklemeSonucu& sonuc() const { return sonuc_; }

public slots:
    void yedekle();

private:
    YedekAyarlari ayar_;
    YedeklemeSonucu sonuc_;
    QStackedWidget* sayfalar_ = nullptr;
    QLineEdit* kaynak_ = nullptr;
    QLineEdit* hedef_ = nullptr;
    QCheckBox* uzerineYaz_ = nullptr;
    QPushButton* yedekle_ = nullptr;
    QPushButton* geri_ = nullptr;
    QPushButton* kapat_ = nullptr;
};
