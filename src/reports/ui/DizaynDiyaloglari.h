#pragma once
// The designer's small dialogs: the field picker "Database Editoru", the
// parameter picker, "Yazdirma Secenekleri", "Fatura - Fis Ayarlari" and the
// text editor "Yazi Editoru". Each shows a value and hands the chosen one
// back; the designer writes it into the design as one undoable change.

#include "reports/DizaynBelgesi.h"
#include "reports/VeriSozlugu.h"

#include <QDialog>

#include <functional>

class DatasetBase;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;

// "Database Editoru": table mode (group and table grids) for "Tablo", field
// mode (the fields of one dataset) for "Alan". Beside each field the value it
// holds in the dataset's current row, when the program has that dataset open.
class TDatabaseEditoruF : public QDialog {
    Q_OBJECT
public:
    enum class Kip { Tablo, Alan };
    TDatabaseEditoruF(Kip kip, const QList<SozlukAlani>& sozluk, const QString& veriSeti, const QString& alan,
                      std::function<DatasetBase*(const QString&)> veriSetiVer, QWidget* ebeveyn = nullptr);

    // The choice once accepted; all empty after "Database Bilgilerini &Temizle".
    QString grup, veriSeti, alan;
    bool temizlendi = false;

    QTableWidget* gruplar() const { return gruplar_; }
    QTableWidget* tablolar() const { return tablolar_; }
    QTableWidget* alanlar() const { return alanlar_; }
    QLineEdit* arama() const { return arama_; }
    // "Arama": to the first field whose description starts with the text.
    void ara(const QString& metin);
    void tamam();

private:
    void tablolariDoldur();
    void alanlariDoldur(const QString& veriSeti);

    Kip kip_;
    QList<SozlukAlani> sozluk_;
    std::function<DatasetBase*(const QString&)> veriSetiVer_;
    QTableWidget* gruplar_ = nullptr;
    QTableWidget* tablolar_ = nullptr;
    QTableWidget* alanlar_ = nullptr;
    QLineEdit* arama_ = nullptr;
    QString alanVeriSeti_;
};

// "Parametre Editoru": the engine's parameters ("ILKTARIH|İlk Tarih").
class TParametreEditoruF : public QDialog {
    Q_OBJECT
public:
    TParametreEditoruF(const QStringList& parametreler, const QString& secili, QWidget* ebeveyn = nullptr);
    QString parametre;  // empty after "Parametre Bilgilerini Temizle"
    QTableWidget* liste() const { return liste_; }

private:
    QTableWidget* liste_;
};

// "Yazdirma Secenekleri": 0 only on the first page ... 4 "Hicbiri" (every page).
class TYazdirmaSecenekleriF : public QDialog {
    Q_OBJECT
public:
    TYazdirmaSecenekleriF(int secenek, QWidget* ebeveyn = nullptr);
    int secenek() const;
    QRadioButton* dugme(int i) const { return dugmeler_[i]; }

private:
    QRadioButton* dugmeler_[5];
};

// "Fatura - Fis Ayarlari": millimetres on band pages, lines on text pages.
class TFaturaAyarF : public QDialog {
    Q_OBJECT
public:
    TFaturaAyarF(const FaturaAyarlari& ayar, bool metin, QWidget* ebeveyn = nullptr);
    FaturaAyarlari ayar() const;
    QDoubleSpinBox *KagitYuksekligi, *HareketBaslangic, *HareketAlani;
    QSpinBox* HareketSayisi;
};

// "Yazi Editoru": the lines of a multi-line text.
class TYaziEditoruF : public QDialog {
    Q_OBJECT
public:
    TYaziEditoruF(const QStringList& satirlar, QWidget* ebeveyn = nullptr);
    QStringList satirlar() const;
    QPlainTextEdit* yazi;
};
