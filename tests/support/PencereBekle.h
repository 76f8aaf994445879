#pragma once
// Runs `is` on the first visible top-level window of type T once the event
// loop runs: the way a test answers a modal window opened next.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

template <class T>
void pencereGelince(std::function<void(T*)> is)
{
    QTimer::singleShot(0, [is = std::move(is)] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<T*>(w); p && p->isVisible()) {
                is(p);
                return;
            }
        ADD_FAILURE() << "no window";
    });
}
