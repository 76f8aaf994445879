/*
 * A group list window serving either the account groups or the cash groups, chosen by GrupTablosu,
 * which picks both the dataset and the table name. It shows the groups in a read-only grid with
 * the name and description bound, and keeps a group count in the status bar, refreshed after a
 * save, a removal or a return to browse. A name passed in is appended as a new group on the first
 * show; the sub-group button exists only for account groups, and the dataset is closed when the
 * window closes.
 */
#include "accounts/K_GrupU.h"

#include "ui_K_GrupU.h"

#include "accounts/K_AltGrupU.h"
#include "components/window/AlanBaglama.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "components/window/GenelPencere.h"

#include <QPushButton>

namespace {

// Any value other than Cari selects the cash groups.
TabloVeriSeti& grupVeriSeti(TD_Genel& g, GrupTablosu t) { return t == GrupTablosu::Cari ? g.CariGrup_Ds : g.KasaGrup_Ds; }
QString tabloAdi(GrupTablosu t) { return t == GrupTablosu::Cari ? QStringLiteral("CARIGRUP") : QStringLiteral("KASAGRUP"); }

}  // namespace

void GrupAlanlariniBagla(QWidget& pencere, DatasetBase& ds)
{
    // Binds the group name and description edits of the given window to the dataset by widget
    // name.
    AlanlariBagla(pencere, ds, {{"GrupAdi", "GRUP_ADI"}, {"Aciklama", "ACIKLAMA"}});
}

TK_GrupF::TK_GrupF(TD_Genel& genel, GrupTablosu tablo, const QString& bekleyenAd, QWidget* ebeveyn)
    : TKartPenceresi(grupVeriSeti(genel, tablo), QStringLiteral("K_GrupF"),
                     tablo == GrupTablosu::Cari ? QStringLiteral("Cari Grupları") : QStringLiteral("Kasa Grupları"),
                     tablo == GrupTablosu::Cari ? QStringLiteral("CariGruplari1") : QStringLiteral("KasaGruplari1"),
                     ebeveyn),
      genel_(genel), tablo_(tablo), ds_(grupVeriSeti(genel, tablo)), bekleyen_(bekleyenAd),
      ui_(std::make_unique<Ui::K_GrupF>())
{
    ui_->setupUi(govde());
    GrupAlanlariniBagla(*govde(), ds_);
    ui_->Grid->setReadOnly(true);
    ui_->Grid->setColumns({TOvGridKolon(QStringLiteral("GRUP_ADI"), QStringLiteral("Grup Adı"), 160),
                           TOvGridKolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 240)});
    durum_ = new TOvDurumCubugu({120, 80}, govde());
    ui_->Duzen->addWidget(durum_);

    // The count is refreshed right after a save through the record bar.
    gezgin()->setEylem(TKartGezgini::Kaydet, [this] {
        ds_.post();
        sayiGuncelle();
    });
    altGrup_ = dugmeEkle(QStringLiteral("AltGrupEkle"), QStringLiteral("Alt Grup Ekle"), {},
                         [this] { IslemYap([this] { AltGrupEkle(); }); });
    altGrup_->setVisible(tablo_ == GrupTablosu::Cari);
    // Browse is reached after a post or a cancel, so the count follows saves made in any way.
    connect(&ds_, &DatasetBase::rowRemoved, this, [this] { sayiGuncelle(); });
    connect(&ds_, &DatasetBase::stateChanged, this, [this] {
        if (ds_.state() == DatasetBase::State::Browse)
            sayiGuncelle();
    });
    resize(460, 420);
}

TK_GrupF::~TK_GrupF() = default;

void TK_GrupF::ilkGosterim()
{
    IslemYap([this] {
        ds_.close();
        ds_.sql() = {QStringLiteral("SELECT * FROM ") + tabloAdi(tablo_), QStringLiteral("ORDER BY GRUP_ADI")};
        ds_.open();
        ui_->Grid->setDataSet(&ds_);
        sayiGuncelle();
        // A pending name starts a new row with GRUP_ADI filled in; the name is cleared so that it
        // is used only once.
        if (!bekleyen_.isEmpty()) {
            ds_.append();
            ds_.field(QStringLiteral("GRUP_ADI")).setValue(bekleyen_);
            bekleyen_.clear();
        }
    });
}

QString TK_GrupF::grupSayisiMetni() const { return durum_->panelMetni(1); }

void TK_GrupF::sayiGuncelle()
{
    const QString tablo = tabloAdi(tablo_);
    const QString anahtar = ds_.tanim().anahtar;
    durum_->setPanelMetni(0, QStringLiteral("Grup Sayısı"));
    // Read in the module's own transaction: it already sees a save whose
    // commit is still to come.
    qint64 sayi = -1;
    // The transaction is started when inactive. The query counts the key column, e.g. "SELECT
    // COUNT(X) FROM CARIGRUP"; on a database error the count shown stays -1.
    try {
        if (!genel_.Dental_Tr.isActive())
            genel_.Dental_Tr.start();
        sayi = fb::scalar(genel_.Dental_Tr, QStringLiteral("SELECT COUNT(%1) FROM %2").arg(anahtar, tablo)).toLongLong();
    } catch (const fb::FbError&) {
    }
    durum_->setPanelMetni(1, QString::number(sayi));
}

void TK_GrupF::AltGrupEkle()
{
    // Only account groups with a current row have sub-groups; UyariDur is given the editing state
    // with the message to finish the record first.
    if (tablo_ != GrupTablosu::Cari || !ds_.isOpen() || ds_.isEmpty())
        return;
    UyariDur(ds_.isEditing(), QStringLiteral("Öncelikle Kaydı Tamamlayınız"));
    TK_AltGrupF* pencere = nullptr;
    ModalAc(pencere, genel_, this);
}

// The group dataset is closed when the window closes.
void TK_GrupF::kapaniyor() { ds_.close(); }

void GrupPenceresiAc(TD_Genel& genel, GrupTablosu tablo, const QString& bekleyenAd)
{
    TK_GrupF* pencere = nullptr;
    ModalAc(pencere, genel, tablo, bekleyenAd);
}
