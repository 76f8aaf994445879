#include "K_IBAyarU.h"

#include "data/AyarIni.h"
#include "data/Dizinler.h"
#include "components/OVFormHeader.h"
#include "data/Sabitler.h"
#include "data/GenelMesaj.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TK_IBAyarF::TK_IBAyarF(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(AnaPencereBasligi());
    auto* baslik = new TOVFormHeader(this);
    baslik->setObjectName(QLatin1String(TOVFormHeader::kDialogBaslikAdi));
    baslik->setTitle(QStringLiteral("Network Ayarları"));

    ClientCheck = new QCheckBox(QStringLiteral("Programı Client Olarak Kullanacağım"), this);
    SunucuIstasyonuCheck = new QCheckBox(
        QStringLiteral("Bu bilgisayar laboratuvarın veritabanı sunucusu (Firebird sunucusu üzerinden bağlan)"), this);
    SunucuIstasyonuCheck->setToolTip(
        QStringLiteral("Yalnız birden çok bilgisayarlı kurulumda, verilerin bulunduğu ve Firebird sunucusunun "
                       "kurulu olduğu bilgisayarda işaretleyiniz.\r\nİşaretli değilken program veritabanı "
                       "dosyalarını kendisi (gömülü motorla) açar."));
    Grup = new QGroupBox(this);
    ServerEdit = new QLineEdit(Grup);
    YolEdit = new QLineEdit(Grup);
    ProtokolCombo = new QComboBox(Grup);
    ProtokolCombo->addItems({QStringLiteral("TCP/IP"), QStringLiteral("NetBEUI"), QStringLiteral("SPX")});
    auto* form = new QFormLayout(Grup);
    form->addRow(QStringLiteral("Server Adı :"), ServerEdit);
    form->addRow(QStringLiteral("Veri tabanı yolu :"), YolEdit);
    form->addRow(QStringLiteral("İletişim Protokolü"), ProtokolCombo);

    TamamBtn = new QPushButton(QStringLiteral("Tamam"), this);
    KapatBtn = new QPushButton(QStringLiteral("Kapat"), this);
    ProgramiKapatBtn = new QPushButton(QStringLiteral("Programı Kapat"), this);
    for (QPushButton* b : {TamamBtn, KapatBtn, ProgramiKapatBtn})
        b->setAutoDefault(false);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(ProgramiKapatBtn);
    dugmeler->addStretch();
    dugmeler->addWidget(TamamBtn);
    dugmeler->addWidget(KapatBtn);

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 8);
    ana->addWidget(baslik);
    auto* govde = new QVBoxLayout;
    govde->setContentsMargins(10, 6, 10, 0);
    govde->addWidget(ClientCheck);
    govde->addWidget(SunucuIstasyonuCheck);
    govde->addWidget(Grup);
    govde->addLayout(dugmeler);
    ana->addLayout(govde);
    resize(420, 250);

    const AyarIni ayar = AyarIni::oku();
    ServerEdit->setText(ayar.ServerAdi);
    YolEdit->setText(ayar.DBYolu);
    // A protocol the list does not know shows as none: "Tamam" then asks for one.
    ProtokolCombo->setCurrentIndex(ProtokolCombo->findText(ayar.IletisimPrt, Qt::MatchFixedString));
    ClientCheck->setChecked(!ayar.ServerClient);
    SunucuIstasyonuCheck->setChecked(ayar.SunucuIstasyonu);
    grubuAyarla();

    connect(ClientCheck, &QCheckBox::toggled, this, &TK_IBAyarF::grubuAyarla);
    connect(TamamBtn, &QPushButton::clicked, this, &TK_IBAyarF::tamam);
    connect(KapatBtn, &QPushButton::clicked, this, &TK_IBAyarF::reject);
    connect(ProgramiKapatBtn, &QPushButton::clicked, this, [this] { done(ProgramiKapat); });
}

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
    AyarIni ayar = AyarIni::oku();
    ayar.ServerClient = !client;
    ayar.SunucuIstasyonu = !client && SunucuIstasyonuCheck->isChecked();
    ayar.ServerAdi = ServerEdit->text();
    ayar.DBYolu = YolEdit->text();
    if (!ProtokolCombo->currentText().isEmpty())
        ayar.IletisimPrt = ProtokolCombo->currentText();
    if (!ayar.yaz()) {
        BilgiMesaji(QStringLiteral("Ayar dosyası yazılamadı : ") + AyarIni::dosyaYolu());
        return;
    }
    accept();
}

void TK_IBAyarF::reject()
{
    if (!QFileInfo::exists(HarfDuyarsizYol(IniDizini(), QStringLiteral("Ayar.Ini")))) {
        BilgiMesaji(QStringLiteral("Network ayarlarını yapmalısınız..."));
        return;
    }
    QDialog::reject();
}
