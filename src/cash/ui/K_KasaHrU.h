#pragma once
// The cash card "Yeni Kasa Hareketi": one cash row at a time on the shared
// cash dataset KasaHr_Ds, opened on a given row (LocateKey, in the list order
// of the report that opened it) or straight into a new row. While it is open
// the card's cash rules apply (KasaKurallari.h).

#include "components/window/KartPenceresi.h"

#include <memory>

class TD_Genel;
class FieldBinder;
namespace Ui {
class K_KasaHrF;
}

class TK_KasaHrF : public TKartPenceresi {
    Q_OBJECT
public:
    // siralama: the ORDER BY column text of the caller's list (empty: the key).
    explicit TK_KasaHrF(TD_Genel& genel, const QString& siralama = {}, QWidget* ebeveyn = nullptr);
    ~TK_KasaHrF() override;

    QWidget* alan(const QString& ad) const;
    // Leaving "Grubu": the group check, then the group list filled again.
    void GrupKontrol();
    // The "..." button: the cash group window, then the group list filled again.
    void KasaGrupKaydi();

protected:
    void ilkGosterim() override;
    void kapaniyor() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void grupListesiniDoldur();
    void turGoster();

    TD_Genel& genel_;
    QString siralama_;
    std::unique_ptr<Ui::K_KasaHrF> ui_;
    FieldBinder* grupBaglayici_ = nullptr;
};

// Opens the card modally (on LocateKey when the caller set it).
void KasaHareketKartiAc(TD_Genel& genel, const QString& siralama = {});
