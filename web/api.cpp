// The web page's way into the model: one session of model::TSimulation behind
// plain C functions, with pixels handed out as RGBA in the module's memory.
#include "bmp.h"
#include "export.h"
#include "labels.h"
#include "setupcodec.h"
#include "simulation.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using model::GraphCount;
using model::TBitmap;
using model::TCheckBoxId;
using model::TScrollBarId;

struct TSession {
    model::TSimulation Simulation;
    // RGBA copies handed to the page.
    std::vector<uint32_t> PictureRgba;
    std::array<std::vector<uint32_t>, GraphCount> GraphRgba;
    std::string Text;
};

TSession& Session()
{
    static TSession session;
    return session;
}

// 0x00BBGGRR is, byte by byte in little-endian memory, R, G, B and a zero alpha.
void ToRgba(const model::TSurface& surface, std::vector<uint32_t>& out)
{
    const std::vector<model::TColor>& pixels = surface.Pixels();
    out.resize(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) out[i] = pixels[i] | 0xFF000000u;
}

// The page's words for an engine text: Module.translate(context, text) when
// the page has set it (a table from the translation file), the German text
// otherwise. The result is the module's memory, freed by the caller.
EM_JS(char*, PageTranslation, (const char* context, const char* text), {
    const german = UTF8ToString(text);
    const translated = typeof Module.translate === "function" ? Module.translate(UTF8ToString(context), german) : german;
    const words = typeof translated === "string" && translated !== "" ? translated : german;
    const size = lengthBytesUTF8(words) + 1;
    const out = _malloc(size);
    stringToUTF8(words, out, size);
    return out;
});

std::string PageTranslate(const char* context, const char* text)
{
    char* words = PageTranslation(context, text);
    std::string out(words);
    std::free(words);
    return out;
}

// A message for the page, valid until the next call.
const char* Message(const char* fileName, const model::TSetupProblem& problem)
{
    Session().Text = model::SetupFileMessage(fileName, problem, PageTranslate);
    return Session().Text.c_str();
}

} // namespace

