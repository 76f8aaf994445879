#pragma once
// The job board "İş Takip Panosu": the open jobs in one column per stage,
// left to right, each header with its count; a card per job (doctor,
// patient, procedure summary, due date), late ones red and those due today
// amber, the state also written on the card ("Gecikti", "Bugün"). Filters by
// doctor, staff member and procedure group. Arrows move within a column and,
// left and right, between columns; Enter or a double click opens the job
// card on the job's doctor and job, and the board comes back on the same job.
//
// The board follows the jobs live: it listens for the database event that
// every change of a job or its stage history posts, and reads again when it
// hears it (no timer), keeping the selected job selected, in its new column
// when it moved. Each column is a list view over a model of its cards and a
// delegate that paints them, so thousands of jobs cost only the visible cards.

#include "components/window/PencereCercevesi.h"
#include "jobs/IsTakipPanosu.h"

#include <QStyledItemDelegate>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QListView;
class Query;
class TD_Genel;
namespace fb {
class EventListener;
}
namespace Ui {
class F_IsTakipPanosuF;
}

// Paints a job as a card; its colours say late (red) or due today (amber).
class PanoKartCizici : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& secenek, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& secenek, const QModelIndex& index) const override;

    // Background, border and text colour of a card by its state.
    struct Renkler {
        QColor zemin, kenar, yazi;
    };
    static Renkler renkler(Gecikme gecikme);
};

class TF_IsTakipPanosuF : public TPencereCercevesi {
    Q_OBJECT
public:
    explicit TF_IsTakipPanosuF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TF_IsTakipPanosuF() override;

    // Reads the open jobs again with the filters, keeping the selected job.
    void yenile();
    // Opens the job card on the selected job; the board reads again after it
    // closes and selects the same job.
    void kartAc();

    // The selected job's key, 0 when none.
    qint64 seciliIs() const { return secili_; }
    // Selects a job and focuses its column; false when it is not on the board.
    bool isSec(qint64 islem);

    PanoSutunModeli* sutun(IsAsamasi asama) const { return modeller_[size_t(asama)]; }
    QListView* sutunGorunumu(IsAsamasi asama) const { return gorunumler_[size_t(asama)]; }
    QLabel* sutunBasligi(IsAsamasi asama) const { return basliklar_[size_t(asama)]; }
    QComboBox* hekimFiltresi() const;
    QComboBox* personelFiltresi() const;
    QComboBox* isGrubuFiltresi() const;
    QLabel* durum() const;
    // Whether the board hears other workstations' changes.
    bool canli() const { return dinleyici_ != nullptr; }
    // How many times the board has read the jobs.
    int okumaSayisi() const { return okuma_; }

protected:
    void cerceveGosterildi() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void filtreleriDoldur();
    bool sec(qint64 islem, bool odakla);
    PanoFiltresi filtre() const;
    void secimDegisti(IsAsamasi asama, const QModelIndex& index);
    void yanSutunaGec(IsAsamasi asama, int yon);
    void degisiklikDuyuldu();

    TD_Genel& genel_;
    std::unique_ptr<Ui::F_IsTakipPanosuF> ui_;
    Query* sorgu_;
    std::array<PanoSutunModeli*, AsamaSayisi> modeller_{};
    std::array<QListView*, AsamaSayisi> gorunumler_{};
    std::array<QLabel*, AsamaSayisi> basliklar_{};
    std::unique_ptr<fb::EventListener> dinleyici_;
    qint64 secili_ = 0;
    int okuma_ = 0;
    bool kartAcik_ = false;
    bool bekleyenDegisiklik_ = false;
    bool dolduruluyor_ = false;
};

void IsTakipPanosuAc(TD_Genel& genel);
