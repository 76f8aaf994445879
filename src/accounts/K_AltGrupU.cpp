#include "accounts/K_AltGrupU.h"

#include "accounts/CariSorgulari.h"
#include "accounts/K_GrupU.h"
#include "components/KartGezgini.h"
#include "components/OVFormHeader.h"
#include "components/OVRXDBGrid.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "platform/text/TurkceMetin.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

TK_AltGrupF::TK_AltGrupF(TD_Genel& genel, QWidget* ebeveyn) : QDialog(ebeveyn), genel_(genel)
{
    setObjectName(QStringLiteral("K_AltGrupF"));
    TabloVeriSeti& ds = genel.GrupAlt_Ds;
    const QString anaGrup = genel.CariGrup_Ds.field(QStringLiteral("GRUP_ADI")).asString();
    auto* kok = new QVBoxLayout(this);
    auto* baslik = new TOVFormHeader(this);
    baslik->setObjectName(QLatin1String(TOVFormHeader::kDialogBaslikAdi));
    baslik->setTitle(QStringLiteral("Alt Grup Kaydı"));
    kok->addWidget(baslik);
    setWindowTitle(baslik->title());

    auto* form = new QFormLayout;
    auto* ana = new QLabel(anaGrup, this);
    ana->setObjectName(QStringLiteral("AnaGrupAdi"));
    form->addRow(QStringLiteral("Ana Grup Adi"), ana);
    GrupAlanlariniEkle(*this, *form, ds, QStringLiteral("Grup Adi"), QStringLiteral("Aciklama"));
    kok->addLayout(form);

    grid_ = new TOVRXDBGrid(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->setReadOnly(true);
    grid_->setColumns({TOvGridKolon(QStringLiteral("GRUP_ADI"), QStringLiteral("Grup Adi"), 200)});
    kok->addWidget(grid_);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(new TKartGezgini(ds, this));
    dugmeler->addStretch();
    kok->addLayout(dugmeler);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QDialog::close);

    IslemYap([&] {
        ds.close();
        ds.clearParams();
        ds.sql() = {QStringLiteral("SELECT * FROM CARIGRUP_ALT"),
                    QStringLiteral("WHERE ") + TurkceUpper(QStringLiteral("ANAGRUP_ADI")) + QStringLiteral("=:ANAGRUP"),
                    QStringLiteral("ORDER BY GRUP_ADI")};
        ds.setParam(QStringLiteral("ANAGRUP"), TurkceBuyuk(anaGrup));
        ds.open();
        grid_->setDataSet(&ds);
    });
    resize(380, 380);
}

void TK_AltGrupF::closeEvent(QCloseEvent* olay)
{
    if (!KartKapatilabilir(genel_.GrupAlt_Ds)) {
        olay->ignore();
        return;
    }
    genel_.GrupAlt_Ds.close();
    QDialog::closeEvent(olay);
}

void TK_AltGrupF::done(int sonuc)
{
    if (genel_.GrupAlt_Ds.isOpen() && !KartKapatilabilir(genel_.GrupAlt_Ds))
        return;
    genel_.GrupAlt_Ds.close();
    QDialog::done(sonuc);
}
