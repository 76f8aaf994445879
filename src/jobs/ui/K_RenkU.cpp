/*
 * Builds the shade card from the fixed-list base over Renk_Ds and table RENK. The Designer form is
 * set into the card's body, its RenkAdi and Aciklama fields are bound to RENK and ACIKLAMA, and a
 * read-only grid lists both columns. The shade window is opened modally from here.
 */
#include "jobs/ui/K_RenkU.h"

#include "ui_K_RenkU.h"

#include "components/window/AlanBaglama.h"
#include "components/window/GenelPencere.h"
#include "data/D_GenelU.h"

TK_RenkF::TK_RenkF(TD_Genel& genel, QWidget* ebeveyn)
    : TSabitKartiF(genel.Renk_Ds, QStringLiteral("RENK"), QStringLiteral("K_RenkF"), QStringLiteral("Renk Kayıt"),
                   QStringLiteral("RenkKayit1"), ebeveyn),
      ui_(std::make_unique<Ui::K_RenkF>())
{
    ui_->setupUi(govde());
    AlanlariBagla(*govde(), genel.Renk_Ds, {{"RenkAdi", "RENK"}, {"Aciklama", "ACIKLAMA"}});
    // This has to come after setupUi, because ui_->Grid only exists once the form is set up.
    gridKur(ui_->Grid, {TOvGridKolon(QStringLiteral("RENK"), QStringLiteral("Renk"), 140),
                        TOvGridKolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 320)});
    resize(480, 440);
}

TK_RenkF::~TK_RenkF() = default;

void RenkPenceresiAc(TD_Genel& genel, QWidget* ebeveyn)
{
    TK_RenkF* pencere = nullptr;
    ModalAc(pencere, genel, ebeveyn);
}
