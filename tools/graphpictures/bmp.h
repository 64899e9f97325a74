// Writing pictures as uncompressed 24-bit BMP files.
#pragma once

#include <QImage>
#include <QString>

// Writes `image` as a Windows bitmap: BITMAPFILEHEADER + BITMAPINFOHEADER,
// 24 bits per pixel, BI_RGB (uncompressed), rows bottom-up, each row padded
// to a multiple of 4 bytes. Any alpha channel is ignored.
// Returns false (with a message in *error, if given) when writing fails.
bool writeBmp24(const QImage &image, const QString &path, QString *error = nullptr);
