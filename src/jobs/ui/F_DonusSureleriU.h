#pragma once
// "İş Dönüş Süreleri": how long work takes over a period ("Dönem", the jobs
// finished in it), grouped by procedure group or by doctor: a table of the
// count, average and 90th-percentile days of the whole job and of each
// try-in, the total row below it, and a bar chart of the averages and the
// job's P90. "Grafik" hands the rows to the chart window for other chart
// types, printing and saving; the print slot offers the rows as "DONUS" and
// the summary as "DONUSOZET". The computation is DonusSureleri's.

#include "components/window/ListePenceresi.h"
#include "jobs/DonusSureleri.h"

#include <memory>

class MemTable;
class QButtonGroup;
class QChartView;
class QLabel;
class TD_Genel;
class TOvFiltreDateEdit;

class TF_DonusSureleriF : public TListePenceresi {
    Q_OBJECT
public:
    explicit TF_DonusSureleriF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TF_DonusSureleriF() override;

    MemTable& satirlar() const { return *satirlar_; }
    MemTable& ozet() const { return *ozet_; }
    TOVRXDBGrid* toplamGrid() const { return toplamGrid_; }
    QChartView* grafikGorunumu() const { return grafik_; }
    TOvFiltreDateEdit* donemIlk() const { return ilk_; }
    TOvFiltreDateEdit* donemSon() const { return son_; }
    DonusGruplamasi gruplama() const;
    void setGruplama(DonusGruplamasi g);
    // The day the window counts from (today unless a test sets it).
    QDate bugun;

    // "Grafik": the chart window on the rows.
    void Grafik();

protected:
    void ilkGosterim() override;
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    QString kayitSayisiBasligi() const override { return QStringLiteral(" Listelenen Grup Sayısı"); }
    void temizle() override;
    DatasetBase* listeVeriSeti() const override;

private:
    void grafikCiz();

    TD_Genel& genel_;
    std::unique_ptr<MemTable> satirlar_, ozet_;
    bool acik_ = false;
    TOvFiltreDateEdit *ilk_, *son_;
    QButtonGroup* gruplama_;
    QLabel* olcut_;
    TOVRXDBGrid* toplamGrid_;
    QChartView* grafik_;
};

// Opens the window maximised and modally.
void DonusSureleriAc(TD_Genel& genel);
