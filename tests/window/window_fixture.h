// A freshly started main window and access to its controls by name.
#pragma once

#include "moveplate.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        plate = std::make_unique<TMovePlate>();
        plate->show();
    }
    void TearDown() override { plate.reset(); }

    template <class T = QWidget> T* Control(const char* name) const
    {
        T* w = plate->findChild<T*>(QString::fromLatin1(name));
        if (!w) ADD_FAILURE() << "no control " << name;
        return w;
    }

    // Lets the event loop run, and with it the frames, for a while.
    static void RunFor(int milliseconds) { QTest::qWait(milliseconds); }

    // Waits until the window has shown that many frames more.
    void RunFrames(long long frames)
    {
        const long long until = plate->FrameCount() + frames;
        ASSERT_TRUE(QTest::qWaitFor([&] { return plate->FrameCount() >= until; })) << "the frames stopped";
    }

    // Moves the pointer to p over the widget and clicks there. The pointer
    // first goes elsewhere: a move to where it already is reports nothing.
    static void ClickAt(QWidget* widget, QPoint p)
    {
        QTest::mouseMove(widget, p + QPoint(1, 1));
        QTest::mouseMove(widget, p);
        QTest::mouseClick(widget, Qt::LeftButton, {}, p);
    }

    std::unique_ptr<TMovePlate> plate;
};

// A main window that also has the keyboard focus: keys and shortcuts go to
// the active window.
class FocusedWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QApplication::setActiveWindow(plate.get());
        plate->windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == plate->windowHandle(); }));
    }
};
