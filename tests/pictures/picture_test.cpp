// Loading the graph pictures: every bad file gives a TPictureError that names the
// file and the reason, promptly and without a large allocation; good files
// decode to exactly their colours; a picture file is decoded again only when it
// changed.
#include "colour.h"
#include "pictureloader.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using model::TColor;

// ---------------------------------------------------------------------------
// Writing BMP files byte by byte.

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

// The 14-byte file header and the 40-byte info header. pixelOffset is where the
// header says the pixel data begins.
std::string BmpHeaders(int32_t width, int32_t height, uint16_t bits, uint32_t compression, uint32_t fileSize,
                       uint32_t pixelOffset, uint32_t paletteSize = 0)
{
    std::string out = "BM";
    Put32(out, fileSize);
    Put32(out, 0);
    Put32(out, pixelOffset);
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(height));
    Put16(out, 1);
    Put16(out, bits);
    Put32(out, compression);
    Put32(out, 0);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, paletteSize);
    Put32(out, 0);
    return out;
}

int64_t RowSize(int64_t width, int bits) { return (width * bits + 31) / 32 * 4; }

using TRows = std::vector<std::vector<TColor>>;

// A palette entry: blue, green, red, 0.
void PutColour(std::string& out, TColor c) { Put32(out, ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF)); }

// An uncompressed picture, rows top first in the model's 0x00BBGGRR layout,
// stored bottom-up as the format has it (or top-down with a negative height).
// 8 bits: a palette of the distinct colours; 32 bits with bitFields: the three
// colour masks after the header.
std::string EncodeBmp(const TRows& rows, uint16_t bits, bool bitFields = false, bool topDown = false)
{
    const auto height = static_cast<int32_t>(rows.size());
    const auto width = static_cast<int32_t>(rows.front().size());
    std::vector<TColor> palette;
    if (bits == 8) {
        for (const auto& row : rows)
            for (TColor c : row)
                if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
    }
    std::string masks;
    if (bitFields) {
        Put32(masks, 0x00FF0000);
        Put32(masks, 0x0000FF00);
        Put32(masks, 0x000000FF);
    }
    const auto rowSize = static_cast<size_t>(RowSize(width, bits));
    const auto offset = static_cast<uint32_t>(54 + masks.size() + 4 * palette.size());
    const auto fileSize = static_cast<uint32_t>(offset + rowSize * rows.size());
    std::string out = BmpHeaders(width, topDown ? -height : height, bits, bitFields ? 3 : 0, fileSize, offset,
                                 static_cast<uint32_t>(palette.size()));
    out += masks;
    for (TColor c : palette) PutColour(out, c);
    for (int32_t i = 0; i < height; ++i) {
        std::string line;
        for (TColor c : rows[static_cast<size_t>(topDown ? i : height - 1 - i)]) {
            const char r = static_cast<char>(c & 0xFF), g = static_cast<char>((c >> 8) & 0xFF),
                       b = static_cast<char>((c >> 16) & 0xFF);
            if (bits == 8) {
                line.push_back(static_cast<char>(std::find(palette.begin(), palette.end(), c) - palette.begin()));
            } else {
                line += {b, g, r};
                if (bits == 32) line.push_back('\0');
            }
        }
        line.resize(rowSize, '\0');
        out += line;
    }
    return out;
}

// Sets the header's offset of the pixel data.
std::string WithPixelOffset(std::string bmp, uint32_t offset)
{
    std::string field;
    Put32(field, offset);
    return bmp.replace(10, 4, field);
}

// A picture whose header promises width x height at the given depth and which
// holds pixelBytes bytes of pixel data (of the value 0x55).
std::string PromisingBmp(int32_t width, int32_t height, uint16_t bits, int64_t pixelBytes, uint32_t compression = 0)
{
    std::string out = BmpHeaders(width, height, bits, compression, static_cast<uint32_t>(54 + pixelBytes), 54);
    out.append(static_cast<size_t>(pixelBytes), '\x55');
    return out;
}

// Six distinct colours, none with equal channels, so a swapped channel shows.
const std::vector<std::vector<TColor>> ThreeByTwo = {
    {0x0000FF, 0x00FF00, 0xFF0000},
    {0x563412, 0x10A0E0, 0x7F0102},
};

