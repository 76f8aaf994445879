#pragma once
// "Devir İşlemi": carries an opening balance over to the account current in
// Cari_Ds as one movement of kind "Devir" (DEVIR "1"), saved through the
// shared movement dataset, so every movement rule holds for it.

#include "components/window/PencereCercevesi.h"

#include <memory>

class TD_Genel;
namespace Ui {
class K_DevirF;
}

class TK_DevirF : public TPencereCercevesi {
    Q_OBJECT
public:
    explicit TK_DevirF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TK_DevirF() override;

    // "Deviri Uygula": true when the movement was saved (the window closes).
    bool DeviriUygula();
    QWidget* alan(const QString& ad) const;

protected:
    void cerceveGosterildi() override {}

private:
    TD_Genel& genel_;
    std::unique_ptr<Ui::K_DevirF> ui_;
};

// Opens the window modally on the current account.
void DevirPenceresiAc(TD_Genel& genel);
