/*
 * A modal window that turns a chosen currency, a typed amount and a debit or credit choice into
 * one carry-over movement of the current account. DeviriUygula checks the three inputs and the
 * account in turn, showing a message and returning false at the first failure. It then appends the
 * movement to CariHr_Ds and posts it, so the window closes with accept only after a successful
 * save.
 */
#include "accounts/K_DevirU.h"

#include "ui_K_DevirU.h"

#include "accounts/CariHrKurallari.h"
#include "components/window/GenelPencere.h"
#include "data/D_GenelU.h"
#include "data/GenelMesaj.h"
#include "data/ParaFormati.h"
#include "platform/text/SayiDesen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TK_DevirF::TK_DevirF(TD_Genel& genel, QWidget* ebeveyn)
    : TPencereCercevesi(QStringLiteral("K_DevirF"), QStringLiteral("Devir İşlemi"), QString(), ebeveyn),
      genel_(genel), ui_(std::make_unique<Ui::K_DevirF>())
{
    auto* govde = new QWidget(this);
    ui_->setupUi(govde);
    kok()->addWidget(govde);
    // The first item is empty, so a currency must be picked; the second is the symbol from the
    // movement settings.
    ui_->ParaBirimi->addItems({QString(), CariHrAyari(genel, QStringLiteral("PARASIMGE")), QStringLiteral("$"),
                               QStringLiteral("€")});
    ui_->ParaBirimi->setCurrentIndex(0);
    connect(ui_->DeviriUygula, &QPushButton::clicked, this, [this] {
        IslemYap([this] {
            // On false the window stays open, with the message already shown.
            if (DeviriUygula())
                accept();
        });
    });
    connect(ui_->Iptal, &QPushButton::clicked, this, &QDialog::reject);
    resize(380, 200);
}

TK_DevirF::~TK_DevirF() = default;

QWidget* TK_DevirF::alan(const QString& ad) const { return findChild<QWidget*>(ad); }

bool TK_DevirF::DeviriUygula()
{
    const QString para = ui_->ParaBirimi->currentText().trimmed();
    if (para.isEmpty()) {
        BilgiMesaji(QStringLiteral("Devir işleminin para birimini giriniz."));
        return false;
    }
    bool tamam = false;
    // The amount must parse and be positive: "0", "-5" or "abc" are all refused.
    const double tutar = SayiCoz(ui_->DevirTutari->text(), &tamam);
    if (!tamam || tutar <= 0) {
        BilgiMesaji(QStringLiteral("Devir tutarını giriniz..."));
        return false;
    }
    TabloVeriSeti& c = genel_.Cari_Ds;
    if (!c.isOpen() || c.isEmpty()) {
        BilgiMesaji(QStringLiteral("Öncelikle Cari kaydetmelisiniz..."));
        return false;
    }
    TabloVeriSeti& hr = genel_.CariHr_Ds;
    // A closed movement dataset is opened on the current account's key before the new row is
    // appended.
    if (!hr.isOpen()) {
        hr.sql() = {QStringLiteral("SELECT * FROM CARIHR"), QStringLiteral("WHERE BLCRKODU=:BLCRKODU")};
        hr.setParam(QStringLiteral("BLCRKODU"), c.field(QStringLiteral("BLCRKODU")).value());
        hr.open();
    }
    hr.append();
    try {
        hr.field(QStringLiteral("ISLEM_TURU")).setValue(QStringLiteral("Devir"));
        hr.field(QStringLiteral("DEVIR")).setValue(QStringLiteral("1"));
        hr.field(QStringLiteral("TUTARI")).setValue(tutar);
        hr.field(QStringLiteral("PARABIRIMI")).setValue(para);
        // The side is stored as "2" for credit and "1" for debit.
        hr.field(QStringLiteral("TUTAR_TURU"))
            .setValue(ui_->Alacak->isChecked() ? QStringLiteral("2") : QStringLiteral("1"));
        hr.post();
    } catch (...) {
        // On any failure the appended row is cancelled, so the shared dataset is not left in
        // insert, and the exception is rethrown.
        if (hr.isEditing())
            hr.cancel();
        throw;
    }
    BilgiMesaji(QStringLiteral("Devir işlemi tamamlandı.."));
    return true;
}

void DevirPenceresiAc(TD_Genel& genel)
{
    TK_DevirF* pencere = nullptr;
    ModalAc(pencere, genel);
}