// A real PNG picture of 2 x 1 pixels, red and blue.
std::string PngBytes()
{
    static const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
        0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01,
        0x08, 0x02, 0x00, 0x00, 0x00, 0x7b, 0x40, 0xe8, 0xdd, 0x00, 0x00, 0x00,
        0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0x00, 0x04,
        0xff, 0x01, 0x07, 0x00, 0x01, 0xff, 0xe2, 0x23, 0x9e, 0x59, 0x00, 0x00,
        0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
    };
    return std::string(reinterpret_cast<const char*>(png), sizeof png);
}

// A picture for the run-length codings, with ThreeByTwo's colours as A to F: runs
// of one colour, of two alternating ones, and single pixels.
const TRows SevenByThree = [] {
    const TColor A = ThreeByTwo[0][0], B = ThreeByTwo[0][1], C = ThreeByTwo[0][2], D = ThreeByTwo[1][0],
                 E = ThreeByTwo[1][1], F = ThreeByTwo[1][2];
    return TRows{{A, A, A, A, B, C, D}, {E, F, E, F, E, F, E}, {B, C, D, E, A, A, A}};
}();

std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// A run-length coded picture (8 or 4 bits) with the palette black (unused), A to
// F: the colour indices 1 to 6.
std::string RleBmp(int32_t width, int32_t height, uint16_t bits, const std::string& runs)
{
    std::string palette;
    PutColour(palette, 0);
    for (const auto& row : ThreeByTwo)
        for (TColor c : row) PutColour(palette, c);
    const auto offset = static_cast<uint32_t>(54 + palette.size());
    return BmpHeaders(width, height, bits, bits == 8 ? 1 : 2, static_cast<uint32_t>(offset + runs.size()), offset, 7) +
           palette + runs;
}

// SevenByThree's rows in RLE8, each with its end of line: the bottom row as an
// absolute run of four and a run of three, the middle as an absolute run of
// seven (an odd count, padded), the top as a run and an absolute run of three.
const std::string Rle8Bottom = Bytes({0, 4, 2, 3, 4, 5, 3, 1, 0, 0});
const std::string Rle8Middle = Bytes({0, 7, 5, 6, 5, 6, 5, 6, 5, 0, 0, 0});
const std::string Rle8Top = Bytes({4, 1, 0, 3, 2, 3, 4, 0, 0, 0});
const std::string EndOfLine = Bytes({0, 0}), EndOfPicture = Bytes({0, 1});

// The last row without its end of line.
std::string Unended(const std::string& row) { return row.substr(0, row.size() - 2); }

// The same in RLE4, two pixels a byte: the bottom row as an absolute run of five
// (three bytes, padded) and a run, the middle as one run of two alternating
// colours, the top as a run and an absolute run of five.
const std::string Rle4Bottom = Bytes({0, 5, 0x23, 0x45, 0x10, 0, 2, 0x11, 0, 0});
const std::string Rle4Middle = Bytes({7, 0x56, 0, 0});
const std::string Rle4Top = Bytes({2, 0x11, 0, 5, 0x11, 0x23, 0x40, 0, 0, 0});

std::string GoodHeaderWithoutPixels() { return EncodeBmp(ThreeByTwo, 24).substr(0, 54); }

// ---------------------------------------------------------------------------
// Each test works in a fresh directory of its own, which is the working
// directory while it runs: the program loads its pictures by plain names.

class PictureFiles : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "picture-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        dir_ = pattern;
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }

    void TearDown() override
    {
        fs::current_path(previous_);
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(dir_, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir_, ignored);
    }

    static void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream out(name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << name;
    }

    // The text of the error loading `name` raises; a failure when it loads.
    static std::string LoadError(const std::string& name)
    {
        try {
            const auto bitmap = LoadPicture(QString::fromStdString(name));
            ADD_FAILURE() << name << " loaded as " << bitmap->Surface.Width() << " x " << bitmap->Surface.Height();
        } catch (const TPictureError& e) {
            return e.what();
        }
        return {};
    }

    // The error names the file and gives one of the reasons.
    static std::string ExpectError(const std::string& name, const std::vector<const char*>& reasons)
    {
        const std::string text = LoadError(name);
        EXPECT_NE(text.find("„" + name + "“"), std::string::npos) << text;
        bool found = false;
        for (const char* reason : reasons) found = found || text.find(reason) != std::string::npos;
        EXPECT_TRUE(found) << text;
        return text;
    }

    fs::path dir_;
    fs::path previous_;
};

// ---------------------------------------------------------------------------
// Files whose content is wrong, as a table.

struct TBadContent {
    const char* Label;
    std::string (*Bytes)();
    std::vector<const char*> Reasons; // the text gives one of them
};

