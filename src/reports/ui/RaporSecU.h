#pragma once
// "Rapor Ayarlari": the reports a print slot can use, the one used by
// default, the slot's printer and copies, and whether to choose before every
// print. Opened as "Rapor Seciniz" it only lets the user pick a report once.

#include "reports/RaporSlotlari.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class TOVFormHeader;

class TRaporSecF : public QDialog {
    Q_OBJECT
public:
    enum class Kip { Ayarlar, Secim };
    TRaporSecF(const QString& ayarDosyasi, const QString& varsayilanRapor, Kip kip, QWidget* ebeveyn = nullptr);

    // Seams: the file picker of "Ekle" and the description box of "Aciklama";
    // "Tasarla" and "Yeni Tasarim" call raporTasarla with the file (empty: new).
    std::function<QString()> dosyaSor;
    std::function<bool(QString& aciklama)> aciklamaSor;
    std::function<void(const QString& dosya)> raporTasarla;

    // Secim: the chosen report file after "Tamam", else empty.
    QString secilen() const { return secilen_; }

    void Ekle();
    void Kaldir();
    void Aciklama();
    void Kaydet();
    void Tamam();

    QTreeWidget* liste() const { return liste_; }
    QComboBox* yazici() const { return yazici_; }
    QSpinBox* kopya() const { return kopya_; }
    QCheckBox* secenekler() const { return secenekler_; }

private:
    void satirEkle(const QString& dosya, const QString& aciklama, bool isaretli);
    void isaretDegisti(int satir);

    QString ayarDosyasi_;
    Kip kip_;
    QTreeWidget* liste_;
    QComboBox* yazici_ = nullptr;
    QSpinBox* kopya_ = nullptr;
    QCheckBox* secenekler_ = nullptr;
    QString secilen_;
    bool isaretleniyor_ = false;
};
