/*
 * Edits the procedure price list, the ISLEMSABIT rows of the shared IslemSabit_Ds, through the
 * TSabitKartiF base. The form's widgets are bound to columns by object name, and the grid shows
 * the five prices, the currency and the group. Currencies are filled on the first showing. The
 * group combo is refilled from the table each time it gains focus, through this window's event
 * filter.
 */
#include "jobs/ui/K_IslemSabitU.h"

#include "ui_K_IslemSabitU.h"

#include "components/window/AlanBaglama.h"
#include "components/edits/GenelListe.h"
#include "components/window/GenelPencere.h"
#include "data/D_GenelU.h"
#include "jobs/IslemKurallari.h"
#include "platform/dataset/Exceptions.h"

#include <QEvent>

TK_IslemSabitF::TK_IslemSabitF(TD_Genel& genel, QWidget* ebeveyn)
    : TSabitKartiF(genel.IslemSabit_Ds, QStringLiteral("ISLEMSABIT"), QStringLiteral("K_IslemSabitF"),
                   QStringLiteral("İşlem Sabitleri"), QStringLiteral("IslemSabitleri1"), ebeveyn),
      genel_(genel), ui_(std::make_unique<Ui::K_IslemSabitF>())
{
    ui_->setupUi(govde());
    // Pairs of widget object name and column. The first price is the plain column FIYAT, and the
    // others are FIYAT_2 to FIYAT_5.
    AlanlariBagla(*govde(), genel.IslemSabit_Ds,
                  {{"IslemTanimi", "ISLEMTANIMI"},
                   {"Aciklama", "ACIKLAMA"},
                   {"Fiyat1", "FIYAT"},
                   {"Fiyat2", "FIYAT_2"},
                   {"Fiyat3", "FIYAT_3"},
                   {"Fiyat4", "FIYAT_4"},
                   {"Fiyat5", "FIYAT_5"},
                   {"ParaBirimi", "PARABIRIMI"},
                   {"KdvOrani", "KDVORANI"},
                   {"Grubu", "GRUP"}});
    gridKur(ui_->Grid, {TOvGridKolon(QStringLiteral("ISLEMTANIMI"), QStringLiteral("İşlem Tanımı"), 210),
                        TOvGridKolon(QStringLiteral("FIYAT"), QStringLiteral("1.Fiyat"), 78),
                        TOvGridKolon(QStringLiteral("FIYAT_2"), QStringLiteral("2. Fiyat"), 78),
                        TOvGridKolon(QStringLiteral("FIYAT_3"), QStringLiteral("3. Fiyat"), 78),
                        TOvGridKolon(QStringLiteral("FIYAT_4"), QStringLiteral("4. Fiyat"), 78),
                        TOvGridKolon(QStringLiteral("FIYAT_5"), QStringLiteral("5. Fiyat"), 78),
                        TOvGridKolon(QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi"), 70),
                        TOvGridKolon(QStringLiteral("GRUP"), QStringLiteral("Grubu"), 130),
                        TOvGridKolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 180)});
    // Lets eventFilter see the group combo's focus events.
    ui_->Grubu->installEventFilter(this);
    resize(1030, 560);
}

TK_IslemSabitF::~TK_IslemSabitF() = default;

void TK_IslemSabitF::ilkGosterim()
{
    TSabitKartiF::ilkGosterim();
    // The base showing runs first. The currencies are then filled with the local symbol from the
    // settings.
    IslemYap([this] { ParaBirimleriDoldur(*ui_->ParaBirimi, IslemAyari(genel_, QStringLiteral("PARASIMGE"))); });
}

void TK_IslemSabitF::GruplariDoldur()
{
    // Empty groups are left out by GRUP <> ''.
    DegerListesiDoldur(QStringLiteral("ISLEMSABIT"), QStringLiteral("GRUP"), QStringLiteral("GRUP <> ''"), true,
                       *ui_->Grubu, QStringLiteral("GRUP"));
}

bool TK_IslemSabitF::eventFilter(QObject* nesne, QEvent* olay)
{
    // Refills on every FocusIn, so a group typed into another row appears the next time the field
    // is entered. The event is then passed to the base filter so its own handling still runs.
    if (nesne == ui_->Grubu && olay->type() == QEvent::FocusIn)
        IslemYap([this] { GruplariDoldur(); });
    return TSabitKartiF::eventFilter(nesne, olay);
}

void IslemSabitPenceresiAc(TD_Genel& genel, QWidget* ebeveyn)
{
    TK_IslemSabitF* pencere = nullptr;
    // ModalAc receives a null pointer for the window.
    ModalAc(pencere, genel, ebeveyn);
}
