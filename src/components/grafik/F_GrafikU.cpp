/*
 * Builds the chart window from a GrafikVerisi. The constructor reads the points once into
 * noktalar_, builds the type combo, the depth tick, one tick per series and the print and save
 * buttons, then draws. Every change of type, depth or series tick calls ciz, which builds a new
 * QChart from the ticked series, swaps it into the view and deletes the previous one. resim
 * renders the view at a requested size and serves both pngKaydet and yazdir. The file and printer
 * prompts go through the replaceable dosyaSor and yaziciSor, so pngKaydetIste and yazdirIste only
 * add the dialogs around the real work.
 */
#include "components/grafik/F_GrafikU.h"

#include "components/window/GenelPencere.h"
#include "data/GenelMesaj.h"
#include "data/PencereKaydi.h"
#include "platform/text/SayiDesen.h"

#include <QApplication>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadialGradient>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The value axis' labels in the series' pattern: as many decimals as it shows.
QString eksenBicimi(const QString& desen)
{
    // Only the section before the first ';' is read, and the decimals are the characters after its
    // first '.': "#,##0.00;-#,##0.00" has '.' at index 5 of 8 characters, giving 8-5-1 = 2 and so
    // "%.2f", while "#,##0" gives "%.0f".
    const QString ilk = desen.section(QLatin1Char(';'), 0, 0);
    const qsizetype nokta = ilk.indexOf(QLatin1Char('.'));
    const int basamak = nokta < 0 ? 0 : int(ilk.size() - nokta - 1);
    return QStringLiteral("%.") + QString::number(basamak) + QStringLiteral("f");
}

QString degerMetni(const QString& desen, double deger)
{
    // An empty pattern falls back to QString::number, so 1234.5 becomes "1234.5"; any other
    // pattern goes through SayiBicimle.
    return desen.isEmpty() ? QString::number(deger) : SayiBicimle(desen, deger);
}

// Light to dark across the bar (or down the area): a raised surface.
QBrush golgeliFirca(const QColor& renk, bool yatay)
{
    // In ObjectBoundingMode the coordinates 0..1 span each bar's own rectangle, so (0,0)-(0,1)
    // runs top to bottom across a horizontal bar and (0,0)-(1,0) left to right across a vertical
    // one.
    QLinearGradient g(0, 0, yatay ? 0 : 1, yatay ? 1 : 0);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, renk.lighter(150));
    g.setColorAt(0.45, renk);
    g.setColorAt(1, renk.darker(170));
    return QBrush(g);
}

}  // namespace

const QStringList& TF_GrafikF::GrafikTipleri()
{
    // Built once on first use. The order must match GrafikTipi, because tip() casts the combo
    // index straight to the enum (index 1 is DikeyCubuk).
    static const QStringList t{QStringLiteral("Cizgi"),       QStringLiteral("Dikey Cubuk"), QStringLiteral("Yatay Cubuk"),
                               QStringLiteral("Bolge"),       QStringLiteral("Nokta"),       QStringLiteral("Hizli Cizgi"),
                               QStringLiteral("Pasta")};
    return t;
}

