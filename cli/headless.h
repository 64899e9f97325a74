// The program without a window: a setup, the user's actions, frames, and the
// drawing area, cells, setup and figures written to files, or a sweep of runs
// (sweeprun.h). Needs no display.
#pragma once

#include "options.h"

#include <QTextStream>

// Runs the options' session; messages and progress go to `errors`. The exit
// code: 0 when everything was written, 1 when a file could not be read or written.
int RunHeadless(const TOptions& options, QTextStream& errors);
