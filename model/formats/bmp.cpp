#include "bmp.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace model {

namespace {

constexpr uint32_t Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3;
constexpr int64_t FileHeaderSize = 14;
constexpr uint32_t CoreHeaderSize = 12, InfoHeaderSize = 40, V4HeaderSize = 108;

// Little-endian fields of the file; a field beyond its end reads as zero.
class TBytes {
public:
    TBytes(const uint8_t* data, size_t size) : data_(data), size_(static_cast<int64_t>(size)) {}

    int64_t Size() const { return size_; }
    uint32_t U8(int64_t at) const { return at >= 0 && at < size_ ? data_[at] : 0; }
    uint32_t U16(int64_t at) const { return U8(at) | U8(at + 1) << 8; }
    uint32_t U32(int64_t at) const { return U16(at) | U16(at + 2) << 16; }
    const uint8_t* At(int64_t at) const { return data_ + at; }

private:
    const uint8_t* data_;
    int64_t size_;
};

// One colour channel of a pixel of 16 or 32 bits: the bits of its mask,
// shifted down and scaled to eight bits by 256 / (the largest such value + 1).
// A channel of more than eight bits reads as 0.
struct TChannel {
    uint32_t Mask = 0;
    uint32_t Shift = 0;
    uint32_t Scale = 0;

    explicit TChannel(uint32_t mask) : Mask(mask)
    {
        while (mask != 0 && (mask & 1) == 0) {
            ++Shift;
            mask >>= 1;
        }
        Scale = 256 / (uint64_t{mask} + 1);
    }

