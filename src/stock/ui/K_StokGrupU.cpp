/*
 * Stock group window on the shared dataset StokGrup_Ds, with a group count in the status bar and a
 * button that opens the sub-group window for the current group. ilkGosterim opens the STOKGRUP
 * table and binds it to the grid. Removing a row, moving the current row or returning to browse
 * state refreshes the count. Entering insert state focuses the name box. kapaniyor closes the
 * shared dataset.
 */
#include "stock/ui/K_StokGrupU.h"

#include "ui_K_StokGrupU.h"

#include "components/window/AlanBaglama.h"
#include "components/window/GenelPencere.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"
#include "data/D_GenelU.h"
#include "data/DmGenelU.h"
#include "data/GenelMesaj.h"
#include "stock/ui/K_StokAltGrupU.h"

#include <QLineEdit>
#include <QPushButton>

TK_StokGrupF::TK_StokGrupF(TD_Genel& genel, QWidget* ebeveyn)
    : TKartPenceresi(genel.StokGrup_Ds, QStringLiteral("K_StokGrupF"), QStringLiteral("Stok Grup Kaydı"),
                     QStringLiteral("StokGrupKaydi1"), ebeveyn),
      genel_(genel), ui_(std::make_unique<Ui::K_StokGrupF>())
{
    TabloVeriSeti& ds = genel.StokGrup_Ds;
    ui_->setupUi(govde());
    AlanlariBagla(*govde(), ds, {{"GrupAdi", "GRUP_ADI"}, {"Aciklama", "ACIKLAMA"}});
    ui_->Grid->setReadOnly(true);
    ui_->Grid->setColumns({TOvGridKolon(QStringLiteral("GRUP_ADI"), QStringLiteral("Grup Adı"), 160),
                           TOvGridKolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 240)});
    // Two status panels: 0 holds the label, 1 the count that grupSayisiMetni returns.
    durum_ = new TOvDurumCubugu({120, 80}, govde());
    ui_->Duzen->addWidget(durum_);
    // The button's action runs through IslemYap, like the other dataset work in this window.
    altGrup_ = dugmeEkle(QStringLiteral("AltGrupEkle"), QStringLiteral("Alt Gr. Ekle"), {},
                         [this] { IslemYap([this] { AltGrupEkle(); }); });
    connect(&ds, &DatasetBase::rowRemoved, this, [this] { sayiGuncelle(); });
    connect(&ds, &DatasetBase::currentChanged, this, [this] { sayiGuncelle(); });
    connect(&ds, &DatasetBase::stateChanged, this, [this] {
        const DatasetBase::State s = genel_.StokGrup_Ds.state();
        if (s == DatasetBase::State::Browse)
            sayiGuncelle();
        else if (s == DatasetBase::State::Insert)
            ui_->GrupAdi->setFocus();
    });
    resize(460, 420);
}

TK_StokGrupF::~TK_StokGrupF() = default;

void TK_StokGrupF::ilkGosterim()
{
    IslemYap([this] {
        TabloVeriSeti& ds = genel_.StokGrup_Ds;
        TabloAc(ds, QStringLiteral("STOKGRUP"), {}, QStringLiteral("BLSTKODU"));
        ui_->Grid->setDataSet(&ds);
        sayiGuncelle();
    });
}

QString TK_StokGrupF::grupSayisiMetni() const { return durum_->panelMetni(1); }

void TK_StokGrupF::sayiGuncelle()
{
    durum_->setPanelMetni(0, QStringLiteral("Grup Sayısı"));
    // In the module's own transaction: it already sees a save whose commit is
    // still to come.
    qint64 sayi = -1;
    try {
        fb::Transaction& tr = genel_.Dental_Tr;
        if (!tr.isActive())
            tr.start();
        // Counts every STOKGRUP row with a non-null BLSTKODU. If the query fails with FbError, -1
        // is shown instead.
        sayi = fb::scalar(tr, QStringLiteral("SELECT COUNT(BLSTKODU) FROM STOKGRUP")).toLongLong();
    } catch (const fb::FbError&) {
    }
    durum_->setPanelMetni(1, QString::number(sayi));
}

void TK_StokGrupF::AltGrupEkle()
{
    TabloVeriSeti& ds = genel_.StokGrup_Ds;
    // Does nothing without an open dataset and a current group, because the sub-group window reads
    // the current group's name.
    if (!ds.isOpen() || ds.isEmpty())
        return;
    // A group row still being edited is reported with UyariDur's warning to complete the record
    // first.
    UyariDur(ds.isEditing(), QStringLiteral("Öncelikle Kaydı Tamamlayınız"));
    TK_StokAltGrupF* pencere = nullptr;
    ModalAc(pencere, genel_, this);
}

// The shared dataset is closed when the window closes.
void TK_StokGrupF::kapaniyor() { genel_.StokGrup_Ds.close(); }

void StokGrupPenceresiAc(TD_Genel& genel, QWidget* ebeveyn)
{
    TK_StokGrupF* pencere = nullptr;
    ModalAc(pencere, genel, ebeveyn);
}
