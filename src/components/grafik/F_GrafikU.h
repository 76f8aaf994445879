#pragma once
// The chart window "Grafik Gösterim": draws the series of GrafikVerisi as a
// line, vertical or horizontal bar, area, point, fast line or pie chart
// ("Grafik Tipi"), one tick per series under "Gosterilecek Degerler" to show
// or hide it, "3 Boyutlu" for a raised look, "Yazdır" (F4) in landscape or
// portrait, and "Resim Olarak Kaydet" to a PNG file.
//
// Qt Charts draws in two dimensions only. "3 Boyutlu" therefore gives bars,
// areas and pie slices a shaded fill (light edge to dark edge) with a darker
// outline and pulls the pie slices slightly apart, lines and points a wider
// pen: a depth look, not a projection.

#include "components/window/PencereCercevesi.h"
#include "components/grafik/GrafikVerisi.h"

#include <QPageLayout>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QImage;
class QMenu;
class QPrinter;
class QPushButton;
class QVBoxLayout;
class QChart;
class QChartView;

class TF_GrafikF : public TPencereCercevesi {
    Q_OBJECT
public:
    enum GrafikTipi { Cizgi, DikeyCubuk, YatayCubuk, Bolge, Nokta, HizliCizgi, Pasta };

    explicit TF_GrafikF(const GrafikVerisi& veri, QWidget* ebeveyn = nullptr);
    ~TF_GrafikF() override;

    // "Cizgi", "Dikey Cubuk" ... "Pasta", in the order of GrafikTipi.
    static const QStringList& GrafikTipleri();

    GrafikTipi tip() const;
    void setTip(GrafikTipi tip);
    bool ucBoyutlu() const;
    void setUcBoyutlu(bool acik);
    // The tick of a series under "Gosterilecek Degerler" (by its position).
    QCheckBox* seriSecimi(int sira) const;
    void seriGoster(int sira, bool goster);

    QChart* grafik() const;
    QChartView* grafikGorunumu() const { return gorunum_; }
    // Series drawn and shown now: bar sets of the bar chart, pies of the pie
    // chart, the series of the others.
    int gorunenSeriSayisi() const;

    // The chart drawn at the given size.
    QImage resim(const QSize& boyut) const;
    // Writes the chart as PNG. An existing file is overwritten only when the
    // user agrees; false when he did not or the file could not be written
    // (the user is told why).
    bool pngKaydet(const QString& dosya);
    // Prints the chart on one page of the printer in the orientation given.
    void yazdir(QPrinter& yazici, QPageLayout::Orientation yon) const;

    // Asks for the PNG file name ("Resim Olarak Kaydet"); replaceable in tests.
    std::function<QString()> dosyaSor;
    // Sets up the printer for a print run (the print dialog); false cancels.
    // Replaceable in tests.
    std::function<bool(QPrinter&)> yaziciSor;

    QMenu* yazdirMenusu() const { return yazdirMenu_; }

protected:
    void cerceveGosterildi() override {}

private:
    void ciz();
    void yazdirIste(QPageLayout::Orientation yon);
    void pngKaydetIste();

    GrafikVerisi veri_;
    QList<QList<GrafikNoktasi>> noktalar_;
    QComboBox* tip_;
    QCheckBox* ucBoyut_;
    QGroupBox* seriKutusu_;
    QList<QCheckBox*> seriSecimleri_;
    QChartView* gorunum_;
    QMenu* yazdirMenu_;
    int gorunen_ = 0;
};

// Opens the chart window maximised and modally.
void GrafikPenceresiAc(const GrafikVerisi& veri);
// Registers the window (PencereAdi::Grafik; hand-over as GrafikDevri writes it).
void GrafikPenceresiniKaydet();