void PrintTo(const TBadContent& c, std::ostream* os) { *os << c.Label; }

constexpr const char* NoBitmap = "keine gültige Bitmap";
constexpr const char* Incomplete = "Die Datei ist unvollständig";
constexpr const char* TooManyPixels = "Pixeln zu groß";
constexpr const char* Faulty = "Die lauflängenkodierte Bitmap ist fehlerhaft: ";
constexpr const char* Missing = "Der lauflängenkodierten Bitmap fehlen Pixel: ";

const TBadContent BadContents[] = {
    // Not a BMP at all.
    {"Empty", [] { return std::string(); }, {NoBitmap}},
    {"Text", [] { return std::string("Graph\nkein Bild\n"); }, {NoBitmap}},
    {"Png", PngBytes, {NoBitmap}},
    {"SignatureOnly", [] { return std::string("BM"); }, {NoBitmap}},
    {"SignatureAndNoise", [] { return std::string("BM") + std::string(200, '\xA7'); }, {NoBitmap}},
    {"HeaderCutInTheMiddle", [] { return GoodHeaderWithoutPixels().substr(0, 30); }, {NoBitmap}},
    // A header that promises more pixel data than the file holds: an error, never
    // a picture with undefined rows.
    {"Truncated24BitHalfTheRows", [] { return PromisingBmp(130, 100, 24, RowSize(130, 24) * 50); }, {Incomplete}},
    {"Truncated24BitOneByteIntoTheLastRow", [] { return PromisingBmp(130, 100, 24, 390 + RowSize(130, 24) * 99 - 1); },
     {"Für alle Pixel braucht sie 39252 Bytes, sie enthält nur 39251."}},
    {"Truncated24BitNoPixelsAtAll", [] { return PromisingBmp(130, 100, 24, 0); }, {Incomplete}},
    {"Truncated32Bit", [] { return PromisingBmp(130, 100, 32, RowSize(130, 32) * 99); }, {Incomplete}},
    {"Truncated32BitBitFields", [] { return PromisingBmp(130, 100, 32, 1000, 3); }, {Incomplete}},
    {"Truncated16Bit", [] { return PromisingBmp(130, 100, 16, 1000); }, {Incomplete}},
    {"Truncated1Bit", [] { return PromisingBmp(130, 100, 1, 100); }, {Incomplete}},
    {"LargePictureFromAFewBytes", [] { return PromisingBmp(4096, 4096, 24, 10); }, {Incomplete}},
    {"TruncatedRealPicture",
     [] {
         std::ifstream in(FLAECHE_RESOURCES_DIR "/Graph.bmp", std::ios::binary);
         std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         return bytes.substr(0, bytes.size() - 392 * 10);
     },
     {Incomplete}},
    // The pixel data begins after the palette even where the header's offset points
    // into the header: that is where the file must hold it.
    {"PixelOffsetInsideTheHeaderOneByteShort",
     [] {
         const std::string bytes = WithPixelOffset(EncodeBmp(ThreeByTwo, 8), 40);
         return bytes.substr(0, bytes.size() - 2); // the last row's padding and its last pixel
     },
     {Incomplete}},
    {"PixelOffsetBeyondTheEnd", [] { return WithPixelOffset(EncodeBmp(ThreeByTwo, 24), 1000); }, {Incomplete}},
    // Run-length coded pictures that leave pixels out, which a lax reader leaves undefined.
    // The rows are counted from the top.
    {"Rle8RowEndsEarly",
     [] { return RleBmp(7, 3, 8, Bytes({0, 4, 2, 3, 4, 5, 2, 1, 0, 0}) + Rle8Middle + Rle8Top + EndOfPicture); },
     {"fehlen Pixel: Zeile 3 (von oben) endet vor ihrem letzten Pixel."}},
    {"Rle8LastRowEndsEarly", [] { return RleBmp(7, 3, 8, Rle8Bottom + Rle8Middle + Bytes({4, 1, 0, 0, 0, 1})); },
     {"fehlen Pixel: Zeile 1 (von oben) endet vor ihrem letzten Pixel."}},
    {"Rle8TopDownRowEndsEarly",
     [] { return RleBmp(7, -3, 8, Bytes({4, 1, 0, 0}) + Rle8Middle + Rle8Bottom + EndOfPicture); },
     {"fehlen Pixel: Zeile 1 (von oben) endet vor ihrem letzten Pixel."}},
    {"Rle8EndsEarly", [] { return RleBmp(7, 3, 8, Rle8Bottom + Rle8Middle + EndOfPicture); },
     {"fehlen Pixel: Sie endet in Zeile 1 (von oben), vor ihrem letzten Pixel."}},
    {"Rle8DeltaSkipsPixels",
     [] { return RleBmp(7, 3, 8, Rle8Bottom + Rle8Middle + Bytes({4, 1, 0, 2, 1, 0, 2, 4, 0, 0}) + EndOfPicture); },
     {"fehlen Pixel: Ein Sprung in Zeile 1 (von oben) überspringt Pixel."}},
    {"Rle8DeltaSkipsARow", [] { return RleBmp(7, 3, 8, Rle8Bottom + Bytes({0, 2, 0, 1}) + Rle8Top + EndOfPicture); },
     {"fehlen Pixel: Ein Sprung in Zeile 2 (von oben) überspringt Pixel."}},
    {"Rle8HugePictureFromAFewBytes", [] { return RleBmp(4096, 4096, 8, Bytes({255, 1}) + EndOfPicture); },
     {"fehlen Pixel: Sie endet in Zeile 4096 (von oben)"}},
    {"Rle4EndsEarly", [] { return RleBmp(7, 3, 4, Rle4Bottom + EndOfPicture); }, {"fehlen Pixel: Sie endet in Zeile 2"}},
    // Runs beyond the end of their row, which a lax reader paints over other rows.
    {"Rle8RunBeyondTheRow", [] { return RleBmp(7, 3, 8, Bytes({8, 1, 0, 0}) + Rle8Middle + Rle8Top); },
     {"fehlerhaft: Ein Lauf in Zeile 3 (von oben) reicht über das Zeilenende hinaus."}},
    {"Rle8AbsoluteRunBeyondTheRow",
     [] { return RleBmp(7, 3, 8, Rle8Bottom + Bytes({3, 5, 0, 5, 6, 5, 6, 5, 6, 0, 0, 0}) + Rle8Top); },
     {"fehlerhaft: Ein Lauf in Zeile 2 (von oben) reicht"}},
    {"Rle8RowWithoutItsEndOfLine", [] { return RleBmp(7, 3, 8, Unended(Rle8Bottom) + Rle8Middle + Rle8Top); },
     {"fehlerhaft: Ein Lauf in Zeile 3 (von oben) reicht"}},
    {"Rle4RunBeyondTheRow", [] { return RleBmp(7, 3, 4, Rle4Bottom + Bytes({8, 0x56, 0, 0}) + Rle4Top); },
     {"fehlerhaft: Ein Lauf in Zeile 2 (von oben) reicht"}},
    // Streams cut short.
    {"Rle8CutInAnAbsoluteRun", [] { return RleBmp(7, 3, 8, Rle8Bottom + Rle8Middle.substr(0, 6)); },
     {"unvollständig: Ihre lauflängenkodierten Pixel brechen in Zeile 2 (von oben) ab."}},
    {"Rle8CutInADelta", [] { return RleBmp(7, 3, 8, Rle8Bottom + Bytes({0, 2, 0})); },
     {"unvollständig: Ihre lauflängenkodierten Pixel brechen in Zeile 2 (von oben) ab."}},
    {"Rle8NoRunsAtAll", [] { return RleBmp(7, 3, 8, ""); }, {"brechen in Zeile 3 (von oben) ab."}},
    {"Rle4CutInAnAbsoluteRun", [] { return RleBmp(7, 3, 4, Rle4Bottom + Rle4Middle + Rle4Top.substr(0, 5)); },
     {"brechen in Zeile 1 (von oben) ab."}},
    // Sizes no picture can have, with only a few bytes behind the header.
    {"Huge100000Square", [] { return PromisingBmp(100000, 100000, 24, 10); }, {TooManyPixels, NoBitmap}},
    {"HugeAtTheReadersLimit", [] { return PromisingBmp(16384, 16384, 24, 10); }, {"16384 × 16384 Pixeln zu groß"}},
    {"JustOverThePixelLimit", [] { return PromisingBmp(4097, 4096, 24, 10); }, {"4097 × 4096 Pixeln zu groß"}},
    {"OneColumnTooTall", [] { return PromisingBmp(1, 16 * 1024 * 1024 + 1, 24, 10); }, {"1 × 16777217 Pixeln zu groß"}},
    {"LargestWidth", [] { return PromisingBmp(INT32_MAX, 1, 24, 10); }, {TooManyPixels, NoBitmap}},
    {"NegativeWidth", [] { return PromisingBmp(-130, 100, 24, RowSize(130, 24) * 100); }, {NoBitmap}},
    {"NegativeHugeHeight", [] { return PromisingBmp(100000, -100000, 24, 10); }, {TooManyPixels, NoBitmap}},
    {"MostNegativeHeight", [] { return PromisingBmp(130, INT32_MIN, 24, 10); }, {TooManyPixels, NoBitmap}},
    {"ZeroWidth", [] { return PromisingBmp(0, 100, 24, 100); }, {NoBitmap}},
    {"ZeroHeight", [] { return PromisingBmp(130, 0, 24, 100); }, {NoBitmap}},
    {"ZeroDepth", [] { return PromisingBmp(130, 100, 0, RowSize(130, 24) * 100); }, {NoBitmap}},
};

