#include "bmpcheck.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

constexpr quint32 BmpRgb = 0, BmpRle8 = 1, BmpRle4 = 2, BmpBitFields = 3, BmpAlphaBitFields = 4;

// What a BMP's header says about the layout of the file.
struct TBmpLayout {
    quint32 Compression = 0;
    qint64 Width = 0;
    qint64 Height = 0; // the number of rows, however they are stored
    bool TopDown = false;
    quint32 Bits = 0;
    // Where the pixel data begins: after the info header, the colour masks that
    // follow a short one and the palette, or later where the header's offset
    // points later (the reader ignores an offset that points earlier).
    qint64 Start = 0;
};

TBmpLayout Layout(const QByteArray& data)
{
    const auto u16 = [&](qsizetype at) -> quint32 {
        return at + 2 <= data.size() ? qFromLittleEndian<quint16>(data.constData() + at) : 0;
    };
    const auto u32 = [&](qsizetype at) -> quint32 {
        return at + 4 <= data.size() ? qFromLittleEndian<quint32>(data.constData() + at) : 0;
    };
    TBmpLayout layout;
    const quint32 infoSize = u32(14);
    quint32 colours = 0;
    qint64 height = 0;
    if (infoSize == 40 || infoSize == 64 || infoSize == 108 || infoSize == 124) {
        layout.Width = static_cast<qint32>(u32(18));
        height = static_cast<qint32>(u32(22));
        layout.Bits = u16(28);
        layout.Compression = u32(30);
        colours = u32(46);
    } else { // the old header: 16-bit sizes, never compressed
        layout.Width = static_cast<qint16>(u16(18));
        height = static_cast<qint16>(u16(20));
        layout.Bits = u16(24);
    }
    layout.TopDown = height < 0;
    layout.Height = height < 0 ? -height : height;

    const quint32 c = layout.Compression, bits = layout.Bits;
    qint64 start = 14 + qint64{infoSize};
    if (infoSize < 108 && c != BmpRgb && (bits == 16 || bits == 32)) start += c == BmpAlphaBitFields ? 16 : 12;
    if (bits <= 8) start += qint64{colours != 0 ? colours : 1u << bits} * (infoSize == 12 ? 3 : 4);
    layout.Start = std::max<qint64>(start, u32(10));
    return layout;
}

// The pixels of an uncompressed picture: one row after the other, each padded to
// four bytes; only the last row may lack its padding.
TBmpPixels CheckRows(const QByteArray& data, const TBmpLayout& layout)
{
    const qint64 rowSize = (layout.Width * layout.Bits + 31) / 32 * 4;
    const qint64 padding = rowSize - (layout.Width * layout.Bits + 7) / 8;
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    const qint64 size = rowSize > (most - layout.Start) / layout.Height ? most : layout.Start + rowSize * layout.Height;
    const qint64 needed = size - padding;
    if (data.size() < needed)
        return {QStringLiteral("Die Datei ist unvollständig: Für alle Pixel braucht sie %1 Bytes, sie enthält nur %2.")
                    .arg(needed)
                    .arg(data.size()),
                0};
    return {{}, std::max<qint64>(size, data.size())};
}

// The runs of a run-length coded picture, its rows bottom first (top first in a
// picture stored top-down). Every row must be given whole by runs that stay
// within it, and every row but the last must end with its end-of-line mark: the
// reader would otherwise leave pixels undefined or paint over others. A delta
// mark skips pixels unless it moves by nothing. The stream ends with the last
// pixel; what may follow is never needed.
TBmpPixels CheckRuns(const QByteArray& data, const TBmpLayout& layout)
{
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qint64 end = data.size(), width = layout.Width, height = layout.Height;
    const bool nibbles = layout.Compression == BmpRle4;
    qint64 at = layout.Start, x = 0, y = 0;

    const auto fail = [&](const QString& reason) {
        return TBmpPixels{reason.arg(layout.TopDown ? y + 1 : height - y), 0};
    };
    const QString missing = QStringLiteral("Der lauflängenkodierten Bitmap fehlen Pixel: ");
    const QString truncated =
        QStringLiteral("Die Datei ist unvollständig: Ihre lauflängenkodierten Pixel brechen in Zeile %1 (von oben) ab.");
    const QString beyondTheRow = QStringLiteral(
        "Die lauflängenkodierte Bitmap ist fehlerhaft: Ein Lauf in Zeile %1 (von oben) reicht über das Zeilenende hinaus.");

    for (;;) {
        if (at > end - 2) return fail(truncated); // every mark and run takes two bytes at least
        const quint32 count = bytes[at], code = bytes[at + 1];
        at += 2;
        if (count > 0) { // a run of one colour (of two alternating with 4 bits)
            if (x + count > width) return fail(beyondTheRow);
            x += count;
        } else if (code == 0) { // end of line
            if (x < width) return fail(missing + QStringLiteral("Zeile %1 (von oben) endet vor ihrem letzten Pixel."));
            ++y;
            x = 0;
        } else if (code == 1) { // end of picture, before its last pixel
            return fail(missing + QStringLiteral("Sie endet in Zeile %1 (von oben), vor ihrem letzten Pixel."));
        } else if (code == 2) { // delta: right and up by the next two bytes
            if (at > end - 2) return fail(truncated);
            if (bytes[at] != 0 || bytes[at + 1] != 0)
                return fail(missing + QStringLiteral("Ein Sprung in Zeile %1 (von oben) überspringt Pixel."));
            at += 2;
        } else { // absolute: `code` pixels, their bytes padded to an even number
            if (x + code > width) return fail(beyondTheRow);
            const qint64 size = nibbles ? (code + 1) / 2 : code;
            if (at > end - size) return fail(truncated);
            at += size + size % 2;
            x += code;
        }
        // The reader stops where the stream ends; a missing padding byte of the
        // last run is added.
        if (y == height - 1 && x == width) return {{}, at};
    }
}

} // namespace

TBmpPixels CheckBmpPixels(const QByteArray& data)
{
    const TBmpLayout layout = Layout(data);
    if (layout.Width <= 0 || layout.Height == 0 || layout.Bits == 0) return {{}, data.size()}; // the reader refuses it
    switch (layout.Compression) {
    case BmpRgb:
    case BmpBitFields:
    case BmpAlphaBitFields: return CheckRows(data, layout);
    case BmpRle8:
    case BmpRle4: return CheckRuns(data, layout);
    default: return {{}, data.size()}; // the reader knows no other
    }
}
