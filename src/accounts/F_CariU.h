#pragma once
// The account list "Hekim / Cari Kart Arama": filters, sort choice (kept in
// Siralama.Ini), the grid, the record count, the card, and the result
// published to the reports as "CARILISTE".

#include "accounts/CariListePenceresi.h"

#include <memory>

namespace Ui {
class F_CariF;
}

// The data name reports read the list's result by.
inline const QString CariListeVeriAdi = QStringLiteral("CARILISTE");
// The print slot of the list's print button: the window registry's entry of
// that name drops down the slot's report menu under the button (hand-over
// "dugme": the button as QObject*); without it the button is disabled.
inline const QString CariListeYazdirAnahtari = QStringLiteral("F_CariF_ToolButtonYazdir");

class TF_CariF : public TCariListePenceresi {
    Q_OBJECT
public:
    TF_CariF(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn = nullptr);
    ~TF_CariF() override;

protected:
    void filtreUygula() override;
    qint64 kayitSayisi() override;

private:
    std::unique_ptr<Ui::F_CariF> ui_;
};

// Opens the list maximised and modally.
void CariListesiAc(TD_Genel& genel, fb::Database* dosyaDb);
