#include "accounts/A_CariAraU.h"

#include "accounts/CariSorgulari.h"
#include "data/Dizinler.h"
#include "data/DmGenelU.h"
#include "components/GridYerlesim.h"
#include "components/OVFormHeader.h"
#include "components/OVRXDBGrid.h"
#include "components/OvDurumCubugu.h"
#include "data/D_GenelU.h"
#include "components/GenelPencere.h"
#include "platform/text/IniFile.h"

#include <QButtonGroup>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

bool CariSecildi = false;

namespace {
const QString Bolum = QStringLiteral("A_CariAraF");
const QString Anahtar = QStringLiteral("AramaAlani");
}  // namespace

QString TA_CariAraF::ayarDosyasi() { return IniDizini() + QStringLiteral("FormStorage") + Bolum + QStringLiteral(".ini"); }

TA_CariAraF::TA_CariAraF(TD_Genel& genel, QWidget* ebeveyn) : QDialog(ebeveyn), genel_(genel)
{
    setObjectName(QStringLiteral("A_CariAraF"));
    auto* kok = new QVBoxLayout(this);
    auto* baslik = new TOVFormHeader(this);
    baslik->setObjectName(QLatin1String(TOVFormHeader::kDialogBaslikAdi));
    baslik->setTitle(QStringLiteral("Cari Arama"));
    kok->addWidget(baslik);
    setWindowTitle(baslik->title());

    auto* secim = new QHBoxLayout;
    alanlar_ = new QButtonGroup(this);
    const QStringList basliklar{QStringLiteral("Cari Kodu"), QStringLiteral("Ünvanı"), QStringLiteral("Adı"),
                                QStringLiteral("Soyadı"),    QStringLiteral("İli"),   QStringLiteral("Grubu")};
    for (int i = 0; i < basliklar.size(); ++i) {
        auto* r = new QRadioButton(basliklar[i], this);
        r->setObjectName(QStringLiteral("Alan_") + CariAramaAlanlari()[i]);
        alanlar_->addButton(r, i);
        secim->addWidget(r);
    }
    alanlar_->button(1)->setChecked(true);
    auto* varsayilan = new QPushButton(QStringLiteral("..."), this);
    varsayilan->setObjectName(QStringLiteral("Varsayilan"));
    varsayilan->setToolTip(QStringLiteral("Varsayılan ,Yerleşim ve\nsıralamayı geri yükle"));
    connect(varsayilan, &QPushButton::clicked, this, &TA_CariAraF::Varsayilan);
    secim->addWidget(varsayilan);
    kok->addLayout(secim);

    auto* arama = new QHBoxLayout;
    metin_ = new QLineEdit(this);
    metin_->setObjectName(QStringLiteral("AramaMetni"));
    metin_->installEventFilter(this);
    arama->addWidget(metin_);
    auto* filtre = new QPushButton(QStringLiteral("Filtrele (F2)"), this);
    filtre->setObjectName(QStringLiteral("Filtrele"));
    filtre->setShortcut(Qt::Key_F2);
    filtre->setAutoDefault(false);
    connect(filtre, &QPushButton::clicked, this, &TA_CariAraF::Filtrele);
    arama->addWidget(filtre);
    kok->addLayout(arama);

    grid_ = new TOVRXDBGrid(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->setReadOnly(true);
    grid_->setColumns({TOvGridKolon(QStringLiteral("CARIKODU"), QStringLiteral("Cari Kodu"), 90),
                       TOvGridKolon(QStringLiteral("UNVANI"), QStringLiteral("Tic.Unvanı"), 180),
                       TOvGridKolon(QStringLiteral("ADI_SOYADI"), QStringLiteral("Adı Soyadı"), 150),
                       TOvGridKolon(QStringLiteral("TEL1"), QStringLiteral("Telefon 1"), 90),
                       TOvGridKolon(QStringLiteral("ILI"), QStringLiteral("İli"), 80),
                       TOvGridKolon(QStringLiteral("GRUBU"), QStringLiteral("Grubu"), 90)});
    grid_->installEventFilter(this);
    connect(grid_, &QAbstractItemView::doubleClicked, this, &TA_CariAraF::Tamam);
    kok->addWidget(grid_);

    auto* alt = new QHBoxLayout;
    alt->addStretch();
    auto* tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("Tamam"));
    tamam->setAutoDefault(false);
    connect(tamam, &QPushButton::clicked, this, &TA_CariAraF::Tamam);
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    vazgec->setObjectName(QStringLiteral("Vazgec"));
    vazgec->setAutoDefault(false);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    alt->addWidget(tamam);
    alt->addWidget(vazgec);
    kok->addLayout(alt);
    durum_ = new TOvDurumCubugu({120, 100}, this);
    kok->addWidget(durum_);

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

void TA_CariAraF::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    metin_->clear();
    Filtrele();
    metin_->setFocus();
    grid_->setDataSet(&genel_.CariAra_Q);
    GridYerlesimYukle(*grid_, GridYerlesimDosyasi(*grid_, QStringLiteral(".agr")));
    CariSecildi = false;
}

void TA_CariAraF::Filtrele()
{
    IslemYap([this] {
        Query& q = genel_.CariAra_Q;
        CariAramaSorgusuKur(q, CariAramaAlanlari().value(alanlar_->checkedId()), metin_->text());
        q.open();
        grid_->setDataSet(&q);
        durum_->setPanelMetni(0, QStringLiteral(" Kayıt sayısı"));
        durum_->setPanelMetni(1, QString::number(KayitSayisiSorgu(q, genel_.NewKodu_Tr, QStringLiteral("CARI"),
                                                                  QStringLiteral("BLCRKODU"))));
    });
    metin_->selectAll();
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
            Tamam();
            return true;
        case Qt::Key_Up:
            if (nesne == metin_ && q.isOpen())
                q.prior();
            return nesne == metin_;
        case Qt::Key_Down:
            if (nesne == metin_ && q.isOpen())
                q.next();
            return nesne == metin_;
        default:
            break;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

bool CariAra(TD_Genel& genel)
{
    CariSecildi = false;
    TA_CariAraF* pencere = nullptr;
    ModalAc(pencere, genel);
    return CariSecildi;
}