TF_GrafikF::TF_GrafikF(const GrafikVerisi& veri, QWidget* ebeveyn)
    : TPencereCercevesi(QStringLiteral("F_GrafikF"), QStringLiteral("Grafik Gösterim"), QString(), ebeveyn),
      veri_(veri), noktalar_(GrafikNoktalariniOku(veri))
{
    setWindowTitle(QStringLiteral("Grafik Gösterim"));
    auto* ust = new QHBoxLayout;
    auto* tipKutusu = new QGroupBox(QStringLiteral("Grafik Tipi"), this);
    tipKutusu->setObjectName(QStringLiteral("GrafikTipiKutusu"));
    auto* tipDuzen = new QVBoxLayout(tipKutusu);
    tip_ = new QComboBox(tipKutusu);
    tip_->setObjectName(QStringLiteral("GrafikTipi"));
    tip_->addItems(GrafikTipleri());
    // The combo is filled and set before currentIndexChanged is connected further down, so
    // building it causes no redraw.
    tip_->setCurrentIndex(DikeyCubuk);
    tipDuzen->addWidget(tip_);
    ucBoyut_ = new QCheckBox(QStringLiteral("3 Boyutlu"), tipKutusu);
    ucBoyut_->setObjectName(QStringLiteral("UcBoyutlu"));
    ucBoyut_->setChecked(true);
    tipDuzen->addWidget(ucBoyut_);
    ust->addWidget(tipKutusu);

    seriKutusu_ = new QGroupBox(QStringLiteral("Gosterilecek Degerler"), this);
    seriKutusu_->setObjectName(QStringLiteral("GosterilecekDegerler"));
    auto* seriDuzen = new QHBoxLayout(seriKutusu_);
    // One tick per series in the order of veri_.seriler, so tick i and noktalar_[i] describe the
    // same series; ciz and seriSecimi rely on that position.
    for (int i = 0; i < veri_.seriler.size(); ++i) {
        auto* c = new QCheckBox(veri_.seriler[i].baslik, seriKutusu_);
        c->setObjectName(QStringLiteral("Seri%1").arg(i));
        c->setChecked(true);
        connect(c, &QCheckBox::toggled, this, [this] { ciz(); });
        seriDuzen->addWidget(c);
        seriSecimleri_ << c;
    }
    seriDuzen->addStretch();
    ust->addWidget(seriKutusu_, 1);

    auto* yazdir = new QPushButton(QStringLiteral("Yazdır (F4)"), this);
    yazdir->setObjectName(QStringLiteral("Yazdir"));
    yazdir->setAutoDefault(false);
    // The button opens this menu below itself instead of printing, so the orientation is chosen
    // for each run.
    yazdirMenu_ = new QMenu(yazdir);
    yazdirMenu_->setObjectName(QStringLiteral("YazdirMenusu"));
    QAction* yatay = yazdirMenu_->addAction(QStringLiteral("Yatay Yazdir"));
    yatay->setObjectName(QStringLiteral("YatayYazdir"));
    connect(yatay, &QAction::triggered, this, [this] { yazdirIste(QPageLayout::Landscape); });
    QAction* dikey = yazdirMenu_->addAction(QStringLiteral("Dikey Yazdir"));
    dikey->setObjectName(QStringLiteral("DikeyYazdir"));
    connect(dikey, &QAction::triggered, this, [this] { yazdirIste(QPageLayout::Portrait); });
    connect(yazdir, &QPushButton::clicked, this,
            [this, yazdir] { yazdirMenu_->popup(yazdir->mapToGlobal(QPoint(0, yazdir->height()))); });
    DugmeTusu(yazdir, QKeySequence(Qt::Key_F4));
    ust->addWidget(yazdir, 0, Qt::AlignTop);

    auto* kaydet = new QPushButton(QStringLiteral("Resim Olarak Kaydet"), this);
    kaydet->setObjectName(QStringLiteral("ResimKaydet"));
    kaydet->setAutoDefault(false);
    connect(kaydet, &QPushButton::clicked, this, [this] { pngKaydetIste(); });
    ust->addWidget(kaydet, 0, Qt::AlignTop);
    kok()->addLayout(ust);

    gorunum_ = new QChartView(this);
    gorunum_->setObjectName(QStringLiteral("Grafik"));
    gorunum_->setRenderHint(QPainter::Antialiasing);
    kok()->addWidget(gorunum_, 1);

    // Default prompts for real use. DontConfirmOverwrite leaves the overwrite question to
    // pngKaydet, which asks it itself.
    dosyaSor = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Resim Olarak Kaydet"), QString(),
                                            QStringLiteral("PNG Resmi (*.png)"), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    yaziciSor = [this](QPrinter& yazici) {
        QPrintDialog d(&yazici, this);
        return d.exec() == QDialog::Accepted;
    };

    connect(tip_, &QComboBox::currentIndexChanged, this, [this] {
        // A new type lists every series again, ticked.
        for (QCheckBox* c : std::as_const(seriSecimleri_)) {
            // The ticks are reset with their signals blocked, so a type change causes one ciz
            // rather than one per series plus one.
            const QSignalBlocker b(c);
            c->setChecked(true);
        }
        ciz();
    });
    connect(ucBoyut_, &QCheckBox::toggled, this, [this] { ciz(); });
    // The first draw comes after every widget exists, since ciz reads tip_, ucBoyut_ and
    // seriSecimleri_.
    ciz();
    resize(1100, 680);
}

