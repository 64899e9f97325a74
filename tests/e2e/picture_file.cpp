/*
 * Copies a model surface into an RGB QImage, three bytes per pixel, and lets Qt write it as PNG.
 * It returns Qt's result of the save.
 */
#include "picture_file.h"

#include <QImage>
#include <QString>

namespace e2e {

bool SavePng(const model::TSurface& picture, const std::string& path)
{
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB888);
    for (int32_t y = 0; y < picture.Height(); ++y) {
        uchar* to = image.scanLine(y);
        for (int32_t x = 0; x < picture.Width(); ++x, to += 3) {
            const model::TColor c = picture.Pixel(x, y);
            // The colour's low byte goes first, then the next two, the same order the other
            // picture writers use.
            to[0] = static_cast<uchar>(c & 0xFF);
            to[1] = static_cast<uchar>((c >> 8) & 0xFF);
            to[2] = static_cast<uchar>((c >> 16) & 0xFF);
        }
    }
    return image.save(QString::fromStdString(path), "PNG");
}

} // namespace e2e
