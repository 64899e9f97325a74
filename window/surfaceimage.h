// Model surfaces as Qt images, for the screen and for PNG files.
#pragma once

#include "canvas.h"

#include <QImage>

// The rows first..last-1 of the surface into the image (of the same size,
// Format_RGB32): 0x00BBGGRR to 0xFFRRGGBB.
void ConvertRows(const model::TSurface& surface, QImage& image, int32_t first, int32_t last);

// The whole surface as a new image.
QImage SurfaceImage(const model::TSurface& surface);
