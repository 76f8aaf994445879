#pragma once
// The filter editing dialog: the user changes the comparison, the separator
// and the values of one filter edit or combo box of a list window. The changes
// live as long as the window; the window filters again only when asked.

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class TOVFormHeader;
class TOvFiltreComboBox;
class TOvFiltreEdit;
namespace Ui {
class K_FiltreCutomizeF;
}

class TK_FiltreCutomizeF : public QDialog {
    Q_OBJECT
public:
    // Reads the input's text, separator and comparison; "Tamam" writes them back.
    explicit TK_FiltreCutomizeF(TOvFiltreEdit* edit, QWidget* ebeveyn = nullptr);
    explicit TK_FiltreCutomizeF(TOvFiltreComboBox* combo, QWidget* ebeveyn = nullptr);
    ~TK_FiltreCutomizeF() override;

    TOVFormHeader* OvFormHeader1;
    QComboBox* ComboTYPE;    // "Karşılaştırma"
    QComboBox* ComboAYIRAC;  // "Ayıraç"
    QPlainTextEdit* Memo1;   // "Kriter"
    QPushButton* Tamam;
    QPushButton* Iptal;

private:
    TK_FiltreCutomizeF(QWidget* ebeveyn, bool sayisal);
    void doldur(const QString& metin, QChar ayirac, int filtreTipi);
    void yaz();

    std::unique_ptr<Ui::K_FiltreCutomizeF> ui_;
    QPointer<TOvFiltreEdit> edit_;
    QPointer<TOvFiltreComboBox> combo_;
};

// The "Filtre Düzenleme" action of a list window: when odak (the focused
// control, or the line edit inside a combo box) is a filter edit or combo box
// that may be customised, builds the dialog for it and hands it to ac (the
// program opens it with DialogAc; ac must not free it); without ac the dialog
// runs modally here as DialogAc opens it. The dialog is freed afterwards.
// Returns false, doing nothing, for any other control.
bool FiltreDuzenle(QWidget* odak, const std::function<void(QDialog&)>& ac = {});
