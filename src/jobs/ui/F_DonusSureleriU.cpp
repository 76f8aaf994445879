/*
 * The job turnaround-time window. The panel holds a period (two dates on ISLEM.ISLEMBITISTARIHI)
 * and a grouping. filtreUygula checks the period, reads the records in Dental_Tr and computes them
 * with DonusHesapla. It fills satirlar_ (one row per group) and ozet_ (the totals), then
 * reattaches both grids and redraws the chart. acik_ turns true at the first listing and stays
 * true. Until then the report datasets, the row count and the chart are empty, and a change of
 * grouping does not list.
 */
#include "jobs/ui/F_DonusSureleriU.h"

#include "components/window/GenelPencere.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"
#include "components/filter/OvFiltreEdit.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/MemTable.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLocale>
#include <QRadioButton>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The first column is GRUPADI under the given title, followed by three columns for each measure
// prefix: count, average and P90. For example, two prefixes give seven columns. Both grids use
// this, so their columns line up. The prefix and title lists are read by the same index.
QList<TOvGridKolon> olcuKolonlari(const QString& ilkBaslik)
{
    QList<TOvGridKolon> k{TOvGridKolon(QStringLiteral("GRUPADI"), ilkBaslik, 180)};
    const QStringList onekler = DonusOlcuOnekleri(), basliklar = DonusOlcuBasliklari();
    for (int i = 0; i < onekler.size(); ++i) {
        k << TOvGridKolon(onekler[i] + QStringLiteral("_ADET"), basliklar[i] + QStringLiteral(" Adet"), 80)
          << TOvGridKolon(onekler[i] + QStringLiteral("_ORT"), basliklar[i] + QStringLiteral(" Ort."), 78)
          << TOvGridKolon(onekler[i] + QStringLiteral("_P90"), basliklar[i] + QStringLiteral(" P90"), 72);
    }
    return k;
}

}  // namespace

