// Whether the window can be shown here: an X display that answers, or a
// platform Qt chooses on its own. Qt would abort without one.
#pragma once

#include <QString>

#include <optional>

struct TDisplayProblem {
    QString Display; // empty: DISPLAY is not set
};

// Nothing when the window can be tried; else what is missing.
std::optional<TDisplayProblem> MissingDisplay();

// One line for the user: what is missing, and that --headless runs without it.
QString MissingDisplayText(const TDisplayProblem& problem);
