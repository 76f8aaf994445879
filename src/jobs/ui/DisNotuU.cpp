/*
 * A dialog that edits the current record of IslemAciklama_Ds, with the "Aciklama" box bound to its
 * ACIKLAMA field. Kaydet posts a pending edit and closes only if that succeeds. Sil throws away an
 * unsaved insert or removes a stored record. Iptal cancels any edit and always closes, and Esc
 * leads to Iptal through reject.
 */
#include "jobs/ui/DisNotuU.h"

#include "ui_DisNotuU.h"

#include "components/window/AlanBaglama.h"
#include "platform/dataset/Exceptions.h"
#include "data/D_GenelU.h"
#include "jobs/DisNotlari.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

TDisNotuF::TDisNotuF(TD_Genel& genel, const QString& semaBasligi, int fdi, QWidget* ebeveyn)
    : QDialog(ebeveyn, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), genel_(genel),
      ui_(std::make_unique<Ui::DisNotuF>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("DisNotuF"));
    setWindowTitle(semaBasligi);
    ui_->Cerceve->setTitle(semaBasligi);
    ui_->Baslik->setText(DisNotuBasligi(fdi));
    AlanlariBagla(*this, genel.IslemAciklama_Ds, {{"Aciklama", "ACIKLAMA"}});
    connect(ui_->Kaydet, &QPushButton::clicked, this, &TDisNotuF::Kaydet);
    connect(ui_->Sil, &QPushButton::clicked, this, &TDisNotuF::Sil);
    connect(ui_->Iptal, &QPushButton::clicked, this, &TDisNotuF::Iptal);
    // The size is fixed at the larger of the layout's hint and 380×240, then the dialog is centred
    // on the primary screen when there is one.
    setFixedSize(sizeHint().expandedTo(QSize(380, 240)));
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    ui_->Aciklama->setFocus();
}

TDisNotuF::~TDisNotuF() = default;

void TDisNotuF::Kaydet()
{
    TabloVeriSeti& not_ = genel_.IslemAciklama_Ds;
    // accept runs only when the post succeeds, so a refused post leaves the dialog open with the
    // text still being edited.
    if (IslemYap([&] {
            if (not_.isEditing())
                not_.post();
        }))
        accept();
}

void TDisNotuF::Sil()
{
    TabloVeriSeti& not_ = genel_.IslemAciklama_Ds;
    const bool tamam = IslemYap([&] {
        // A note that was never stored is cancelled rather than deleted; remove runs only on an
        // open, non-empty dataset.
        if (not_.state() == DatasetBase::State::Insert)
            not_.cancel();
        else if (not_.isOpen() && !not_.isEmpty())
            not_.remove();
    });
    if (tamam)
        accept();
}

void TDisNotuF::Iptal()
{
    TabloVeriSeti& not_ = genel_.IslemAciklama_Ds;
    IslemYap([&] {
        if (not_.isEditing())
            not_.cancel();
    });
    // Calls the base reject directly: the overridden reject calls Iptal, so calling it here would
    // loop. The dialog closes even when the cancel fails.
    QDialog::reject();
}

// Esc cancels the edit like "İptal".
void TDisNotuF::reject() { Iptal(); }