class BadPictureContent : public PictureFiles, public testing::WithParamInterface<TBadContent> {};

TEST_P(BadPictureContent, IsAnErrorNamingTheFileAndTheReason)
{
    Write("Graph.bmp", GetParam().Bytes());
    ExpectError("Graph.bmp", GetParam().Reasons);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BadPictureContent, testing::ValuesIn(BadContents),
                         [](const testing::TestParamInfo<TBadContent>& info) { return info.param.Label; });

// ---------------------------------------------------------------------------
// Names under which no readable regular file stands.

TEST_F(PictureFiles, MissingFileIsNotFound) { ExpectError("Graph2.bmp", {"Die Datei wurde nicht gefunden."}); }

TEST_F(PictureFiles, UnreadableFileIsRefused)
{
    if (::geteuid() == 0) GTEST_SKIP() << "running as root, which reads a file of mode 000 all the same";
    Write("Graph.bmp", EncodeBmp(ThreeByTwo, 24));
    ASSERT_EQ(::chmod("Graph.bmp", 0), 0);
    ExpectError("Graph.bmp", {"Zugriff verweigert."});
}

TEST_F(PictureFiles, DirectoryIsNoPicture)
{
    fs::create_directory("Graph3.bmp");
    ExpectError("Graph3.bmp", {"Verzeichnis"});
}

