/*
 * Builds and runs the dialog that edits one customisable filter input. The public constructors
 * copy the input's text, separator and comparison into the memo and the two combo boxes. "Tamam"
 * writes them back through yaz before accepting, and "Iptal" rejects without writing.
 * FiltreDuzenle finds the input from the focused widget, builds the dialog for it, and either
 * hands it to a caller-supplied runner or shows it modally itself.
 */
#include "components/filter/K_FiltreCutomizeU.h"

#include "ui_K_FiltreCutomizeU.h"

#include "components/window/GenelPencere.h"
#include "components/filter/OvFiltreEdit.h"

#include <QActionGroup>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <memory>

// Shared set-up: the comparison list holds the types FiltreTipleri gives for a number field when
// sayisal is set, else those for a text field, each with its TFilterType as item data.
TK_FiltreCutomizeF::TK_FiltreCutomizeF(QWidget* ebeveyn, bool sayisal)
    : QDialog(ebeveyn), ui_(std::make_unique<Ui::K_FiltreCutomizeF>())
{
    ui_->setupUi(this);
    OvFormHeader1 = ui_->OvFormHeader1;
    ComboTYPE = ui_->ComboTYPE;
    ComboAYIRAC = ui_->ComboAYIRAC;
    Memo1 = ui_->Memo1;
    Tamam = ui_->Tamam;
    Iptal = ui_->Iptal;
    // The dialog's action list: the window set-up adds the help action to it.
    auto* eylemler = new QActionGroup(this);
    eylemler->setObjectName(QStringLiteral("ActionList1"));
    // The comparisons a text or a number filter offers.
    for (TFilterType tip : FiltreTipleri(sayisal ? TFieldType::ftInteger : TFieldType::FtString))
        ComboTYPE->addItem(FiltreTipiMetni(tip), int(tip));

    connect(Tamam, &QPushButton::clicked, this, [this] {
        yaz();
        accept();
    });
    connect(Iptal, &QPushButton::clicked, this, &QDialog::reject);
}

TK_FiltreCutomizeF::~TK_FiltreCutomizeF() = default;

TK_FiltreCutomizeF::TK_FiltreCutomizeF(TOvFiltreEdit* edit, QWidget* ebeveyn)
    : TK_FiltreCutomizeF(ebeveyn, edit->F_FieldType == TFieldType::ftInteger)
{
    edit_ = edit;
    doldur(edit->text(), edit->F_Ayirac, int(edit->F_FilterType));
}

TK_FiltreCutomizeF::TK_FiltreCutomizeF(TOvFiltreComboBox* combo, QWidget* ebeveyn)
    : TK_FiltreCutomizeF(ebeveyn, false)
{
    combo_ = combo;
    doldur(combo->currentText(), combo->F_Ayirac, int(combo->F_FilterType));
}

void TK_FiltreCutomizeF::doldur(const QString& metin, QChar ayirac, int filtreTipi)
{
    Memo1->setPlainText(metin);
    // A separator or comparison that the lists do not hold leaves that list without a current
    // item; yaz then keeps the input's own separator or falls back to ftEsit.
    ComboAYIRAC->setCurrentIndex(ComboAYIRAC->findText(QString(ayirac)));
    ComboTYPE->setCurrentIndex(ComboTYPE->findData(filtreTipi));
}

void TK_FiltreCutomizeF::yaz()
{
    const auto tip = ComboTYPE->currentIndex() < 0 ? TFilterType::ftEsit : TFilterType(ComboTYPE->currentData().toInt());
    const QChar ayirac = ComboAYIRAC->currentIndex() < 0
                             ? (edit_ ? edit_->F_Ayirac : combo_ ? combo_->F_Ayirac : QLatin1Char(','))
                             : ComboAYIRAC->currentText().front();
    // One value per memo line is the natural way to type a list: each line
    // break becomes the separator, so the input stays on one line.
    static const QRegularExpression SatirSonu(QStringLiteral("\r\n|\r|\n"));
    // Example: memo lines "A", "B" and "C" with separator ";" give "A;B;C".
    const QString metin = Memo1->toPlainText().split(SatirSonu).join(ayirac);
    // edit_ and combo_ are guarded pointers, so an input destroyed while the dialog is open
    // receives nothing.
    if (edit_) {
        edit_->setText(metin);
        edit_->F_FilterType = tip;
        edit_->F_Ayirac = ayirac;
    } else if (combo_) {
        combo_->setEditText(metin);
        combo_->F_FilterType = tip;
        combo_->F_Ayirac = ayirac;
    }
}

bool FiltreDuzenle(QWidget* odak, const std::function<void(QDialog&)>& ac)
{
    if (!odak)
        return false;
    TOvFiltreEdit* edit = qobject_cast<TOvFiltreEdit*>(odak);
    TOvFiltreComboBox* combo = qobject_cast<TOvFiltreComboBox*>(odak);
    if (!combo && qobject_cast<QLineEdit*>(odak))
        combo = qobject_cast<TOvFiltreComboBox*>(odak->parentWidget());
    if (!(edit && edit->F_Customized) && !(combo && combo->F_Customized))
        return false;
    QWidget* pencere = odak->window();
    // A customised edit wins; otherwise combo is the customised combo box found above.
    std::unique_ptr<TK_FiltreCutomizeF> dialog(edit && edit->F_Customized ? new TK_FiltreCutomizeF(edit, pencere)
                                                                           : new TK_FiltreCutomizeF(combo, pencere));
    // The dialog is deleted when this function returns, so ac has to be finished with it before it
    // returns.
    if (ac) {
        ac(*dialog);
    } else {
        // As every dialog of the program: "<caption> - Filtre Düzenleme", F1 help.
        DialogHazirla(*dialog);
        ModalGoster(*dialog);
    }
    return true;
}
