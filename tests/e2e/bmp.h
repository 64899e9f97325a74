// A small reader for the graph pictures: uncompressed 24-bit BMP files.
#pragma once

#include "canvas.h"

#include <memory>
#include <string>

namespace e2e {

// The picture as a model bitmap (0x00BBGGRR colours, first row at the top).
// Throws std::runtime_error naming the file when it is no such picture.
std::unique_ptr<model::TBitmap> ReadBmp24(const std::string& path);

} // namespace e2e
