// The program's command line: the window's options, and the headless front
// end's actions and outputs.
#pragma once

#include "controls.h"
#include "filename.h"
#include "sweep.h"
#include "render.h"
#include "zoom.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

// A command line the program cannot take; the text says which argument and why.
class TOptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the user does to the simulation before the frames, in the order given.
struct THeadlessAction {
    enum class TKind { Market, Set, Check };
    TKind Kind;
    int32_t X = 0, Y = 0;                // Market: where the pointer goes and clicks
    model::TScrollBarId Bar{};           // Set
    model::TCheckBoxId Box{};            // Check
    int32_t Value = 0;                   // Set: the position; Check: 0 or 1
};

struct TOptions {
    bool Help = false;
    std::optional<int> FrameRate; // frames per second, 0 unpaced
    QString Language;             // "de", "en", or empty: as the system's
    QString PageUrl;              // the web page's address for links; empty: as remembered
    std::optional<model::TZoom> Zoom; // for this start; none: the one remembered
    bool Headless = false;
    TFileName Setup; // a file or a link to a situation; empty: none (an empty name is refused)
    std::optional<size_t> Example; // a prepared situation (model::Examples()), in place of a setup
    std::vector<THeadlessAction> Actions;
    long long Frames = 1;
    TFileName Png, Csv, SaveSetup, Table; // empty: not written; "-": standard output
    // A sweep: its axes (none: a single run), the threads (0: one per core)
    // and the slice K/N of its runs.
    std::vector<model::TSweepAxis> Sweep;
    int Jobs = 0;
    uint64_t SliceK = 1, SliceN = 1;
    // Options beside the designed program, set after the setup is opened.
    std::optional<model::TFieldView> Show;
    std::optional<model::TSiteColour> SiteColour;
    bool CalmMotion = false;
    TFileName Worksheet; // the worksheet's PDF
    TFileName WorksheetText; // the task text on it (UTF-8); empty: the setup's
    bool WorksheetBlack = false; // the field with the designed black, not on white
};

// What main needs to know before any application object exists.
struct TEarlyOptions {
    bool Help = false;
    bool Headless = false;
    bool Worksheet = false; // painting, without a display
    QString Language;
};
// The arguments after the program's name, as the system hands them over: file
// names keep their bytes, whatever their encoding.
TEarlyOptions ScanEarlyOptions(const QList<QByteArray>& arguments);

// Throws TOptionsError.
TOptions ParseOptions(const QList<QByteArray>& arguments);

QString HelpText();
