/*
 * Keeps a value list parallel to the items: ekle stores the value at its item's position before
 * adding the item, and the lookups read by position.
 */
#include "components/edits/OvLangComboBox.h"

TOvLangComboBox::TOvLangComboBox(QWidget* ebeveyn) : QComboBox(ebeveyn) {}

void TOvLangComboBox::ekle(const QString& oge, const QString& deger)
{
    // Values first: a handler of the selection change may read the new value.
    while (fieldList_.size() < count())
        fieldList_.append(QString());
    // After padding, a list of exactly count() entries gets the value appended; a longer one set
    // through setFieldList has its entry at count() overwritten.
    if (fieldList_.size() == count())
        fieldList_.append(deger);
    else
        fieldList_[count()] = deger;
    addItem(oge);
}

void TOvLangComboBox::temizle()
{
    fieldList_.clear();
    clear();
}

QString TOvLangComboBox::deger(int sira) const
{
    return sira >= 0 && sira < fieldList_.size() ? fieldList_.at(sira) : QString();
}

QString TOvLangComboBox::secilenDeger() const
{
    return deger(currentIndex());
}

bool TOvLangComboBox::degeriSec(const QString& aranan)
{
    const int sira = int(fieldList_.indexOf(aranan));
    if (sira < 0 || sira >= count())
        return false;
    setCurrentIndex(sira);
    return true;
}
