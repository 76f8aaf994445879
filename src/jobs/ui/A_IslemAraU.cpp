#include "jobs/ui/A_IslemAraU.h"

#include "ui_A_IslemAraU.h"

#include "components/GenelPencere.h"
#include "components/KartPenceresi.h"
#include "components/OVRXDBGrid.h"
#include "data/D_GenelU.h"
#include "data/Dizinler.h"
#include "data/DmGenelU.h"
#include "jobs/IslemAramasi.h"
#include "platform/text/IniFile.h"

#include <QButtonGroup>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString Bolum = QStringLiteral("A_IslemAraF");
const QString Anahtar = QStringLiteral("AramaAlani");

// The radio buttons in their group's order, by the field they search.
const QStringList& AlanAdlari()
{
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
    : TListePenceresi(QStringLiteral("A_IslemAraF"), QStringLiteral("İşlem Arama"), QString(), ebeveyn, 0),
      genel_(genel), ui_(std::make_unique<Ui::A_IslemAraF>())
{
    ui_->setupUi(filtrePaneli());
    alanlar_ = new QButtonGroup(this);
    for (int i = 0; i < AlanAdlari().size(); ++i)
        alanlar_->addButton(filtrePaneli()->findChild<QRadioButton*>(QStringLiteral("Alan_") + AlanAdlari()[i]), i);
    connect(ui_->Varsayilan, &QPushButton::clicked, this, &TA_IslemAraF::Varsayilan);
    connect(ui_->Filtrele, &QPushButton::clicked, this, &TListePenceresi::Filtrele);
    DugmeTusu(ui_->Filtrele, QKeySequence(Qt::Key_F2));
    ui_->AramaMetni->installEventFilter(this);

    grid()->setColumns({TOvGridKolon(QStringLiteral("ISLEMTANIMI"), QStringLiteral("İşlem Tanımı"), 220),
                        TOvGridKolon(QStringLiteral("FIYAT"), QStringLiteral("Fiyat"), 90),
                        TOvGridKolon(QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi"), 70),
                        TOvGridKolon(QStringLiteral("GRUP"), QStringLiteral("Grubu"), 130),
                        TOvGridKolon(QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 190)});
    grid()->installEventFilter(this);
    connect(grid(), &QAbstractItemView::doubleClicked, this, &TA_IslemAraF::Tamam);

    dugmeEkle(QStringLiteral("Tamam"), QStringLiteral("Tamam"), {}, [this] { Tamam(); });
    dugmeEkle(QStringLiteral("Vazgec"), QStringLiteral("Vazgeç"), {}, [this] { reject(); });

    IniFile ini(ayarDosyasi());
    if (ini.load()) {
        const int i = AlanAdlari().indexOf(ini.value(Bolum, Anahtar));
        if (i >= 0)
            alanlar_->button(i)->setChecked(true);
    }
    resize(720, 460);
}

TA_IslemAraF::~TA_IslemAraF()
{
    if (!hatirla_)
        return;
    IniFile ini(ayarDosyasi());
    ini.load();
    ini.setValue(Bolum, Anahtar, AlanAdlari().value(alanlar_->checkedId()));
    ini.save();
}

bool TA_IslemAraF::Sec(TD_Genel& genel, QWidget* ebeveyn)
{
    TA_IslemAraF pencere(genel, ebeveyn);
    ModalHazirla(pencere);
    ModalGoster(pencere);
    return pencere.secildi();
}

QLineEdit* TA_IslemAraF::aramaMetni() const { return ui_->AramaMetni; }

DatasetBase* TA_IslemAraF::listeVeriSeti() const { return &genel_.IslemAra_Q; }

void TA_IslemAraF::ilkGosterim()
{
    secildi_ = false;
    ui_->AramaMetni->clear();
    Filtrele();
    ui_->AramaMetni->setFocus();
}

void TA_IslemAraF::filtreUygula()
{
    Query& q = genel_.IslemAra_Q;
    IslemAramaSorgusuKur(q, aramaAlani(alanlar_->checkedId()), ui_->AramaMetni->text());
    q.open();
    grid()->setDataSet(&q);
    // Typing after a search replaces the text searched for.
    ui_->AramaMetni->selectAll();
}

qint64 TA_IslemAraF::kayitSayisi()
{
    return KayitSayisiSorgu(genel_.IslemAra_Q, genel_.NewKodu_Tr, QStringLiteral("ISLEMSABIT"),
                            QStringLiteral("BLKODU"));
}

void TA_IslemAraF::Tamam()
{
    const Query& q = genel_.IslemAra_Q;
    secildi_ = q.isOpen() && !q.isEmpty();
    accept();
}

void TA_IslemAraF::Varsayilan()
{
    hatirla_ = false;
    QFile::remove(ayarDosyasi());
}

bool TA_IslemAraF::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        DatasetBase& q = genel_.IslemAra_Q;
        switch (tus->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // In the search text the list's Enter (filtreEnter) does it.
            if (nesne != grid())
                break;
            Tamam();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // The search text keeps the focus while the arrows walk the list.
            if (nesne != ui_->AramaMetni)
                break;
            if (q.isOpen())
                tus->key() == Qt::Key_Up ? q.prior() : q.next();
            return true;
        default:
            break;
        }
    }
    return TListePenceresi::eventFilter(nesne, olay);
}
