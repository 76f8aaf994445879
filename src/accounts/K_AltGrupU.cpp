/*
 * Lists the sub-groups of the account group that is current in CariGrup_Ds when the window is
 * built, on the shared GrupAlt_Ds dataset.
 */
#include "accounts/K_AltGrupU.h"

#include "ui_K_AltGrupU.h"

#include "accounts/CariSorgulari.h"
#include "accounts/K_GrupU.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/D_GenelU.h"
#include "platform/text/TurkceMetin.h"

TK_AltGrupF::TK_AltGrupF(TD_Genel& genel, QWidget* ebeveyn)
    : TKartPenceresi(genel.GrupAlt_Ds, QStringLiteral("K_AltGrupF"), QStringLiteral("Alt Grup Kaydı"), QString(),
                     ebeveyn),
      genel_(genel), ui_(std::make_unique<Ui::K_AltGrupF>())
{
    TabloVeriSeti& ds = genel.GrupAlt_Ds;
    // The parent name is taken once, so a later move in CariGrup_Ds does not change this window.
    const QString anaGrup = genel.CariGrup_Ds.field(QStringLiteral("GRUP_ADI")).asString();
    ui_->setupUi(govde());
    ui_->AnaGrupAdi->setText(anaGrup);
    GrupAlanlariniBagla(*govde(), ds);
    ui_->Grid->setReadOnly(true);
    ui_->Grid->setColumns({TOvGridKolon(QStringLiteral("GRUP_ADI"), QStringLiteral("Grup Adi"), 200)});

    IslemYap([&] {
        ds.close();
        ds.clearParams();
        // Both sides are upper-cased the Turkish way, so for example "istanbul" and "İSTANBUL"
        // match.
        ds.sql() = {QStringLiteral("SELECT * FROM CARIGRUP_ALT"),
                    QStringLiteral("WHERE ") + TurkceUpper(QStringLiteral("ANAGRUP_ADI")) + QStringLiteral("=:ANAGRUP"),
                    QStringLiteral("ORDER BY GRUP_ADI")};
        ds.setParam(QStringLiteral("ANAGRUP"), TurkceBuyuk(anaGrup));
        ds.open();
        ui_->Grid->setDataSet(&ds);
    });
    resize(380, 380);
}

TK_AltGrupF::~TK_AltGrupF() = default;

// Closes the shared dataset when the window closes.
void TK_AltGrupF::kapaniyor() { genel_.GrupAlt_Ds.close(); }
