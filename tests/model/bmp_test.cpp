// The engine's BMP reader where the picture tests (tests/pictures) do not reach:
// the colour rules of palettes and masks, the header forms, and the problems as
// data and as sentences.
#include "bmp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using model::TProblem;
using model::TProblemKind;
using model::TColor;

void Put16(std::string& out, uint32_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void Put32(std::string& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

struct THeader {
    uint32_t Size = 40; // of the info header: 12, 40, 64, 108 or 124
    int32_t Width = 1, Height = 1;
    uint32_t Bits = 24, Compression = 0, Colours = 0;
    std::vector<uint32_t> Masks = {}; // behind a 40-byte header, inside a longer one
};

// File header, info header, what follows it (masks, palette), then the pixels,
// which the header's offset points at.
std::string Bmp(const THeader& h, const std::string& palette, const std::string& pixels)
{
    std::string info;
    Put32(info, h.Size);
    if (h.Size == 12) {
        Put16(info, static_cast<uint32_t>(h.Width));
        Put16(info, static_cast<uint32_t>(h.Height));
        Put16(info, 1);
        Put16(info, h.Bits);
    } else {
        Put32(info, static_cast<uint32_t>(h.Width));
        Put32(info, static_cast<uint32_t>(h.Height));
        Put16(info, 1);
        Put16(info, h.Bits);
        Put32(info, h.Compression);
        for (int i = 0; i < 3; ++i) Put32(info, 0);
        Put32(info, h.Colours);
        Put32(info, 0);
        if (h.Size >= 108)
            for (uint32_t m : h.Masks) Put32(info, m);
        info.resize(h.Size, '\0');
        if (h.Size < 108)
            for (uint32_t m : h.Masks) Put32(info, m);
    }
    const auto offset = static_cast<uint32_t>(14 + info.size() + palette.size());
    std::string out = "BM";
    Put32(out, static_cast<uint32_t>(offset + pixels.size()));
    Put32(out, 0);
    Put32(out, offset);
    return out + info + palette + pixels;
}

std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// Palette entries blue, green, red and a zero, from 0x00BBGGRR colours.
std::string Palette(std::initializer_list<TColor> colours)
{
    std::string out;
    for (TColor c : colours) out += Bytes({int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF), 0});
    return out;
}

model::TResult<std::unique_ptr<model::TBitmap>> Decode(const std::string& bytes)
{
    return model::DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// The pixels of the one row of a picture, or a failure naming its problem.
std::vector<TColor> Row(const std::string& bytes)
{
    const auto decoded = Decode(bytes);
    if (!decoded) {
        ADD_FAILURE() << model::ProblemText(decoded.Problem(), model::Untranslated);
        return {};
    }
    const model::TSurface& s = (*decoded)->Surface;
    return {s.Row(0), s.Row(0) + s.Width()};
}

// ---------------------------------------------------------------------------
// Colours.

const TColor A = 0x563412, B = 0x10A0E0;

struct TColourCase {
    const char* Label;
    std::string Bytes;
    std::vector<TColor> Row;
};

void PrintTo(const TColourCase& c, std::ostream* os) { *os << c.Label; }

class BmpColours : public testing::TestWithParam<TColourCase> {};

TEST_P(BmpColours, AreTheDesktopsOwn) { EXPECT_EQ(Row(GetParam().Bytes), GetParam().Row); }

const TColourCase ColourCases[] = {
    // An index beyond the palette is black; with one bit a pixel and one colour,
    // 1 is white.
    {"IndexBeyondThePalette", Bmp({.Width = 3, .Bits = 8, .Colours = 2}, Palette({A, B}), Bytes({1, 2, 0, 0})), {B, 0, A}},
    {"OneBitOneColour", Bmp({.Width = 3, .Bits = 1, .Colours = 1}, Palette({A}), Bytes({0xA0, 0, 0, 0})), {0xFFFFFF, A, 0xFFFFFF}},
    {"FourBits", Bmp({.Width = 3, .Bits = 4, .Colours = 2}, Palette({A, B}), Bytes({0x10, 0x20, 0, 0})), {B, A, 0}},
    // Colours of 5 bits widened by a shift (0x1F -> 0xF8): 5-5-5 without masks,
    // 5-6-5 with them.
    {"Plain16Bits", Bmp({.Width = 2, .Bits = 16}, "", Bytes({0x1F, 0x00, 0xE0, 0x7F})), {0xF80000, 0x00F8F8}},
    {"Masks565", Bmp({.Width = 2, .Bits = 16, .Compression = 3, .Masks = {0xF800, 0x07E0, 0x001F}}, "", Bytes({0x20, 0x00, 0xFF, 0xFF})),
     {0x000400, 0xF8FCF8}},
    // A channel of more than eight bits reads as 0, one of bits apart is scaled
    // as a whole (0x5 -> 256 / 6 = 42 a step), one of no bits is 0.
    {"WideMask", Bmp({.Width = 1, .Bits = 32, .Compression = 3, .Masks = {0x3FF, 0xFF00, 0}}, "", Bytes({0xFF, 0x23, 0, 0})),
     {0x002300}},
    {"MaskWithAGap", Bmp({.Width = 1, .Bits = 32, .Compression = 3, .Masks = {0x5, 0, 0}}, "", Bytes({0x05, 0, 0, 0})), {210}},
    // The longer headers: the masks inside a V5 header, a palette behind the
    // 64-byte one, a 3-byte palette behind the core header.
    {"V5Masks", Bmp({.Size = 124, .Width = 1, .Bits = 32, .Compression = 3, .Masks = {0xFF, 0xFF00, 0xFF0000, 0xFF000000}}, "",
                    Bytes({1, 2, 3, 4})),
     {0x030201}},
    {"Os2Header64", Bmp({.Size = 64, .Width = 2, .Bits = 8, .Colours = 2}, Palette({A, B}), Bytes({1, 0, 0, 0})), {B, A}},
    {"CoreHeader", Bmp({.Size = 12, .Width = 2, .Bits = 1}, Bytes({1, 2, 3, 4, 5, 6}), Bytes({0x40, 0, 0, 0})), {0x010203, 0x040506}},
};

INSTANTIATE_TEST_SUITE_P(Bmp, BmpColours, testing::ValuesIn(ColourCases),
                         [](const testing::TestParamInfo<TColourCase>& info) { return info.param.Label; });

// ---------------------------------------------------------------------------
// Problems.

struct TProblemCase {
    const char* Label;
    std::string Bytes;
    TProblem Problem;
};

void PrintTo(const TProblemCase& c, std::ostream* os) { *os << c.Label; }

class BmpProblems : public testing::TestWithParam<TProblemCase> {};

TEST_P(BmpProblems, AreToldWithTheirNumbers)
{
    const auto decoded = Decode(GetParam().Bytes);
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.Problem(), GetParam().Problem) << model::ProblemText(decoded.Problem(), model::Untranslated);
}

const std::string Pixels24 = Bytes({1, 2, 3, 0});

const TProblemCase ProblemCases[] = {
    {"HeaderShorterThanTheCoreHeader", Bmp({.Size = 11}, "", Pixels24), {TProblemKind::NotBitmap}},
    {"CoreHeaderCut", Bmp({.Size = 12}, "", "").substr(0, 25), {TProblemKind::NotBitmap}},
    {"Compression4", Bmp({.Bits = 32, .Compression = 4}, "", Pixels24 + Pixels24), {TProblemKind::NotBitmap}},
    {"Rle8With4Bits", Bmp({.Bits = 4, .Compression = 1}, Palette({A}), Bytes({1, 0, 0, 1})), {TProblemKind::NotBitmap}},
    {"MaskOfAllBits", Bmp({.Bits = 32, .Compression = 3, .Masks = {0xFFFFFFFF, 0, 0}}, "", Pixels24), {TProblemKind::NotBitmap}},
    {"AlphaMaskOfAllBits", Bmp({.Size = 108, .Bits = 32, .Compression = 3, .Masks = {0xFF, 0, 0, 0xFFFFFFFF}}, "", Pixels24),
     {TProblemKind::NotBitmap}},
    {"PaletteOf257", Bmp({.Bits = 8, .Colours = 257}, std::string(257 * 4, '\0'), Pixels24), {TProblemKind::NotBitmap}},
    // The size is told before what is missing, what is missing before an
    // unreadable palette.
    {"TooLarge", Bmp({.Width = 5000, .Height = -4000, .Bits = 8, .Colours = 300}, "", ""), {.Kind = TProblemKind::PictureTooLarge, .Width = 5000, .Height = 4000}},
    {"IncompleteBeforeThePalette", Bmp({.Width = 2, .Height = 2, .Bits = 8, .Colours = 300}, "", ""),
     {.Kind = TProblemKind::PictureIncomplete, .Value = 54 + 300 * 4 + 4 + 2, .High = 54}},
};

INSTANTIATE_TEST_SUITE_P(Bmp, BmpProblems, testing::ValuesIn(ProblemCases),
                         [](const testing::TestParamInfo<TProblemCase>& info) { return info.param.Label; });

// Every problem is one sentence of the loader's, found under its context, with
// its numbers in place; the message names the picture.
TEST(ProblemText, WordsEveryPictureProblemThroughTheTranslator)
{
    std::vector<std::string> asked;
    const model::TTranslate translate = [&](const char* context, const char* text) {
        EXPECT_STREQ(context, "TPictureLoader");
        asked.emplace_back(text);
        std::string marked = "<";
        marked.append(text).append(">");
        return marked;
    };
    const std::pair<TProblem, const char*> cases[] = {
        {{TProblemKind::NotBitmap}, "<Die Datei enthält keine gültige Bitmap.>"},
        {{.Kind = TProblemKind::PictureTooLarge, .Width = 5000, .Height = 4000}, "<Das Bild ist mit 5000 × 4000 Pixeln zu groß.>"},
        {{.Kind = TProblemKind::PictureIncomplete, .Value = 39252, .High = 39251}, "<Die Datei ist unvollständig: Für alle Pixel braucht sie 39252 Bytes, sie enthält nur 39251.>"},
        {{.Kind = TProblemKind::RunsBreakOff, .Line = 2}, "<Die Datei ist unvollständig: Ihre lauflängenkodierten Pixel brechen in Zeile 2 (von oben) ab.>"},
        {{.Kind = TProblemKind::RowEndsEarly, .Line = 3}, "<Der lauflängenkodierten Bitmap fehlen Pixel: Zeile 3 (von oben) endet vor ihrem letzten Pixel.>"},
        {{.Kind = TProblemKind::EndsEarly, .Line = 1}, "<Der lauflängenkodierten Bitmap fehlen Pixel: Sie endet in Zeile 1 (von oben), vor ihrem letzten Pixel.>"},
        {{.Kind = TProblemKind::DeltaSkips, .Line = 4}, "<Der lauflängenkodierten Bitmap fehlen Pixel: Ein Sprung in Zeile 4 (von oben) überspringt Pixel.>"},
        {{.Kind = TProblemKind::RunBeyondTheRow, .Line = 5},
         "<Die lauflängenkodierte Bitmap ist fehlerhaft: Ein Lauf in Zeile 5 (von oben) reicht über das Zeilenende hinaus.>"},
    };
    for (const auto& [problem, text] : cases) EXPECT_EQ(model::ProblemText(problem, translate), text);
    EXPECT_EQ(asked.size(), std::size(cases));
    EXPECT_EQ(model::ProblemText({.Kind = TProblemKind::PictureUnreadable, .Detail = "Grund."}, translate, "Graph.bmp"),
              "<Das Bild „Graph.bmp“ kann nicht geladen werden: Grund.>");
}

} // namespace
