#pragma once
// "Barkodla Aşama": a barcode scanner (or the keyboard) gives a job's code and
// Enter; the job's next event is recorded (AsamaTarayici). One big input line
// keeps the focus, so a scanner can be used without touching the screen; the
// last result stands in large letters (green recorded, red refused, with a
// sound), and the scans of this session are listed, newest first.
//
// Two modes: "Sıradaki Aşama" (F5) records the next try-in event; "İşi Bitir"
// (F6) finishes the job. The mode stays until it is changed, so a pile of
// finished work is scanned in one go; the input line's colour tells the mode.

#include "components/window/PencereCercevesi.h"
#include "jobs/AsamaTarama.h"

#include <functional>
#include <memory>

class QLineEdit;
class QTableWidget;
class TD_Genel;
namespace Ui {
class BarkodlaAsamaF;
}

class TBarkodlaAsamaF : public TPencereCercevesi {
    Q_OBJECT
public:
    explicit TBarkodlaAsamaF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TBarkodlaAsamaF() override;

    // Enter in the input line: the code read is scanned and the line emptied.
    void Okut();
    void kipSec(TaramaKipi kip);
    TaramaKipi kip() const { return kip_; }

    AsamaTarayici& tarayici() { return tarayici_; }
    // The warning sound of a refused scan (the desktop's beep).
    std::function<void()> uyariSesi;

    QLineEdit* kodSatiri() const;
    QTableWidget* taramalar() const;
    // The last result's text and whether it was shown as recorded / refused.
    QString sonucMetni() const;
    const TaramaSonucu& sonSonuc() const { return son_; }

protected:
    void cerceveGosterildi() override;

private:
    void goster(const TaramaSonucu& s);
    void listeyeEkle(const TaramaSonucu& s);

    std::unique_ptr<Ui::BarkodlaAsamaF> ui_;
    AsamaTarayici tarayici_;
    TaramaKipi kip_ = TaramaKipi::SiradakiAsama;
    TaramaSonucu son_;
};

// Opens the window modally.
void BarkodlaAsamaAc(TD_Genel& genel);
