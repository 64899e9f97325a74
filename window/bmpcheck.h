// Whether a BMP file gives every pixel of its picture. Qt's reader leaves the
// pixels a file does not give undefined: those of a file cut short, and those a
// run-length coded picture skips or leaves out.
#pragma once

#include <QByteArray>
#include <QString>

// What the reader is to be given of a BMP whose header it has accepted.
struct TBmpPixels {
    // Why the file does not give every pixel; empty when it does.
    QString Problem;
    // The reader is given the file's first Size bytes, with zero bytes added where
    // Size lies beyond its end: the padding of a last row that lacks it. A
    // run-length coded picture ends with its last pixel, so that nothing behind
    // it is decoded.
    qint64 Size = 0;
};

TBmpPixels CheckBmpPixels(const QByteArray& data);