    uint32_t Of(uint32_t pixel) const { return ((pixel & Mask) >> Shift) * Scale; }
};

// What the headers say about the picture and where its parts stand.
struct TLayout {
    int64_t Width = 0, Height = 0; // the number of rows, however they are stored
    bool TopDown = false;
    uint32_t Bits = 0, Compression = Rgb;
    uint32_t HeaderSize = 0;
    int64_t Colours = 0;             // palette entries, with 8 bits a pixel or fewer
    std::array<uint32_t, 3> Masks{}; // red, green, blue
    int64_t Start = 0;               // where the pixel data begins
    // Whether the palette and the colour masks can be read: a palette of at
    // most 256 colours, no mask of all 32 bits (which has no scale to eight).
    bool ColoursReadable = true;
};

// The headers, or nothing when they describe no picture this reader reads.
// What lies behind the header is checked later, after the picture's size.
std::optional<TLayout> ReadLayout(const TBytes& bytes)
{
    if (bytes.Size() < FileHeaderSize + 4 || bytes.U8(0) != 'B' || bytes.U8(1) != 'M') return std::nullopt;
    TLayout l;
    l.HeaderSize = bytes.U32(14);
    uint32_t planes = 0, colours = 0;
    int64_t height = 0;
    if (l.HeaderSize == InfoHeaderSize || l.HeaderSize == 64 || l.HeaderSize == V4HeaderSize || l.HeaderSize == 124) {
        // 64 is the longer OS/2 header, of which the first 40 bytes are read.
        if (bytes.Size() < FileHeaderSize + std::max(l.HeaderSize >= V4HeaderSize ? l.HeaderSize : 0, InfoHeaderSize))
            return std::nullopt;
        l.Width = static_cast<int32_t>(bytes.U32(18));
        height = static_cast<int32_t>(bytes.U32(22));
        planes = bytes.U16(26);
        l.Bits = bytes.U16(28);
        l.Compression = bytes.U32(30);
        colours = bytes.U32(46);
    } else {
        // The core header, 16-bit sizes and no compression. A header that
        // claims to be shorter is no header.
        if (l.HeaderSize < CoreHeaderSize || bytes.Size() < FileHeaderSize + CoreHeaderSize) return std::nullopt;
        l.Width = static_cast<int16_t>(bytes.U16(18));
        height = static_cast<int16_t>(bytes.U16(20));
        planes = bytes.U16(22);
        l.Bits = bytes.U16(24);
    }
    const uint32_t b = l.Bits, c = l.Compression;
    if (planes != 1 || !(b == 1 || b == 4 || b == 8 || b == 16 || b == 24 || b == 32)) return std::nullopt;
    if (!(c == Rgb || (c == Rle8 && b == 8) || (c == Rle4 && b == 4) || (c == BitFields && (b == 16 || b == 32))))
        return std::nullopt;
    if (l.Width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
    l.TopDown = height < 0;
    l.Height = height < 0 ? -height : height;

    // After the header: the colour masks of a short header, or the palette.
    int64_t start = FileHeaderSize + l.HeaderSize;
    if (c == BitFields) {
        const int64_t at = l.HeaderSize >= V4HeaderSize ? FileHeaderSize + InfoHeaderSize : start;
        l.Masks = {bytes.U32(at), bytes.U32(at + 4), bytes.U32(at + 8)};
        const uint32_t alpha = l.HeaderSize >= V4HeaderSize ? bytes.U32(at + 12) : 0;
        for (uint32_t mask : {l.Masks[0], l.Masks[1], l.Masks[2], alpha})
            if (mask == UINT32_MAX) l.ColoursReadable = false;
        if (l.HeaderSize < V4HeaderSize) start += 12;
    } else if (b == 16) {
        l.Masks = {0x7C00, 0x03E0, 0x001F};
    } else {
        l.Masks = {0xFF0000, 0x00FF00, 0x0000FF};
    }
    if (b <= 8) {
        l.Colours = colours != 0 ? colours : int64_t{1} << b;
        if (l.Colours > 256) l.ColoursReadable = false;
        start += l.Colours * (l.HeaderSize == CoreHeaderSize ? 3 : 4);
    }
    // The header's offset of the pixel data counts where it points behind all that.
    l.Start = std::max<int64_t>(start, bytes.U32(10));
    return l;
}

// The colours of the palette's indices; an index beyond the palette is black,
// and with one bit a pixel and a palette of one colour, 1 is white.
std::array<TColor, 256> PaletteColours(const TBytes& bytes, const TLayout& l)
{
    std::array<TColor, 256> table{};
    const int64_t entry = l.HeaderSize == CoreHeaderSize ? 3 : 4;
    const int64_t at = FileHeaderSize + l.HeaderSize;
    for (int64_t i = 0; i < std::min<int64_t>(l.Colours, 256); ++i) {
        const int64_t p = at + i * entry;
        table[static_cast<size_t>(i)] = bytes.U8(p + 2) | bytes.U8(p + 1) << 8 | bytes.U8(p) << 16;
    }
    if (l.Bits == 1 && l.Colours == 1) table[1] = clWhite;
    return table;
}

// The rows of an uncompressed picture, each padded to four bytes; the last row
// may lack its padding.
TResult<void> CheckRows(const TBytes& bytes, const TLayout& l)
{
    const int64_t used = (l.Width * l.Bits + 7) / 8, rowSize = (l.Width * l.Bits + 31) / 32 * 4;
    const int64_t needed = l.Start + rowSize * (l.Height - 1) + used;
    if (bytes.Size() < needed) return TProblem{TProblemKind::PictureIncomplete, {}, double(needed), 0, double(bytes.Size())};
    return {};
}

void DecodeRows(const TBytes& bytes, const TLayout& l, TSurface& surface)
{
    const int64_t rowSize = (l.Width * l.Bits + 31) / 32 * 4;
    const std::array<TColor, 256> palette = l.Bits <= 8 ? PaletteColours(bytes, l) : std::array<TColor, 256>{};
    const TChannel red(l.Masks[0]), green(l.Masks[1]), blue(l.Masks[2]);
    const auto width = static_cast<int32_t>(l.Width);
    for (int64_t i = 0; i < l.Height; ++i) {
        const uint8_t* from = bytes.At(l.Start + rowSize * i);
        TColor* to = surface.Row(static_cast<int32_t>(l.TopDown ? i : l.Height - 1 - i));
        for (int32_t x = 0; x < width; ++x) {
            switch (l.Bits) {
            case 1: to[x] = palette[(from[x / 8] >> (7 - x % 8)) & 1u]; break;
            case 4: to[x] = palette[x % 2 == 0 ? from[x / 2] >> 4u : from[x / 2] & 0xFu]; break;
            case 8: to[x] = palette[from[x]]; break;
            default: {
                const uint8_t* p = from + static_cast<int64_t>(x) * (l.Bits / 8);
                uint32_t pixel = p[0] | uint32_t{p[1]} << 8;
                if (l.Bits >= 24) pixel |= uint32_t{p[2]} << 16;
                if (l.Bits == 32) pixel |= uint32_t{p[3]} << 24;
                to[x] = red.Of(pixel) | green.Of(pixel) << 8 | blue.Of(pixel) << 16;
            }
            }
        }
    }
}

// The runs of a run-length coded picture, its rows bottom first (top first in a
// picture stored top-down). Every row must be given whole by runs that stay
// within it, and every row but the last must end with its end-of-line mark; a
// jump must move by nothing. The stream ends with the last pixel; what may
// follow is never read. With a surface, the runs are painted on it.
TResult<void> WalkRuns(const TBytes& bytes, const TLayout& l, TSurface* surface)
{
    const uint8_t* data = bytes.At(0);
    const int64_t end = bytes.Size(), width = l.Width, height = l.Height;
    const bool nibbles = l.Compression == Rle4;
    const std::array<TColor, 256> palette = surface ? PaletteColours(bytes, l) : std::array<TColor, 256>{};
    int64_t at = l.Start, x = 0, y = 0;
    TColor* row = nullptr;
    const auto toRow = [&] {
        if (surface) row = surface->Row(static_cast<int32_t>(l.TopDown ? y : height - 1 - y));
    };
    const auto fail = [&](TProblemKind kind) {
        return TProblem{.Kind = kind, .Line = static_cast<size_t>(l.TopDown ? y + 1 : height - y)};
    };

    toRow();
    for (;;) {
        if (at > end - 2) return fail(TProblemKind::RunsBreakOff); // every mark and run takes two bytes at least
        const uint32_t count = data[at], code = data[at + 1];
        at += 2;
        if (count > 0) { // a run of one colour, or of two alternating ones with 4 bits
            if (x + count > width) return fail(TProblemKind::RunBeyondTheRow);
            if (row)
                for (uint32_t i = 0; i < count; ++i)
                    row[x + i] = palette[nibbles ? (i % 2 == 0 ? code >> 4 : code & 0xFu) : code];
            x += count;
        } else if (code == 0) { // end of line
            if (x < width) return fail(TProblemKind::RowEndsEarly);
            ++y;
            x = 0;
            toRow();
        } else if (code == 1) { // end of picture, before its last pixel
            return fail(TProblemKind::EndsEarly);
        } else if (code == 2) { // a jump right and up by the next two bytes
            if (at > end - 2) return fail(TProblemKind::RunsBreakOff);
            if (data[at] != 0 || data[at + 1] != 0) return fail(TProblemKind::DeltaSkips);
            at += 2;
        } else { // `code` pixels given one by one, their bytes padded to an even number
            if (x + code > width) return fail(TProblemKind::RunBeyondTheRow);
            const int64_t size = nibbles ? (code + 1) / 2 : code;
            if (at > end - size) return fail(TProblemKind::RunsBreakOff);
            if (row)
                for (uint32_t i = 0; i < code; ++i) {
                    const uint32_t b = data[at + (nibbles ? i / 2 : i)];
                    row[x + i] = palette[nibbles ? (i % 2 == 0 ? b >> 4 : b & 0xFu) : b];
                }
            at += size + size % 2;
            x += code;
        }
        if (y == height - 1 && x == width) return {};
    }
}

} // namespace

TResult<std::unique_ptr<TBitmap>> DecodeBmp(const uint8_t* data, size_t size)
{
    const TBytes bytes(data, size);
    const std::optional<TLayout> layout = ReadLayout(bytes);
    if (!layout) return TProblem{TProblemKind::NotBitmap};
    const TLayout& l = *layout;
    if (l.Width * l.Height > MaxPicturePixels) return TProblem{.Kind = TProblemKind::PictureTooLarge, .Width = l.Width, .Height = l.Height};

    // The whole file is checked before the picture is allocated.
    const bool runs = l.Compression == Rle8 || l.Compression == Rle4;
    const TResult<void> complete = runs ? WalkRuns(bytes, l, nullptr) : CheckRows(bytes, l);
    if (!complete) return complete.Problem();
    if (!l.ColoursReadable) return TProblem{TProblemKind::NotBitmap};

    auto picture = std::make_unique<TBitmap>(static_cast<int32_t>(l.Width), static_cast<int32_t>(l.Height));
    if (runs)
        (void)WalkRuns(bytes, l, &picture->Surface); // checked whole above
    else
        DecodeRows(bytes, l, picture->Surface);
    return picture;
}

} // namespace model
