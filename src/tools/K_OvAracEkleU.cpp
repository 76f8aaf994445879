/*
 * Builds the entry window around a reference to one TAraclarItem. The fields start from the entry,
 * and only Tamam writes them back, so İptal leaves the entry unchanged. Hint and ImageIndex are
 * neither shown nor changed here.
 */
#include "tools/K_OvAracEkleU.h"

#include "data/GenelMesaj.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TK_OvAracEkleF::TK_OvAracEkleF(TAraclarItem& oge, bool sabit, QWidget* parent)
    : TPencereCercevesi(QStringLiteral("K_OvAracEkleF"), QStringLiteral("Menü Ekle/Düzenle"), QString(), parent),
      oge_(oge)
{
    auto* form = new QFormLayout;
    form->setContentsMargins(12, 8, 12, 4);
    ProgramAdi = new QLineEdit(oge.Caption, this);
    ProgramAdi->setObjectName(QStringLiteral("ProgramAdi"));
    // Matches the 100-character caption field of the record.
    ProgramAdi->setMaxLength(100);
    ProgramAdi->setReadOnly(sabit);
    form->addRow(QStringLiteral("Program Adı"), ProgramAdi);

    auto* yolSatiri = new QHBoxLayout;
    ProgramYolu = new QLineEdit(oge.FileName, this);
    ProgramYolu->setObjectName(QStringLiteral("ProgramYolu"));
    // Matches the 150-character program-file field of the record.
    ProgramYolu->setMaxLength(150);
    ProgramYolu->setMinimumWidth(340);
    YolSecBtn = new QToolButton(this);
    YolSecBtn->setObjectName(QStringLiteral("YolSecBtn"));
    YolSecBtn->setText(QStringLiteral("..."));
    connect(YolSecBtn, &QToolButton::clicked, this, [this] {
        // The dialog opens at the current path. A cancelled dialog returns an empty path and
        // changes nothing.
        const QString yol = QFileDialog::getOpenFileName(this, QStringLiteral("Program Seçiniz"), ProgramYolu->text());
        if (!yol.isEmpty())
            dosyaSecildi(yol);
    });
    yolSatiri->addWidget(ProgramYolu, 1);
    yolSatiri->addWidget(YolSecBtn);
    form->addRow(QStringLiteral("Program Yolu"), yolSatiri);

    Kisayol = new QKeySequenceEdit(QKeySequence(oge.ShortCut, QKeySequence::PortableText), this);
    Kisayol->setObjectName(QStringLiteral("Kisayol"));
    // A menu entry takes one key combination: the first one typed.
    connect(Kisayol, &QKeySequenceEdit::editingFinished, this, [this] {
        const QKeySequence tus = Kisayol->keySequence();
        // Example: typing Ctrl+K and then F keeps only Ctrl+K.
        if (tus.count() > 1)
            Kisayol->setKeySequence(QKeySequence(tus[0]));
    });
    Kisayol->setClearButtonEnabled(true);
    form->addRow(QStringLiteral("Kısayol"), Kisayol);
    kok()->addLayout(form);
    kok()->addStretch();

    auto* dugmeler = new QHBoxLayout;
    dugmeler->setContentsMargins(12, 0, 12, 8);
    dugmeler->addStretch();
    TamamBtn = new QPushButton(QStringLiteral("Tamam"), this);
    TamamBtn->setObjectName(QStringLiteral("TamamBtn"));
    IptalBtn = new QPushButton(QStringLiteral("İptal"), this);
    IptalBtn->setObjectName(QStringLiteral("IptalBtn"));
    dugmeler->addWidget(TamamBtn);
    dugmeler->addWidget(IptalBtn);
    kok()->addLayout(dugmeler);
    connect(TamamBtn, &QPushButton::clicked, this, [this] { Tamam(); });
    connect(IptalBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TK_OvAracEkleF::dosyaSecildi(const QString& yol)
{
    ProgramYolu->setText(yol);
    // A fixed entry keeps its built-in name; any other entry is renamed after the chosen file, for
    // example "tool.exe".
    if (!ProgramAdi->isReadOnly())
        ProgramAdi->setText(QFileInfo(yol).fileName());
}

bool TK_OvAracEkleF::Tamam()
{
    // A name of only spaces is refused. The accepted name is still stored untrimmed, while the
    // path is trimmed.
    if (ProgramAdi->text().trimmed().isEmpty()) {
        BilgiMesaji(QStringLiteral("Program Adını girmelisiniz."));
        ProgramAdi->setFocus();
        return false;
    }
    oge_.Caption = ProgramAdi->text();
    oge_.FileName = ProgramYolu->text().trimmed();
    // PortableText is the same form the menu reads back. An empty key sequence gives an empty
    // text, which means no shortcut.
    oge_.ShortCut = Kisayol->keySequence().toString(QKeySequence::PortableText);
    accept();
    return true;
}
