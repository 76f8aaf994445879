/*
 * Provides the behaviour shared by the search windows. aramaKur wires the derived form's controls
 * and restores the remembered field and auto-filter choice from the ini file. On each showing,
 * ilkGosterim empties the text and reruns the search. The event filter sends Up and Down from the
 * text to the dataset, and Enter in the grid to Tamam. ayarlariKaydet writes the choices back
 * unless Varsayilan has turned remembering off.
 */
#include "components/window/AramaPenceresi.h"

#include "components/grid/OVRXDBGrid.h"
#include "platform/dataset/DatasetBase.h"
#include "platform/text/IniFile.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString AlanAnahtari = QStringLiteral("AramaAlani");
const QString OtomatikAnahtari = QStringLiteral("OtomatikFiltre");
}  // namespace

TAramaPenceresi::TAramaPenceresi(const QString& ad, const QString& baslik, QWidget* ebeveyn)
    : TListePenceresi(ad, baslik, QString(), ebeveyn, 0)
{
}

void TAramaPenceresi::aramaKur(QLineEdit* metin, QPushButton* filtrele, QPushButton* varsayilan,
                               const QList<QAbstractButton*>& alanDugmeleri, QCheckBox* otomatik,
                               const QString& ayarDosyasi, const QString& bolum, const QStringList& alanDegerleri)
{
    metin_ = metin;
    otomatik_ = otomatik;
    ayarDosyasi_ = ayarDosyasi;
    bolum_ = bolum;
    alanDegerleri_ = alanDegerleri;
    alanlar_ = new QButtonGroup(this);
    // Button ids are positions in alanDugmeleri. Without alanDegerleri the ini file stores this
    // id; with them, the id indexes alanDegerleri.
    for (int i = 0; i < alanDugmeleri.size(); ++i)
        alanlar_->addButton(alanDugmeleri[i], i);
    connect(varsayilan, &QPushButton::clicked, this, &TAramaPenceresi::Varsayilan);
    connect(filtrele, &QPushButton::clicked, this, &TListePenceresi::Filtrele);
    DugmeTusu(filtrele, QKeySequence(Qt::Key_F2));
    metin_->installEventFilter(this);
    grid()->installEventFilter(this);
    connect(grid(), &QAbstractItemView::doubleClicked, this, &TAramaPenceresi::Tamam);
    // textEdited fires only for the user's edits, so metin_->clear() in ilkGosterim does not start
    // a filter. Each edit filters only while the box is ticked.
    if (otomatik_)
        connect(metin_, &QLineEdit::textEdited, this, [this] {
            if (otomatik_->isChecked())
                Filtrele();
        });
    dugmeEkle(QStringLiteral("Tamam"), QStringLiteral("Tamam"), {}, [this] { Tamam(); });
    dugmeEkle(QStringLiteral("Vazgec"), QStringLiteral("Vazgeç"), {}, [this] { reject(); });

    IniFile ini(ayarDosyasi_);
    // When the file cannot be loaded, the form's own defaults stay.
    if (!ini.load())
        return;
    const QString alan = ini.value(bolum_, AlanAnahtari);
    bool sayi = !alanDegerleri_.isEmpty();
    // With alanDegerleri {"KOD","AD"} and a stored "AD", i is 1. Without them the stored text is
    // parsed as a number, and a non-number leaves sayi false, so no button is checked.
    const int i = sayi ? int(alanDegerleri_.indexOf(alan)) : alan.toInt(&sayi);
    if (sayi && i >= 0 && alanlar_->button(i))
        alanlar_->button(i)->setChecked(true);
    const QString oto = ini.value(bolum_, OtomatikAnahtari);
    if (otomatik_ && !oto.isEmpty())
        otomatik_->setChecked(oto == QLatin1String("1"));
}

void TAramaPenceresi::ayarlariKaydet()
{
    if (!hatirla_ || !alanlar_)
        return;
    IniFile ini(ayarDosyasi_);
    ini.load();
    const int alan = alanlar_->checkedId();
    ini.setValue(bolum_, AlanAnahtari,
                 alanDegerleri_.isEmpty() ? QString::number(alan) : alanDegerleri_.value(alan));
    if (otomatik_)
        ini.setValue(bolum_, OtomatikAnahtari, otomatik_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    ini.save();
}

void TAramaPenceresi::ilkGosterim()
{
    secildi_ = false;
    metin_->clear();
    // Closing the query first means that, when the automatic filter is off, the list stays empty
    // until the user filters.
    if (DatasetBase* q = listeVeriSeti())
        q->close();
    if (!otomatik_ || otomatik_->isChecked())
        Filtrele();
    metin_->setFocus();
}

void TAramaPenceresi::Tamam()
{
    const DatasetBase* q = listeVeriSeti();
    // The dialog is accepted even when nothing is chosen; secildi() tells the caller which case it
    // was.
    secildi_ = q && q->isOpen() && !q->isEmpty();
    accept();
}

void TAramaPenceresi::Varsayilan()
{
    hatirla_ = false;
    QFile::remove(ayarDosyasi_);
}

bool TAramaPenceresi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress && metin_) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        DatasetBase* q = listeVeriSeti();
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
            if (nesne != metin_)
                break;
            if (q && q->isOpen())
                tus->key() == Qt::Key_Up ? q->prior() : q->next();
            return true;
        default:
            break;
        }
    }
    return TListePenceresi::eventFilter(nesne, olay);
}
