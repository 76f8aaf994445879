/*
 * Builds the backup window as two stacked pages. The first is a form with source and target folder
 * fields and an overwrite box. The second is a progress page from the base class's
 * ilerlemeSayfasiYap, with Geri and Kapat buttons. Pressing Yedekle copies the form into a per-run
 * copy of the settings, checks the target folder, switches to the progress page and runs Yedekle.
 * Its callbacks feed the status line, the progress bar and a yes/no question on errors. The window
 * stays busy for the whole run, and the result is kept for sonuc().
 */
#include "maintenance/YedeklemeF.h"

#include "maintenance/YedekDosyalari.h"
#include "data/MesajServisi.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace {

// A folder field with its "..." chooser.
QWidget* klasorSecici(QLineEdit* alan, QWidget* ebeveyn)
{
    auto* kutu = new QWidget(ebeveyn);
    auto* l = new QHBoxLayout(kutu);
    l->setContentsMargins(0, 0, 0, 0);
    auto* sec = new QToolButton(kutu);
    sec->setText(QStringLiteral("..."));
    l->addWidget(alan);
    l->addWidget(sec);
    // The connection is tied to alan's lifetime; an empty result, such as a cancelled dialog,
    // leaves the field as it was.
    QObject::connect(sec, &QToolButton::clicked, alan, [alan] {
        const QString k = QFileDialog::getExistingDirectory(alan->window(), QString(), alan->text());
        if (!k.isEmpty())
            alan->setText(k);
    });
    return kutu;
}

}  // namespace

TYedeklemeF::TYedeklemeF(const YedekAyarlari& ayar, QWidget* ebeveyn)
    : YedekPenceresi(QStringLiteral("Yedekleme"), ayar.Caption, ebeveyn), ayar_(ayar)
{
    sayfalar_ = new QStackedWidget(this);
    govde_->addWidget(sayfalar_);

    auto* ilk = new QWidget(sayfalar_);
    auto* form = new QFormLayout(ilk);
    kaynak_ = new QLineEdit(ayar.KaynakDizin, ilk);
    hedef_ = new QLineEdit(ayar.HedefDizin, ilk);
    form->addRow(QStringLiteral("Kaynak Dizin"), klasorSecici(kaynak_, ilk));
    form->addRow(QStringLiteral("Hedef Dizin"), klasorSecici(hedef_, ilk));
    uzerineYaz_ = new QCheckBox(QStringLiteral("Hedef Dizin Mevcutsa Üzerine Yaz"), ilk);
    uzerineYaz_->setChecked(ayar.UzerineYaz);
    form->addRow(uzerineYaz_);
    yedekle_ = new QPushButton(QStringLiteral("Yedekle"), ilk);
    form->addRow(yedekle_);
    sayfalar_->addWidget(ilk);

    auto* ilerleme = new QWidget(sayfalar_);
    auto* il = new QVBoxLayout(ilerleme);
    il->setContentsMargins(0, 0, 0, 0);
    il->addWidget(ilerlemeSayfasiYap(QStringLiteral("Yedekleme yapılıyor. Lütfen bekleyiniz...")));
    auto* dugmeler = new QHBoxLayout;
    geri_ = new QPushButton(QStringLiteral("Geri"), ilerleme);
    kapat_ = new QPushButton(QStringLiteral("Kapat"), ilerleme);
    dugmeler->addStretch();
    dugmeler->addWidget(geri_);
    dugmeler->addWidget(kapat_);
    il->addLayout(dugmeler);
    sayfalar_->addWidget(ilerleme);

    connect(yedekle_, &QPushButton::clicked, this, &TYedeklemeF::yedekle);
    connect(geri_, &QPushButton::clicked, this, [this] { sayfalar_->setCurrentIndex(0); });
    connect(kapat_, &QPushButton::clicked, this, &QDialog::accept);
}

void TYedeklemeF::yedekle()
{
    // Works on a copy, so ayar_ keeps the settings the window was built with, and the trimmed
    // field texts apply to this run only.
    YedekAyarlari a = ayar_;
    a.KaynakDizin = kaynak_->text().trimmed();
    a.HedefDizin = hedef_->text().trimmed();
    a.UzerineYaz = uzerineYaz_->isChecked();
    const QString hedefHatasi = HedefDizinHatasi(a.HedefDizin);
    // A non-empty message means the target folder is refused; the user is told, focus returns to
    // the field, and the window stays on the form page.
    if (!hedefHatasi.isEmpty()) {
        MesajServisi::aktif().goster(QStringLiteral("Bilgi"), hedefHatasi, MesajTuru::Bilgi);
        hedef_->setFocus();
        return;
    }

    sayfalar_->setCurrentIndex(1);
    // Both buttons stay off during the run so the user can neither go back to the form nor close
    // the window; the busy flag also blocks Esc and the title-bar close.
    geri_->setEnabled(false);
    kapat_->setEnabled(false);
    calisiyorAyarla(true);
    durumGoster(YedekMetni::Basliyor);

    YedeklemeGeriBildirimi gb;
    gb.durum = [this](const QString& m) { durumGoster(m); };
    gb.ilerleme = [this](int yuzde) { ilerlemeGoster(yuzde); };
    // Returns true only when the user answers Evet, which is also the default button.
    gb.devamEdilsinMi = [](const QString& hata) {
        return MesajServisi::aktif().goster(QStringLiteral("Hata Oluştu"),
                                            hata + QStringLiteral("\r\n") + QStringLiteral("devam etmek istiyormusunuz!"),
                                            MesajTuru::Soru, Dugme::Evet | Dugme::Hayir, Dugme::Evet)
            == Dugme::Evet;
    };
    // Runs synchronously on this thread; the window repaints only through durumGoster's event
    // processing.
    sonuc_ = Yedekle(a, YedekTuru::Manuel, gb);

    calisiyorAyarla(false);
    geri_->setEnabled(true);
    kapat_->setEnabled(true);
}
