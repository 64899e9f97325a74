// The graph pictures: BMP files that come from outside the program, decoded
// from bytes in memory. A picture is taken only when its file gives every one of
// its pixels; anything else is a problem, told as data and worded by the front
// end's translator.
#pragma once

#include "canvas.h"
#include "texts.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace model {

// Pictures whose header promises more pixels than this are refused before
// anything of their size is allocated.
inline constexpr int64_t MaxPicturePixels = 16 * 1024 * 1024;

enum class TBmpFault {
    None,
    NotBitmap,      // no BMP file, or a header that describes no picture this reader reads
    TooLarge,       // Width × Height pixels, more than MaxPicturePixels
    Incomplete,     // the rows need Needed bytes of the file, which holds Given
    RunsBreakOff,   // run-length coded: the file ends within Row
    RowEndsEarly,   // run-length coded: the end-of-line mark of Row comes before its last pixel
    EndsEarly,      // run-length coded: the end-of-picture mark comes in Row, before its last pixel
    DeltaSkips,     // run-length coded: a jump in Row skips pixels
    RunBeyondTheRow // run-length coded: a run in Row reaches beyond the row's end
};

// What is wrong with a file; rows are counted from the top, the first is 1.
struct TBmpProblem {
    TBmpFault Fault = TBmpFault::None;
    int64_t Width = 0, Height = 0;
    int64_t Needed = 0, Given = 0;
    int64_t Row = 0;

    bool operator==(const TBmpProblem&) const = default;
};

// Either a picture or what keeps the file from being one.
struct TBmpResult {
    std::unique_ptr<TBitmap> Picture;
    TBmpProblem Problem;
};

// Decodes a BMP file: the 12-byte core header (with 16-bit sizes) and the
// 40-byte info header with its longer forms; 1, 4 and 8 bits a pixel through a
// palette, 16, 24 and 32 bits (with or without colour masks), run-length coded
// with 8 and 4 bits; rows bottom-up or, with a negative height, top-down.
// The picture has the colours 0x00BBGGRR, its first row at the top, and a fresh
// canvas. The last row of an uncompressed picture may lack its padding.
TBmpResult DecodeBmp(const uint8_t* data, size_t size);

// Why the picture cannot be loaded, as one sentence.
std::string BmpProblemText(const TBmpProblem& problem, const TTranslate& translate);

// The message for a picture that cannot be loaded: its name and the reason.
std::string PictureProblemText(std::string_view name, std::string_view reason, const TTranslate& translate);

} // namespace model