// bugun is fixed when the window is built. The default period and the end-date limit both use it,
// so a window left open past midnight keeps the earlier day.
TF_DonusSureleriF::TF_DonusSureleriF(TD_Genel& genel, QWidget* ebeveyn)
    : TListePenceresi(QStringLiteral("F_DonusSureleriF"), QStringLiteral("İş Dönüş Süreleri"),
                      QStringLiteral("IsDonusSureleri1"), ebeveyn, FiltreleDugmesi | TemizleDugmesi | TabloDugmesi),
      bugun(QDate::currentDate()), genel_(genel), satirlar_(std::make_unique<MemTable>()),
      ozet_(std::make_unique<MemTable>())
{
    satirlar_->setObjectName(QStringLiteral("Donus_T"));
    ozet_->setObjectName(QStringLiteral("DonusOzet_T"));
    DonusTablosuKur(*satirlar_);
    DonusOzetTablosuKur(*ozet_);

    auto* panel = filtrePaneli();
    auto* satir = new QHBoxLayout(panel);
    satir->setContentsMargins(0, 0, 0, 0);
    auto* donem = new QGroupBox(QStringLiteral("Dönem"), panel);
    donem->setObjectName(QStringLiteral("Donem"));
    auto* donemSatiri = new QHBoxLayout(donem);
    ilk_ = new TOvFiltreDateEdit(donem);
    ilk_->setObjectName(QStringLiteral("DonemIlk"));
    son_ = new TOvFiltreDateEdit(donem);
    son_->setObjectName(QStringLiteral("DonemSon"));
    for (TOvFiltreDateEdit* d : {ilk_, son_}) {
        d->F_FieldName = QStringLiteral("ISLEM.ISLEMBITISTARIHI");
        d->setMinimumWidth(120);
    }
    // The first date filters with greater-or-equal and the second with less-or-equal, so both ends
    // of the period are included.
    ilk_->F_FilterType = TDateFilterType::dftBuyukEsit;
    son_->F_FilterType = TDateFilterType::dftKucukEsit;
    donemSatiri->addWidget(ilk_);
    donemSatiri->addWidget(new QLabel(QStringLiteral("-"), donem));
    donemSatiri->addWidget(son_);
    // Which jobs the figures are of, said where the period is chosen.
    olcut_ = new QLabel(QStringLiteral("İşlem bitiş tarihi bu dönemde olan işler"), donem);
    olcut_->setObjectName(QStringLiteral("DonemOlcutu"));
    donemSatiri->addWidget(olcut_);
    satir->addWidget(donem);

    auto* gruplama = new QGroupBox(QStringLiteral("Gruplama"), panel);
    gruplama->setObjectName(QStringLiteral("Gruplama"));
    auto* grSatiri = new QHBoxLayout(gruplama);
    gruplama_ = new QButtonGroup(this);
    for (const auto g : {DonusGruplamasi::IslemGrubu, DonusGruplamasi::Hekim}) {
        auto* r = new QRadioButton(GruplamaBasligi(g), gruplama);
        r->setObjectName(g == DonusGruplamasi::Hekim ? QStringLiteral("GrupHekim") : QStringLiteral("GrupIslemGrubu"));
        // Each button's id is its grouping's enum value, which gruplama converts back from
        // checkedId.
        gruplama_->addButton(r, int(g));
        grSatiri->addWidget(r);
    }
    gruplama_->button(int(DonusGruplamasi::IslemGrubu))->setChecked(true);
    // A new grouping of a listed period lists again.
    connect(gruplama_, &QButtonGroup::idClicked, this, [this] {
        if (acik_)
            Filtrele();
    });
    satir->addWidget(gruplama);
    auto* aciklama = new QLabel(QStringLiteral("Gün: kayıttan işlem bitişine; provada gidişten gelişe. "
                                               "P90: işlerin %90'ının bittiği gün sayısı."),
                                panel);
    aciklama->setObjectName(QStringLiteral("Aciklama"));
    aciklama->setWordWrap(true);
    satir->addWidget(aciklama, 1);

    dugmeEkle(QStringLiteral("Grafik"), QStringLiteral("Grafik"), QKeySequence(), [this] { Grafik(); });
    yazdirmaYuvasiAc();

    grid()->setColumns(olcuKolonlari(GruplamaBasligi(DonusGruplamasi::IslemGrubu)));

    // The totals grid and then the chart go just above the status bar; the chart takes the spare
    // height.
    toplamGrid_ = new TOVRXDBGrid(this);
    toplamGrid_->setObjectName(QStringLiteral("ToplamGrid"));
    toplamGrid_->setReadOnly(true);
    toplamGrid_->setColumns(olcuKolonlari(QStringLiteral("Toplam")));
    toplamGrid_->setFixedHeight(56);
    kok()->insertWidget(kok()->indexOf(durumCubugu()), toplamGrid_);

    grafik_ = new QChartView(this);
    grafik_->setObjectName(QStringLiteral("Grafik"));
    grafik_->setRenderHint(QPainter::Antialiasing);
    grafik_->setMinimumHeight(200);
    kok()->insertWidget(kok()->indexOf(durumCubugu()), grafik_, 1);
    // Before any listing acik_ is false, so this draws only the empty titled chart.
    grafikCiz();

    // Both report datasets give null until the first listing.
    Pencereler().raporVerileri().veriKaydet(DonusVeriAdi, this,
                                            [this]() -> DatasetBase* { return acik_ ? satirlar_.get() : nullptr; });
    Pencereler().raporVerileri().veriKaydet(DonusOzetVeriAdi, this,
                                            [this]() -> DatasetBase* { return acik_ ? ozet_.get() : nullptr; });
    Pencereler().acildi(PencereAdi::DonusSureleri, this);
    resize(1200, 700);
}

