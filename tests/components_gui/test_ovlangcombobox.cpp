/*
 * Checks that TOvLangComboBox keeps a hidden value for each shown item, lined up by index, and
 * that this value can already be read while the selection changes.
 */
#include "components/edits/OvLangComboBox.h"

#include <gtest/gtest.h>

TEST(TOvLangComboBox, GosterilenVeArkasindakiDeger)
{
    TOvLangComboBox c;
    QStringList okunan;
    // Records the value read inside each index change; the first ekle moves the index from -1 to
    // 0, so its value must already be stored at that moment.
    QObject::connect(&c, &QComboBox::currentIndexChanged, &c, [&] { okunan << c.secilenDeger(); });
    c.ekle(QStringLiteral("CARI_ADI"), QStringLiteral("CARI.CARI_ADI"));
    c.ekle(QStringLiteral("EMAIL"), QStringLiteral("CARI.EMAIL"));
    EXPECT_EQ(okunan, QStringList{QStringLiteral("CARI.CARI_ADI")});  // the first item's value was in place
    c.setCurrentIndex(1);
    EXPECT_EQ(c.secilenDeger(), QStringLiteral("CARI.EMAIL"));
    EXPECT_TRUE(c.degeriSec(QStringLiteral("CARI.CARI_ADI")));
    EXPECT_EQ(c.currentIndex(), 0);
    EXPECT_FALSE(c.degeriSec(QStringLiteral("YOK")));

    // Items filled without their values: no value rather than a wrong one.
    c.addItem(QStringLiteral("TEL"));
    c.setCurrentIndex(2);
    EXPECT_EQ(c.secilenDeger(), QString());
    c.ekle(QStringLiteral("GSM"), QStringLiteral("CARI.GSM"));
    EXPECT_EQ(c.deger(3), QStringLiteral("CARI.GSM"));

    c.temizle();
    EXPECT_EQ(c.count(), 0);
    EXPECT_TRUE(c.fieldList().isEmpty());
    EXPECT_EQ(c.secilenDeger(), QString());
}
