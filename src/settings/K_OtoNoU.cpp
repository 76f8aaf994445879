/*
 * A small dialog for typing a series' next number, kept to digits by a key filter plus a
 * validator. GeneratorSet fills it from the settings row, runs it modally, and passes the typed
 * text to SonrakiNumaraUygula when Uygula is chosen.
 */
#include "settings/K_OtoNoU.h"

#include "ui_K_OtoNoU.h"

#include "components/edits/OvWinButton.h"
#include "data/D_GenelU.h"
#include "components/window/GenelPencere.h"
#include "data/Numaralama.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

// Drops every typed character but the digits; keys without text (arrows,
// Delete), Backspace and Enter pass.
class RakamSuzgeci : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        // Events other than key presses go to the default handling untouched.
        if (olay->type() != QEvent::KeyPress)
            return QObject::eventFilter(nesne, olay);
        const auto* tus = static_cast<QKeyEvent*>(olay);
        if (tus->key() == Qt::Key_Backspace || tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter)
            return false;
        const QString metin = tus->text();
        // Keys without text, or with a control character such as Tab or Escape, reach the field.
        if (metin.isEmpty() || !metin.at(0).isPrint())
            return false;
        // Anything printable is swallowed unless it is a single ASCII digit. "a" returns true and
        // is dropped, while "5" returns false and is typed.
        return !(metin.size() == 1 && metin.at(0) >= QLatin1Char('0') && metin.at(0) <= QLatin1Char('9'));
    }
};

}  // namespace

TK_OtoNoF::TK_OtoNoF(QWidget* ebeveyn) : QDialog(ebeveyn), ui_(std::make_unique<Ui::K_OtoNoF>())
{
    ui_->setupUi(this);
    Label1 = ui_->Label1;
    Edit1 = ui_->Edit1;
    UygulaBtn = ui_->UygulaBtn;
    IptalBtn = ui_->IptalBtn;

    // The filter is parented to the field, so it goes away with it.
    Edit1->installEventFilter(new RakamSuzgeci(Edit1));
    // Pasted text must follow the same rule as typed keys.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit1));
    // "Uygula" closes the window by its modal result; Enter in the field
    // confirms like the button.
    connect(IptalBtn, &TOvWinButton::clicked, this, &QDialog::reject);
    // Pressing Enter clicks Uygula, so confirming by key and by button share one path.
    connect(Edit1, &QLineEdit::returnPressed, UygulaBtn, &TOvWinButton::click);
}

TK_OtoNoF::~TK_OtoNoF() = default;

bool GeneratorSet(TD_Genel& g, const NumaraSerisi& seri, const QString& etiket, QWidget* ebeveyn)
{
    TabloVeriSeti& ayar = g.Ayar_Ds;
    // The settings row must be open before its field can be read.
    if (!ayar.isOpen())
        ayar.open();
    // A null next-number field shows as an empty box rather than 0.
    const Field& no = ayar.field(seri.sonraki);
    TK_OtoNoF pencere(ebeveyn);
    pencere.Label1->setText(etiket);
    pencere.Edit1->setText(no.isNull() ? QString() : QString::number(no.asLargeInt()));
    // The number is selected, so typing replaces it instead of appending to it.
    pencere.Edit1->selectAll();
    ModalHazirla(pencere);
    // Cancelling applies nothing and reports false.
    if (pencere.exec() != QDialog::Accepted)
        return false;
    // The text can be empty, because the validator accepts an empty string. What an empty number
    // does is left to SonrakiNumaraUygula.
    return SonrakiNumaraUygula(g, seri, pencere.Edit1->text());
}
