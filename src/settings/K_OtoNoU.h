#pragma once
// "Otomatik Numara Servisi": the small window in which the user types the
// next number of a numbering series, and GeneratorSet, which opens it from the
// settings window and applies the number.

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class TOvWinButton;
class TD_Genel;
struct NumaraSerisi;
namespace Ui {
class K_OtoNoF;
}

class TK_OtoNoF : public QDialog {
    Q_OBJECT
public:
    explicit TK_OtoNoF(QWidget* ebeveyn = nullptr);
    ~TK_OtoNoF() override;

    QLabel* Label1;
    // Takes only the digits 0 to 9, Backspace and Enter (Enter confirms).
    QLineEdit* Edit1;
    TOvWinButton* UygulaBtn;
    TOvWinButton* IptalBtn;

private:
    std::unique_ptr<Ui::K_OtoNoF> ui_;
};

// Opens the window with etiket (the caption of the field it was called from,
// "Verilmeye Hazır Cari Kodu") and the series' next number; "Uygula" applies
// the typed number (SonrakiNumaraUygula), "İptal" changes nothing. True when a
// number was applied. A refusal of the settings row's save rule goes on to the
// caller (SessizIptal).
bool GeneratorSet(TD_Genel& genel, const NumaraSerisi& seri, const QString& etiket, QWidget* ebeveyn = nullptr);
