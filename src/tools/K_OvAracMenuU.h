#pragma once
// The tools menu's editor "Araçlar Menüsünü Düzenle": the captions of the fixed
// entries followed by the workstation's entries; "Ekle", "Düzenle", "Kaldır"
// (only for a workstation entry) and "Kapat" (Esc). It edits the lists it is
// given in place; the component writes the files after it closes.

#include "components/window/PencereCercevesi.h"
#include "tools/AraclarDosyasi.h"

class QListWidget;
class QPushButton;

class TK_OvAracMenuF : public TPencereCercevesi {
    Q_OBJECT
public:
    TK_OvAracMenuF(QList<TAraclarItem>& sabitler, QList<TAraclarItem>& tanimlar, QWidget* parent = nullptr);

    QListWidget* Liste;   // "Araçlar Menüsü Elemanları"
    QPushButton* EkleBtn;
    QPushButton* DuzenleBtn;
    QPushButton* KaldirBtn;
    QPushButton* KapatBtn;

    void Ekle();
    void Duzenle();
    void Kaldir();

protected:
    void cerceveGosterildi() override {}

private:
    void listeyiDoldur(int secili = -1);
    void secimDegisti();
    // The selected entry; nullptr when none is selected.
    TAraclarItem* seciliOge(bool* sabit = nullptr, int* tanimSirasi = nullptr);

    QList<TAraclarItem>& sabitler_;
    QList<TAraclarItem>& tanimlar_;
};