// Detaches both grids before the member tables are destroyed after this body, then deregisters the
// window.
TF_DonusSureleriF::~TF_DonusSureleriF()
{
    grid()->setDataSet(nullptr);
    toplamGrid_->setDataSet(nullptr);
    Pencereler().kapandi(this);
}

// Before the first listing there is no dataset and the count is 0.
DatasetBase* TF_DonusSureleriF::listeVeriSeti() const { return acik_ ? satirlar_.get() : nullptr; }
qint64 TF_DonusSureleriF::kayitSayisi() { return acik_ ? satirlar_->recordCount() : 0; }
DonusGruplamasi TF_DonusSureleriF::gruplama() const { return DonusGruplamasi(gruplama_->checkedId()); }
void TF_DonusSureleriF::setGruplama(DonusGruplamasi g) { gruplama_->button(int(g))->setChecked(true); }

// For example, today 15 May gives 16 February to 15 May, both ends included.
void TF_DonusSureleriF::ilkGosterim()
{
    // The last three months up to today: a laboratory's usual look back.
    ilk_->setTarih(bugun.addMonths(-3).addDays(1));
    son_->setTarih(bugun);
}

// Resets the same default period and the grouping but does not list again.
void TF_DonusSureleriF::temizle()
{
    ilk_->setTarih(bugun.addMonths(-3).addDays(1));
    son_->setTarih(bugun);
    setGruplama(DonusGruplamasi::IslemGrubu);
}

void TF_DonusSureleriF::filtreUygula()
{
    // Refused: the previous result stays on screen.
    const QString engel = DonemEngeli(ilk_->tarih(), son_->tarih());
    if (!engel.isEmpty()) {
        BilgiMesaji(engel);
        return;
    }
    fb::Transaction& tr = genel_.Dental_Tr;
    // Starts the transaction only when none is active, so an open one is reused.
    if (!tr.isActive())
        tr.start();
    const DonusGruplamasi g = gruplama();
    // A future end date is cut to today. With the end in next month, the records are read only up
    // to today.
    const QDate ilk = ilk_->tarih(), son = std::min(son_->tarih(), bugun);
    const DonusSonucu sonuc = DonusHesapla(DonusKayitlariniOku(tr, g, ilk, son, bugun), bugun);
    // Both grids let go of the tables before they are refilled and take them back afterwards.
    grid()->setDataSet(nullptr);
    toplamGrid_->setDataSet(nullptr);
    // If the cut end falls before the start, as with a start date after today, the tables get the
    // start as their end too.
    DonusTablolariniDoldur(sonuc, g, ilk, std::max(ilk, son), *satirlar_, *ozet_);
    acik_ = true;
    // The columns are rebuilt because the first column's title follows the grouping.
    grid()->setColumns(olcuKolonlari(GruplamaBasligi(g)));
    grid()->setDataSet(satirlar_.get());
    toplamGrid_->setDataSet(ozet_.get());
    grafikCiz();
    grid()->setFocus();
}

