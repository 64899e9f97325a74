// What the page shows of a surface: an RGBA copy, kept up to date row by row.
// Only rows the model wrote since the last look are read, and only rows whose
// pixels differ count as changed, so that the page hands the canvas no more
// than the rows that changed.
#pragma once

#include "canvas.h"

#include <cstdint>
#include <vector>

class TShownPixels {
public:
    // A copy of width × height pixels; what lies beyond the surface is black.
    TShownPixels(int32_t width, int32_t height);

    // Brings the copy up to the surface (null: nothing painted yet, the copy
    // stays). Whether a pixel changed; then the rows FirstRow()..LastRow() and
    // the columns LeftColumn()..RightColumn() hold them.
    bool Update(const model::TSurface* surface);
    const uint32_t* Rgba() const { return rgba_.data(); }
    int32_t FirstRow() const { return first_; }
    int32_t LastRow() const { return last_; }
    int32_t LeftColumn() const { return left_; }
    int32_t RightColumn() const { return right_; }

private:
    int32_t width_, height_;
    std::vector<uint32_t> rgba_;
    const model::TSurface* surface_ = nullptr; // the surface last read
    std::vector<uint32_t> versions_;           // its rows' versions then
    int32_t first_ = 0, last_ = -1, left_ = 0, right_ = -1;
};
