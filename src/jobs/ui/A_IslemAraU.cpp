/*
 * Implements the procedure-search window on top of TAramaPenceresi. The constructor puts the
 * designer form into the filter panel, hands the search box, buttons and field radios to aramaKur
 * along with this window's settings file, and sets the grid columns. filtreUygula rebuilds and
 * opens the shared IslemAra_Q from the chosen field and text, and the destructor saves the
 * settings.
 */
#include "jobs/ui/A_IslemAraU.h"

#include "ui_A_IslemAraU.h"

#include "components/window/GenelPencere.h"
#include "components/window/KartPenceresi.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/D_GenelU.h"
#include "data/Dizinler.h"
#include "data/DmGenelU.h"
#include "jobs/IslemAramasi.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Serves both as the settings section and as part of the ini file name built in ayarDosyasi.
const QString Bolum = QStringLiteral("A_IslemAraF");

// The radio buttons in their group's order, by the field they search.
const QStringList& AlanAdlari()
{
    // The position here must match aramaAlani: index 0 is the name field and 1 the group field.
    // Each name also forms a radio's object name, Alan_ISLEMTANIMI or Alan_GRUP.
    static const QStringList adlar{QStringLiteral("ISLEMTANIMI"), QStringLiteral("GRUP")};
    return adlar;
}

IslemAramaAlani aramaAlani(int dugme)
{
    switch (dugme) {
    case 0:
        return IslemAramaAlani::IslemTanimi;
    case 1:
        return IslemAramaAlani::Grup;
    // Any other id, such as -1 when no radio is checked, searches no particular field.
    default:
        return IslemAramaAlani::Yok;
    }
}

}  // namespace

QString TA_IslemAraF::ayarDosyasi()
{
    return IniDizini() + QStringLiteral("FormStore") + Bolum + QStringLiteral(".ini");
}

TA_IslemAraF::TA_IslemAraF(TD_Genel& genel, QWidget* ebeveyn)
    : TAramaPenceresi(QStringLiteral("A_IslemAraF"), QStringLiteral("İşlem Arama"), ebeveyn), genel_(genel),
      ui_(std::make_unique<Ui::A_IslemAraF>())
{
    // The form is set up inside the filter panel, so the radio lookup below must search that
    // panel.
    ui_->setupUi(filtrePaneli());
    QList<QAbstractButton*> dugmeler;
    for (const QString& alan : AlanAdlari())
        dugmeler << filtrePaneli()->findChild<QRadioButton*>(QStringLiteral("Alan_") + alan);
    aramaKur(ui_->AramaMetni, ui_->Filtrele, ui_->Varsayilan, dugmeler, nullptr, ayarDosyasi(), Bolum, AlanAdlari());
    grid()->setColumns({TOvGridKolon(QStringLiteral("ISLEMTANIMI"), QStringLiteral("İşlem Tanımı"), 220),
                        TOvGridKolon(QStringLiteral("FIYAT"), QStringLiteral("Fiyat"), 90),
                        TOvGridKolon(QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi"), 70),
                        TOvGridKolon(QStringLiteral("GRUP"), QStringLiteral("Grubu"), 130),
                        TOvGridKolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 190)});
    resize(720, 460);
}

// Saving on destruction keeps the chosen field for the next time the window opens.
TA_IslemAraF::~TA_IslemAraF() { ayarlariKaydet(); }

bool TA_IslemAraF::Sec(TD_Genel& genel, QWidget* ebeveyn)
{
    TA_IslemAraF pencere(genel, ebeveyn);
    ModalHazirla(pencere);
    ModalGoster(pencere);
    // pencere lives only during this call; the choice survives as the current row of IslemAra_Q.
    return pencere.secildi();
}

DatasetBase* TA_IslemAraF::listeVeriSeti() const { return &genel_.IslemAra_Q; }

void TA_IslemAraF::filtreUygula()
{
    Query& q = genel_.IslemAra_Q;
    IslemAramaSorgusuKur(q, aramaAlani(alanlar()->checkedId()), aramaMetni()->text());
    // The query is left open and handed to the grid, so the chosen row stays readable after the
    // window closes.
    q.open();
    grid()->setDataSet(&q);
    // Typing after a search replaces the text searched for.
    aramaMetni()->selectAll();
}

qint64 TA_IslemAraF::kayitSayisi()
{
    return KayitSayisiSorgu(genel_.IslemAra_Q, genel_.NewKodu_Tr, QStringLiteral("ISLEMSABIT"),
                            QStringLiteral("BLKODU"));
}