TF_GrafikF::~TF_GrafikF() = default;

TF_GrafikF::GrafikTipi TF_GrafikF::tip() const { return GrafikTipi(tip_->currentIndex()); }
void TF_GrafikF::setTip(GrafikTipi tip) { tip_->setCurrentIndex(int(tip)); }
bool TF_GrafikF::ucBoyutlu() const { return ucBoyut_->isChecked(); }
void TF_GrafikF::setUcBoyutlu(bool acik) { ucBoyut_->setChecked(acik); }
// QList::value gives nullptr for a position outside the list, so seriGoster does nothing for such
// a position.
QCheckBox* TF_GrafikF::seriSecimi(int sira) const { return seriSecimleri_.value(sira); }
void TF_GrafikF::seriGoster(int sira, bool goster)
{
    if (QCheckBox* c = seriSecimi(sira))
        c->setChecked(goster);
}
QChart* TF_GrafikF::grafik() const { return gorunum_->chart(); }
int TF_GrafikF::gorunenSeriSayisi() const { return gorunen_; }

void TF_GrafikF::ciz()
{
    // The chart is made anew each time: series, axes and legend belong to it.
    auto* chart = new QChart;
    chart->setTitle(veri_.baslik);
    chart->setAnimationOptions(QChart::NoAnimation);
    // Values in the program's language: a decimal comma.
    chart->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    chart->setLocalizeNumbers(true);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    const bool derin = ucBoyutlu();
    const GrafikTipi t = tip();

    // Positions of the ticked series. A position without a tick counts as unticked.
    QList<int> secili;
    for (int i = 0; i < veri_.seriler.size(); ++i)
        if (seriSecimleri_.value(i) && seriSecimleri_[i]->isChecked())
            secili << i;

    // The category names: the labels of the longest series.
    QStringList etiketler;
    // Only a strictly longer series replaces the names, so on a tie of 12 and 12 points the first
    // series' labels are used.
    for (const auto& seri : std::as_const(noktalar_))
        if (seri.size() > etiketler.size()) {
            etiketler.clear();
            for (const GrafikNoktasi& n : seri)
                etiketler << n.etiket;
        }
    // Both bounds start at 0, so the value axis always includes zero: values 5..20 give 0..20, and
    // values -3..-1 give -3..0.
    double enKucuk = 0, enBuyuk = 0;
    for (int i : std::as_const(secili))
        for (const GrafikNoktasi& n : noktalar_[i]) {
            enKucuk = std::min(enKucuk, n.deger);
            enBuyuk = std::max(enBuyuk, n.deger);
        }
    // With nothing ticked, or only zeros, the range would be 0..0; it becomes 0..1 so the axis
    // still has a span.
    if (enBuyuk <= enKucuk)
        enBuyuk = enKucuk + 1;
    // The axis follows the pattern of the first ticked series only. With nothing ticked it shows
    // two decimals.
    const QString bicim = secili.isEmpty() ? QStringLiteral("%.2f") : eksenBicimi(veri_.seriler[secili.first()].format);

    auto degerEkseni = [&] {
        auto* e = new QValueAxis;
        e->setRange(enKucuk, enBuyuk);
        e->applyNiceNumbers();
        e->setLabelFormat(bicim);
        return e;
    };
    auto kategoriEkseni = [&] {
        auto* e = new QBarCategoryAxis;
        // An empty name list still gives the axis one empty category.
        e->append(etiketler.isEmpty() ? QStringList{QString()} : etiketler);
        // Many periods: the names stand upright, in a smaller type, so that
        // a two-year monthly analysis still shows them whole.
        if (etiketler.size() > 8) {
            e->setLabelsAngle(-90);
            QFont yazi = e->labelsFont();
            // One point smaller than the axis font, but never below 6 points.
            yazi.setPointSizeF(std::max(6.0, yazi.pointSizeF() - 1));
            e->setLabelsFont(yazi);
        }
        return e;
    };

    gorunen_ = 0;
    if (t == DikeyCubuk || t == YatayCubuk) {
        // Both bar types share QAbstractBarSeries, so the sets, labels and axes below are handled
        // once for either orientation.
        QAbstractBarSeries* bar = t == DikeyCubuk ? static_cast<QAbstractBarSeries*>(new QBarSeries)
                                                  : static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries);
        for (int i : std::as_const(secili)) {
            auto* set = new QBarSet(veri_.seriler[i].baslik);
            for (const GrafikNoktasi& n : noktalar_[i])
                *set << n.deger;
            bar->append(set);
        }
        bar->setLabelsVisible(false);
        chart->addSeries(bar);
        // The theme's colours are given on adding; the depth look starts from them.
        if (derin)
            for (QBarSet* set : bar->barSets()) {
                const QColor renk = set->color();
                set->setBrush(golgeliFirca(renk, t == YatayCubuk));
                set->setPen(QPen(renk.darker(200), 1));
            }
        QAbstractAxis* kategori = kategoriEkseni();
        QAbstractAxis* deger = degerEkseni();
        chart->addAxis(kategori, t == DikeyCubuk ? Qt::AlignBottom : Qt::AlignLeft);
        chart->addAxis(deger, t == DikeyCubuk ? Qt::AlignLeft : Qt::AlignBottom);
        bar->attachAxis(kategori);
        bar->attachAxis(deger);
        // For bars each shown series is one bar set, so the count is the number of sets.
        gorunen_ = int(bar->barSets().size());
    } else if (t == Pasta) {
        // One pie per shown series, side by side; each slice a period.
        const int adet = int(secili.size());
        for (int k = 0; k < adet; ++k) {
            const int i = secili[k];
            auto* pasta = new QPieSeries;
            pasta->setName(veri_.seriler[i].baslik);
            for (const GrafikNoktasi& n : noktalar_[i]) {
                // A pie shows sizes: a negative amount is drawn by its size.
                QPieSlice* dilim = pasta->append(n.etiket + QStringLiteral(": ") +
                                                     degerMetni(veri_.seriler[i].format, n.deger),
                                                 std::fabs(n.deger));
                dilim->setLabelVisible(false);
            }
            // Each pie gets an equal share of the width and sits in its middle: with 3 pies the
            // share is 1/3, the centres are 1/6, 1/2 and 5/6, and the size is min(0.9, 0.3167). A
            // single pie gets size 0.9.
            const double pay = 1.0 / std::max(adet, 1);
            pasta->setHorizontalPosition(pay * (k + 0.5));
            pasta->setVerticalPosition(0.5);
            pasta->setPieSize(std::min(0.9, pay * 0.95));
            chart->addSeries(pasta);
            if (derin)
                for (QPieSlice* dilim : pasta->slices()) {
                    const QColor renk = dilim->color();
                    QRadialGradient g(0.5, 0.5, 0.5);
                    g.setCoordinateMode(QGradient::ObjectBoundingMode);
                    g.setColorAt(0, renk.lighter(140));
                    g.setColorAt(1, renk.darker(160));
                    dilim->setBrush(QBrush(g));
                    dilim->setPen(QPen(renk.darker(220), 1));
                    // Each slice is pulled out by 4% of the radius, which adds to the depth look.
                    dilim->setExploded(true);
                    dilim->setExplodeDistanceFactor(0.04);
                }
        }
        // The legend names the periods once (the first pie's slices); the
        // pies' titles, left to right, go into the chart's title.
        const QList<QAbstractSeries*> pastalar = chart->series();
        // Starting at 1 keeps the first pie's markers; the other pies' markers would only repeat
        // the same period names.
        for (int k = 1; k < pastalar.size(); ++k)
            for (QLegendMarker* m : chart->legend()->markers(pastalar[k]))
                m->setVisible(false);
        QStringList adlar;
        for (int i : std::as_const(secili))
            adlar << veri_.seriler[i].baslik;
        if (!adlar.isEmpty())
            chart->setTitle(veri_.baslik + QStringLiteral(" (") + adlar.join(QStringLiteral(" | ")) +
                            QLatin1Char(')'));
        gorunen_ = adet;
    } else {
        // The axes join the chart first, because a series can attach to an axis only once both
        // belong to the chart.
        QAbstractAxis* kategori = kategoriEkseni();
        QAbstractAxis* deger = degerEkseni();
        chart->addAxis(kategori, Qt::AlignBottom);
        chart->addAxis(deger, Qt::AlignLeft);
        for (int i : std::as_const(secili)) {
            QAbstractSeries* seri = nullptr;
            auto noktalar = [&](QXYSeries& s) {
                // The x value is the point's position in its series, which the category axis
                // places on the category name at that position.
                for (int x = 0; x < noktalar_[i].size(); ++x)
                    s.append(x, noktalar_[i][x].deger);
            };
            if (t == Bolge) {
                auto* ust = new QLineSeries;
                noktalar(*ust);
                // No lower series is given, so the area fills from this line down to the baseline.
                auto* alan = new QAreaSeries(ust);
                seri = alan;
            } else if (t == Nokta) {
                auto* s = new QScatterSeries;
                s->setMarkerSize(derin ? 12 : 9);
                noktalar(*s);
                seri = s;
            } else {
                auto* s = new QLineSeries;
                noktalar(*s);
                // "Cizgi" marks each period; "Hizli Cizgi" is the bare line.
                s->setPointsVisible(t == Cizgi);
                seri = s;
            }
            seri->setName(veri_.seriler[i].baslik);
            chart->addSeries(seri);
            seri->attachAxis(kategori);
            seri->attachAxis(deger);
            // QAreaSeries is not a QXYSeries, so this pen applies only to line and point series;
            // areas are styled in the next block. The width is 4 with the depth look, otherwise 1
            // for "Hizli Cizgi" and 2 for the rest.
            if (auto* xy = qobject_cast<QXYSeries*>(seri)) {
                xy->setPointLabelsVisible(false);
                QPen kalem = xy->pen();
                kalem.setWidthF(derin ? 4 : (t == HizliCizgi ? 1 : 2));
                xy->setPen(kalem);
            }
            if (auto* alan = qobject_cast<QAreaSeries*>(seri)) {
                alan->setPointLabelsVisible(false);
                // The colour is read after addSeries, so it is the one the theme assigned.
                QColor renk = alan->color();
                if (derin) {
                    QLinearGradient g(0, 0, 0, 1);
                    g.setCoordinateMode(QGradient::ObjectBoundingMode);
                    g.setColorAt(0, renk.lighter(140));
                    g.setColorAt(1, renk.darker(170));
                    alan->setBrush(QBrush(g));
                    alan->setPen(QPen(renk.darker(200), 2));
                } else {
                    // Without the depth look the fill is the theme colour at alpha 170 of 255, so
                    // grid lines and overlapping areas show through.
                    renk.setAlpha(170);
                    alan->setBrush(renk);
                }
            }
            ++gorunen_;
        }
    }
    // "Hizli Cizgi" is drawn without smoothing, as a plain polyline.
    gorunum_->setRenderHint(QPainter::Antialiasing, t != HizliCizgi);
    // setChart releases the view's ownership of the previous chart, so the old chart is deleted
    // here once the new one is in place.
    QChart* eski = gorunum_->chart();
    gorunum_->setChart(chart);
    delete eski;
}

