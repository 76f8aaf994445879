#pragma once
// A field of a dataset: one column of the current row, addressed by name, with
// the settings windows and grids rely on (label, patterns, required, read-only).
// The value lives in the dataset's row buffer; the field only knows its place.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

#include <functional>

class DatasetBase;

enum class FieldType { Unknown, String, Integer, LargeInt, Float, Date, Time, DateTime, Memo, Blob, Boolean };

class Field {
public:
    enum class Kind { Data, Calculated };

    Field(DatasetBase& dataset, const QString& name, FieldType type, int size, Kind kind);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    DatasetBase& dataset() const { return ds_; }
    const QString& name() const { return name_; }
    FieldType type() const { return type_; }
    Kind kind() const { return kind_; }
    bool isCalculated() const { return kind_ == Kind::Calculated; }
    bool isNumeric() const;
    bool isText() const { return type_ == FieldType::String || type_ == FieldType::Memo; }
    int size() const { return size_; }   // characters, for text fields
    int index() const { return index_; } // position in the dataset's field list

    // Where a data field comes from in the database (empty for expressions,
    // calculated fields and memory tables).
    const QString& originTable() const { return originTable_; }
    const QString& originColumn() const { return originColumn_; }

    QString displayLabel() const { return label_.isEmpty() ? name_ : label_; }
    void setDisplayLabel(const QString& label) { label_ = label; }
    bool required() const { return required_; }
    // Data fields of a NOT NULL column of the table a dataset writes start as
    // required; setting it here overrides that for good.
    void setRequired(bool on)
    {
        required_ = on;
        requiredSet_ = true;
    }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }
    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; }
    // Number patterns like ",0.00;-,0.00" (SayiBicimle); for date and time
    // fields a Qt date/time pattern such as "dd.MM.yyyy".
    const QString& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& p) { displayFormat_ = p; }
    const QString& editFormat() const { return editFormat_; }
    void setEditFormat(const QString& p) { editFormat_ = p; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    // Value of the current row. Reading needs an open dataset; an empty one
    // gives null. Writing needs the edit or insert state (calculated fields are
    // written only from onCalcFields).
    QVariant value() const;
    void setValue(const QVariant& v);
    bool isNull() const;
    void clear() { setValue(QVariant()); }
    // The value the row had before the edit began (null for a new row).
    QVariant oldValue() const;

    QString asString() const;    // "" for null; numbers with a decimal comma, dates dd.MM.yyyy
    double asDouble() const;     // 0 for null
    int asInt() const;
    qint64 asLargeInt() const;
    QDate asDate() const;        // invalid for null
    QTime asTime() const;
    QDateTime asDateTime() const;
    bool asBool() const;

    QString displayText() const { return format(value(), false); }
    QString editText() const { return format(value(), true); }
    // Parses typed text the way the edit text is written ("1.234,56",
    // "31.12.2026", "13:45"); an empty text clears the field.
    void setText(const QString& text) { setValue(text); }

    // Text of any value of this field (grids format rows that are not current).
    QString format(const QVariant& v, bool forEdit) const;
    // v converted to this field's type; throws VeriSetiHatasi with a Turkish
    // message when it does not fit. Empty text becomes null.
    QVariant convert(const QVariant& v) const;

    // Called after the value changed through setValue.
    std::function<void(Field&)> onChange;

private:
    friend class DatasetBase;
    QString text(const QVariant& v, const QString& pattern) const;

    DatasetBase& ds_;
    QString name_;
    FieldType type_;
    int size_;
    Kind kind_;
    int index_ = -1;
    bool declared_ = false;  // added in code: kept across reopen, must exist in the statement
    QString originTable_, originColumn_;
    QString label_;
    bool required_ = false;
    bool requiredSet_ = false;
    bool readOnly_ = false;
    bool visible_ = true;
    QString displayFormat_, editFormat_;
    int tag_ = 0;
};
