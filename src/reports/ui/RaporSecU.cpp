/*
 * A dialog that lists report files for one print slot. Row 0 is always the caller's default
 * report, and rows 1 onward are the slot's added reports read from the settings file. Exactly one
 * ticked row marks the report used by default. In Ayarlar mode it also shows printer, copies and
 * an options box, and Kaydet writes everything back. In Secim mode Tamam only records the current
 * row's file in secilen_. isaretleniyor_ is shared by satirEkle and isaretDegisti so that check
 * changes made by code do not run the one-tick rule again.
 */
#include "reports/ui/RaporSecU.h"

#include "components/window/OVFormHeader.h"
#include "data/Sabitler.h"
#include "data/GenelMesaj.h"
#include "reports/ui/RaporYazici.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

TRaporSecF::TRaporSecF(const QString& ayarDosyasi, const QString& varsayilanRapor, Kip kip, QWidget* ebeveyn)
    : QDialog(ebeveyn), ayarDosyasi_(ayarDosyasi), kip_(kip)
{
    setObjectName(QStringLiteral("RaporSecF"));
    setWindowTitle(AnaPencereBasligi());
    auto* kok = new QVBoxLayout(this);
    auto* baslik = new TOVFormHeader(this);
    baslik->setObjectName(QLatin1String(TOVFormHeader::kDialogBaslikAdi));
    baslik->setTitle(kip == Kip::Ayarlar ? QStringLiteral("Rapor Ayarlari") : QStringLiteral("Rapor Seciniz"));
    kok->addWidget(baslik);
    kok->addWidget(new QLabel(QStringLiteral("Eklenmis Raporlar"), this));
    liste_ = new QTreeWidget(this);
    liste_->setObjectName(QStringLiteral("EklenmisRaporlar"));
    liste_->setHeaderLabels({QStringLiteral("Aciklama"), QStringLiteral("Rapor Dosyasi")});
    liste_->setRootIsDecorated(false);
    liste_->header()->setStretchLastSection(true);
    liste_->setColumnWidth(0, 200);
    kok->addWidget(liste_, 1);

    // Default picker for Ekle. An empty return, as on cancel, makes Ekle add nothing. Callers may
    // replace it after construction.
    dosyaSor = [this] {
        return QFileDialog::getOpenFileName(this, AnaPencereBasligi(), QString(), QStringLiteral("VELMORIX Rapor Dosyasi (*.orp)"));
    };
    // Edits the text in place only when the box is confirmed, and returns whether it was. Aciklama
    // relies on that to leave the row unchanged on cancel.
    aciklamaSor = [this](QString& aciklama) {
        bool ok = false;
        const QString yeni = QInputDialog::getText(this, QStringLiteral("Aciklama"), QStringLiteral("Aciklama"), QLineEdit::Normal, aciklama, &ok);
        if (ok)
            aciklama = yeni;
        return ok;
    };

    // Row i+1 holds ayar.raporlar[i]. ayar.varsayilan indexes raporlar, so a negative value means
    // that no added report is the default and row 0 is ticked.
    const SlotAyarlari ayar = SlotAyarlariOku(ayarDosyasi);
    satirEkle(varsayilanRapor, QStringLiteral("Varsayilan"), ayar.varsayilan < 0);
    for (int i = 0; i < ayar.raporlar.size(); ++i)
        satirEkle(ayar.raporlar[i].dosya, ayar.raporlar[i].aciklama, i == ayar.varsayilan);
    // The offset of one maps the saved index to its row: varsayilan -1 selects row 0, and
    // varsayilan 2 selects row 3.
    liste_->setCurrentItem(liste_->topLevelItem(ayar.varsayilan + 1));
    // itemChanged also fires for text edits, such as from Aciklama. Only column 0, which carries
    // the check box, feeds the one-tick rule. It is connected after the initial rows exist.
    connect(liste_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* oge, int sutun) {
        if (sutun == 0)
            isaretDegisti(liste_->indexOfTopLevelItem(oge));
    });

    auto* dugmeler = new QHBoxLayout;
    // Each button gets a fixed object name and autoDefault off, so Enter in the dialog does not
    // press whichever button had focus. The button is returned so the caller can disable it.
    auto dugme = [&](const char* ad, const QString& yazi, auto is) {
        auto* b = new QPushButton(yazi, this);
        b->setObjectName(QLatin1String(ad));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, is);
        dugmeler->addWidget(b);
        return b;
    };
    if (kip == Kip::Ayarlar) {
        auto* ayarlar = new QHBoxLayout;
        ayarlar->addWidget(new QLabel(QStringLiteral("Yazici"), this));
        yazici_ = new QComboBox(this);
        yazici_->setObjectName(QStringLiteral("Yazici"));
        yazici_->addItem(QString());
        yazici_->addItems(YaziciAdlari());
        // Without this item, setCurrentText would find no match for a saved printer missing here,
        // and Kaydet would then store a different name.
        if (!ayar.yazici.isEmpty() && yazici_->findText(ayar.yazici) < 0)
            yazici_->addItem(ayar.yazici);  // kept although this machine does not have it
        // An empty saved printer selects the blank first item.
        yazici_->setCurrentText(ayar.yazici);
        ayarlar->addWidget(yazici_, 1);
        ayarlar->addWidget(new QLabel(QStringLiteral("Kopya"), this));
        kopya_ = new QSpinBox(this);
        kopya_->setObjectName(QStringLiteral("Kopya"));
        // Saved copy counts outside 1..999 are clamped by the spin box, so Kaydet writes a value
        // in that range.
        kopya_->setRange(1, 999);
        kopya_->setValue(ayar.kopya);
        ayarlar->addWidget(kopya_);
        kok->addLayout(ayarlar);
        secenekler_ = new QCheckBox(QStringLiteral("Yazdirmadan once rapor seceneklerini bana goster"), this);
        secenekler_->setObjectName(QStringLiteral("RaporSecenekleri"));
        secenekler_->setChecked(ayar.secenekleriGoster);
        kok->addWidget(secenekler_);
        dugme("Ekle", QStringLiteral("Ekle"), [this] { Ekle(); });
        dugme("Kaldir", QStringLiteral("Kaldir"), [this] { Kaldir(); });
        // Both design buttons start disabled. When clicked, they do nothing unless raporTasarla is
        // set, and Tasarla also needs a current row.
        dugme("Tasarla", QStringLiteral("Tasarla"), [this] {
            if (raporTasarla && liste_->currentItem())
                raporTasarla(liste_->currentItem()->text(1));
        })->setEnabled(false);
        dugme("YeniTasarim", QStringLiteral("Yeni Tasarim"), [this] {
            if (raporTasarla)
                raporTasarla(QString());
        })->setEnabled(false);
        dugme("AciklamaBtn", QStringLiteral("Aciklama"), [this] { Aciklama(); });
        dugmeler->addStretch();
        dugme("Kaydet", QStringLiteral("Kaydet"), [this] { Kaydet(); });
    } else {
        dugmeler->addStretch();
        dugme("Tamam", QStringLiteral("Tamam"), [this] { Tamam(); });
        // A double click confirms like Tamam, taking the row that the click made current.
        connect(liste_, &QTreeWidget::itemDoubleClicked, this, [this] { Tamam(); });
    }
    kok->addLayout(dugmeler);
    resize(640, 420);
}

