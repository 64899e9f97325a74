/*
 * Starts a private Xvfb server and drives it for the tests. Start takes the first display number
 * in 90..120 that has neither a lock file nor a socket, forks the server, and polls until it can
 * connect, the server ends, or 15 s pass; it then checks for XTest. Screenshots read the root
 * window and rebuild each pixel from the image's channel masks. Window lookup walks the window
 * tree comparing captions. Input goes through XTest with an XSync after each event, and the
 * destructor closes the connection before ending the server.
 */
#include "screen.h"

#include "wait.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace e2e {

namespace {

// Windows may vanish between listing and reading them; that is no reason to end.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// A prefix with a number after it (written so that GCC 12 raises no false
// -Wrestrict warning, as it does for a literal plus std::to_string).
std::string Numbered(const char* prefix, int number, const char* suffix = "")
{
    std::string text(prefix);
    text += std::to_string(number);
    text += suffix;
    return text;
}

// WNOHANG only polls and never blocks; when the child has ended this call also reaps it, so later
// calls no longer see it.
bool ServerEnded(pid_t server, int* status = nullptr)
{
    int s = 0;
    const bool ended = waitpid(server, &s, WNOHANG) == server;
    if (ended && status != nullptr) *status = s;
    return ended;
}

void EndServer(pid_t server)
{
    // The default of -1 means no server was started; a pid of 0 would make kill signal the whole
    // process group.
    if (server <= 0) return;
    kill(server, SIGTERM);
    // The server gets 5 s after SIGTERM, checked every 50 ms, before it is killed outright.
    const bool ended = WaitFor([&] { return ServerEnded(server); }, std::chrono::seconds(5));
    if (!ended) {
        kill(server, SIGKILL);
        // The blocking wait reaps the killed server so no zombie remains.
        waitpid(server, nullptr, 0);
    }
}

pid_t StartServer(int number)
{
    const std::string name = Numbered(":", number);
    // For example "1280x1024x24": one screen of this size at 24-bit depth.
    const std::string screen = std::to_string(TVirtualScreen::ScreenWidth) + "x" +
                               std::to_string(TVirtualScreen::ScreenHeight) + "x24";
    const pid_t pid = fork();
    // The parent gets the child's pid here, or -1 when fork failed, which Start reports.
    if (pid != 0) return pid;
    // The child: the server dies with the test, and its talk goes nowhere.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
    // -noreset keeps the server from resetting each time its last client disconnects between test
    // steps.
    execlp("Xvfb", "Xvfb", name.c_str(), "-nolisten", "tcp", "-noreset", "-screen", "0", screen.c_str(),
           static_cast<char*>(nullptr));
    // Reached only when execlp failed; Start reads 127 as "Xvfb cannot be run".
    _exit(127);
}

int MaskShift(unsigned long mask)
{
    int shift = 0;
    // Counts trailing zero bits: a mask of 0xFF00 gives 8; a zero mask gives 0.
    while (mask != 0 && (mask & 1u) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

std::string TextProperty(Display* display, Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    // The length is counted in 32-bit units, so at most 16 KiB of text is read and anything longer
    // is cut.
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        data != nullptr) {
        // Only 8-bit data of the requested type counts; anything else leaves the text empty.
        if (actualType == type && format == 8) text.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return text;
}

std::string Caption(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    // The UTF-8 _NET_WM_NAME comes first; WM_NAME is used only when it is missing or empty.
    std::string caption = TextProperty(display, window, netName, utf8);
    if (!caption.empty()) return caption;
    XTextProperty property{};
    if (XGetWMName(display, window, &property) != 0 && property.value != nullptr) {
        char** list = nullptr;
        int count = 0;
        // A positive result still delivers a list, with some characters not convertible, so it is
        // accepted.
        if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && list != nullptr) {
            if (count > 0) caption = list[0];
            XFreeStringList(list);
        }
        XFree(property.value);
    }
    return caption;
}

bool Viewable(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

// Depth-first over the root's children and their children: without a window
// manager the program's windows are the root's own children.
Window Search(Display* display, Window parent, const std::string& caption, int depth)
{
    Window root = 0, parentOfParent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, parent, &root, &parentOfParent, &children, &count) == 0) return 0;
    // The children are copied first so that the Xlib buffer can be freed before the recursion.
    std::vector<Window> list(children, children + count);
    if (children != nullptr) XFree(children);
    // Every child at this level is checked before any descent, so a shallower match wins.
    for (Window w : list)
        if (Viewable(display, w) && Caption(display, w) == caption) return w;
    if (depth > 0)
        for (Window w : list)
            if (const Window found = Search(display, w, caption, depth - 1)) return found;
    return 0;
}

} // namespace

