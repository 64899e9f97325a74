// Fuzzes the engine's BMP reader: any bytes give either a bitmap of a sane size
// in the model's colour layout or a problem worded in a sentence, never a crash,
// a hang or a huge allocation. A picture that decodes is wholly given by its
// bytes: the same bytes with more behind them decode to the same pixels
// (pixels a file does not give, left undefined, would not).
#include "bmp.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fault(const char* what, const char* detail = "")
{
    std::fprintf(stderr, "picture fault: %s %s\n", what, detail);
    std::abort();
}

void CheckProblem(const model::TProblem& problem, size_t size)
{
    const std::string text = model::ProblemText(problem, model::Untranslated);
    if (text.empty()) Fault("a refusal without a reason");
    if (text.find('%') != std::string::npos) Fault("a reason with an unfilled place:", text.c_str());
    if (problem.Kind == model::TProblemKind::PictureIncomplete &&
        (problem.High != static_cast<double>(size) || problem.Value <= problem.High))
        Fault("an incomplete file whose numbers do not say so:", text.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto decoded = model::DecodeBmp(data, size);
    if (!decoded) {
        CheckProblem(decoded.Problem(), size);
        return 0;
    }
    const model::TBitmap& picture = **decoded;

    const model::TSurface& s = picture.Surface;
    if (s.Width() <= 0 || s.Height() <= 0 || int64_t{s.Width()} * s.Height() > model::MaxPicturePixels)
        Fault("a picture of an impossible size");
    for (const model::TColor c : s.Pixels())
        if (c > 0xFFFFFF) Fault("a colour with its top byte set");
    if (&picture.Canvas.Surface() != &s) Fault("the canvas paints elsewhere");

    std::vector<uint8_t> longer(data, data + size);
    longer.resize(size + 4096, 0xA5);
    const auto again = model::DecodeBmp(longer.data(), longer.size());
    if (!again) Fault("the picture fails with bytes behind its end:", model::ProblemText(again.Problem(), model::Untranslated).c_str());
    if (!((*again)->Surface == s)) Fault("the picture changes with bytes behind its end");
    return 0;
}
