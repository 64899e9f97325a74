// A virtual X screen for the end-to-end tests: a private Xvfb server, the
// connection to it, screenshots of the root window and real input through XTest.
#pragma once

#include "canvas.h"

#include <sys/types.h>

#include <memory>
#include <string>

struct _XDisplay;

namespace e2e {

struct TRect {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

class TVirtualScreen {
public:
    static constexpr int32_t ScreenWidth = 1280;
    static constexpr int32_t ScreenHeight = 1024;

    // Starts Xvfb on the first free display of :90..:120 (no TCP, one screen of
    // 1280x1024x24, no window manager) and connects to it. Null and the reason in
    // `error` when no server could be started.
    static std::unique_ptr<TVirtualScreen> Start(std::string& error);
    ~TVirtualScreen();
    TVirtualScreen(const TVirtualScreen&) = delete;
    TVirtualScreen& operator=(const TVirtualScreen&) = delete;

    // ":93", for the DISPLAY of the programs started on this screen.
    const std::string& DisplayName() const { return displayName_; }

    // The root window's pixels, as model colours (0x00BBGGRR); or those of a
    // part of it, which must lie on the screen.
    model::TSurface Shot() const;
    model::TSurface Shot(const TRect& part) const;

    // The top-level window that is viewable and carries this caption (UTF-8, read
    // from _NET_WM_NAME, else WM_NAME); 0 when there is none.
    unsigned long FindWindow(const std::string& caption) const;
    // The window's place on the screen, its inside without any frame; empty when
    // the window is gone.
    TRect WindowRect(unsigned long window) const;

    // The pointer moved to the screen position, as a user would move it.
    void MoveTo(int32_t x, int32_t y);
    // Pointer to the position, then a press and a release of the left button.
    void Click(int32_t x, int32_t y);
    // A press and a release of the key of this X key-symbol name ("p", "Tab"),
    // wherever the keyboard focus is.
    void Key(const char* name);

private:
    TVirtualScreen() = default;

    pid_t server_ = -1;
    std::string displayName_;
    _XDisplay* display_ = nullptr;
};

} // namespace e2e