void TF_DonusSureleriF::grafikCiz()
{
    // A new chart is built on each call. The view releases the old one on setChart, so it is
    // deleted afterwards.
    auto* chart = new QChart;
    chart->setTitle(acik_ ? QStringLiteral("İş Dönüş Süreleri (gün) – ") + GruplamaBasligi(gruplama())
                          : QStringLiteral("İş Dönüş Süreleri (gün)"));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    chart->setLocalizeNumbers(true);
    chart->legend()->setAlignment(Qt::AlignRight);

    // The job's average and P90, then each try-in's average. A measure that
    // no job of a group has is drawn as no bar.
    QList<std::pair<QString, QString>> seriler{{QStringLiteral("IS_ORT"), QStringLiteral("İş Ort.")},
                                               {QStringLiteral("IS_P90"), QStringLiteral("İş P90")}};
    const QStringList onekler = DonusOlcuOnekleri(), basliklar = DonusOlcuBasliklari();
    // The loop starts at index 1, so only the prefixes after the first get an average series.
    for (int i = 1; i < onekler.size(); ++i)
        seriler.append({onekler[i] + QStringLiteral("_ORT"), basliklar[i] + QStringLiteral(" Ort.")});

    QStringList gruplar;
    // Starting at 1 keeps the value axis at least 0–1 when there are no rows or every value is 0.
    double enBuyuk = 1;
    auto* cubuklar = new QBarSeries;
    QList<QBarSet*> setler;
    for (const auto& [alan, baslik] : std::as_const(seriler)) {
        setler << new QBarSet(baslik);
        cubuklar->append(setler.last());
    }
    if (acik_) {
        MemTable& t = *satirlar_;
        for (int satir = 0; satir < t.recordCount(); ++satir) {
            gruplar << t.rowValue(satir, t.field(QStringLiteral("GRUPADI")).index()).toString();
            for (int s = 0; s < seriler.size(); ++s) {
                const double gun = t.rowValue(satir, t.field(seriler[s].first).index()).toDouble();
                *setler[s] << gun;
                enBuyuk = std::max(enBuyuk, gun);
            }
        }
    }
    chart->addSeries(cubuklar);
    auto* kategori = new QBarCategoryAxis;
    // With no groups, one empty label still gives the axis a category.
    kategori->append(gruplar.isEmpty() ? QStringList{QString()} : gruplar);
    // Above eight groups, the labels are tilted −45° and their font is one point smaller, but
    // never below 6 points.
    if (gruplar.size() > 8) {
        kategori->setLabelsAngle(-45);
        QFont yazi = kategori->labelsFont();
        yazi.setPointSizeF(std::max(6.0, yazi.pointSizeF() - 1));
        kategori->setLabelsFont(yazi);
    }
    auto* deger = new QValueAxis;
    deger->setRange(0, enBuyuk);
    // Nice numbers round the axis ends, and the labels show whole days.
    deger->applyNiceNumbers();
    deger->setLabelFormat(QStringLiteral("%.0f"));
    deger->setTitleText(QStringLiteral("Gün"));
    chart->addAxis(kategori, Qt::AlignBottom);
    chart->addAxis(deger, Qt::AlignLeft);
    cubuklar->attachAxis(kategori);
    cubuklar->attachAxis(deger);
    QChart* eski = grafik_->chart();
    grafik_->setChart(chart);
    delete eski;
}

void TF_DonusSureleriF::Grafik()
{
    // Refuses before the first listing or when it found no rows.
    if (!acik_ || satirlar_->recordCount() == 0) {
        BilgiMesaji(QStringLiteral("Grafiklenecek Kayıt bulunamadı !"));
        return;
    }
    QVariantList seriler;
    for (const auto& [alan, baslik] : {std::pair{"IS_ORT", "İş Ort. Gün"}, std::pair{"IS_P90", "İş P90 Gün"}})
        seriler << QVariantMap{{QStringLiteral("alan"), QLatin1String(alan)},
                               {QStringLiteral("baslik"), QString::fromUtf8(baslik)},
                               {QStringLiteral("format"), QStringLiteral("0.0")}};
    // Opens the shared chart window on satirlar_, labelled by GRUPADI, with the job's average and
    // P90 shown to one decimal.
    Pencereler().ac(PencereAdi::Grafik, genel_,
                    {{QStringLiteral("veri"), QVariant::fromValue<QObject*>(satirlar_.get())},
                     {QStringLiteral("etiketAlani"), QStringLiteral("GRUPADI")},
                     {QStringLiteral("baslik"), QStringLiteral("İş Dönüş Süreleri – ") + GruplamaBasligi(gruplama())},
                     {QStringLiteral("seriler"), seriler}});
}

void DonusSureleriAc(TD_Genel& genel)
{
    // Opens the window full-screen and modal with nothing to set beforehand.
    TamEkranModalAc<TF_DonusSureleriF>([](TF_DonusSureleriF&) {}, genel);
}
