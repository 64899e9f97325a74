// The program without a window: a setup, the user's actions, frames, and the
// drawing area, cells and setup written to files. Needs no display.
#pragma once

#include "options.h"
#include "session.h"

#include <QTextStream>

// What the user does, through the session's commands as the window's controls
// call them. Whether it could be done (a market is refused when the session is full).
bool Act(model::TSession& session, const THeadlessAction& action);
// The message for an action that could not be done.
QString ActionFailure(const THeadlessAction& action);

// Runs the options' session; messages and progress go to `errors`. The exit
// code: 0 when everything was written, 1 when a file could not be read or written.
int RunHeadless(const TOptions& options, QTextStream& errors);
