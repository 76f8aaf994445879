#include "GuiYardim.h"
#include "components/window/OVFormHeader.h"
#include "components/edits/ResimListesi.h"

#include <QAction>
#include <QDialog>
#include <gtest/gtest.h>

TEST(TOVFormHeader, VarsayilanlarVeBosResimYerineDaire)
{
    TOVFormHeader h;
    EXPECT_EQ(h.sizeHint().height(), 30);
    EXPECT_EQ(h.startColor(), QColor(99, 147, 206));
    EXPECT_EQ(h.endColor(), QColor(229, 239, 255));
    EXPECT_EQ(h.titleColor(), QColor(Qt::white));
    EXPECT_EQ(h.titleFont().pointSize(), 14);
    EXPECT_TRUE(h.titleFont().bold());
    EXPECT_EQ(h.imageIndex(), -1);

    h.setStartColor(Qt::black);
    h.setEndColor(Qt::yellow);
    h.resize(400, 30);
    const QImage g = Goruntu(h);
    // The gradient runs from the start colour at the left to the end colour at
    // the right; the circle in the end colour stands in for the missing picture.
    EXPECT_TRUE(RenkYakin(g.pixel(3, 4), Qt::black, 12));
    EXPECT_TRUE(RenkYakin(g.pixel(395, 4), Qt::yellow, 12));
    EXPECT_TRUE(RenkYakin(g.pixel(15, 15), Qt::yellow));
}

TEST(TOVFormHeader, MenuOgesineBaglaninca)
{
    QAction oge(DuzSimge(Qt::red, {20, 20}), QStringLiteral("&Personel Kayıt"));
    TOVFormHeader h;
    h.setStartColor(Qt::black);
    h.setEndColor(Qt::black);
    h.setMenuItem(&oge);
    EXPECT_EQ(h.title(), QStringLiteral("Personel Kayıt"));
    h.resize(300, 30);
    QImage g = Goruntu(h);
    EXPECT_TRUE(RenkYakin(g.pixel(14, 15), Qt::red));  // the item's icon at the left

    oge.setText(QStringLiteral("Personel && Yetki"));  // the title follows the item
    EXPECT_EQ(h.title(), QStringLiteral("Personel & Yetki"));

    h.setMenuItem(nullptr);
    oge.setText(QStringLiteral("Başka"));
    EXPECT_EQ(h.title(), QStringLiteral("Personel & Yetki"));
}

TEST(TOVFormHeader, ResimListesindenSira)
{
    ResimListesi liste(QSize(16, 16));
    liste.ekle(DuzSimge(Qt::green));
    liste.ekle(DuzSimge(Qt::magenta));
    TOVFormHeader h;
    h.setStartColor(Qt::black);
    h.setEndColor(Qt::black);
    h.resize(300, 30);
    h.setImageList(&liste);
    h.setImageIndex(1);
    EXPECT_TRUE(RenkYakin(Goruntu(h).pixel(12, 15), Qt::magenta));

    liste.degistir(1, DuzSimge(Qt::cyan));  // the list changed: the bar follows
    EXPECT_TRUE(RenkYakin(Goruntu(h).pixel(12, 15), Qt::cyan));

    h.setImageIndex(7);  // no such picture: the circle, in the end colour (black)
    EXPECT_TRUE(RenkYakin(Goruntu(h).pixel(12, 15), Qt::black));
}

TEST(TOVFormHeader, DialogBasligi)
{
    QDialog d;
    EXPECT_EQ(DialogBasligi(QStringLiteral("Ana"), &d), QStringLiteral("Ana"));
    auto* baska = new TOVFormHeader(&d);
    baska->setTitle(QStringLiteral("Yanlış"));
    EXPECT_EQ(DialogBasligi(QStringLiteral("Ana"), &d), QStringLiteral("Ana"));
    auto* h = new TOVFormHeader(&d);
    h->setObjectName(QStringLiteral("OvFormHeader1"));
    h->setTitle(QStringLiteral("Filtre"));
    EXPECT_EQ(DialogBasligi(QStringLiteral("Ana"), &d), QStringLiteral("Ana - Filtre"));
}
