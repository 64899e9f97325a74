// A sweep without a window: the runs of the options' grid (or of its slice),
// each its own session from the same setup, on several threads, their rows
// written to the table in the grid's order as they finish. SIGINT and SIGTERM
// stop it: no run starts any more, the running ones finish (a second signal
// drops them), and the table keeps the rows finished before, whole.
#pragma once

#include "options.h"
#include "simulation.h"

#include <QTextStream>

// The exit code: 0 when the table is written whole, 1 when it could not be
// written, 128 + the signal's number after a signal.
int RunSweep(const TOptions& options, const model::TSetup& start, QTextStream& errors);
