#include "settings/K_OtoNoU.h"

#include "components/OVFormHeader.h"
#include "components/OvWinButton.h"
#include "data/D_GenelU.h"
#include "components/GenelPencere.h"
#include "data/Numaralama.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Drops every typed character but the digits; keys without text (arrows,
// Delete), Backspace and Enter pass.
class RakamSuzgeci : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() != QEvent::KeyPress)
            return QObject::eventFilter(nesne, olay);
        const auto* tus = static_cast<QKeyEvent*>(olay);
        if (tus->key() == Qt::Key_Backspace || tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter)
            return false;
        const QString metin = tus->text();
        if (metin.isEmpty() || !metin.at(0).isPrint())
            return false;
        return !(metin.size() == 1 && metin.at(0) >= QLatin1Char('0') && metin.at(0) <= QLatin1Char('9'));
    }
};

}  // namespace

TK_OtoNoF::TK_OtoNoF(QWidget* ebeveyn) : QDialog(ebeveyn)
{
    setObjectName(QStringLiteral("K_OtoNoF"));
    setWindowTitle(QStringLiteral("Otomatik Numara Servisi"));
    auto* baslik = new TOVFormHeader(this);
    baslik->setObjectName(QLatin1String(TOVFormHeader::kDialogBaslikAdi));
    baslik->setTitle(QStringLiteral("Otomatik Numara Servisi"));

    Label1 = new QLabel(this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->installEventFilter(new RakamSuzgeci(Edit1));
    // Pasted text must follow the same rule as typed keys.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit1));
    Label1->setBuddy(Edit1);

    // ModalResult closes the window; Enter in the field confirms like the button.
    UygulaBtn = new TOvWinButton(QStringLiteral("Uygula"), this);
    UygulaBtn->setToolTip(QStringLiteral("Değişikliği Uygula"));
    UygulaBtn->setModalResult(QDialog::Accepted);
    IptalBtn = new TOvWinButton(QStringLiteral("İptal"), this);
    IptalBtn->setToolTip(QStringLiteral("Değişikliği uygulamadan pencereyi kapat"));
    connect(IptalBtn, &TOvWinButton::clicked, this, &QDialog::reject);
    connect(Edit1, &QLineEdit::returnPressed, UygulaBtn, &TOvWinButton::click);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(UygulaBtn);
    dugmeler->addWidget(IptalBtn);
    auto* govde = new QVBoxLayout;
    govde->setContentsMargins(10, 8, 10, 10);
    govde->addWidget(Label1);
    govde->addWidget(Edit1);
    govde->addLayout(dugmeler);
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->addWidget(baslik);
    ana->addLayout(govde);
    resize(320, sizeHint().height());
}

bool GeneratorSet(TD_Genel& g, const NumaraSerisi& seri, const QString& etiket, QWidget* ebeveyn)
{
    TabloVeriSeti& ayar = g.Ayar_Ds;
    if (!ayar.isOpen())
        ayar.open();
    const Field& no = ayar.field(seri.sonraki);
    TK_OtoNoF pencere(ebeveyn);
    pencere.Label1->setText(etiket);
    pencere.Edit1->setText(no.isNull() ? QString() : QString::number(no.asLargeInt()));
    pencere.Edit1->selectAll();
    ModalHazirla(pencere);
    if (pencere.exec() != QDialog::Accepted)
        return false;
    return SonrakiNumaraUygula(g, seri, pencere.Edit1->text());
}
