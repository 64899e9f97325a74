// Loading the graph pictures: BMP files that come from outside the program.
#pragma once

#include "canvas.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>

// The error a picture that cannot be loaded raises; its text names the file and
// the reason.
class TPictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Files larger than this are refused before they are read, and so are pictures
// whose header promises more pixels than this.
inline constexpr qint64 MaxPictureFileSize = 64 * 1024 * 1024;
inline constexpr qint64 MaxPicturePixels = 16 * 1024 * 1024;

// Reads the file, a path relative to the working directory, into a new bitmap of
// the picture's size and content with a fresh canvas. Only a regular file is
// opened, and never in a way that waits (a pipe, a device).
std::unique_ptr<model::TBitmap> LoadPicture(const QString& fileName);

// Decodes BMP data; name is used in the error texts.
std::unique_ptr<model::TBitmap> DecodePicture(const QByteArray& data, const QString& name);
