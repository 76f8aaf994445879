#pragma once
// The filter inputs of the list windows. Each knows the column it filters and
// turns what the user entered into one condition line beginning with " AND "
// (FiltreKosulu.h builds the text). GetFilterCode takes a column that
// overrides the input's own and the filter group being asked for: an input of
// another group answers with an empty text.
//
// The window-level routines that collect, apply and reset all inputs of a
// window are in FiltreRutinleri.h.

#include "components/filter/FiltreKosulu.h"
#include "components/edits/OvTimeEdit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

class QButtonGroup;
class QLabel;
class TOvFiltreTimeEdit;

// A one-line edit: one value, or several separated by F_Ayirac.
class TOvFiltreEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TOvFiltreEdit(QWidget* ebeveyn = nullptr);

    QString F_FieldName;
    // A number field takes only digits from the keyboard.
    TFieldType F_FieldType = TFieldType::FtString;
    TFilterType F_FilterType = TFilterType::ftEsit;
    QChar F_Ayirac = QLatin1Char(',');
    bool F_Customized = false;
    QPointer<QLabel> F_Label;  // the caption beside the input; conditions do not read it
    QString F_Collate;
    // A condition that replaces the built one while the edit has text: %v is
    // the text, %c the collation clause.
    QString F_SQLCode;
    TOVFSQLUpperType F_UpperType = TOVFSQLUpperType::sutVTSART;
    QString F_FiltreGrubu;
    // Characters of the filtered column: longer values are cut (0: unknown).
    int F_Genislik = 0;

    // The collation of the filtered column as the list's statement reports it
    // (FiltreAlanlariniOku): the comparison uses it while F_Collate is empty,
    // so text on a Turkish-collated column compares the Turkish way without
    // each list having to say so ("ali" finds "Ali" and "ALİ").
    const QString& alanCollate() const { return alanCollate_; }
    void setAlanCollate(const QString& c) { alanCollate_ = c; }
    // F_Collate, or the column's own when that is empty.
    QString collate() const { return F_Collate.trimmed().isEmpty() ? alanCollate_ : F_Collate; }

    // Another filter edit that receives a copy of this edit's text on every
    // change; it is forgotten when it is destroyed.
    TOvFiltreEdit* SyncEdit() const { return syncEdit_; }
    void setSyncEdit(TOvFiltreEdit* edit) { syncEdit_ = edit; }

    // Throws FiltreDegerHatasi when a number field holds something else.
    QString GetFilterCode(const QString& kolon = {}, const QString& grup = {}) const;

protected:
    void keyPressEvent(QKeyEvent* olay) override;

private:
    QPointer<TOvFiltreEdit> syncEdit_;
    QString alanCollate_;
};

// An editable combo box: the typed or chosen text as a value, or, with
// F_SQLCode, the line of Values at the chosen item's position as the condition.
class TOvFiltreComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TOvFiltreComboBox(QWidget* ebeveyn = nullptr);

    QString F_FieldName;
    TFilterType F_FilterType = TFilterType::ftEsit;
    QChar F_Ayirac = QLatin1Char(',');
    bool F_Customized = false;
    QPointer<QLabel> F_Label;
    QString F_Collate;
    bool F_SQLCode = false;
    QStringList Values;  // parallel to the items
    TOVFSQLUpperType F_UpperType = TOVFSQLUpperType::sutVTSART;
    QString F_FiltreGrubu;
    // Characters of the filtered column: longer values are cut (0: unknown).
    int F_Genislik = 0;

    // As TOvFiltreEdit's.
    const QString& alanCollate() const { return alanCollate_; }
    void setAlanCollate(const QString& c) { alanCollate_ = c; }
    QString collate() const { return F_Collate.trimmed().isEmpty() ? alanCollate_ : F_Collate; }

    QString GetFilterCode(const QString& kolon = {}, const QString& grup = {}) const;

private:
    QString alanCollate_;
};

// A radio group whose chosen item stands for a fixed condition (F_SQLValues,
// by item position); an item without a line means no condition.
class TOvFiltreRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TOvFiltreRadioGroup(QWidget* ebeveyn = nullptr);

    int F_DefaultIndex = -1;  // the item that resetting selects
    QStringList F_SQLValues;
    QString F_FiltreGrubu;

    // Replaces the items (one radio button each, top to bottom); none is chosen.
    void setItems(const QStringList& ogeler);
    QStringList items() const;
    int itemIndex() const;  // -1 when none is chosen
    void setItemIndex(int sira);

    QString GetFilterCode(const QString& grup = {}) const;

private:
    QButtonGroup* grup_;
};

// A date edit with a calendar drop-down that can also be empty (shown blank).
// With a time edit tied to it the condition compares date and time together.
class TarihKutusu;

class TOvFiltreDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit TOvFiltreDateEdit(QWidget* ebeveyn = nullptr);

    QString F_FieldName;
    TDateFilterType F_FilterType = TDateFilterType::dftEsit;
    bool F_Customized = false;
    QString F_FiltreGrubu;

    TOvFiltreTimeEdit* F_OvFltTimeEdit() const { return timeEdit_; }
    // Ties a time edit to this date edit (and the edit to it); nullptr unties.
    void setF_OvFltTimeEdit(TOvFiltreTimeEdit* edit);

    // The date, or an invalid date when the edit is empty.
    QDate tarih() const;
    void setTarih(const QDate& tarih);
    void bosalt() { setTarih(QDate()); }

    QString GetFilterCode(const QString& kolon = {}, const QString& saatKolonu = {}, const QString& grup = {}) const;

private:
    TarihKutusu* kutu_;
    QPointer<TOvFiltreTimeEdit> timeEdit_;
};

// A time edit; tied to a date edit it only lends its time to the date's condition.
class TOvFiltreTimeEdit : public TOvTimeEdit {
    Q_OBJECT
public:
    explicit TOvFiltreTimeEdit(QWidget* ebeveyn = nullptr);

    QString F_FieldName;
    TDateFilterType F_FilterType = TDateFilterType::dftEsit;
    bool F_Customized = false;
    QString F_FiltreGrubu;

    TOvFiltreDateEdit* F_OvFltDateEdit() const { return dateEdit_; }

    QString GetFilterCode(const QString& kolon = {}, const QString& grup = {}) const;

private:
    friend class TOvFiltreDateEdit;
    QPointer<TOvFiltreDateEdit> dateEdit_;
};
