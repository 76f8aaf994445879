// The filter editing dialog on the inputs of a window.
#include "components/filter/FiltreKlavyesi.h"
#include "components/filter/K_FiltreCutomizeU.h"
#include "components/window/OVFormHeader.h"
#include "components/filter/OvFiltreEdit.h"
#include "data/Sabitler.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Collects the item texts in order, so a whole combo list compares in one EXPECT_EQ.
QStringList ogeler(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// FiltreDuzenle hands the open dialog to the callback, which acts as the user. Accepting makes it
// return true and writes the choices back into the input.
TEST(FiltreDuzenleme, AcilisVeGeriYazma)
{
    TOvFiltreEdit edit;
    edit.F_Customized = true;
    edit.F_FieldName = QStringLiteral("ADI");
    edit.F_FilterType = TFilterType::ftLike2;
    edit.F_Ayirac = QLatin1Char('-');
    edit.setText(QStringLiteral("Ahmet"));

    bool acildi = false;
    // ftLike2 shows as "LIKE %%". The input's '-' separator and text come preselected in the
    // dialog.
    EXPECT_TRUE(FiltreDuzenle(&edit, [&](QDialog& d) {
        acildi = true;
        auto& f = static_cast<TK_FiltreCutomizeF&>(d);
        EXPECT_EQ(f.OvFormHeader1->title(), QStringLiteral("Filtre Düzenleme"));
        EXPECT_EQ(f.OvFormHeader1->objectName(), QStringLiteral("OvFormHeader1"));
        EXPECT_EQ(ogeler(f.ComboTYPE).size(), 12);
        EXPECT_EQ(f.ComboTYPE->currentText(), QStringLiteral("LIKE %%"));
        EXPECT_EQ(ogeler(f.ComboAYIRAC), (QStringList{",", "=", "-", "*", "."}));
        EXPECT_EQ(f.ComboAYIRAC->currentText(), QStringLiteral("-"));
        EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("Ahmet"));
        // One value per line: the line breaks become the separator.
        f.Memo1->setPlainText(QStringLiteral("Ahmet\nMeh'met\r\n\nAyşe"));
        f.ComboAYIRAC->setCurrentText(QStringLiteral("*"));
        f.ComboTYPE->setCurrentText(QStringLiteral("="));
        f.Tamam->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }));
    EXPECT_TRUE(acildi);
    EXPECT_EQ(edit.text(), QStringLiteral("Ahmet*Meh'met**Ayşe"));
    EXPECT_EQ(edit.F_FilterType, TFilterType::ftEsit);
    EXPECT_EQ(edit.F_Ayirac, QLatin1Char('*'));
    EXPECT_EQ(edit.GetFilterCode(),
              QStringLiteral(" AND (UPPER(ADI)=UPPER('Ahmet' ) OR UPPER(ADI)=UPPER('Meh''met' ) OR "
                             "UPPER(ADI)=UPPER('Ayşe' ))"));
}

// An integer field offers only the eight comparison types, so the stored ftLike1 matches no item
// and the index is -1.
TEST(FiltreDuzenleme, SayiAlaniVeIptal)
{
    TOvFiltreEdit edit;
    edit.F_Customized = true;
    edit.F_FieldType = TFieldType::ftInteger;
    edit.F_FilterType = TFilterType::ftLike1;  // not offered for numbers
    edit.setText(QStringLiteral("5"));
    FiltreDuzenle(&edit, [](QDialog& d) {
        auto& f = static_cast<TK_FiltreCutomizeF&>(d);
        EXPECT_EQ(ogeler(f.ComboTYPE), (QStringList{"=", "<", ">", "<>", "<=", ">=", "IS NULL", "IS NOT NULL"}));
        EXPECT_EQ(f.ComboTYPE->currentIndex(), -1);
        f.Memo1->setPlainText(QStringLiteral("7"));
        // Escape rejects the dialog, so the text and the filter type stay as they were.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_EQ(d.result(), QDialog::Rejected);
    });
    EXPECT_EQ(edit.text(), QStringLiteral("5"));
    EXPECT_EQ(edit.F_FilterType, TFilterType::ftLike1);

    // Nothing chosen in the comparison list gives "=".
    FiltreDuzenle(&edit, [](QDialog& d) { static_cast<TK_FiltreCutomizeF&>(d).Tamam->click(); });
    EXPECT_EQ(edit.F_FilterType, TFilterType::ftEsit);
}

// The F7 action set up by FiltreEylemleriKur opens the dialog only for the focused input whose
// F_Customized is set. kilitli keeps the default and gets nothing.
TEST(FiltreDuzenleme, YalnizOzellestirilebilirGirdiler)
{
    QWidget pencere;
    auto* y = new QVBoxLayout(&pencere);
    auto* serbest = new TOvFiltreEdit;
    auto* kilitli = new TOvFiltreEdit;
    auto* combo = new TOvFiltreComboBox;
    serbest->F_Customized = true;
    combo->F_Customized = true;
    combo->F_FilterType = TFilterType::ftLike1;
    combo->setEditText(QStringLiteral("SYS"));
    y->addWidget(serbest);
    y->addWidget(kilitli);
    y->addWidget(combo);
    int acilan = 0;
    QString comboTipi;
    // The second argument runs the filter and is left empty here. The third receives each opened
    // dialog, so the test can count openings and read the combo's ftLike1 text.
    FiltreEylemleriKur(&pencere, [] {}, [&](QDialog& d) {
        ++acilan;
        comboTipi = static_cast<TK_FiltreCutomizeF&>(d).ComboTYPE->currentText();
    });
    pencere.show();
    QApplication::setActiveWindow(&pencere);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));

    kilitli->setFocus();
    QTest::keyClick(&pencere, Qt::Key_F7);
    EXPECT_EQ(acilan, 0);  // not customisable: F7 does nothing
    serbest->setFocus();
    QTest::keyClick(&pencere, Qt::Key_F7);
    EXPECT_EQ(acilan, 1);
    combo->setFocus();
    QTest::keyClick(&pencere, Qt::Key_F7);
    EXPECT_EQ(acilan, 2);
    EXPECT_EQ(comboTipi, QStringLiteral("LIKE %"));
}

// F7 opens the dialog as the program opens its dialogs: the caption
// "<program caption> - Filtre Düzenleme" and the help key F1.
TEST(FiltreDuzenleme, F7DialogOlarakAcilir)
{
    QWidget pencere;
    auto* y = new QVBoxLayout(&pencere);
    auto* edit = new TOvFiltreEdit;
    edit->F_Customized = true;
    y->addWidget(edit);
    FiltreEylemleriKur(&pencere, [] {});
    pencere.show();
    QApplication::setActiveWindow(&pencere);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
    edit->setFocus();

    QString baslik;
    QKeySequence yardim;
    // F7 opens the dialog modally, so keyClick does not return until it closes. The zero timer
    // runs inside the dialog's event loop, reads the dialog, and then rejects it so the test goes
    // on.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TK_FiltreCutomizeF*>(QApplication::activeModalWidget());
        if (!d) {
            ADD_FAILURE() << "no dialog";
            return;
        }
        baslik = d->windowTitle();
        for (QAction* a : d->actions())
            if (a->objectName() == QLatin1String("Yardim1"))
                yardim = a->shortcut();
        d->reject();
    });
    QTest::keyClick(&pencere, Qt::Key_F7);
    EXPECT_EQ(baslik, AnaPencereBasligi() + QStringLiteral(" - Filtre Düzenleme"));
    EXPECT_EQ(yardim, QKeySequence(Qt::Key_F1));
}

}  // namespace