// A pipe with no writer: opening or reading it would wait for ever.
TEST_F(PictureFiles, NamedPipeIsRefusedWithoutWaiting)
{
    ASSERT_EQ(::mkfifo("Graph.bmp", 0600), 0) << std::strerror(errno);
    ExpectError("Graph.bmp", {"keine gewöhnliche Datei"});
}

// A sparse file: its size is refused before anything is read.
TEST_F(PictureFiles, FileOverTheSizeLimitIsRefusedUnread)
{
    Write("Graph.bmp", EncodeBmp(ThreeByTwo, 24));
    fs::resize_file("Graph.bmp", static_cast<uintmax_t>(MaxPictureFileSize) + 1);
    const std::string text = ExpectError("Graph.bmp", {"zu groß für ein Bild"});
    EXPECT_NE(text.find(std::to_string(MaxPictureFileSize + 1)), std::string::npos) << text;
}

// Exactly at the limit the file is read; what follows the pixel data does not matter.
TEST_F(PictureFiles, FileAtTheSizeLimitLoads)
{
    Write("Graph.bmp", EncodeBmp(ThreeByTwo, 24));
    fs::resize_file("Graph.bmp", static_cast<uintmax_t>(MaxPictureFileSize));
    const auto bitmap = LoadPicture("Graph.bmp");
    EXPECT_EQ(bitmap->Surface.Width(), 3);
    EXPECT_EQ(bitmap->Surface.Height(), 2);
    EXPECT_EQ(bitmap->Surface.Pixel(2, 1), 0x7F0102u);
}

// ---------------------------------------------------------------------------
// Good pictures.

// The old 12-byte header with 16-bit sizes and a palette of 3-byte entries: 4 bits
// a pixel, indices 0 1 2 over 3 4 5.
std::string OldHeaderPicture()
{
    std::string out = "BM";
    Put32(out, 14 + 12 + 16 * 3 + 8);
    Put32(out, 0);
    Put32(out, 14 + 12 + 16 * 3);
    Put32(out, 12);
    Put16(out, 3);
    Put16(out, 2);
    Put16(out, 1);
    Put16(out, 4);
    for (int i = 0; i < 16; ++i) {
        const TColor c = i < 6 ? ThreeByTwo[size_t(i / 3)][size_t(i % 3)] : 0;
        out += {static_cast<char>(c >> 16), static_cast<char>(c >> 8), static_cast<char>(c)};
    }
    return out + std::string("\x34\x50\x00\x00\x01\x20\x00\x00", 8);
}

