// Setup files: a session's state as JSON, written safely and read all or
// nothing. The format is described in the README.
#pragma once

#include "filename.h"
#include "simulation.h"

#include <QString>

#include <stdexcept>

// A setup that cannot be saved or opened; the text names the file and what is
// wrong.
class TSetupFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int SetupFormatVersion = 1;
// Larger files are refused before they are read.
inline constexpr qint64 MaxSetupFileSize = 16 * 1024 * 1024;

// Writes the setup as WriteFileSafely writes ("-": standard output), so a
// failed save leaves an earlier file as it was.
void SaveSetup(const model::TSetup& setup, const TFileName& name);

// Reads and checks the whole file before anything is returned; only a regular
// file is opened at all (a named pipe would wait for a writer).
model::TSetup OpenSetup(const TFileName& name);

// The setup as the file's JSON text, and back (the latter throws naming `name`).
QByteArray SetupJson(const model::TSetup& setup);
model::TSetup SetupFromJson(const QByteArray& json, const QString& name);
