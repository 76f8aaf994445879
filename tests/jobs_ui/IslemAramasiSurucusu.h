#pragma once
// Drives the procedure search a test or the job card is about to open
// modally: once it is shown and its first filter has run (the filter lets
// events through while it runs), `is` runs in it; a window `is` leaves open is
// closed as a failure.

#include "jobs/ui/A_IslemAraU.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

inline void IslemAramasiniSur(std::function<void(TA_IslemAraF*)> is)
{
    auto* zamanlayici = new QTimer;
    zamanlayici->setInterval(5);
    QObject::connect(zamanlayici, &QTimer::timeout, [zamanlayici, is] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* a = qobject_cast<TA_IslemAraF*>(w);
            if (!a || !a->isVisible() || a->kayitSayisiMetni().isEmpty())
                continue;
            zamanlayici->stop();
            zamanlayici->deleteLater();
            a->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(a));
            is(a);
            if (a->isVisible()) {
                ADD_FAILURE() << "the search stayed open";
                a->reject();
            }
            return;
        }
    });
    zamanlayici->start();
}
