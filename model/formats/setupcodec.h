// The setup file: a session's TSetup as the file's text (JSON, UTF-8; the
// format is described in docs/using.md) and back, every value checked against
// what the controls and the motion can reach. The one reader and writer of
// the window, the headless front end and the web page.
#pragma once

#include "measurements.h"
#include "result.h"
#include "simulation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace model {

inline constexpr std::string_view SetupFormatName = "flaechennutzung-setup";
// The newest version, written when the session has measurements (version 2
// added them, version 3 has the ring's inner and outer radius among their
// figures, the frame rate and the worksheet's task); a setup without any of
// these is written as version 1, which every program since the first reads. Files of every version from the oldest on are read.
inline constexpr int SetupFormatVersion = 3;
inline constexpr int OldestSetupFormatVersion = 1;

// The most markets a setup may hold: as many as a session holds.
inline constexpr size_t MaxSetupMarkets = MaxMarkets;
// Larger files are refused before they are read. Every setup the program can
// be in, up to MaxSetupMarkets markets, is written smaller (setupcodec.cpp).
inline constexpr uint64_t MaxSetupFileSize = 16 * 1024 * 1024;

// The highest frame rate a setup holds ("Tempo"); 0 is unpaced.
inline constexpr int32_t MaxSetupFrameRate = 60;
// The longest task text of a worksheet a setup holds, in bytes of UTF-8.
inline constexpr size_t MaxWorksheetTask = 4000;

// What a setup file holds: the setup, the measurements of the session, and
// what the front ends keep beside the engine: the frame rate ("Tempo", 0
// unpaced; none: the front end's own) and the task text of the worksheet.
struct TSituation {
    TSetup Setup;
    TMeasurements Measurements;
    std::optional<int32_t> FrameRate;
    std::string WorksheetTask;
    bool operator==(const TSituation&) const = default;
};

// Whether a file of this many bytes may be read: FileTooLarge if not.
TResult<void> CheckSetupFileSize(uint64_t size);

// The setup in a file's text, for a drawing area of this size, or the first
// problem in the order of reading. Positions may lie up to one step outside
// the wrap rectangle, where motion can leave a market for a frame; steps are
// no wider than the rectangle.
TResult<TSituation> ReadSituation(std::string_view text, const TDrawingArea& area = {});
// The setup alone, for a front end that keeps no measurements.
TResult<TSetup> ReadSetup(std::string_view text, const TDrawingArea& area = {});

// The file's text of a situation the session can be in: version 1 without
// measurements, the newest with them (at most MaxMeasurements), indented, one
// market and one measurement a line, steps as the shortest decimal that reads
// back to the same double.
std::string WriteSituation(const TSituation& situation);
std::string WriteSetup(const TSetup& setup);

} // namespace model
