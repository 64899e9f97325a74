/*
 * Converts the engine's surfaces into Qt RGB32 images. ConvertRect does it row by row, choosing
 * for each row between an SSSE3 byte shuffle (only on x86, and only when the processor reports
 * SSSE3 at start) and a portable lane version. Both paths convert four pixels per 16-byte step and
 * finish the last width % 4 pixels with ScreenPixel. SurfaceImage and DrawingAreaImage build whole
 * images on ConvertRect.
 */
#include "surfaceimage.h"

#include "lanes.h"

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#endif

namespace {

// 0x00BBGGRR to 0xFFRRGGBB: red and blue change places, the top byte is set.
inline uint32_t ScreenPixel(model::TColor c) { return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu); }

#if defined(__x86_64__) || defined(__i386__)
// One byte shuffle does it where the processor has SSSE3 (nearly every x86-64
// in use): the conversion then costs little more than a copy.
__attribute__((target("ssse3"))) void ConvertRowShuffled(const model::TColor* from, uint32_t* to, int32_t width)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int32_t x = 0;
    // Unaligned loads and stores, so rows need no particular alignment; with width 10, x = 0 and 4
    // go through the shuffle and pixels 8 and 9 through the scalar tail.
    for (; x + 4 <= width; x += 4) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_or_si128(_mm_shuffle_epi8(c, order), alpha));
    }
    for (; x < width; ++x) to[x] = ScreenPixel(from[x]);
}

// Evaluated once during static initialisation; every row in ConvertRect reads the stored answer.
const bool HasShuffle = __builtin_cpu_supports("ssse3");
#endif

} // namespace

void ConvertRect(const model::TSurface& surface, QImage& image, int32_t x, int32_t y, int32_t width, int32_t height,
                 int32_t dx, int32_t dy)
{
    for (int32_t row = y; row < y + height; ++row) {
        const model::TColor* from = surface.Row(row) + x;
        // scanLine gives bytes, and RGB32 holds four bytes a pixel, so the uint32_t offset x + dx
        // addresses the target pixel directly.
        auto* to = reinterpret_cast<uint32_t*>(image.scanLine(row + dy)) + x + dx;
#if defined(__x86_64__) || defined(__i386__)
        if (HasShuffle) {
            ConvertRowShuffled(from, to, width);
            continue;
        }
#endif
        using namespace model::lanes;
        // The same conversion without a shuffle: red is shifted up 16 bits, blue down 16, green
        // kept by its mask, and alpha ORed in.
        const I4 alpha = set1_epi32(static_cast<int>(0xFF000000u)), low = set1_epi32(0xFF), green = set1_epi32(0xFF00);
        int32_t i = 0;
        for (; i + 4 <= width; i += 4) {
            const I4 c = loadu_si128(reinterpret_cast<const I4*>(from + i));
            const I4 red = slli_epi32(and_si128(c, low), 16), blue = and_si128(srli_epi32(c, 16), low);
            storeu_si128(reinterpret_cast<I4*>(to + i), or_si128(or_si128(alpha, red), or_si128(and_si128(c, green), blue)));
        }
        for (; i < width; ++i) to[i] = ScreenPixel(from[i]);
    }
}

// Red comes from the low byte and blue from the third, as in ScreenPixel.
QColor Colour(model::TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QImage SurfaceImage(const model::TSurface& surface)
{
    // Format_RGB32 matches the 32-bit 0xFFRRGGBB words that ConvertRect stores.
    QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
    ConvertRect(surface, image, 0, 0, surface.Width(), surface.Height(), 0, 0);
    return image;
}

QImage DrawingAreaImage(const model::TSimulation& simulation)
{
    if (const model::TBitmap* picture = simulation.Picture()) return SurfaceImage(picture->Surface);
    // With no picture yet, a black surface of the area's size stands in, so the image always has
    // the area's dimensions.
    return SurfaceImage(model::TSurface(simulation.Area().Width, simulation.Area().Height, model::clBlack));
}
