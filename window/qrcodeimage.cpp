#include "qrcodeimage.h"

#include <qrencode.h>

#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

constexpr int QuietZone = 4; // modules of white around the code

using TCode = std::unique_ptr<QRcode, decltype(&QRcode_free)>;

// Error correction M where it fits, L (the most room) for long links.
TCode Encode(const QByteArray& text)
{
    for (const QRecLevel level : {QR_ECLEVEL_M, QR_ECLEVEL_L})
        if (QRcode* code = QRcode_encodeString8bit(text.constData(), 0, level)) return TCode(code, &QRcode_free);
    return TCode(nullptr, &QRcode_free);
}

} // namespace

QImage QrCodeImage(const QString& text, int side)
{
    const TCode code = Encode(text.toUtf8());
    if (!code) return {};
    const int count = code->width;
    const int modules = count + 2 * QuietZone;
    const int module = std::max(1, side / modules);
    QImage image(modules * module, modules * module, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int row = 0; row < count; ++row)
        for (int column = 0; column < count; ++column)
            if (code->data[row * count + column] & 1) // the lowest bit: a dark module
                painter.fillRect((column + QuietZone) * module, (row + QuietZone) * module, module, module, Qt::black);
    return image;
}