// Every pixel in place and in the model's 0x00BBGGRR layout.
void ExpectPixels(const model::TBitmap& bitmap, const TRows& rows)
{
    ASSERT_EQ(bitmap.Surface.Width(), static_cast<int32_t>(rows.front().size()));
    ASSERT_EQ(bitmap.Surface.Height(), static_cast<int32_t>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            EXPECT_EQ(bitmap.Surface.Pixel(int32_t(x), int32_t(y)), rows[y][x]) << "x=" << x << " y=" << y;
}

struct TGoodEncoding {
    const char* Label;
    std::string (*Bytes)();
    const TRows* Picture;
    size_t Trailer; // the bytes behind the last pixel's: the last row's padding, end marks
};

void PrintTo(const TGoodEncoding& c, std::ostream* os) { *os << c.Label; }

const TGoodEncoding GoodEncodings[] = {
    {"TrueColour24", [] { return EncodeBmp(ThreeByTwo, 24); }, &ThreeByTwo, 3},
    {"TrueColour32", [] { return EncodeBmp(ThreeByTwo, 32); }, &ThreeByTwo, 0},
    {"BitFields32", [] { return EncodeBmp(ThreeByTwo, 32, true); }, &ThreeByTwo, 0},
    {"BitFields32OffsetOntoTheMasks", [] { return WithPixelOffset(EncodeBmp(ThreeByTwo, 32, true), 54); }, &ThreeByTwo, 0},
    {"Palette8", [] { return EncodeBmp(ThreeByTwo, 8); }, &ThreeByTwo, 1},
    {"Palette8OffsetIntoTheHeader", [] { return WithPixelOffset(EncodeBmp(ThreeByTwo, 8), 40); }, &ThreeByTwo, 1},
    {"OldHeader4Bit", OldHeaderPicture, &ThreeByTwo, 2},
    // Rows stored top first, which the header tells by a negative height.
    {"TopDown24", [] { return EncodeBmp(ThreeByTwo, 24, false, true); }, &ThreeByTwo, 3},
    {"TopDownBitFields32", [] { return EncodeBmp(ThreeByTwo, 32, true, true); }, &ThreeByTwo, 0},
    {"TopDownPalette8", [] { return EncodeBmp(ThreeByTwo, 8, false, true); }, &ThreeByTwo, 1},
    // Run-length coded, every pixel given.
    {"Rle8", [] { return RleBmp(7, 3, 8, Rle8Bottom + Rle8Middle + Unended(Rle8Top) + EndOfPicture); }, &SevenByThree, 3},
    {"Rle8EndOfLineLast", [] { return RleBmp(7, 3, 8, Rle8Bottom + Rle8Middle + Rle8Top); }, &SevenByThree, 3},
    // A run behind the last pixel, which a lax reader paints over the middle row.
    {"Rle8RunBehindTheLastPixel", [] { return RleBmp(7, 3, 8, Rle8Bottom + Rle8Middle + Unended(Rle8Top) + Bytes({3, 6})); },
     &SevenByThree, 3},
    // Deltas that move by nothing skip nothing.
    {"Rle8ZeroDeltas",
     [] {
         return RleBmp(7, 3, 8,
                       Bytes({0, 2, 0, 0}) + Rle8Bottom + Rle8Middle + Bytes({4, 1, 0, 2, 0, 0, 0, 3, 2, 3, 4, 0}) +
                           EndOfPicture);
     },
     &SevenByThree, 3},
    {"Rle8TopDown", [] { return RleBmp(7, -3, 8, Rle8Top + Rle8Middle + Unended(Rle8Bottom) + EndOfPicture); },
     &SevenByThree, 2},
    {"Rle4", [] { return RleBmp(7, 3, 4, Rle4Bottom + Rle4Middle + Unended(Rle4Top) + EndOfPicture); }, &SevenByThree, 3},
};

class GoodPicture : public PictureFiles, public testing::WithParamInterface<TGoodEncoding> {};

// Every pixel in place, wherever the header's offset points, however the rows
// are stored; a fresh canvas on the bitmap.
TEST_P(GoodPicture, DecodesToExactlyItsColours)
{
    Write("Graph.bmp", GetParam().Bytes());
    const auto bitmap = LoadPicture("Graph.bmp");
    ExpectPixels(*bitmap, *GetParam().Picture);
    EXPECT_EQ(&bitmap->Canvas.Surface(), &bitmap->Surface);
    EXPECT_EQ(bitmap->Canvas.PenPos, model::TPoint{});
}

// A file that ends right behind its last pixel is the same picture; one byte
// less is incomplete.
TEST_P(GoodPicture, NeedsItsPixelsAndNothingBehind)
{
    const std::string bytes = GetParam().Bytes();
    const size_t end = bytes.size() - GetParam().Trailer;
    Write("Graph.bmp", bytes.substr(0, end));
    ExpectPixels(*LoadPicture("Graph.bmp"), *GetParam().Picture);
    Write("Graph2.bmp", bytes.substr(0, end - 1));
    ExpectError("Graph2.bmp", {Incomplete});
}

INSTANTIATE_TEST_SUITE_P(Pictures, GoodPicture, testing::ValuesIn(GoodEncodings),
                         [](const testing::TestParamInfo<TGoodEncoding>& info) { return info.param.Label; });

// DecodePicture names the picture it is given in its errors, too.
TEST(DecodePicture, NamesThePictureItIsGiven)
{
    const std::string bytes = PromisingBmp(130, 100, 24, 20);
    try {
        DecodePicture(QByteArray(bytes.data(), qsizetype(bytes.size())), "Bild im Speicher");
        ADD_FAILURE() << "decoded";
    } catch (const TPictureError& e) {
        EXPECT_NE(std::string(e.what()).find("„Bild im Speicher“"), std::string::npos) << e.what();
    }
}

// The program's own graph pictures, loaded the way it loads them: by plain name
// from the working directory. They agree pixel by pixel with Qt's own reading.
TEST_F(PictureFiles, TheProgramsPicturesLoad)
{
    for (const char* name : {"Graph.bmp", "Graph2.bmp", "Graph3.bmp"}) {
        SCOPED_TRACE(name);
        fs::copy_file(fs::path(FLAECHE_RESOURCES_DIR) / name, name);
        const auto bitmap = LoadPicture(name);
        ASSERT_EQ(bitmap->Surface.Width(), 130);
        ASSERT_EQ(bitmap->Surface.Height(), 100);
        const QImage reference = QImage(QString::fromLatin1(name), "BMP").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(reference.size(), QSize(130, 100));
        int differences = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 130; ++x) {
                const QRgb c = reference.pixel(x, y);
                const TColor expected = TColor(qRed(c)) | TColor(qGreen(c)) << 8 | TColor(qBlue(c)) << 16;
                differences += bitmap->Surface.Pixel(x, y) != expected;
            }
        EXPECT_EQ(differences, 0);
    }
}

