#include "K_SifreDegU.h"

#include "GirisKurallari.h"
#include "components/OVFormHeader.h"
#include "data/Sabitler.h"
#include "data/GenelMesaj.h"
#include "data/Oturum.h"
#include "platform/dataset/Exceptions.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TK_SifreDegF::TK_SifreDegF(TD_Genel& genel, QWidget* parent) : QDialog(parent), genel_(genel)
{
    auto* baslik = new TOVFormHeader(this);
    baslik->setObjectName(QLatin1String(TOVFormHeader::kDialogBaslikAdi));
    baslik->setTitle(QStringLiteral("Şifre Değiştirme"));
    setWindowTitle(baslik->title());

    EskiEdit = new QLineEdit(this);
    YeniEdit = new QLineEdit(this);
    TekrarEdit = new QLineEdit(this);
    for (QLineEdit* e : {EskiEdit, YeniEdit, TekrarEdit})
        e->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Eski Şifre "), EskiEdit);
    form->addRow(QStringLiteral("Yeni Şifre "), YeniEdit);
    form->addRow(QStringLiteral("Şifre Tekrarı "), TekrarEdit);

    TamamBtn = new QPushButton(QStringLiteral("Tamam"), this);
    IptalBtn = new QPushButton(QStringLiteral("İptal"), this);
    TamamBtn->setAutoDefault(false);
    IptalBtn->setAutoDefault(false);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(TamamBtn);
    dugmeler->addWidget(IptalBtn);

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 8);
    ana->addWidget(baslik);
    auto* govde = new QVBoxLayout;
    govde->setContentsMargins(12, 6, 12, 0);
    govde->addLayout(form);
    govde->addLayout(dugmeler);
    ana->addLayout(govde);
    resize(340, 180);

    connect(TamamBtn, &QPushButton::clicked, this, &TK_SifreDegF::tamam);
    connect(IptalBtn, &QPushButton::clicked, this, &TK_SifreDegF::reject);
}

void TK_SifreDegF::tamam()
{
    const QString hata = SifreDegisikligiHatasi(EskiEdit->text(), YeniEdit->text(), TekrarEdit->text(),
                                                AktifOturum().OturumSifre);
    if (!hata.isEmpty()) {
        BilgiMesaji(hata);
        return;
    }
    try {
        YetkiliSifreDegistir(genel_, EskiEdit->text(), YeniEdit->text());
    } catch (...) {
        arayuzHatasiBildir(std::current_exception());
        return;
    }
    BilgiMesaji(QStringLiteral("Şifreniz değiştirildi."));
    accept();
}
