/*
 * Reads the whole BMP file into memory, checks its header fields, then copies each pixel into a
 * new model bitmap, flipping bottom-up rows so the first row is on top.
 */
#include "bmp.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace e2e {

namespace {

// Little-endian reads: bytes 0x36, 0x00 at d[at] give 54.
uint32_t U16(const std::vector<uint8_t>& d, size_t at) { return uint32_t{d[at]} | uint32_t{d[at + 1]} << 8; }
uint32_t U32(const std::vector<uint8_t>& d, size_t at) { return U16(d, at) | U16(d, at + 2) << 16; }

} // namespace

std::unique_ptr<model::TBitmap> ReadBmp24(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open the picture " + path);
    const std::vector<uint8_t> d{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto fail = [&](const std::string& why) { return std::runtime_error("the picture " + path + ": " + why); };
    // 54 bytes are the 14-byte file header plus the 40-byte info header whose fields are read
    // below.
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') throw fail("no BMP file");
    const uint32_t offset = U32(d, 10);
    const int32_t width = static_cast<int32_t>(U32(d, 18));
    const int32_t rawHeight = static_cast<int32_t>(U32(d, 22));
    // Bits per pixel must be 24 and compression 0.
    if (U16(d, 28) != 24 || U32(d, 30) != 0) throw fail("not an uncompressed 24-bit picture");
    if (width <= 0 || rawHeight == 0 || width > 65536 || rawHeight > 65536 || rawHeight < -65536)
        throw fail("implausible size");
    const bool bottomUp = rawHeight > 0;
    const int32_t height = bottomUp ? rawHeight : -rawHeight;
    // Rows are padded to whole multiples of 4 bytes: width 5 gives 15 bytes, stride 16.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    if (offset + stride * static_cast<size_t>(height) > d.size()) throw fail("the pixel data is cut short");

    auto bitmap = std::make_unique<model::TBitmap>(width, height, model::clWhite);
    for (int32_t y = 0; y < height; ++y) {
        // For a bottom-up picture of height 3, y = 0 reads stored row 2.
        const size_t row = offset + stride * static_cast<size_t>(bottomUp ? height - 1 - y : y);
        for (int32_t x = 0; x < width; ++x) {
            const size_t p = row + static_cast<size_t>(x) * 3; // blue, green, red
            // Red moves into the lowest byte, giving 0x00BBGGRR.
            bitmap->Surface.SetPixel(x, y, model::TColor{d[p + 2]} | model::TColor{d[p + 1]} << 8 |
                                               model::TColor{d[p]} << 16);
        }
    }
    return bitmap;
}

} // namespace e2e
