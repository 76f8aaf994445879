#pragma once
// The stock group window "Stok Grup Kaydı" on the shared dataset StokGrup_Ds
// (rows locked while edited), with the group count and the sub-groups of the
// current group ("Alt Gr. Ekle").

#include "components/window/KartPenceresi.h"

#include <memory>

class QPushButton;
class TD_Genel;
class TOvDurumCubugu;
namespace Ui {
class K_StokGrupF;
}

class TK_StokGrupF : public TKartPenceresi {
    Q_OBJECT
public:
    explicit TK_StokGrupF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TK_StokGrupF() override;

    QString grupSayisiMetni() const;
    QPushButton* altGrupDugmesi() const { return altGrup_; }
    void AltGrupEkle();

protected:
    void ilkGosterim() override;
    void kapaniyor() override;

private:
    void sayiGuncelle();

    TD_Genel& genel_;
    std::unique_ptr<Ui::K_StokGrupF> ui_;
    TOvDurumCubugu* durum_;
    QPushButton* altGrup_;
};

// Opens the group window modally.
void StokGrupPenceresiAc(TD_Genel& genel, QWidget* ebeveyn = nullptr);
