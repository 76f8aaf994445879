#pragma once
// The restore window ("Geri Yükleme"): the recorded backups of the
// information folder, or an information file chosen by hand, restored over
// the databases after the received connections were closed.

#include "maintenance/YedekIslemleri.h"
#include "maintenance/YedekPenceresi.h"

#include <QList>

#include <functional>

class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTabWidget;
class QToolButton;

class TGeriYuklemeF : public YedekPenceresi {
    Q_OBJECT
public:
    using BaglantiKapatici = std::function<void()>;

    TGeriYuklemeF(const YedekAyarlari& ayar, QList<BaglantiKapatici> baglantilar, QWidget* ebeveyn = nullptr);

    // Closed with "Kapat".
    bool kapatIleKapandi() const { return kapatIleKapandi_; }
    // Either "Geri Yükle" closed the received connections.
    bool baglantilarKapatildi() const { return baglantilarKapatildi_; }

    QTabWidget* sekmeler() const { return sekmeler_; }
    QTableWidget* liste() const { return liste_; }
    QPushButton* otomatikGeriYukleDugmesi() const { return otoGeriYukle_; }
    QToolButton* sifirlaDugmesi() const { return sifirla_; }
    QLineEdit* bilgiDosyasi() const { return bilgiDosyasi_; }
    QLineEdit* manuelAlan(int satir) const { return manuelAlanlar_.value(satir); }  // 0..4: lines 1..5
    QPushButton* manuelGeriYukleDugmesi() const { return manuelGeriYukle_; }
    QPushButton* kapatDugmesi() const { return kapat_; }

    // Fills the list from the information folder.
    void listeyiDoldur();
    // Shows lines 1-5 of the chosen information file (emptied when it is missing).
    void bilgiDosyasiniGoster();

signals:
    // Raised once, when a "Geri Yükle" has closed the received connections:
    // from then on the caller's session has no open database.
    void baglantilarKapandi();

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void baglantilariKapat();
    void otomatikGeriYukle();
    void manuelGeriYukle();
    void sifirla();
    void geriYukle(const QString& yedekKlasoru, const QString& kaynakDizin, const QString& bilgiDosyasi);

    YedekAyarlari ayar_;
    QList<BaglantiKapatici> baglantilar_;
    bool kapatIleKapandi_ = false;
    bool baglantilarKapatildi_ = false;
    bool listelendi_ = false;
    QStackedWidget* sayfalar_ = nullptr;
    QTabWidget* sekmeler_ = nullptr;
    QTableWidget* liste_ = nullptr;
    QPushButton* otoGeriYukle_ = nullptr;
    QToolButton* sifirla_ = nullptr;
    QLineEdit* bilgiDosyasi_ = nullptr;
    QList<QLineEdit*> manuelAlanlar_;
    QPushButton* manuelGeriYukle_ = nullptr;
    QPushButton* kapat_ = nullptr;
};
