/*
 * Sub-group window for the stock group that is current in StokGrup_Ds. The constructor reads that
 * group's name once and shows it. It then reopens the shared StokAltGrup_Ds with a query limited
 * to sub-groups whose parent name matches in Turkish upper case. kapaniyor closes the shared
 * dataset when the window closes.
 */
#include "stock/ui/K_StokAltGrupU.h"

#include "ui_K_StokAltGrupU.h"

#include "components/window/AlanBaglama.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/AramaKalibi.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "platform/text/TurkceMetin.h"

#include <QLineEdit>

TK_StokAltGrupF::TK_StokAltGrupF(TD_Genel& genel, QWidget* ebeveyn)
    : TKartPenceresi(genel.StokAltGrup_Ds, QStringLiteral("K_StokAltGrupF"), QStringLiteral("Stok Alt Grup Kaydı"),
                     QString(), ebeveyn),
      genel_(genel), ui_(std::make_unique<Ui::K_StokAltGrupF>())
{
    TabloVeriSeti& ds = genel.StokAltGrup_Ds;
    // Read before anything is reopened, so the group stays fixed for the window's lifetime even if
    // StokGrup_Ds moves.
    const QString anaGrup = genel.StokGrup_Ds.field(QStringLiteral("GRUP_ADI")).asString();
    ui_->setupUi(govde());
    ui_->AnaGrupAdi->setText(anaGrup);
    AlanlariBagla(*govde(), ds, {{"GrupAdi", "GRUP_ADI"}, {"Aciklama", "ACIKLAMA"}});
    ui_->Grid->setColumns({TOvGridKolon(QStringLiteral("GRUP_ADI"), QStringLiteral("Grup Adi"), 200)});
    // When a new sub-group row is started, focus moves to its name box.
    connect(&ds, &DatasetBase::stateChanged, this, [this] {
        if (genel_.StokAltGrup_Ds.state() == DatasetBase::State::Insert)
            ui_->GrupAdi->setFocus();
    });
    IslemYap([&] {
        // Closed and its parameters cleared before the SQL is replaced, so no earlier parameter
        // value carries over.
        ds.close();
        ds.clearParams();
        ds.sql() = {QStringLiteral("SELECT * FROM STOKALTGRUP"),
                    QStringLiteral("WHERE ") + TurkceUpper(QStringLiteral("ANAGRUP_ADI")) + QStringLiteral("=:ANAGRUP"),
                    QStringLiteral("ORDER BY GRUP_ADI")};
        ds.setParam(QStringLiteral("ANAGRUP"), TurkceBuyuk(anaGrup));
        ds.open();
        ui_->Grid->setDataSet(&ds);
    });
    resize(380, 380);
}

TK_StokAltGrupF::~TK_StokAltGrupF() = default;

void TK_StokAltGrupF::kapaniyor() { genel_.StokAltGrup_Ds.close(); }
