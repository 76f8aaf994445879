#pragma once
// The network settings window: whether this workstation is a client, and
// where its server and databases are. Edits Ayar.Ini.

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
namespace Ui {
class K_IBAyarF;
}

class TK_IBAyarF : public QDialog {
    Q_OBJECT
public:
    // exec() results besides Accepted (saved) and Rejected (closed).
    enum Sonuc { ProgramiKapat = 2 };

    explicit TK_IBAyarF(QWidget* parent = nullptr);
    ~TK_IBAyarF() override;

    QCheckBox* ClientCheck;  // "Programı Client Olarak Kullanacağım"
    // Server installation: this computer is the laboratory's database server
    // (Ayar.Ini SunucuIstasyonu); disabled for a client.
    QCheckBox* SunucuIstasyonuCheck;
    QGroupBox* Grup;
    QLineEdit* ServerEdit;   // "Server Adı :"
    QLineEdit* YolEdit;      // "Veri tabanı yolu :"
    QComboBox* ProtokolCombo;  // "İletişim Protokolü"
    QPushButton* TamamBtn;
    QPushButton* KapatBtn;
    QPushButton* ProgramiKapatBtn;

public slots:
    void reject() override;  // Esc and the window's close box: "Kapat"

private:
    void tamam();
    void grubuAyarla();

    std::unique_ptr<Ui::K_IBAyarF> ui_;
};
