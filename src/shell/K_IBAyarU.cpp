/*
 * Loads Ayar.Ini into the network settings dialog, lets the server fields be edited only when
 * "client" is ticked, and on "Tamam" checks those fields and writes them back. The constructor
 * reads the settings, sets the fields, then sets the enabled state once. grubuAyarla then follows
 * the client box, tamam validates and saves, and reject refuses to close while Ayar.Ini does not
 * exist. A third exec() result, ProgramiKapat, tells the caller to end the program.
 */
#include "K_IBAyarU.h"

#include "ui_K_IBAyarU.h"

#include "data/AyarIni.h"
#include "data/Dizinler.h"
#include "data/Sabitler.h"
#include "data/GenelMesaj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

TK_IBAyarF::TK_IBAyarF(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::K_IBAyarF>())
{
    ui_->setupUi(this);
    setWindowTitle(AnaPencereBasligi());
    ClientCheck = ui_->ClientCheck;
    SunucuIstasyonuCheck = ui_->SunucuIstasyonuCheck;
    Grup = ui_->Grup;
    ServerEdit = ui_->ServerEdit;
    YolEdit = ui_->YolEdit;
    ProtokolCombo = ui_->ProtokolCombo;
    TamamBtn = ui_->TamamBtn;
    KapatBtn = ui_->KapatBtn;
    ProgramiKapatBtn = ui_->ProgramiKapatBtn;

    const AyarIni ayar = AyarIni::oku();
    ServerEdit->setText(ayar.ServerAdi);
    YolEdit->setText(ayar.DBYolu);
    // A protocol the list does not know shows as none: "Tamam" then asks for one.
    ProtokolCombo->setCurrentIndex(ProtokolCombo->findText(ayar.IletisimPrt, Qt::MatchFixedString));
    // The box is the inverse of ServerClient: a stored ServerClient of false shows as a ticked
    // client box.
    ClientCheck->setChecked(!ayar.ServerClient);
    SunucuIstasyonuCheck->setChecked(ayar.SunucuIstasyonu);
    // Called once by hand because toggled fires only on a change, so the initial state would
    // otherwise not match the loaded value.
    grubuAyarla();

    connect(ClientCheck, &QCheckBox::toggled, this, &TK_IBAyarF::grubuAyarla);
    connect(TamamBtn, &QPushButton::clicked, this, &TK_IBAyarF::tamam);
    connect(KapatBtn, &QPushButton::clicked, this, &TK_IBAyarF::reject);
    // done(2) makes exec() return ProgramiKapat, distinct from Rejected (0) and Accepted (1).
    connect(ProgramiKapatBtn, &QPushButton::clicked, this, [this] { done(ProgramiKapat); });
}

TK_IBAyarF::~TK_IBAyarF() = default;

void TK_IBAyarF::grubuAyarla()
{
    const bool client = ClientCheck->isChecked();
    Grup->setEnabled(client);
    SunucuIstasyonuCheck->setEnabled(!client);
    // White fields while they can be edited, the window's grey otherwise.
    const QColor zemin = client ? QColor(Qt::white) : palette().color(QPalette::Window);
    for (QWidget* w : {static_cast<QWidget*>(ServerEdit), static_cast<QWidget*>(YolEdit),
                       static_cast<QWidget*>(ProtokolCombo)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, zemin);
        w->setPalette(p);
    }
}

void TK_IBAyarF::tamam()
{
    const bool client = ClientCheck->isChecked();
    // Only a client is held to filled fields; otherwise the fields are saved as they stand, even
    // empty.
    if (client) {
        if (ServerEdit->text().isEmpty()) {
            BilgiMesaji(QStringLiteral("Server ismini girmelisiniz"));
            return;
        }
        if (YolEdit->text().isEmpty()) {
            BilgiMesaji(QStringLiteral("Veritabanı yolunu girmelisiniz"));
            return;
        }
        if (ProtokolCombo->currentText().isEmpty()) {
            BilgiMesaji(QStringLiteral("İletişim protokolü ismini girmelisiniz"));
            return;
        }
    }
    // Read again so stored values that have no field here are written back unchanged.
    AyarIni ayar = AyarIni::oku();
    ayar.ServerClient = !client;
    // A client can never be the server station: a box left ticked while disabled is saved as
    // false.
    ayar.SunucuIstasyonu = !client && SunucuIstasyonuCheck->isChecked();
    ayar.ServerAdi = ServerEdit->text();
    ayar.DBYolu = YolEdit->text();
    // An empty protocol keeps the stored one instead of blanking it.
    if (!ProtokolCombo->currentText().isEmpty())
        ayar.IletisimPrt = ProtokolCombo->currentText();
    // On a failed write the dialog stays open and nothing is accepted.
    if (!ayar.yaz()) {
        BilgiMesaji(QStringLiteral("Ayar dosyası yazılamadı : ") + AyarIni::dosyaYolu());
        return;
    }
    accept();
}

void TK_IBAyarF::reject()
{
    // Closing is refused until the settings file exists, so the program never goes on with no
    // network settings.
    if (!QFileInfo::exists(HarfDuyarsizYol(IniDizini(), QStringLiteral("Ayar.Ini")))) {
        BilgiMesaji(QStringLiteral("Network ayarlarını yapmalısınız..."));
        return;
    }
    QDialog::reject();
}
