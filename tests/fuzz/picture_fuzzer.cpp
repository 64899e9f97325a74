// Fuzzes the decoding of the graph pictures: any bytes give either a bitmap of a
// sane size in the model's colour layout or a TPictureError naming the picture,
// never a crash, a hang or a huge allocation. A picture that decodes is wholly
// given by its bytes: the same bytes with more behind them decode to the same
// pixels (pixels a file does not give, left undefined, would not).
// The decoder needs no QGuiApplication.
#include "pictureloader.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const QString Name = QStringLiteral("Graph.bmp");

[[noreturn]] void Fault(const char* what, const char* detail = "")
{
    std::fprintf(stderr, "picture fault: %s %s\n", what, detail);
    std::abort();
}

void CheckError(const TPictureError& e)
{
    if (std::strstr(e.what(), "„Graph.bmp“") == nullptr) Fault("the error does not name the picture:", e.what());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Qt's reader warns about many a broken file; the warnings are expected here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::unique_ptr<model::TBitmap> bitmap;
    try {
        bitmap = DecodePicture(bytes, Name);
    } catch (const TPictureError& e) {
        CheckError(e);
        return 0;
    }

    const model::TSurface& s = bitmap->Surface;
    if (s.Width() <= 0 || s.Height() <= 0 || qint64{s.Width()} * s.Height() > MaxPicturePixels)
        Fault("a picture of an impossible size");
    for (const model::TColor c : s.Pixels())
        if (c > 0xFFFFFF) Fault("a colour with its top byte set");
    if (&bitmap->Canvas.Surface() != &bitmap->Surface) Fault("the canvas paints elsewhere");

    try {
        if (!(DecodePicture(bytes + QByteArray(4096, '\xA5'), Name)->Surface == s))
            Fault("the picture changes with bytes behind its end");
    } catch (const TPictureError& e) {
        Fault("the picture fails with bytes behind its end:", e.what());
    }
    return 0;
}
