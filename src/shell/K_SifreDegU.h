#pragma once
// The authorised user's password change: old password, new password twice.
// Accepted when the password was changed; the main window then closes the
// session so that the user logs in with the new one.

#include <QDialog>

#include <memory>

class TD_Genel;
class QLineEdit;
class QPushButton;
namespace Ui {
class K_SifreDegF;
}

class TK_SifreDegF : public QDialog {
    Q_OBJECT
public:
    explicit TK_SifreDegF(TD_Genel& genel, QWidget* parent = nullptr);
    ~TK_SifreDegF() override;

    QLineEdit* EskiEdit;    // "Eski Şifre "
    QLineEdit* YeniEdit;    // "Yeni Şifre "
    QLineEdit* TekrarEdit;  // "Şifre Tekrarı "
    QPushButton* TamamBtn;
    QPushButton* IptalBtn;

private:
    void tamam();

    TD_Genel& genel_;
    std::unique_ptr<Ui::K_SifreDegF> ui_;
};
