/*
 * The account search window and its entry point. The constructor puts the generated form on the
 * base window's filter panel, gathers one radio button per search field named "Alan_" plus the
 * field, and hands the text box, the buttons, the settings file and the section to aramaKur.
 * filtreUygula rebuilds CariAra_Q for the checked field and the typed text and shows it in the
 * grid. done records the choice in CariSecildi before the base class closes the window, and
 * CariAra clears the flag, opens the window modally and returns the flag.
 */
#include "accounts/A_CariAraU.h"

#include "ui_A_CariAraU.h"

#include "accounts/CariSorgulari.h"
#include "components/window/GenelPencere.h"
#include "components/window/KartPenceresi.h"
#include "components/grid/OVRXDBGrid.h"
#include "data/D_GenelU.h"
#include "data/Dizinler.h"
#include "data/DmGenelU.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>

// CariAra clears this before each window, so it reports only that window's choice.
bool CariSecildi = false;

namespace {
const QString Bolum = QStringLiteral("A_CariAraF");
}  // namespace

QString TA_CariAraF::ayarDosyasi() { return IniDizini() + QStringLiteral("FormStorage") + Bolum + QStringLiteral(".ini"); }

TA_CariAraF::TA_CariAraF(TD_Genel& genel, QWidget* ebeveyn)
    : TAramaPenceresi(QStringLiteral("A_CariAraF"), QStringLiteral("Cari Arama"), ebeveyn), genel_(genel),
      ui_(std::make_unique<Ui::A_CariAraF>())
{
    ui_->setupUi(filtrePaneli());
    QList<QAbstractButton*> dugmeler;
    // The buttons follow the order of CariAramaAlanlari(); filtreUygula looks the checked id up in
    // the same list.
    for (const QString& alan : CariAramaAlanlari())
        dugmeler << filtrePaneli()->findChild<QRadioButton*>(QStringLiteral("Alan_") + alan);
    aramaKur(ui_->AramaMetni, ui_->Filtrele, ui_->Varsayilan, dugmeler, nullptr, ayarDosyasi(), Bolum);
    grid()->setColumns({TOvGridKolon(QStringLiteral("CARIKODU"), QStringLiteral("Cari Kodu"), 90),
                        TOvGridKolon(QStringLiteral("UNVANI"), QStringLiteral("Tic.Unvanı"), 180),
                        TOvGridKolon(QStringLiteral("ADI_SOYADI"), QStringLiteral("Adı Soyadı"), 150),
                        TOvGridKolon(QStringLiteral("TEL1"), QStringLiteral("Telefon 1"), 90),
                        TOvGridKolon(QStringLiteral("ILI"), QStringLiteral("İli"), 80),
                        TOvGridKolon(QStringLiteral("GRUBU"), QStringLiteral("Grubu"), 90)});
    resize(720, 460);
}

TA_CariAraF::~TA_CariAraF() { ayarlariKaydet(); }

void TA_CariAraF::done(int sonuc)
{
    // Set before the base class closes, so the caller of ModalAc can read it once the modal window
    // returns.
    CariSecildi = secildi();
    TAramaPenceresi::done(sonuc);
}

DatasetBase* TA_CariAraF::listeVeriSeti() const { return &genel_.CariAra_Q; }

void TA_CariAraF::filtreUygula()
{
    Query& q = genel_.CariAra_Q;
    // With no button checked the id is -1, and value() then gives an empty field name.
    CariAramaSorgusuKur(q, CariAramaAlanlari().value(alanlar()->checkedId()), aramaMetni()->text());
    q.open();
    grid()->setDataSet(&q);
    aramaMetni()->selectAll();
}

qint64 TA_CariAraF::kayitSayisi()
{
    return KayitSayisiSorgu(genel_.CariAra_Q, genel_.NewKodu_Tr, QStringLiteral("CARI"), QStringLiteral("BLCRKODU"));
}

bool CariAra(TD_Genel& genel)
{
    CariSecildi = false;
    TA_CariAraF* pencere = nullptr;
    ModalAc(pencere, genel);
    return CariSecildi;
}