std::unique_ptr<TVirtualScreen> TVirtualScreen::Start(std::string& error)
{
    // Xlib's default handler ends the process; this one lets calls on vanished windows simply
    // fail.
    XSetErrorHandler(IgnoreXError);
    error.clear();
    for (int number = 90; number <= 120; ++number) {
        const std::string lock = Numbered("/tmp/.X", number, "-lock");
        const std::string socket = Numbered("/tmp/.X11-unix/X", number);
        struct stat info {};
        // Either file means another server claims this number.
        if (stat(lock.c_str(), &info) == 0 || stat(socket.c_str(), &info) == 0) continue; // taken
        const pid_t server = StartServer(number);
        if (server < 0) {
            error = "cannot fork for Xvfb";
            return nullptr;
        }
        const std::string name = Numbered(":", number);
        Display* display = nullptr;
        bool ended = false;
        int status = 0;
        // This stops either on the server's end, recorded in `ended` and `status`, or on a
        // successful connection.
        WaitFor(
            [&] {
                if (ServerEnded(server, &status)) return ended = true;
                display = XOpenDisplay(name.c_str());
                return display != nullptr;
            },
            std::chrono::seconds(15));
        // A connection to a server that is not ours: ours found the number taken.
        if (display != nullptr && ServerEnded(server, &status)) ended = true;
        if (display != nullptr && !ended) {
            int event = 0, firstError = 0, major = 0, minor = 0;
            if (!XTestQueryExtension(display, &event, &firstError, &major, &minor)) {
                XCloseDisplay(display);
                EndServer(server);
                error = "the X server on " + name + " has no XTest extension";
                return nullptr;
            }
            auto screen = std::unique_ptr<TVirtualScreen>(new TVirtualScreen);
            screen->server_ = server;
            screen->displayName_ = name;
            screen->display_ = display;
            return screen;
        }
        if (display != nullptr) XCloseDisplay(display);
        if (!ended) {
            EndServer(server);
            error = "Xvfb on " + name + " did not accept connections within 15 s";
            return nullptr;
        }
        // 127 is the child's exit code after a failed execlp.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
            error = "cannot run Xvfb: is it installed and on the PATH?";
            return nullptr;
        }
        // The server ended at once: most likely another one took the number; try the next.
        error = "Xvfb ended at start on " + name + " and on every free display number after it";
    }
    // The message is still empty only when every number in 90..120 was taken.
    if (error.empty()) error = "no free display number in :90..:120";
    return nullptr;
}

TVirtualScreen::~TVirtualScreen()
{
    // The connection is closed before the server is ended, so the client does not lose its server
    // while still connected.
    if (display_ != nullptr) XCloseDisplay(display_);
    EndServer(server_);
}

model::TSurface TVirtualScreen::Shot() const
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, DefaultRootWindow(display_), &attributes);
    // The whole root window, 1280x1024 on this server.
    return Shot({0, 0, attributes.width, attributes.height});
}

model::TSurface TVirtualScreen::Shot(const TRect& part) const
{
    // The surface is black-filled, so a failed XGetImage still returns a surface of the requested
    // size.
    model::TSurface shot(part.Width, part.Height, model::clBlack);
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), part.X, part.Y, static_cast<unsigned>(part.Width),
                              static_cast<unsigned>(part.Height), AllPlanes, ZPixmap);
    if (image == nullptr) return shot;
    const int redShift = MaskShift(image->red_mask), greenShift = MaskShift(image->green_mask),
              blueShift = MaskShift(image->blue_mask);
    for (int32_t y = 0; y < part.Height; ++y) {
        model::TColor* row = shot.Row(y);
        for (int32_t x = 0; x < part.Width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            const model::TColor r = (p & image->red_mask) >> redShift;
            const model::TColor g = (p & image->green_mask) >> greenShift;
            const model::TColor b = (p & image->blue_mask) >> blueShift;
            // With a red mask of 0xFF0000 (shift 16), pixel 0x123456 gives r 0x12, g 0x34, b 0x56,
            // and so 0x563412.
            row[x] = r | g << 8 | b << 16;
        }
    }
    XDestroyImage(image);
    return shot;
}

unsigned long TVirtualScreen::FindWindow(const std::string& caption) const
{
    // A depth of 2 searches the root's children and two further levels below them.
    return Search(display_, DefaultRootWindow(display_), caption, 2);
}

TRect TVirtualScreen::WindowRect(unsigned long window) const
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0) return {};
    int x = 0, y = 0;
    Window child = 0;
    // Translating the window's origin to root coordinates gives the inside's position, without any
    // frame.
    if (!XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child)) return {};
    return {x, y, attributes.width, attributes.height};
}

void TVirtualScreen::MoveTo(int32_t x, int32_t y)
{
    // A screen of -1 means the current screen.
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
}

void TVirtualScreen::Click(int32_t x, int32_t y)
{
    MoveTo(x, y);
    // Syncing after the press makes the server handle it before the release is sent.
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XSync(display_, False);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XSync(display_, False);
}

void TVirtualScreen::Key(const char* name)
{
    const unsigned int code = XKeysymToKeycode(display_, XStringToKeysym(name));
    // The press and release are synced separately, as in Click.
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XSync(display_, False);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

} // namespace e2e
