#pragma once
// A combo box with a value behind every shown item: FieldList runs parallel
// to the items, and the entry at the selected item's position is its value.

#include <QComboBox>
#include <QStringList>

class TOvLangComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QStringList FieldList READ fieldList WRITE setFieldList)
public:
    explicit TOvLangComboBox(QWidget* ebeveyn = nullptr);

    QStringList fieldList() const { return fieldList_; }
    void setFieldList(const QStringList& degerler) { fieldList_ = degerler; }

    // One choice: the shown item and the value behind it.
    void ekle(const QString& oge, const QString& deger);
    // Empties the items and the values together.
    void temizle();

    // The value behind the selected item; empty when nothing is selected or
    // the values stop short of the items.
    QString secilenDeger() const;
    QString deger(int sira) const;
    // Selects the first item whose value is `deger`; false when there is none.
    bool degeriSec(const QString& deger);

private:
    QStringList fieldList_;
};
