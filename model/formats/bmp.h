// The graph pictures: BMP files that come from outside the program, decoded
// from bytes in memory. A picture is taken only when its file gives every one of
// its pixels; anything else is a problem (NotBitmap, PictureTooLarge,
// PictureIncomplete and the faults of run-length coding, rows counted from the
// top, the first 1), told as data and worded by the engine's texts.
#pragma once

#include "canvas.h"
#include "result.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace model {

// Pictures whose header promises more pixels than this are refused before
// anything of their size is allocated.
inline constexpr int64_t MaxPicturePixels = 16 * 1024 * 1024;

// Decodes a BMP file: the 12-byte core header (with 16-bit sizes) and the
// 40-byte info header with its longer forms; 1, 4 and 8 bits a pixel through a
// palette, 16, 24 and 32 bits (with or without colour masks), run-length coded
// with 8 and 4 bits; rows bottom-up or, with a negative height, top-down.
// The picture has the colours 0x00BBGGRR, its first row at the top, and a fresh
// canvas. The last row of an uncompressed picture may lack its padding.
TResult<std::unique_ptr<TBitmap>> DecodeBmp(const uint8_t* data, size_t size);

} // namespace model