// ---------------------------------------------------------------------------
// A picture file decoded again only when it changed.

// ThreeByTwo's rows the other way round: another picture in a file of the same size.
const TRows ThreeByTwoMirrored = {
    {ThreeByTwo[0][2], ThreeByTwo[0][1], ThreeByTwo[0][0]},
    {ThreeByTwo[1][2], ThreeByTwo[1][1], ThreeByTwo[1][0]},
};

struct stat Status(const char* name)
{
    struct stat info {};
    EXPECT_EQ(::stat(name, &info), 0) << name << ": " << std::strerror(errno);
    return info;
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// touch -r: the access and modification times of `from`.
void SetTimes(const char* name, const struct stat& from)
{
    const timespec times[2] = {from.st_atim, from.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, name, times, 0), 0) << std::strerror(errno);
}

class PictureFile : public PictureFiles {
protected:
    // The text of the error the file's Load raises; a failure when it loads.
    static std::string LoadError(TPictureFile& file)
    {
        try {
            file.Load();
            ADD_FAILURE() << "loaded";
        } catch (const TPictureError& e) {
            return e.what();
        }
        return {};
    }
};

TEST_F(PictureFile, UnchangedFileIsNotDecodedAgain)
{
    Write("Graph.bmp", EncodeBmp(ThreeByTwo, 24));
    TPictureFile file("Graph.bmp");
    EXPECT_EQ(file.LastGood(), nullptr);
    const model::TBitmap& first = file.Load();
    ExpectPixels(first, ThreeByTwo);
    EXPECT_EQ(&file.Load(), &first);
    EXPECT_EQ(&file.Load(), &first);
    EXPECT_EQ(file.LastGood(), &first);
    EXPECT_EQ(file.Decodes(), 1);
}

