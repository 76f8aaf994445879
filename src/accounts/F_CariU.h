#pragma once
// The account list "Hekim / Cari Kart Arama": filters, sort choice (kept in
// Siralama.Ini), the grid, the record count, the card, and the result
// published to the reports as "CARILISTE".

#include <QDialog>

#include <functional>

class DatasetBase;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QObject;
class QTabWidget;
class QWidget;
class Query;
class TD_Genel;
class TOVRXDBGrid;
class TOvDurumCubugu;
namespace fb {
class Database;
}

// The data name reports read the list's result by.
inline const QString CariListeVeriAdi = QStringLiteral("CARILISTE");
// The print slot of the list's print button: the window registry's entry of
// that name drops down the slot's report menu under the button (hand-over
// "dugme": the button as QObject*); without it the button is disabled.
inline const QString CariListeYazdirAnahtari = QStringLiteral("F_CariF_ToolButtonYazdir");

class TF_CariF : public QDialog {
    Q_OBJECT
public:
    TF_CariF(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn = nullptr);
    ~TF_CariF() override;

    void Filtrele();
    void Hepsi();
    void Temizle();
    void KartiniAc();
    void CariKoduBul();

    Query& liste() const { return *liste_; }
    QString kayitSayisiMetni() const;
    QWidget* filtre(const QString& ad) const;
    QComboBox* siralama() const { return sira_; }
    QCheckBox* ters() const { return ters_; }
    TOVRXDBGrid* grid() const { return grid_; }

protected:
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QLineEdit* yazi(QWidget* sayfa, const char* ad);

    TD_Genel& genel_;
    fb::Database* dosyaDb_;
    Query* liste_;
    QTabWidget* sekmeler_;
    QComboBox* sira_;
    QCheckBox* ters_;
    QComboBox* grubu_;
    QComboBox* kaydeden_;
    QComboBox* duzenleyen_;
    QDateEdit* tarihIlk_;
    QDateEdit* tarihSon_;
    TOVRXDBGrid* grid_;
    TOvDurumCubugu* durum_;
    bool gosterildi_ = false;
};

// Opens the list maximised and modally.
void CariListesiAc(TD_Genel& genel, fb::Database* dosyaDb);
