/*
 * Stock search dialog whose list is the shared query returned by StokAramaSorgusu(genel_).
 * filtreUygula rebuilds that query from the chosen field and the typed text, fetches every row and
 * shows them in the grid. Sec runs the dialog modally and reports whether a row was chosen,
 * leaving the query positioned on it. The choices are saved to the ini file when the dialog is
 * destroyed.
 */
#include "stock/ui/A_StokAraU.h"

#include "ui_A_StokAraU.h"

#include "components/window/GenelPencere.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/D_GenelU.h"
#include "data/Dizinler.h"
#include "data/DmGenelU.h"
#include "platform/dataset/Query.h"
#include "stock/StokAramasi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>

QString TA_StokAraF::ayarDosyasi() { return IniDizini() + QStringLiteral("A_StokAraF_Ayar.ini"); }

TA_StokAraF::TA_StokAraF(TD_Genel& genel, QWidget* ebeveyn)
    : TAramaPenceresi(QStringLiteral("A_StokAraF"), QStringLiteral("Stok Arama"), ebeveyn), genel_(genel),
      ui_(std::make_unique<Ui::A_StokAraF>())
{
    ui_->setupUi(filtrePaneli());
    // The checked button's id in this group is later used to pick the search field from
    // StokAramaAlanlari() in filtreUygula.
    aramaKur(ui_->AramaMetni, ui_->Filtrele, ui_->Varsayilan,
             {ui_->Alan_STOK_KODU, ui_->Alan_STOK_ADI, ui_->Alan_GRUBU, ui_->Alan_ALT_GRUBU}, ui_->OtomatikFiltre,
             ayarDosyasi(), QStringLiteral("A_StokAraF"));
    grid()->setColumns({TOvGridKolon(QStringLiteral("STOK_KODU"), QStringLiteral("Kodu"), 90),
                        TOvGridKolon(QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), 180),
                        TOvGridKolon(QStringLiteral("BIRIMI"), QStringLiteral("Birimi"), 80),
                        TOvGridKolon(QStringLiteral("GRUBU"), QStringLiteral("Grubu"), 80),
                        TOvGridKolon(QStringLiteral("ALT_GRUBU"), QStringLiteral("Alt Grubu"), 80),
                        TOvGridKolon(QStringLiteral("KALITE"), QStringLiteral("Kalite"), 70)});
    setMinimumSize(527, 450);
    setMaximumSize(700, 570);
    resize(620, 480);
}

TA_StokAraF::~TA_StokAraF() { ayarlariKaydet(); }

bool TA_StokAraF::Sec(TD_Genel& genel, QWidget* ebeveyn)
{
    // The dialog lives on the stack, so its settings are saved as soon as Sec returns. The query
    // is not closed here, so the caller can still read the chosen row.
    TA_StokAraF pencere(genel, ebeveyn);
    ModalHazirla(pencere);
    ModalGoster(pencere);
    return pencere.secildi();
}

DatasetBase* TA_StokAraF::listeVeriSeti() const { return &StokAramaSorgusu(genel_); }

void TA_StokAraF::filtreUygula()
{
    Query& q = StokAramaSorgusu(genel_);
    StokAramaSorgusuKur(q, StokAramaAlanlari().value(alanlar()->checkedId()), aramaMetni()->text());
    q.open();
    // Fetching all rows makes recordCount in kayitSayisi the full count.
    q.fetchAll();
    grid()->setDataSet(&q);
    // With manual filtering, the text is selected so the next typing replaces it.
    if (!otomatikFiltre()->isChecked())
        aramaMetni()->selectAll();
}

qint64 TA_StokAraF::kayitSayisi()
{
    Query& q = StokAramaSorgusu(genel_);
    // Zero before the first filter has opened the query.
    return q.isOpen() ? q.recordCount() : 0;
}