extern "C" {

// The controls, in the order of their ids.
int fl_scroll_bar_count() { return static_cast<int>(model::ScrollBarCount); }
int fl_check_box_count() { return static_cast<int>(model::CheckBoxCount); }
const char* fl_scroll_bar_name(int bar) { return model::ScrollBarDesigns[static_cast<size_t>(bar)].Name.data(); }
const char* fl_check_box_name(int box) { return model::CheckBoxDesigns[static_cast<size_t>(box)].Name.data(); }
int fl_scroll_bar_min(int bar) { return model::ScrollBarDesigns[static_cast<size_t>(bar)].Min; }
int fl_scroll_bar_max(int bar) { return model::ScrollBarDesigns[static_cast<size_t>(bar)].Max; }
int fl_scroll_bar_page_step(int bar) { return model::ScrollBarDesigns[static_cast<size_t>(bar)].PageStep; }

int fl_position(int bar) { return Session().Simulation.Position(static_cast<TScrollBarId>(bar)); }
int fl_ticked(int box) { return Session().Simulation.Ticked(static_cast<TCheckBoxId>(box)); }

// A scroll bar moved: whether its position changed.
int fl_set_position(int bar, int position)
{
    return Session().Simulation.SetPosition(static_cast<TScrollBarId>(bar), position);
}

// A check box clicked; the other boxes may follow through the model's chain.
void fl_set_ticked(int box, int ticked) { Session().Simulation.SetTicked(static_cast<TCheckBoxId>(box), ticked != 0); }

// The value label of a scroll bar, with the page's decimal separator.
const char* fl_label(int bar, const char* decimalSeparator)
{
    const auto id = static_cast<TScrollBarId>(bar);
    const int32_t position = Session().Simulation.Position(id);
    Session().Text = model::FormatPosition(id, position, decimalSeparator);
    return Session().Text.c_str();
}

void fl_mouse_move(int x, int y) { Session().Simulation.ImagePaintMouseMove(x, y); }
void fl_click() { Session().Simulation.ImagePaintClick(); }
void fl_attract_repel() { Session().Simulation.Button2MouseUp(); }

// "Märkte löschen": the graphs show their plain pictures again.
void fl_delete_markets() { Session().Simulation.B_delMarktClick(); }

int fl_market_count() { return Session().Simulation.Markets().Count(); }
double fl_frame_count() { return static_cast<double>(Session().Simulation.FrameCount()); }

// A graph's picture file, as fetched under `name`: the graph shows it at once.
// An empty text when it is taken, else the message that says why not.
const char* fl_load_graph_picture(int graph, const char* name, const uint8_t* data, int size)
{
    TSession& s = Session();
    model::TBmpResult result = model::DecodeBmp(data, static_cast<size_t>(std::max(size, 0)));
    if (!result.Picture) {
        s.Text = model::PictureProblemText(name, model::BmpProblemText(result.Problem, PageTranslate), PageTranslate);
        return s.Text.c_str();
    }
    s.Simulation.SetGraphPicture(static_cast<size_t>(graph), result.Picture.get());
    s.Text.clear();
    return s.Text.c_str();
}

// One frame; with a market the curves are drawn on fresh copies of the
// graphs' pictures, which the graphs then show. Whether the graphs changed.
int fl_frame()
{
    TSession& s = Session();
    s.Simulation.Frame();
    return !s.Simulation.Markets().Empty();
}

// The drawing area's picture as RGBA, width × height; null before the first
// frame or click.
int fl_picture_width() { return Session().Simulation.Area().Width; }
int fl_picture_height() { return Session().Simulation.Area().Height; }
const uint32_t* fl_picture_rgba()
{
    TSession& s = Session();
    const TBitmap* picture = s.Simulation.Picture();
    if (!picture) return nullptr;
    ToRgba(picture->Surface, s.PictureRgba);
    return s.PictureRgba.data();
}

// What a graph shows, as RGBA; null while it has no picture.
int fl_graph_width(int graph)
{
    const TBitmap* shown = Session().Simulation.GraphPicture(static_cast<size_t>(graph));
    return shown ? shown->Surface.Width() : 0;
}
int fl_graph_height(int graph)
{
    const TBitmap* shown = Session().Simulation.GraphPicture(static_cast<size_t>(graph));
    return shown ? shown->Surface.Height() : 0;
}
int fl_graph_control_height(int graph) { return model::GraphHeights[static_cast<size_t>(graph)]; }
const uint32_t* fl_graph_rgba(int graph)
{
    TSession& s = Session();
    const TBitmap* shown = s.Simulation.GraphPicture(static_cast<size_t>(graph));
    if (!shown) return nullptr;
    ToRgba(shown->Surface, s.GraphRgba[static_cast<size_t>(graph)]);
    return s.GraphRgba[static_cast<size_t>(graph)].data();
}

// The exports, as UTF-8 text valid until the next call.
const char* fl_cells_csv()
{
    Session().Text = model::CellsCsv(Session().Simulation);
    return Session().Text.c_str();
}
const char* fl_curves_csv()
{
    Session().Text = model::CurvesCsv(Session().Simulation);
    return Session().Text.c_str();
}

// Setup files, read and written by the model's codec; messages name the file
// and are worded through the page's translation.

// Null when a file of this many bytes may be opened, the message otherwise:
// the page asks before it reads the file.
const char* fl_setup_size_problem(const char* fileName, double size)
{
    const auto problem = model::CheckSetupFileSize(size < 0 ? 0 : static_cast<uint64_t>(size));
    return problem ? Message(fileName, *problem) : nullptr;
}

// Opens a setup file's bytes as read (UTF-8 text, or whatever the file
// holds): null when opened, the message otherwise, and the session as it was.
const char* fl_open_setup(const char* bytes, int size, const char* fileName)
{
    TSession& s = Session();
    const auto read = model::ReadSetup(std::string_view(bytes, size < 0 ? 0 : static_cast<size_t>(size)), s.Simulation.Area());
    if (const auto* problem = std::get_if<model::TSetupProblem>(&read)) return Message(fileName, *problem);
    s.Simulation.Open(*std::get_if<model::TSetup>(&read));
    return nullptr;
}

// The session's setup as the file's text (UTF-8), valid until the next call.
const char* fl_setup_text()
{
    Session().Text = model::WriteSetup(Session().Simulation.Setup());
    return Session().Text.c_str();
}

} // extern "C"
