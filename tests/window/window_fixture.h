// A freshly started main window and access to its controls by name.
#pragma once

#include "moveplate.h"

#include <QLocale>
#include <QTest>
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

    std::unique_ptr<TMovePlate> plate;
};
