#include "components/window/OvAnimate.h"

#include <QCloseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Pencere : QWidget {
    bool kapanabilir = true;
    void closeEvent(QCloseEvent* olay) override
    {
        if (kapanabilir)
            olay->accept();
        else
            olay->ignore();
    }
};

QList<int> adimlar(const QSignalSpy& spy)
{
    QList<int> sonuc;
    for (const QList<QVariant>& a : spy)
        sonuc << a.at(0).toInt();
    return sonuc;
}

}  // namespace

TEST(TOvAnimate, AcilistaBelirirKapanistaSoner)
{
    Pencere p;
    auto* a = new TOvAnimate(&p);
    a->setStartInt(1);
    a->setStartStep(60);
    a->setMaxValue(200);
    a->setStopInt(1);
    a->setStopStep(80);
    a->setActive(true);
    EXPECT_EQ(p.windowOpacity(), 0.0);  // transparent until shown

    QSignalSpy adim(a, &TOvAnimate::degerDegisti);
    QSignalSpy girisBitti(a, &TOvAnimate::afterStartAnim);
    p.show();
    ASSERT_TRUE(girisBitti.wait(2000));
    EXPECT_EQ(adimlar(adim), (QList<int>{0, 60, 120, 180, 200}));
    EXPECT_NEAR(p.windowOpacity(), 200 / 255.0, 0.01);

    // Closing fades out with the event loop running, then raises the end
    // event while the window is still there, then the window closes.
    adim.clear();
    bool zamanlayiciCalisti = false;
    bool sonundaGorunur = false;
    QTimer::singleShot(0, &p, [&] { zamanlayiciCalisti = true; });
    QObject::connect(a, &TOvAnimate::afterEndAnim, &p, [&] {
        sonundaGorunur = p.isVisible();
        EXPECT_TRUE(zamanlayiciCalisti);
    });
    EXPECT_TRUE(p.close());
    EXPECT_EQ(adimlar(adim), (QList<int>{120, 40, 0}));
    EXPECT_TRUE(sonundaGorunur);
    EXPECT_FALSE(p.isVisible());

    // Shown again, it fades in again instead of staying transparent.
    girisBitti.clear();
    p.show();
    ASSERT_TRUE(girisBitti.wait(2000));
    EXPECT_EQ(a->deger(), 200);
}

TEST(TOvAnimate, SifirAdimHemen)
{
    Pencere p;
    auto* a = new TOvAnimate(&p);
    a->setStartStep(0);
    a->setStopStep(0);
    a->setActive(true);
    QSignalSpy girisBitti(a, &TOvAnimate::afterStartAnim);
    QSignalSpy cikisBitti(a, &TOvAnimate::afterEndAnim);
    p.show();
    EXPECT_EQ(girisBitti.count(), 1);
    EXPECT_EQ(p.windowOpacity(), 1.0);
    EXPECT_TRUE(p.close());
    EXPECT_EQ(cikisBitti.count(), 1);

    // An inactive component leaves the window alone.
    Pencere q;
    auto* b = new TOvAnimate(&q);
    QSignalSpy hic(b, &TOvAnimate::afterStartAnim);
    q.show();
    EXPECT_EQ(q.windowOpacity(), 1.0);
    EXPECT_TRUE(q.close());
    EXPECT_EQ(hic.count(), 0);
}

TEST(TOvAnimate, ReddedilenKapanisVeSureSiniri)
{
    Pencere p;
    auto* a = new TOvAnimate(&p);
    a->setStartStep(0);
    a->setStopInt(20);
    a->setStopStep(1);          // 255 steps of 20 ms: far beyond the limit
    a->setEnUzunKapanis(150);
    a->setActive(true);
    p.show();
    p.kapanabilir = false;
    QSignalSpy cikisBitti(a, &TOvAnimate::afterEndAnim);
    EXPECT_FALSE(p.close());
    EXPECT_EQ(cikisBitti.count(), 1);  // the limit ended the fade
    EXPECT_GT(a->deger(), 200);
    EXPECT_LT(a->deger(), 255);
    // The window refused to close: it comes back fully.
    QTest::qWait(10);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(a->deger(), 255);
    EXPECT_EQ(p.windowOpacity(), 1.0);
}
