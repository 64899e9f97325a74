// Setup files: a session's state written safely and read all or nothing, the
// text through the model's setup codec (model/setupcodec.h).
#pragma once

#include "simulation.h"

#include <QString>

#include <stdexcept>

// A setup that cannot be saved or opened; the text names the file and what is
// wrong.
class TSetupFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the setup to a temporary file beside the path and renames it over the
// path, so a failed save leaves an earlier file as it was.
void SaveSetup(const model::TSetup& setup, const QString& path);

// Reads and checks the whole file before anything is returned; a file above
// the codec's size limit is refused before it is read.
model::TSetup OpenSetup(const QString& path);
