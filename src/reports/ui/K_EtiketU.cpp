/*
 * A dialog for the label geometry of a band page: it reads the page's measurements with
 * EtiketOlculeriOku, shows each length in its own spin box and the number of labels across in
 * SutunSayisi, and on "&Tamam" writes all of them back with EtiketOlculeriYaz. The Uzunluklar
 * table drives both directions. The constructor creates one spin box per row, in table order, and
 * names it after the row. tamam() finds each box again by that name through alan() and stores its
 * value through the same member pointer. "&Vazgec" rejects the dialog and leaves the page as it
 * was.
 */
#include "reports/ui/K_EtiketU.h"

#include "components/window/OVFormHeader.h"
#include "data/Sabitler.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Object name and caption of each length, in the dialog's order.
struct Uzunluk {
    const char* ad;
    const char* baslik;
    // A pointer to a member of EtiketOlculeri, so that one row both fills its spin box and is read
    // back into the same field.
    double EtiketOlculeri::*alan;
};
const Uzunluk Uzunluklar[] = {
    {"SolBosluk", "Sol Bosluk", &EtiketOlculeri::sol},
    {"UstBosluk", "Ust Bosluk", &EtiketOlculeri::ust},
    {"SagBosluk", "Sag Bosluk", &EtiketOlculeri::sag},
    {"AltBosluk", "Alt Bosluk", &EtiketOlculeri::alt},
    {"SayfaGenisligi", "Sayfa Genisligi", &EtiketOlculeri::sayfaGenisligi},
    {"SayfaYuksekligi", "Sayfa Yuksekligi", &EtiketOlculeri::sayfaYuksekligi},
    {"EtiketYatayAralik", "Etiket Yatay Aralik", &EtiketOlculeri::yatayAralik},
    {"EtiketYuksekligi", "Etiket Yuksekligi", &EtiketOlculeri::etiketYuksekligi},
};

}  // namespace

TK_EtiketF::TK_EtiketF(RaporSayfasi& sayfa, QWidget* ebeveyn) : QDialog(ebeveyn), sayfa_(sayfa)
{
    setObjectName(QStringLiteral("K_EtiketF"));
    setWindowTitle(AnaPencereBasligi());
    auto* kok = new QVBoxLayout(this);
    auto* baslik = new TOVFormHeader(this);
    baslik->setObjectName(QLatin1String(TOVFormHeader::kDialogBaslikAdi));
    baslik->setTitle(QStringLiteral("Etiket Ayarla"));
    kok->addWidget(baslik);
    auto* form = new QFormLayout;
    kok->addLayout(form);
    const EtiketOlculeri olcu = EtiketOlculeriOku(sayfa);
    for (const Uzunluk& u : Uzunluklar) {
        auto* k = new QDoubleSpinBox(this);
        // This object name is the key that alan() uses in tamam() to find the box again.
        k->setObjectName(QLatin1String(u.ad));
        k->setDecimals(4);
        // Lengths are kept between 0 and 2000 mm with 4 decimals; a stored value outside that
        // range is clamped by the spin box.
        k->setRange(0, 2000);
        k->setSuffix(QStringLiteral(" mm."));
        k->setValue(olcu.*u.alan);
        form->addRow(QLatin1String(u.baslik), k);
    }
    SutunSayisi = new QSpinBox(this);
    SutunSayisi->setObjectName(QStringLiteral("SutunSayisi"));
    SutunSayisi->setRange(1, 50);
    SutunSayisi->setSuffix(QStringLiteral(" adet"));
    // A stored column count below 1 (for example 0) is shown and saved as 1, since the box's range
    // starts at 1.
    SutunSayisi->setValue(std::max(1, olcu.sutunSayisi));
    form->addRow(QStringLiteral("Sutun Sayisi"), SutunSayisi);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    auto* tamamDugmesi = new QPushButton(QStringLiteral("&Tamam"), this);
    tamamDugmesi->setObjectName(QStringLiteral("Tamam"));
    tamamDugmesi->setDefault(true);
    auto* vazgec = new QPushButton(QStringLiteral("&Vazgec"), this);
    vazgec->setObjectName(QStringLiteral("Vazgec"));
    dugmeler->addWidget(tamamDugmesi);
    dugmeler->addWidget(vazgec);
    kok->addLayout(dugmeler);
    connect(tamamDugmesi, &QPushButton::clicked, this, &TK_EtiketF::tamam);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
}

QDoubleSpinBox* TK_EtiketF::alan(const QString& ad) const
{
    // findChild looks the box up by object name; tamam() only passes names set from Uzunluklar in
    // the constructor.
    return findChild<QDoubleSpinBox*>(ad);
}

void TK_EtiketF::tamam()
{
    EtiketOlculeri olcu;
    for (const Uzunluk& u : Uzunluklar)
        olcu.*u.alan = alan(QLatin1String(u.ad))->value();
    olcu.sutunSayisi = SutunSayisi->value();
    // The page, held by reference, is changed only here, after every length and the column count
    // have been gathered.
    EtiketOlculeriYaz(sayfa_, olcu);
    accept();
}
