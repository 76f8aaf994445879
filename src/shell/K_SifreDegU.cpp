/*
 * Runs the password change dialog: OK checks the three entries against the current session's
 * password, asks the data layer to change it, and closes as accepted only when that succeeded;
 * Cancel rejects.
 */
#include "K_SifreDegU.h"

#include "ui_K_SifreDegU.h"

#include "GirisKurallari.h"
#include "data/GenelMesaj.h"
#include "data/Oturum.h"
#include "platform/dataset/Exceptions.h"

#include <QLineEdit>
#include <QPushButton>

TK_SifreDegF::TK_SifreDegF(TD_Genel& genel, QWidget* parent)
    : QDialog(parent), genel_(genel), ui_(std::make_unique<Ui::K_SifreDegF>())
{
    ui_->setupUi(this);
    EskiEdit = ui_->EskiEdit;
    YeniEdit = ui_->YeniEdit;
    TekrarEdit = ui_->TekrarEdit;
    TamamBtn = ui_->TamamBtn;
    IptalBtn = ui_->IptalBtn;
    connect(TamamBtn, &QPushButton::clicked, this, &TK_SifreDegF::tamam);
    connect(IptalBtn, &QPushButton::clicked, this, &TK_SifreDegF::reject);
}

TK_SifreDegF::~TK_SifreDegF() = default;

void TK_SifreDegF::tamam()
{
    // An empty text means the entries pass; any other text is shown, and the dialog stays open
    // with the entries as typed.
    const QString hata = SifreDegisikligiHatasi(EskiEdit->text(), YeniEdit->text(), TekrarEdit->text(),
                                                AktifOturum().OturumSifre);
    if (!hata.isEmpty()) {
        BilgiMesaji(hata);
        return;
    }
    try {
        YetkiliSifreDegistir(genel_, EskiEdit->text(), YeniEdit->text());
    } catch (...) {
        // A failure from the change goes to the program's interface error handler and leaves the
        // dialog open, so accept is reached only after success.
        arayuzHatasiBildir(std::current_exception());
        return;
    }
    BilgiMesaji(QStringLiteral("Şifreniz değiştirildi."));
    accept();
}
