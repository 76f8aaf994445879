#include "accounts/K_GrupU.h"

#include "accounts/K_AltGrupU.h"
#include "data/DmGenelU.h"
#include "components/KartGezgini.h"
#include "components/OVFormHeader.h"
#include "components/OVRXDBGrid.h"
#include "components/OvDurumCubugu.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "components/GenelPencere.h"
#include "platform/binders/Binders.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

TabloVeriSeti& grupVeriSeti(TD_Genel& g, GrupTablosu t) { return t == GrupTablosu::Cari ? g.CariGrup_Ds : g.KasaGrup_Ds; }
QString tabloAdi(GrupTablosu t) { return t == GrupTablosu::Cari ? QStringLiteral("CARIGRUP") : QStringLiteral("KASAGRUP"); }

}  // namespace

void GrupAlanlariniEkle(QWidget& pencere, QFormLayout& form, DatasetBase& ds, const QString& adBasligi,
                        const QString& aciklamaBasligi)
{
    auto* ad = new QLineEdit(&pencere);
    ad->setObjectName(QStringLiteral("GrupAdi"));
    ad->setMaxLength(25);
    auto* aciklama = new QLineEdit(&pencere);
    aciklama->setObjectName(QStringLiteral("Aciklama"));
    aciklama->setMaxLength(100);
    new LineEditBinder(ds, QStringLiteral("GRUP_ADI"), ad);
    new LineEditBinder(ds, QStringLiteral("ACIKLAMA"), aciklama);
    form.addRow(adBasligi, ad);
    form.addRow(aciklamaBasligi, aciklama);
}

TK_GrupF::TK_GrupF(TD_Genel& genel, GrupTablosu tablo, const QString& bekleyenAd, QWidget* ebeveyn)
    : QDialog(ebeveyn), genel_(genel), tablo_(tablo), ds_(grupVeriSeti(genel, tablo)), bekleyen_(bekleyenAd)
{
    setObjectName(QStringLiteral("K_GrupF"));
    auto* kok = new QVBoxLayout(this);
    auto* baslik = new TOVFormHeader(this);
    baslik->setObjectName(QLatin1String(TOVFormHeader::kDialogBaslikAdi));
    baslik->setTitle(tablo == GrupTablosu::Cari ? QStringLiteral("Cari Grupları") : QStringLiteral("Kasa Grupları"));
    kok->addWidget(baslik);
    setWindowTitle(baslik->title());

    auto* form = new QFormLayout;
    GrupAlanlariniEkle(*this, *form, ds_, QStringLiteral("Grup Adı "), QStringLiteral("Açıklama"));
    kok->addLayout(form);

    grid_ = new TOVRXDBGrid(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->setReadOnly(true);
    grid_->setColumns({TOvGridKolon(QStringLiteral("GRUP_ADI"), QStringLiteral("Grup Adı"), 160),
                       TOvGridKolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 240)});
    kok->addWidget(grid_);

    auto* dugmeler = new QHBoxLayout;
    auto* gezgin = new TKartGezgini(ds_, this);
    gezgin->setEylem(TKartGezgini::Kaydet, [this] {
        ds_.post();
        sayiGuncelle();
    });
    dugmeler->addWidget(gezgin);
    dugmeler->addStretch();
    altGrup_ = new QPushButton(QStringLiteral("Alt Grup Ekle"), this);
    altGrup_->setObjectName(QStringLiteral("AltGrupEkle"));
    connect(altGrup_, &QPushButton::clicked, this, [this] { IslemYap([this] { AltGrupEkle(); }); });
    dugmeler->addWidget(altGrup_);
    kok->addLayout(dugmeler);

    durum_ = new TOvDurumCubugu({120, 80}, this);
    kok->addWidget(durum_);
    connect(&ds_, &DatasetBase::rowRemoved, this, [this] { sayiGuncelle(); });
    connect(&ds_, &DatasetBase::stateChanged, this, [this] {
        if (ds_.state() == DatasetBase::State::Browse)
            sayiGuncelle();
    });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QDialog::close);
    resize(460, 420);
}

void TK_GrupF::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    altGrup_->setVisible(tablo_ == GrupTablosu::Cari);
    IslemYap([this] {
        ds_.close();
        ds_.sql() = {QStringLiteral("SELECT * FROM ") + tabloAdi(tablo_), QStringLiteral("ORDER BY GRUP_ADI")};
        ds_.open();
        grid_->setDataSet(&ds_);
        sayiGuncelle();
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
    if (tablo_ != GrupTablosu::Cari || !ds_.isOpen() || ds_.isEmpty())
        return;
    UyariDur(ds_.isEditing(), QStringLiteral("Öncelikle Kaydı Tamamlayınız"));
    TK_AltGrupF* pencere = nullptr;
    ModalAc(pencere, genel_, this);
}

void TK_GrupF::closeEvent(QCloseEvent* olay)
{
    if (!KartKapatilabilir(ds_)) {
        olay->ignore();
        return;
    }
    ds_.close();
    QDialog::closeEvent(olay);
}

void TK_GrupF::done(int sonuc)
{
    if (ds_.isOpen() && !KartKapatilabilir(ds_))
        return;
    ds_.close();
    QDialog::done(sonuc);
}

void GrupPenceresiAc(TD_Genel& genel, GrupTablosu tablo, const QString& bekleyenAd)
{
    TK_GrupF* pencere = nullptr;
    ModalAc(pencere, genel, tablo, bekleyenAd);
}
