#include "accounts/A_CariAraU.h"

#include "ui_A_CariAraU.h"

#include "accounts/CariSorgulari.h"
#include "components/GenelPencere.h"
#include "components/KartPenceresi.h"
#include "components/OVRXDBGrid.h"
#include "data/D_GenelU.h"
#include "data/Dizinler.h"
#include "data/DmGenelU.h"
#include "platform/text/IniFile.h"

#include <QButtonGroup>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

bool CariSecildi = false;

namespace {
const QString Bolum = QStringLiteral("A_CariAraF");
const QString Anahtar = QStringLiteral("AramaAlani");
}  // namespace

QString TA_CariAraF::ayarDosyasi() { return IniDizini() + QStringLiteral("FormStorage") + Bolum + QStringLiteral(".ini"); }

TA_CariAraF::TA_CariAraF(TD_Genel& genel, QWidget* ebeveyn)
    : TListePenceresi(QStringLiteral("A_CariAraF"), QStringLiteral("Cari Arama"), QString(), ebeveyn, 0),
      genel_(genel), ui_(std::make_unique<Ui::A_CariAraF>())
{
    ui_->setupUi(filtrePaneli());
    alanlar_ = new QButtonGroup(this);
    const QStringList& alanAdlari = CariAramaAlanlari();
    for (int i = 0; i < alanAdlari.size(); ++i)
        alanlar_->addButton(filtrePaneli()->findChild<QRadioButton*>(QStringLiteral("Alan_") + alanAdlari[i]), i);
    connect(ui_->Varsayilan, &QPushButton::clicked, this, &TA_CariAraF::Varsayilan);
    connect(ui_->Filtrele, &QPushButton::clicked, this, &TListePenceresi::Filtrele);
    DugmeTusu(ui_->Filtrele, QKeySequence(Qt::Key_F2));
    ui_->AramaMetni->installEventFilter(this);

    grid()->setColumns({TOvGridKolon(QStringLiteral("CARIKODU"), QStringLiteral("Cari Kodu"), 90),
                        TOvGridKolon(QStringLiteral("UNVANI"), QStringLiteral("Tic.Unvanı"), 180),
                        TOvGridKolon(QStringLiteral("ADI_SOYADI"), QStringLiteral("Adı Soyadı"), 150),
                        TOvGridKolon(QStringLiteral("TEL1"), QStringLiteral("Telefon 1"), 90),
                        TOvGridKolon(QStringLiteral("ILI"), QStringLiteral("İli"), 80),
                        TOvGridKolon(QStringLiteral("GRUBU"), QStringLiteral("Grubu"), 90)});
    grid()->installEventFilter(this);
    connect(grid(), &QAbstractItemView::doubleClicked, this, &TA_CariAraF::Tamam);

    dugmeEkle(QStringLiteral("Tamam"), QStringLiteral("Tamam"), {}, [this] { Tamam(); });
    dugmeEkle(QStringLiteral("Vazgec"), QStringLiteral("Vazgeç"), {}, [this] { reject(); });

    IniFile ini(ayarDosyasi());
    if (ini.load()) {
        bool sayi = false;
        const int i = ini.value(Bolum, Anahtar).toInt(&sayi);
        if (sayi && alanlar_->button(i))
            alanlar_->button(i)->setChecked(true);
    }
    resize(720, 460);
}

TA_CariAraF::~TA_CariAraF()
{
    if (!hatirla_)
        return;
    IniFile ini(ayarDosyasi());
    ini.load();
    ini.setValue(Bolum, Anahtar, QString::number(alanlar_->checkedId()));
    ini.save();
}

QLineEdit* TA_CariAraF::aramaMetni() const { return ui_->AramaMetni; }

DatasetBase* TA_CariAraF::listeVeriSeti() const { return &genel_.CariAra_Q; }

void TA_CariAraF::ilkGosterim()
{
    ui_->AramaMetni->clear();
    Filtrele();
    ui_->AramaMetni->setFocus();
    CariSecildi = false;
}

void TA_CariAraF::filtreUygula()
{
    Query& q = genel_.CariAra_Q;
    CariAramaSorgusuKur(q, CariAramaAlanlari().value(alanlar_->checkedId()), ui_->AramaMetni->text());
    q.open();
    grid()->setDataSet(&q);
    ui_->AramaMetni->selectAll();
}

qint64 TA_CariAraF::kayitSayisi()
{
    return KayitSayisiSorgu(genel_.CariAra_Q, genel_.NewKodu_Tr, QStringLiteral("CARI"), QStringLiteral("BLCRKODU"));
}

void TA_CariAraF::Tamam()
{
    CariSecildi = genel_.CariAra_Q.isOpen() && genel_.CariAra_Q.recordCount() > 0;
    accept();
}

void TA_CariAraF::Varsayilan()
{
    hatirla_ = false;
    QFile::remove(ayarDosyasi());
}

bool TA_CariAraF::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        DatasetBase& q = genel_.CariAra_Q;
        switch (tus->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (nesne == grid()) {
                Tamam();
                return true;
            }
            break;
        case Qt::Key_Up:
            if (nesne == ui_->AramaMetni && q.isOpen())
                q.prior();
            return nesne == ui_->AramaMetni;
        case Qt::Key_Down:
            if (nesne == ui_->AramaMetni && q.isOpen())
                q.next();
            return nesne == ui_->AramaMetni;
        default:
            break;
        }
    }
    return TListePenceresi::eventFilter(nesne, olay);
}

bool CariAra(TD_Genel& genel)
{
    CariSecildi = false;
    TA_CariAraF* pencere = nullptr;
    ModalAc(pencere, genel);
    return CariSecildi;
}
