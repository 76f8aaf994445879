/*
 * Checks TOVProgress in two ways: the text and percentage it computes, and the pixels it paints.
 * Each widget is rendered to an image with Goruntu, and sample pixels are compared with RenkYakin
 * or counted by gray level. The Cubuk helper takes away the border and text, so fill boundaries
 * fall on exact pixel columns and rows.
 */
#include "GuiYardim.h"
#include "components/window/OVProgress.h"

#include <gtest/gtest.h>

TEST(TOVProgress, MetinKonumYuzde)
{
    struct Durum {
        QString statement;
        bool showPosition;
        int position, max;
        QString beklenen;
    };
    const Durum durumlar[] = {
        {{}, false, 0, 0, QStringLiteral(" %0")},  // Max 0: nothing to divide by
        {{}, false, 5, -10, QStringLiteral(" %0")},
        {QStringLiteral("Yedekleniyor"), true, 25, 200, QStringLiteral("Yedekleniyor (25/200) %13")},
        {QStringLiteral("Dosya"), false, 1, 3, QStringLiteral("Dosya %33")},
        {{}, true, 150, 100, QStringLiteral(" (150/100) %150")},
    };
    for (const Durum& d : durumlar) {
        TOVProgress p;
        p.setStatement(d.statement);
        p.setShowPosition(d.showPosition);
        p.setMax(d.max);
        p.setPosition(d.position);
        EXPECT_EQ(p.metin(), d.beklenen) << d.beklenen.toStdString();
    }
    TOVProgress kapali;
    kapali.setPosition(40);
    kapali.setShowText(false);
    EXPECT_TRUE(kapali.metin().isEmpty());
    // With no max set, position 40 gives exactly 40 percent. Turning the text off empties metin()
    // but leaves yuzde() as it was.
    EXPECT_DOUBLE_EQ(kapali.yuzde(), 40.0);
}

namespace {

// A bar without border or text so that every inner pixel is bar.
struct Cubuk : TOVProgress {
    Cubuk(TOVProgress::Yonelim yon, QSize boyut)
    {
        setBorderStyle(bsNone);
        setShowText(false);
        setOriention(yon);
        setBackColor(Qt::white);
        setForeColor(Qt::red);
        resize(boyut);
    }
};

}  // namespace

TEST(TOVProgress, YatayVeDikeyDolum)
{
    Cubuk yatay(TOVProgress::asHorizontal, {200, 20});
    yatay.setPosition(50);
    QImage g = Goruntu(yatay);
    // Position 50 of the default maximum fills 100 of the 200 columns. The samples at 98 and 102
    // sit two pixels either side of that edge.
    EXPECT_TRUE(RenkYakin(g.pixel(5, 10), Qt::red));
    EXPECT_TRUE(RenkYakin(g.pixel(98, 10), Qt::red));
    EXPECT_TRUE(RenkYakin(g.pixel(102, 10), Qt::white));
    EXPECT_TRUE(RenkYakin(g.pixel(195, 10), Qt::white));

    // Vertical bars fill from the bottom.
    Cubuk dikey(TOVProgress::asVertical, {20, 200});
    // 50 of 200 is a quarter of the 200-pixel height, so red runs from the bottom up to y=150. The
    // samples at 152 and 147 sit on either side of it.
    dikey.setMax(200);
    dikey.setPosition(50);
    g = Goruntu(dikey);
    EXPECT_TRUE(RenkYakin(g.pixel(10, 195), Qt::red));
    EXPECT_TRUE(RenkYakin(g.pixel(10, 152), Qt::red));
    EXPECT_TRUE(RenkYakin(g.pixel(10, 147), Qt::white));
    EXPECT_TRUE(RenkYakin(g.pixel(10, 5), Qt::white));

    // Past the maximum the bar is full, and no further.
    yatay.setPosition(300);
    g = Goruntu(yatay);
    // Position 300 paints even the last column, 199. Position -20 leaves column 0 white, so the
    // fill is limited at both ends.
    EXPECT_TRUE(RenkYakin(g.pixel(199, 10), Qt::red));
    yatay.setPosition(-20);
    g = Goruntu(yatay);
    EXPECT_TRUE(RenkYakin(g.pixel(0, 10), Qt::white));
}

TEST(TOVProgress, ResimlerIkisiDeVarsaRenklerinYerine)
{
    Cubuk c(TOVProgress::asHorizontal, {200, 20});
    c.setPosition(25);
    c.setForeImage(DuzResim(Qt::green, {10, 10}));
    // Only the fore image is set here, so the fill at x=10 stays the red fore colour.
    QImage g = Goruntu(c);  // one picture alone: the colours stay
    EXPECT_TRUE(RenkYakin(g.pixel(10, 10), Qt::red));

    c.setBackImage(DuzResim(Qt::blue, {10, 10}));
    g = Goruntu(c);
    // Once both images are set, position 25 fills 50 columns with the green image, and x=150 shows
    // the blue back image.
    EXPECT_TRUE(RenkYakin(g.pixel(10, 10), Qt::green));
    EXPECT_TRUE(RenkYakin(g.pixel(150, 10), Qt::blue));
}

TEST(TOVProgress, BosCubukYalnizcaMetniGosterir)
{
    TOVProgress p;
    p.setBorderStyle(TOVProgress::bsNone);
    p.setBackColor(Qt::white);
    p.setForeColor(Qt::black);
    p.setMax(0);
    p.setPosition(10);
    p.resize(200, 24);
    const QImage g = Goruntu(p);
    EXPECT_EQ(p.metin(), QStringLiteral(" %0"));
    // Nothing is filled at the left; the text sits in the middle, inverted
    // over the white back.
    EXPECT_TRUE(RenkYakin(g.pixel(2, 12), Qt::white));
    // Counts dark pixels in the middle band, columns 70 to 129, where the centred " %0" text
    // falls. More than five means the text was drawn dark over the unfilled white back.
    int koyu = 0;
    for (int x = 70; x < 130; ++x)
        for (int y = 0; y < 24; ++y)
            koyu += qGray(g.pixel(x, y)) < 100;
    EXPECT_GT(koyu, 5);
}

TEST(TOVProgress, MetinIkiBolumdeDeOkunur)
{
    // A full bar in black: the text over it must come out light.
    TOVProgress p;
    p.setBorderStyle(TOVProgress::bsNone);
    p.setBackColor(Qt::white);
    p.setForeColor(Qt::black);
    p.setStatement(QStringLiteral("MMMMMMMM"));
    p.setPosition(100);
    p.resize(200, 24);
    const QImage g = Goruntu(p);
    // Over the full black fill, pixels with gray above 155 can come only from text drawn light.
    // The wide "MMMMMMMM" statement gives the band 40 to 159 enough of them to pass 20.
    int acik = 0;
    for (int x = 40; x < 160; ++x)
        for (int y = 0; y < 24; ++y)
            acik += qGray(g.pixel(x, y)) > 155;
    EXPECT_GT(acik, 20);
}
