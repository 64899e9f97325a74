/*
 * Copies model surface pixels into RGB32 Qt images, either a whole surface or a band of rows.
 */
#include "surfaceimage.h"

void ConvertRows(const model::TSurface& surface, QImage& image, int32_t first, int32_t last)
{
    for (int32_t y = first; y < last; ++y) {
        const model::TColor* from = surface.Row(y);
        auto* to = reinterpret_cast<uint32_t*>(image.scanLine(y));
        // The byte swap turns 0x00BBGGRR into 0xRRGGBB00, the shift makes it 0x00RRGGBB, and the
        // OR sets the alpha byte opaque.
        for (int32_t x = 0; x < surface.Width(); ++x) to[x] = 0xFF000000u | (__builtin_bswap32(from[x]) >> 8);
    }
}

QImage SurfaceImage(const model::TSurface& surface)
{
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    ConvertRows(surface, image, 0, surface.Height());
    return image;
}
