#pragma once
// Binders keep a widget and one field of a dataset's current row in step: the
// widget shows the field as the row changes, and what the user enters goes
// into the field (the dataset enters the edit state on the first change).
//
// Line edits, memos and editable combo texts keep the typed text until the
// widget loses focus (not for a message box or pop-up that takes it for a
// moment), Enter is pressed, or the row is saved (so "12," is not parsed half-typed);
// check boxes, list choices and date/time edits write at once. A value the
// field refuses, or an edit the dataset refuses (a row lock), goes to the
// application's error handler (arayuzHatasiBildir); the widget then shows the
// field again, except for refused text, which stays for the user to correct.
//
// A binder is a child of its widget and dies with it; it looks its field up
// by name, so reopening the dataset with another statement is harmless.

#include "platform/dataset/DatasetBase.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QCheckBox;
class TarihKutusu;
class QComboBox;
class QDateTimeEdit;
class QDateEdit;
class QTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

class FieldBinder : public QObject {
    Q_OBJECT
public:
    FieldBinder(DatasetBase& dataset, const QString& fieldName, QWidget* widget);
    ~FieldBinder() override;

    DatasetBase* dataset() const { return ds_; }
    const QString& fieldName() const { return name_; }
    // The bound field of the current row; null when the dataset is closed,
    // empty or has no such field.
    Field* field() const;
    // Shows the field in the widget again, dropping text not yet written.
    void refresh();
    // Writes pending text into the field; throws what the field refuses.
    void flush();

protected:
    virtual void show(Field* f) = 0;   // f null: show "no value"
    virtual void write(Field& f) = 0;  // widget to field

    // Called from the widget's user-change signals. immediate: write now.
    void userChanged(bool immediate);
    // Writes pending text and reports a refusal instead of throwing.
    void flushQuietly();
    bool updating() const { return updating_; }
    bool dirty() const { return dirty_; }
    bool readOnlyNow() const;

private:
    bool startEdit();
    void onValueChanged(int row, int fieldIndex);
    void onRowChanged(int row);
    void onStateChanged();

    QPointer<DatasetBase> ds_;
    QString name_;
    int flushId_ = 0;
    bool updating_ = false;  // the binder itself is changing the widget or the field
    bool dirty_ = false;     // the widget holds text not yet in the field
};

class LineEditBinder : public FieldBinder {
    Q_OBJECT
public:
    LineEditBinder(DatasetBase& dataset, const QString& fieldName, QLineEdit* edit);

protected:
    void show(Field* f) override;
    void write(Field& f) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void yaz();  // Enter, or the focus left: the typed text goes into the field

    QLineEdit* edit_;
};

// The combo's text is the field's value; a non-editable combo selects the
// item with that text (none when absent).
class ComboBoxBinder : public FieldBinder {
    Q_OBJECT
public:
    ComboBoxBinder(DatasetBase& dataset, const QString& fieldName, QComboBox* combo);

protected:
    void show(Field* f) override;
    void write(Field& f) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* combo_;
};

class CheckBoxBinder : public FieldBinder {
    Q_OBJECT
public:
    CheckBoxBinder(DatasetBase& dataset, const QString& fieldName, QCheckBox* box,
                   const QString& checkedValue = QStringLiteral("1"),
                   const QString& uncheckedValue = QStringLiteral("0"));

protected:
    void show(Field* f) override;
    void write(Field& f) override;

private:
    QCheckBox* box_;
    QString checked_, unchecked_;
};

// Date, date-time and time edits work through their TarihKutusu (typed
// dates and times, empty when the field is NULL, emptied by deleting the
// text).
class DateTimeEditBinder : public FieldBinder {
    Q_OBJECT
public:
    DateTimeEditBinder(DatasetBase& dataset, const QString& fieldName, QDateTimeEdit* edit);

protected:
    void show(Field* f) override;
    void write(Field& f) override;

private:
    QDateTimeEdit* edit_;
    TarihKutusu* tarih_;  // every edit that shows a date or a time has one
};

class DateEditBinder : public DateTimeEditBinder {
    Q_OBJECT
public:
    DateEditBinder(DatasetBase& dataset, const QString& fieldName, QDateEdit* edit);
};

class TimeEditBinder : public DateTimeEditBinder {
    Q_OBJECT
public:
    TimeEditBinder(DatasetBase& dataset, const QString& fieldName, QTimeEdit* edit);
};

class PlainTextEditBinder : public FieldBinder {
    Q_OBJECT
public:
    PlainTextEditBinder(DatasetBase& dataset, const QString& fieldName, QPlainTextEdit* edit);

protected:
    void show(Field* f) override;
    void write(Field& f) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* edit_;
};