void TRaporSecF::satirEkle(const QString& dosya, const QString& aciklama, bool isaretli)
{
    // Creating the item and setting its flags and check state emit itemChanged. The flag makes
    // isaretDegisti ignore these, so a row added unticked by Ekle cannot untick the others.
    isaretleniyor_ = true;
    auto* oge = new QTreeWidgetItem(liste_, {aciklama, dosya});
    oge->setFlags(oge->flags() | Qt::ItemIsUserCheckable);
    oge->setCheckState(0, isaretli ? Qt::Checked : Qt::Unchecked);
    isaretleniyor_ = false;
}

// Exactly one row is ticked: ticking one clears the others, and when no
// added row is ticked the default one is.
void TRaporSecF::isaretDegisti(int satir)
{
    // The setCheckState calls below emit itemChanged again. Without this guard, each one would
    // re-enter the rule.
    if (isaretleniyor_)
        return;
    isaretleniyor_ = true;
    // Only a tick clears the other rows. Unticking a row leaves the rest as they are and falls
    // through to the check below.
    const bool isaretli = liste_->topLevelItem(satir)->checkState(0) == Qt::Checked;
    for (int i = 0; i < liste_->topLevelItemCount(); ++i)
        if (i != satir && isaretli)
            liste_->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    // Only added rows count, starting from index 1. For example, with row 2 ticked, unticking it
    // leaves none ticked, so row 0 is ticked again. Unticking row 0 itself is undone the same way.
    bool herhangi = false;
    for (int i = 1; i < liste_->topLevelItemCount(); ++i)
        herhangi = herhangi || liste_->topLevelItem(i)->checkState(0) == Qt::Checked;
    if (!herhangi)
        liste_->topLevelItem(0)->setCheckState(0, Qt::Checked);
    isaretleniyor_ = false;
}

