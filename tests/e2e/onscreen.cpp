/*
 * Gives the end-to-end tests their view of the program on the virtual screen. RunCommand builds
 * the launch that TProgram starts, and AwaitWindow polls until that window appears. FindField then
 * locates the drawing area in a screenshot, and Crop with Difference compares that area with the
 * model's picture. All launches share one settings folder, made on first use and removed when the
 * test process exits.
 */
#include "onscreen.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace e2e {

namespace {

// Prints the low byte first, then the next two, so 0x00FF8000 becomes "#0080FF"; the buffer holds
// the seven characters and the terminating zero.
std::string Hex(model::TColor c) // as #RRGGBB
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return text;
}

// Writes a binary PPM: the "P6" header with width, height and 255 as the largest value, then three
// bytes per pixel, row by row, in the same byte order as Hex.
void WritePpm(const model::TSurface& s, const std::string& path)
{
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << s.Width() << ' ' << s.Height() << "\n255\n";
    for (int32_t y = 0; y < s.Height(); ++y)
        for (int32_t x = 0; x < s.Width(); ++x) {
            const model::TColor c = s.Pixel(x, y);
            const char rgb[3] = {static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                                 static_cast<char>((c >> 16) & 0xFF)};
            file.write(rgb, 3);
        }
}

// The programs' settings (a remembered zoom) in a folder of the test run's own,
// empty at its start and gone at its end: the user's settings change nothing.
const std::string& ConfigHome()
{
    // Made once, on the first call; later calls, including the one in the exit handler, return the
    // same path.
    static const std::string home = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "flaeche-e2e-config.XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place; when it fails, the launches get a path that cannot
        // exist and no removal is registered.
        if (mkdtemp(pattern.data()) == nullptr) return std::string("/nonexistent");
        std::atexit([] { std::filesystem::remove_all(ConfigHome()); });
        return pattern;
    }();
    return home;
}

std::string FileName(std::string_view what)
{
    std::string name = "e2e-";
    // Every character that is not a letter or digit becomes '-', so "graph 1" gives "e2e-graph-1".
    for (char c : what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return name;
}

} // namespace

TLaunch RunCommand(const TVirtualScreen& screen, const std::string& program,
                   std::vector<std::pair<std::string, std::string>> set)
{
    TLaunch launch;
    launch.Path = program;
    // The program gets "--lang" only when a language was given on the command line.
    if (!Language.empty()) launch.Arguments = {"--lang", Language};
    launch.WorkingDirectory = ResourcesDirectory;
    launch.Set = {{"DISPLAY", screen.DisplayName()}, {"QT_QPA_PLATFORM", "xcb"}, {"XDG_CONFIG_HOME", ConfigHome()}};
    for (auto& [key, value] : set) {
        // A caller's variable replaces a default or earlier one of the same name, so for a name
        // given twice the last value wins.
        std::erase_if(launch.Set, [&key = key](const auto& kv) { return kv.first == key; });
        launch.Set.emplace_back(key, value);
    }
    // The designed German window, whatever language the test runs in.
    launch.Remove = {"WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    return launch;
}

std::string AwaitWindow(const TVirtualScreen& screen, TProgram& program, std::chrono::milliseconds limit,
                        unsigned long& window)
{
    // Reset first, so a failed wait always leaves window at 0.
    window = 0;
    bool ended = false;
    WaitFor(
        [&] {
            // Once the process has ended the search stops at once, and ended tells the two
            // failures apart afterwards.
            if (!program.Running()) return ended = true;
            window = screen.FindWindow(WindowCaption());
            return window != 0;
        },
        limit);
    if (window != 0) return {};
    const std::string output = program.ErrorOutput();
    std::ostringstream why;
    if (ended)
        why << "the program " << program.EndDescription() << " before its window \"" << WindowCaption()
            << "\" appeared";
    else
        why << "no window captioned \"" << WindowCaption() << "\" appeared within "
            << std::chrono::duration_cast<std::chrono::seconds>(limit).count() << " s (the program is still running)";
    why << "; its error output" << (output.empty() ? " is empty" : ":\n" + output);
    return why.str();
}

// Only the field's lowest row is compared, and the first match in row order wins. The search area
// is clipped to the screenshot, and the field must be at least one row high.
std::optional<model::TPoint> FindField(const model::TSurface& shot, const TRect& within, const model::TSurface& field)
{
    const int32_t w = field.Width(), h = field.Height();
    const model::TColor* lowest = field.Row(h - 1);
    const int32_t left = std::max(within.X, 0), top = std::max(within.Y, 0);
    const int32_t right = std::min(within.X + within.Width, shot.Width());
    const int32_t bottom = std::min(within.Y + within.Height, shot.Height());
    // Rows start h - 1 below the top and columns stop w short of the right edge, so the whole
    // field fits inside the area. For a 10x4 field in (0,0,100,50), y runs from 3 to 49, and a
    // match at x 7, y 20 returns (7,17).
    for (int32_t y = top + h - 1; y < bottom; ++y) {
        const model::TColor* row = shot.Row(y);
        for (int32_t x = left; x + w <= right; ++x)
            if (std::equal(lowest, lowest + w, row + x)) return model::TPoint{x, y - (h - 1)};
    }
    return std::nullopt;
}

model::TSurface Crop(const model::TSurface& shot, int32_t x, int32_t y, int32_t width, int32_t height)
{
    model::TSurface block(width, height, model::clBlack);
    for (int32_t j = 0; j < height; ++j)
        for (int32_t i = 0; i < width; ++i)
            if (shot.Contains(int64_t{x} + i, int64_t{y} + j)) block.SetPixel(i, j, shot.Pixel(x + i, y + j));
    return block;
}

std::string Difference(const model::TSurface& shot, int32_t x, int32_t y, const model::TSurface& expected,
                       std::string_view what, bool keepPictures)
{
    const model::TSurface shown = Crop(shot, x, y, expected.Width(), expected.Height());
    if (shown == expected) return {};
    int64_t count = 0;
    // The bounding box starts inverted, so the first differing pixel sets all four corners.
    int32_t x0 = expected.Width(), y0 = expected.Height(), x1 = -1, y1 = -1;
    std::optional<model::TPoint> first;
    for (int32_t j = 0; j < expected.Height(); ++j)
        for (int32_t i = 0; i < expected.Width(); ++i)
            if (shown.Pixel(i, j) != expected.Pixel(i, j)) {
                ++count;
                // The first difference in row order is the one whose colours the description
                // reports.
                if (!first) first = model::TPoint{i, j};
                x0 = std::min(x0, i), y0 = std::min(y0, j), x1 = std::max(x1, i), y1 = std::max(y1, j);
            }
    const std::string name = FileName(what);
    if (keepPictures) {
        // The files go into the test's working directory, not the program's resources directory.
        WritePpm(shown, name + "-shown.ppm");
        WritePpm(expected, name + "-expected.ppm");
    }
    std::ostringstream text;
    text << what << " (" << expected.Width() << "x" << expected.Height() << " at screen " << x << "," << y
         << "): " << count << " pixels differ from the model, within (" << x0 << "," << y0 << ")-(" << x1 << ","
         << y1 << "); the first at (" << first->X << "," << first->Y << ") shows " << Hex(shown.Pixel(first->X, first->Y))
         << " where the model has " << Hex(expected.Pixel(first->X, first->Y));
    if (keepPictures) text << " [pictures: " << name << "-shown.ppm, " << name << "-expected.ppm]";
    return text.str();
}

} // namespace e2e