// cp -p of another picture of the same size to a temporary name, touch -r of the
// old file, rename over it: size and times as before, another inode. Within one
// tick of a coarse clock the new file also gets the old one's status-change
// time, and then only the inode tells them apart: the case is tried again a few
// times to meet that.
TEST_F(PictureFile, FileReplacedByRenameIsPickedUp)
{
    bool onlyTheInodeDiffers = false;
    for (int attempt = 0; attempt < 20 && !onlyTheInodeDiffers; ++attempt) {
        Write("Graph.bmp", EncodeBmp(ThreeByTwo, 24));
        TPictureFile file("Graph.bmp");
        ExpectPixels(file.Load(), ThreeByTwo);

        const struct stat old = Status("Graph.bmp");
        Write("Graph.tmp", EncodeBmp(ThreeByTwoMirrored, 24));
        SetTimes("Graph.tmp", old);
        ASSERT_EQ(::rename("Graph.tmp", "Graph.bmp"), 0) << std::strerror(errno);
        const struct stat now = Status("Graph.bmp");
        ASSERT_EQ(now.st_size, old.st_size);
        ASSERT_TRUE(SameTime(now.st_mtim, old.st_mtim));
        ASSERT_NE(now.st_ino, old.st_ino);
        onlyTheInodeDiffers = SameTime(now.st_ctim, old.st_ctim);

        ExpectPixels(file.Load(), ThreeByTwoMirrored);
        EXPECT_EQ(file.Decodes(), 2);
    }
}

// Written over in place with the modification time set back: the same inode,
// size and modification time, but the status-change time moves on.
TEST_F(PictureFile, FileEditedInPlaceIsPickedUp)
{
    Write("Graph.bmp", EncodeBmp(ThreeByTwo, 24));
    TPictureFile file("Graph.bmp");
    ExpectPixels(file.Load(), ThreeByTwo);

    const struct stat old = Status("Graph.bmp");
    {
        std::fstream out("Graph.bmp", std::ios::in | std::ios::out | std::ios::binary);
        const std::string bytes = EncodeBmp(ThreeByTwoMirrored, 24);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good());
    }
    SetTimes("Graph.bmp", old);
    // A clock as coarse as the file system's may not have moved on yet.
    for (int i = 0; i < 1000 && SameTime(Status("Graph.bmp").st_ctim, old.st_ctim); ++i) {
        ::usleep(1000);
        SetTimes("Graph.bmp", old);
    }
    const struct stat now = Status("Graph.bmp");
    ASSERT_EQ(now.st_ino, old.st_ino);
    ASSERT_EQ(now.st_size, old.st_size);
    ASSERT_TRUE(SameTime(now.st_mtim, old.st_mtim));
    ASSERT_FALSE(SameTime(now.st_ctim, old.st_ctim));

    ExpectPixels(file.Load(), ThreeByTwoMirrored);
    EXPECT_EQ(file.Decodes(), 2);
}

// A missing, unreadable or bad file after a good load: the error LoadPicture
// gives, at once, and the last good picture stays.
TEST_F(PictureFile, FailureKeepsTheLastGoodPicture)
{
    Write("Graph.bmp", EncodeBmp(ThreeByTwo, 24));
    TPictureFile file("Graph.bmp");
    const model::TBitmap* good = &file.Load();

    const auto expectFailure = [&](const char* reason) {
        const std::string text = LoadError(file);
        EXPECT_EQ(text, PictureFiles::LoadError("Graph.bmp"));
        EXPECT_NE(text.find(reason), std::string::npos) << text;
        ASSERT_EQ(file.LastGood(), good);
        ExpectPixels(*good, ThreeByTwo);
    };
    fs::remove("Graph.bmp");
    expectFailure("Die Datei wurde nicht gefunden.");
    fs::create_directory("Graph.bmp");
    expectFailure("Verzeichnis");
    fs::remove("Graph.bmp");
    ASSERT_EQ(::mkfifo("Graph.bmp", 0600), 0) << std::strerror(errno);
    expectFailure("keine gewöhnliche Datei");
    fs::remove("Graph.bmp");
    Write("Graph.bmp", EncodeBmp(ThreeByTwoMirrored, 24).substr(0, 60));
    expectFailure(Incomplete);

    Write("Graph.bmp", EncodeBmp(ThreeByTwoMirrored, 24));
    ExpectPixels(file.Load(), ThreeByTwoMirrored);
    ExpectPixels(*file.LastGood(), ThreeByTwoMirrored);
}

} // namespace
