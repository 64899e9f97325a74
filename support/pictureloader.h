// Loading the graph pictures: BMP files that come from outside the program.
#pragma once

#include "canvas.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>
#include <utility>

// The error a picture that cannot be loaded raises; its text names the file and
// the reason.
class TPictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Files larger than this are refused before they are read. (Pictures whose
// header promises too many pixels are refused by the model's reader.)
inline constexpr qint64 MaxPictureFileSize = 64 * 1024 * 1024;

// Reads the file, a path relative to the working directory, into a new bitmap of
// the picture's size and content with a fresh canvas. Only a regular file is
// opened, and never in a way that waits (a pipe, a device).
std::unique_ptr<model::TBitmap> LoadPicture(const QString& fileName);

// Decodes BMP data with the model's reader (bmp.h); name is used in the error
// texts.
std::unique_ptr<model::TBitmap> DecodePicture(const QByteArray& data, const QString& name);

// What tells one state of a file from another without reading it: a file
// replaced by another has another inode; one written in place a new
// status-change time, even when its modification time is set back.
struct TFileStamp {
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Size = 0;
    qint64 Modified = 0;
    qint64 ModifiedNanoseconds = 0;
    qint64 Changed = 0;
    qint64 ChangedNanoseconds = 0;

    bool operator==(const TFileStamp&) const = default;
};

// One picture file, decoded again only when it changed.
class TPictureFile {
public:
    explicit TPictureFile(QString fileName) : fileName_(std::move(fileName)) {}

    // Opens the file every time, so that a missing or unreadable file is reported
    // at once, exactly as LoadPicture reports it. While the open file has the
    // stamp of the last successful load, returns the bitmap decoded then without
    // reading the file; otherwise reads and decodes it as LoadPicture does and
    // keeps the result. Throws TPictureError on failure, keeping the last good
    // picture.
    const model::TBitmap& Load();

    // The picture of the last successful load; null before the first.
    const model::TBitmap* LastGood() const { return picture_.get(); }
    const QString& FileName() const { return fileName_; }
    // How often the file has been read and decoded, successfully or not.
    int Decodes() const { return decodes_; }

private:
    QString fileName_;
    TFileStamp stamp_;
    std::unique_ptr<model::TBitmap> picture_;
    int decodes_ = 0;
};
