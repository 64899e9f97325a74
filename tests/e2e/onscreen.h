// The program on the virtual screen as a user meets it: started by its run
// command, its window found by caption, its drawing area found in a screenshot,
// and what the screen shows compared with what the model computes.
#pragma once

#include "program.h"
#include "screen.h"
#include "wait.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace e2e {

// From the command line.
inline std::string ProgramPath;
inline std::string ResourcesDirectory;
inline std::string ScreenshotPath; // where to save the window after the clicks, if anywhere
inline std::string Language;       // the program's --lang, if any

// The caption the program's window has in the language it runs in.
inline std::string WindowCaption()
{
    return Language == "en" ? "Urban Land Use Model" : "Städtisches Flächennutzungsmodell";
}

// Where the pictures lie that the window's graphs show: the program's own
// German pictures in its working directory stand for those in its language.
inline std::string ShownPicturesDirectory()
{
    return Language == "en" ? ResourcesDirectory + "/en" : ResourcesDirectory;
}

// The run command: the program started in the resources directory, on the
// virtual screen through the X11 platform, with these further variables.
TLaunch RunCommand(const TVirtualScreen& screen, const std::string& program,
                   std::vector<std::pair<std::string, std::string>> set = {});

// Waits until the program shows its window. Empty when it does; otherwise why
// not, with everything the program wrote to its error output.
std::string AwaitWindow(const TVirtualScreen& screen, TProgram& program, std::chrono::milliseconds limit,
                        unsigned long& window);

// The top-left corner of the field on the screenshot, searched inside `within`
// by the field's lowest row, which is unlike any other row of the window.
std::optional<model::TPoint> FindField(const model::TSurface& shot, const TRect& within,
                                       const model::TSurface& field);

// The block of the screenshot at (x, y) of the given size; pixels off the screen are black.
model::TSurface Crop(const model::TSurface& shot, int32_t x, int32_t y, int32_t width, int32_t height);

// Empty when the screenshot shows `expected` at (x, y). Otherwise a description
// of the difference; with `keepPictures` both pictures are then written as PPM
// files named after `what` into the working directory.
std::string Difference(const model::TSurface& shot, int32_t x, int32_t y, const model::TSurface& expected,
                       std::string_view what, bool keepPictures = true);

} // namespace e2e
