#pragma once
// The sub-groups of the current account group (CARIGRUP_ALT rows whose parent
// name equals the group's name in Turkish upper case).

#include <QDialog>

class TD_Genel;
class TOVRXDBGrid;

class TK_AltGrupF : public QDialog {
    Q_OBJECT
public:
    explicit TK_AltGrupF(TD_Genel& genel, QWidget* ebeveyn = nullptr);

protected:
    void closeEvent(QCloseEvent* olay) override;
    void done(int sonuc) override;

private:
    TD_Genel& genel_;
    TOVRXDBGrid* grid_;
};
