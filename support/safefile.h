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
#include <memory>

class QIODevice;

// An empty string when everything was written; else one message, in the
// user's language, that names the file and says why.
QString WriteFileSafely(const TFileName& name, const QByteArray& data);

// The same for data that comes piece by piece, such as the rows of a long
// study: Open checks the target before the first piece (the temporary file
// beside a regular file is made then), each piece is written as it comes, and
// Finish completes the file (renames the temporary file over the old one).
// Each step gives an empty string or the message; after a failure nothing
// more is written, and an earlier file stays as it was.
class TSafeStream {
public:
    explicit TSafeStream(TFileName name);
    ~TSafeStream(); // an unfinished temporary file goes, unless kept
    TSafeStream(const TSafeStream&) = delete;
    TSafeStream& operator=(const TSafeStream&) = delete;

    QString Open();
    QString Write(const QByteArray& data);
    QString Finish();
    // After a failed Write: the temporary file with the pieces written whole
    // before it stays where it is, under the name returned; empty where there
    // is none (standard output, a device, a pipe).
    TFileName KeepWritten();

private:
    struct TState;
    TFileName name_;
    std::unique_ptr<TState> state_;
};
// The same for the data that `write` makes (false: it could not).
QString WriteFileSafely(const TFileName& name, const std::function<bool(QIODevice&)>& write);
