// Writing a file so that a failure never costs the user anything:
// - a regular file is replaced by a complete temporary file beside it, which
//   takes its owner, group and permissions and is renamed over it only when
//   every byte is written and flushed;
// - a regular file with further names (hard links), or whose owner cannot be
//   kept, is written in place, once a temporary copy has shown that the data
//   fits on the disk;
// - a device or a named pipe (FIFO) is written in place, as cp writes into
//   it; a pipe without a reader is reported, never waited for;
// - a socket is refused;
// - "-" is standard output.
#pragma once

#include "filename.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// An empty string when everything was written; else one message, in the
// user's language, that names the file and says why.
QString WriteFileSafely(const TFileName& name, const QByteArray& data);
// The same for the data that `write` makes (false: it could not).
QString WriteFileSafely(const TFileName& name, const std::function<bool(QIODevice&)>& write);
