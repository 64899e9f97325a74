// Runs of the program, or a tool, to their end in a shell without a display.
#pragma once

#include "program.h"

#include <string>
#include <utility>
#include <vector>

namespace e2e {

// What a finished run left: how it ended, its error output and its output.
struct TRun {
    std::string Status, Errors, Output;
};

// Runs a program to its end from a shell without any display (neither X nor
// Wayland, no platform chosen) and a language of its own unless `set` gives
// one; a run that does not end within a minute is a failure of the test.
TRun RunWithoutDisplay(const std::string& executable, std::vector<std::string> arguments, const std::string& directory,
                       std::vector<std::pair<std::string, std::string>> set = {});

} // namespace e2e
