#pragma once
// The login window: user name, password, "Şifremi hatırla". Its steps are in
// GirisKurallari; the window binds the fields, filters the keys, presses
// "Tamam" by itself for a remembered password at start, and refuses to close
// until the login succeeded or was given up.

#include "GirisKurallari.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
namespace Ui {
class K_PasswordF;
}

class TK_PasswordF : public QDialog {
    Q_OBJECT
public:
    TK_PasswordF(GirisCevresi& cevre, QWidget* parent = nullptr);
    ~TK_PasswordF() override;

    // The login window on screen, nullptr when none is: the application's
    // error handler answers connection errors differently while it is open.
    static TK_PasswordF* acik();

    // The main window is closed when the user gives up ("Vazgeç", "Programı
    // Kapat") or the program cannot go on (no settings row).
    std::function<void()> programiKapat;

    // Set when the login succeeded or was given up; until then the window
    // does not close.
    bool girisTamam() const { return girisTamam_; }
    GirisSonucu sonuc() const { return sonuc_; }

    // The steps run whenever the window is shown (fields from Ayar.Ini).
    void gosterimAdimlari();
    // "Network Ayarları": the network settings window, then the on-show steps
    // again. Also what the error handler runs after an unreachable server or a
    // missing database file.
    void networkAyarlari();

    QLineEdit* EditUser;
    QLineEdit* EditPass;
    QCheckBox* HatirlaCheck;
    // Shown while "Şifremi hatırla" is ticked: the password is then kept on
    // this computer.
    QLabel* HatirlaNotu;
    QPushButton* TamamBtn;
    QPushButton* VazgecBtn;
    QPushButton* YardimBtn;
    QPushButton* NetworkBtn;
    QTimer* OtomatikGiris;  // 500 ms, once: the remembered password at start

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void Button1Click();
    void vazgec();
    void bitir(GirisSonucu sonuc);

    GirisCevresi& cevre_;
    std::unique_ptr<Ui::K_PasswordF> ui_;
    bool girisTamam_ = false;
    GirisSonucu sonuc_ = GirisSonucu::AcikKalsin;
    static QPointer<TK_PasswordF> acik_;
};

// Opens the login modally (at start and after "Oturumu Kapat") and tells how
// it ended: Tamam (logged in, the laboratory database connected), GeriYukleme
// (restore mode, the authorised user: the restore follows) or ProgramBitsin
// (given up or impossible: programiKapat has closed the main window).
GirisSonucu GirisAc(GirisCevresi& cevre, QWidget* anaPencere, const std::function<void()>& programiKapat);
