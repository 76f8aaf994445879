#pragma once
// The account list "Hekim / Cari Kart Arama": filters, sort choice (kept in
// Siralama.Ini), the grid, the record count, the card, and the result
// published to the reports as "CARILISTE".

#include "components/window/ListePenceresi.h"

#include <functional>
#include <memory>

class DatasetBase;
class QCheckBox;
class QComboBox;
class QObject;
class QWidget;
class Query;
class TD_Genel;
namespace Ui {
class F_CariF;
}
namespace fb {
class Database;
}

// The data name reports read the list's result by.
inline const QString CariListeVeriAdi = QStringLiteral("CARILISTE");
// The print slot of the list's print button: the window registry's entry of
// that name drops down the slot's report menu under the button (hand-over
// "dugme": the button as QObject*); without it the button is disabled.
inline const QString CariListeYazdirAnahtari = QStringLiteral("F_CariF_ToolButtonYazdir");

class TF_CariF : public TListePenceresi {
    Q_OBJECT
public:
    TF_CariF(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn = nullptr);
    ~TF_CariF() override;

    void CariKoduBul();

    Query& liste() const { return *liste_; }
    QWidget* filtre(const QString& ad) const;
    QComboBox* siralama() const;
    QCheckBox* ters() const;

protected:
    void ilkGosterim() override;
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    DatasetBase* listeVeriSeti() const override;
    QString anahtarAlani() const override { return QStringLiteral("BLCRKODU"); }
    void kartAc() override;
    void kartKapandi() override;

private:
    TD_Genel& genel_;
    fb::Database* dosyaDb_;
    std::unique_ptr<Ui::F_CariF> ui_;
    Query* liste_;
};

// Opens the list maximised and modally.
void CariListesiAc(TD_Genel& genel, fb::Database* dosyaDb);