void TRaporSecF::Ekle()
{
    const QString dosya = dosyaSor ? dosyaSor() : QString();
    if (dosya.isEmpty())
        return;
    // The new row starts unticked with an empty description and becomes current, ready for
    // Aciklama.
    satirEkle(dosya, QString(), false);
    liste_->setCurrentItem(liste_->topLevelItem(liste_->topLevelItemCount() - 1));
}

void TRaporSecF::Kaldir()
{
    const int satir = liste_->indexOfTopLevelItem(liste_->currentItem());
    if (satir <= 0)
        return;  // the default report stays
    // Read before the row is deleted. If the default tick goes with the row, row 0 is ticked; that
    // emits itemChanged, and isaretDegisti then finds nothing else to clear.
    const bool isaretli = liste_->topLevelItem(satir)->checkState(0) == Qt::Checked;
    delete liste_->takeTopLevelItem(satir);
    if (isaretli)
        liste_->topLevelItem(0)->setCheckState(0, Qt::Checked);
}

void TRaporSecF::Aciklama()
{
    QTreeWidgetItem* oge = liste_->currentItem();
    // Row 0's description is fixed, and nothing is asked when no row is current or no box is set.
    if (!oge || liste_->indexOfTopLevelItem(oge) == 0 || !aciklamaSor)
        return;
    QString aciklama = oge->text(0);
    if (aciklamaSor(aciklama))
        oge->setText(0, aciklama);
}

void TRaporSecF::Kaydet()
{
    SlotAyarlari a;
    // Row 0 is never saved. The ticked row's index is its position in raporlar: with rows 0 to 3
    // and row 3 ticked, two reports are already stored, so varsayilan becomes 2. With row 0
    // ticked, varsayilan keeps SlotAyarlari's own value.
    for (int i = 1; i < liste_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* oge = liste_->topLevelItem(i);
        if (oge->checkState(0) == Qt::Checked)
            a.varsayilan = int(a.raporlar.size());
        a.raporlar << EklenmisRapor{oge->text(1), oge->text(0)};
    }
    // In Secim mode these widgets were never created, so the values fall back to unticked, no
    // printer and one copy.
    a.secenekleriGoster = secenekler_ && secenekler_->isChecked();
    a.yazici = yazici_ ? yazici_->currentText() : QString();
    a.kopya = kopya_ ? kopya_->value() : 1;
    // On a failed write the message names the file and the dialog stays open, keeping the user's
    // edits.
    if (!SlotAyarlariYaz(ayarDosyasi_, a)) {
        BilgiMesaji(ayarDosyasi_ + QStringLiteral(" dosyası yazılamadı."));
        return;
    }
    accept();
}

void TRaporSecF::Tamam()
{
    // This can be row 0, which gives the caller's default report. With no current row, secilen_
    // keeps its previous value and the dialog still accepts.
    if (QTreeWidgetItem* oge = liste_->currentItem())
        secilen_ = oge->text(1);
    accept();
}
