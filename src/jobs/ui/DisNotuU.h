#pragma once
// The note window of a tooth, opened by the job card's Ctrl+click on a marked
// tooth: the chart's caption, the tooth's title, the note (at most 300
// characters) on the note being written or changed in IslemAciklama_Ds, and
// "Kaydet", "Sil" and "İptal". It closes after a save, a delete or a cancel;
// a refused save ("Aciklama belirtiniz...") leaves it open. Fixed size,
// centred, without title-bar buttons: only its own buttons end it.

#include <QDialog>

#include <memory>

class TD_Genel;
namespace Ui {
class DisNotuF;
}

class TDisNotuF : public QDialog {
    Q_OBJECT
public:
    TDisNotuF(TD_Genel& genel, const QString& semaBasligi, int fdi, QWidget* ebeveyn = nullptr);
    ~TDisNotuF() override;

    void Kaydet();
    void Sil();
    void Iptal();

protected:
    void reject() override;

private:
    TD_Genel& genel_;
    std::unique_ptr<Ui::DisNotuF> ui_;
};
