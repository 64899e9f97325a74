// A freshly started main window and access to its controls by name.
#pragma once

#include "moveplate.h"

#include <QApplication>
#include <QCheckBox>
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

    // Lets the event loop run for a while: only where the test is about what
    // does not happen meanwhile.
    static void RunFor(int milliseconds) { QTest::qWait(milliseconds); }

    // Waits until the window has shown that many frames more, or, where
    // nothing moves, until it has painted everything that changed: frames that
    // could not paint anything new do not run.
    void RunFrames(long long frames)
    {
        const long long until = plate->FrameCount() + frames;
        ASSERT_TRUE(QTest::qWaitFor([&] { return plate->FrameCount() >= until || Painted(); }))
            << "the frames stopped";
    }
    bool Painted() const { return plate->Paused() || !plate->Simulation().NextFrameCanDiffer(); }

    // A market that keeps moving, so that frames keep running.
    void AddMovingMarket()
    {
        ClickAt(Control("ImagePaint"), QPoint(412, 265));
        Control<QCheckBox>("CB_moveMarkt")->setChecked(true);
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
