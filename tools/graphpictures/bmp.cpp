/*
 * Builds a complete 24-bit BMP in memory, then writes it in one go. writeBmp24 converts the image
 * to packed RGB, appends both headers as little-endian fields through putU16 and putU32, then the
 * pixel rows with their padding, and hands the whole buffer to QSaveFile.
 */
#include "bmp.h"

#include <QByteArray>
#include <QSaveFile>

#include <cstdint>

namespace {

// Low byte first, as BMP stores every multi-byte field little-endian.
void putU16(QByteArray &out, std::uint16_t v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void putU32(QByteArray &out, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((v >> shift) & 0xFF));
}

} // namespace

bool writeBmp24(const QImage &image, const QString &path, QString *error)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const auto width = std::uint32_t(rgb.width());
    const auto height = std::uint32_t(rgb.height());
    // Rounds each row up to a multiple of 4 bytes: a width of 130 gives 390 bytes, padded to 392.
    const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowBytes * height;
    constexpr std::uint32_t headerBytes = 14 + 40;
    constexpr std::uint32_t pixelsPerMetre = 3780; // 96 dots per inch

    QByteArray out;
    out.reserve(int(headerBytes + pixelBytes));

    // BITMAPFILEHEADER
    out.append("BM", 2);
    putU32(out, headerBytes + pixelBytes); // bfSize
    putU16(out, 0);                        // bfReserved1
    putU16(out, 0);                        // bfReserved2
    putU32(out, headerBytes);              // bfOffBits

    // BITMAPINFOHEADER
    putU32(out, 40);             // biSize
    putU32(out, width);          // biWidth
    putU32(out, height);         // biHeight (positive: rows stored bottom-up)
    putU16(out, 1);              // biPlanes
    putU16(out, 24);             // biBitCount
    putU32(out, 0);              // biCompression = BI_RGB
    putU32(out, pixelBytes);     // biSizeImage
    putU32(out, pixelsPerMetre); // biXPelsPerMeter
    putU32(out, pixelsPerMetre); // biYPelsPerMeter
    putU32(out, 0);              // biClrUsed
    putU32(out, 0);              // biClrImportant

    // The last scanline goes first, since a positive height means rows are stored bottom-up.
    for (int y = int(height) - 1; y >= 0; --y) {
        const uchar *line = rgb.constScanLine(y);
        for (std::uint32_t x = 0; x < width; ++x) {
            const uchar *p = line + 3 * x; // R, G, B
            // RGB888 holds R, G, B, but BMP wants B, G, R.
            out.append(char(p[2]));
            out.append(char(p[1]));
            out.append(char(p[0]));
        }
        for (std::uint32_t pad = width * 3; pad < rowBytes; ++pad)
            out.append('\0');
    }

    QSaveFile file(path);
    // Without commit, QSaveFile discards its temporary file, so a failed write leaves any existing
    // file at path as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