QImage TF_GrafikF::resim(const QSize& boyut) const
{
    QImage r(boyut, QImage::Format_ARGB32);
    // The image is filled white first, so anything the view leaves unpainted comes out white
    // instead of transparent.
    r.fill(Qt::white);
    QPainter p(&r);
    p.setRenderHint(QPainter::Antialiasing);
    // The view is laid out at the picture's size for the moment it draws
    // (the chart lays itself out on the next pass of the event loop).
    const QSize eski = gorunum_->size();
    if (eski != boyut) {
        gorunum_->resize(boyut);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // The source area is the view at the picture's size and the target is the whole image, so
    // nothing is scaled.
    gorunum_->render(&p, QRectF(QPointF(0, 0), boyut), QRect(QPoint(0, 0), boyut));
    p.end();
    // The view goes back to its earlier size so the window looks unchanged. When the sizes already
    // matched, neither resize nor event pass takes place.
    if (eski != boyut) {
        gorunum_->resize(eski);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return r;
}

bool TF_GrafikF::pngKaydet(const QString& dosya)
{
    // A blank name is refused without a message.
    if (dosya.trimmed().isEmpty())
        return false;
    // Only an explicit Evet lets an existing file be overwritten; any other answer returns false
    // and writes nothing.
    if (QFileInfo::exists(dosya) &&
        SoruMesaji(QStringLiteral("%1 dosyası zaten var.\r\nÜzerine yazılsın mı?").arg(QFileInfo(dosya).fileName()),
                   SeciliDugme::Ikinci) != Dugme::Evet)
        return false;
    // A view 200 pixels wide or narrower, such as one not yet laid out, is replaced by 1000x600.
    const QSize boyut = gorunum_->size().width() > 200 ? gorunum_->size() : QSize(1000, 600);
    if (!resim(boyut).save(dosya, "PNG")) {
        // Any failed write is reported to the user, and false is returned.
        BilgiMesaji(QStringLiteral("Grafik %1 dosyasına yazılamadı.").arg(dosya));
        return false;
    }
    return true;
}

void TF_GrafikF::yazdir(QPrinter& yazici, QPageLayout::Orientation yon) const
{
    yazici.setPageOrientation(yon);
    QPainter p;
    if (!p.begin(&yazici))
        return;
    // paintRectPixels gives the printable area in device pixels at the printer's resolution. Only
    // its size is used; the image is drawn from the painter's origin.
    const QRect sayfa = yazici.pageLayout().paintRectPixels(yazici.resolution());
    const QRect alan(0, 0, sayfa.width(), sayfa.height());
    // Drawn at screen size and scaled onto the page: the fonts keep their
    // proportion to the chart whatever the printer's resolution.
    const QSize ekran = yon == QPageLayout::Landscape ? QSize(1100, 760) : QSize(760, 1100);
    const QImage r = resim(ekran);
    // The image is scaled to fit with its aspect kept: 1100x760 on a 9000x6000 area becomes about
    // 8684x6000 (6000/760 ≈ 7.89, times 1100).
    const QSize hedef = r.size().scaled(alan.size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(QPoint(0, 0), hedef), r);
    p.end();
}

void TF_GrafikF::yazdirIste(QPageLayout::Orientation yon)
{
    QPrinter yazici(QPrinter::HighResolution);
    // The orientation is set before the dialog so the dialog opens with it. yazdir sets it again,
    // so the page uses the menu's choice even if the dialog changed it.
    yazici.setPageOrientation(yon);
    // With no prompt set, printing goes ahead on the printer's current settings.
    if (yaziciSor && !yaziciSor(yazici))
        return;
    yazdir(yazici, yon);
}

void TF_GrafikF::pngKaydetIste()
{
    // A missing prompt or a cancelled dialog gives an empty name, and nothing is saved.
    QString dosya = dosyaSor ? dosyaSor() : QString();
    if (dosya.trimmed().isEmpty())
        return;
    // A name without a suffix gets ".png", so "rapor" becomes "rapor.png". "rapor.jpg" keeps its
    // name and is still written as PNG.
    if (QFileInfo(dosya).suffix().isEmpty())
        dosya += QStringLiteral(".png");
    pngKaydet(dosya);
}

void GrafikPenceresiAc(const GrafikVerisi& veri)
{
    TF_GrafikF* pencere = nullptr;
    // temizle is constructed before grafik, so it is destroyed after the window, and pencere
    // points at the window once it exists.
    genel_detay::ReferansTemizle<TF_GrafikF> temizle(pencere);
    auto grafik = std::make_unique<TF_GrafikF>(veri);
    pencere = grafik.get();
    ModalHazirla(*grafik);
    grafik->setWindowState(grafik->windowState() | Qt::WindowMaximized);
    ModalGoster(*grafik);
}

void GrafikPenceresiniKaydet()
{
    // The stored callback ignores its TD_Genel argument and rebuilds the chart data from the
    // hand-over map with GrafikVerisiOku.
    Pencereler().kaydet(PencereAdi::Grafik,
                        [](TD_Genel&, const QVariantMap& devir) { GrafikPenceresiAc(GrafikVerisiOku(devir)); });
}
