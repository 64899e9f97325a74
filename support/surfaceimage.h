// Model surfaces as Qt images, for the screen and for PNG files.
#pragma once

#include "canvas.h"
#include "simulation.h"

#include <QColor>
#include <QImage>

// The block x, y, width, height of the surface into a 32-bit RGB image, moved
// by (dx, dy): 0x00BBGGRR to 0xFFRRGGBB. The block must lie on both.
void ConvertRect(const model::TSurface& surface, QImage& image, int32_t x, int32_t y, int32_t width, int32_t height,
                 int32_t dx, int32_t dy);

// A colour of the engine, 0x00BBGGRR, as Qt's.
QColor Colour(model::TColor c);

// The whole surface as a new image.
QImage SurfaceImage(const model::TSurface& surface);

// The drawing area as the window shows it: before anything is painted on it,
// the black of the window behind it.
QImage DrawingAreaImage(const model::TSimulation& simulation);
