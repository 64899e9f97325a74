// The graph pictures as the page fetches them: uncompressed 24-bit BMP files,
// read into the model's bitmaps with the same pixels as the desktop's loader.
#pragma once

#include "canvas.h"

#include <cstddef>
#include <cstdint>
#include <memory>

enum class TBmpProblem {
    None = 0,
    NotBitmap = 1,   // no BMP header, or sizes that make no picture
    Unsupported = 2, // compressed, or not 24 bits per pixel
    Truncated = 3,   // fewer bytes than the header promises
    TooLarge = 4,    // more pixels than a graph picture may have
};

// The most pixels a graph picture may have.
inline constexpr int64_t MaxBmpPixels = 4096 * 4096;

TBmpProblem DecodeBmp(const uint8_t* data, size_t size, std::unique_ptr<model::TBitmap>& picture);
