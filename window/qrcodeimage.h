// A QR code of a text, by Debian's libqrencode: dark modules on white with the
// quiet zone of four modules around, each module a square of whole pixels.
#pragma once

#include <QImage>
#include <QString>

// The code of `text` in at most `side` pixels (at least one pixel a module);
// a null image when the text is too long for any QR code.
QImage QrCodeImage(const QString& text, int side);
