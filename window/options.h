// The program's command line: the window's options, and the headless front
// end's actions and outputs.
#pragma once

#include "controls.h"
#include "filename.h"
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
    std::optional<model::TZoom> Zoom; // for this start; none: the one remembered
    bool Headless = false;
    TFileName Setup; // empty: none (an empty name is refused)
    std::vector<THeadlessAction> Actions;
    long long Frames = 1;
    TFileName Png, Csv, SaveSetup; // empty: not written; "-": standard output
};

// What main needs to know before any application object exists.
struct TEarlyOptions {
    bool Help = false;
    bool Headless = false;
    QString Language;
};
// The arguments after the program's name, as the system hands them over: file
// names keep their bytes, whatever their encoding.
TEarlyOptions ScanEarlyOptions(const QList<QByteArray>& arguments);

// Throws TOptionsError.
TOptions ParseOptions(const QList<QByteArray>& arguments);

QString HelpText();
