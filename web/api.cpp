// The web page's way into the model: one session of model::TSimulation behind
// plain C functions, with pixels handed out as RGBA in the module's memory.
#include "bmp.h"
#include "export.h"
#include "labels.h"
#include "setupcheck.h"
#include "simulation.h"

#include <algorithm>
#include <array>
#include <cstdint>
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
    std::vector<double> SetupData;
    model::TSetupProblem Problem;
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

// A setup as the page hands it over, a flat list of numbers: the seven
// scroll bars, the seven check boxes (0 or 1), random state, attract sign,
// mouse x and y, the market count, then per market x, y, step x, step y, kind
// and colour (0x00BBGGRR). Every value is exact in a double.
constexpr size_t SetupHead = model::ScrollBarCount + model::CheckBoxCount + 5;
constexpr size_t SetupPerMarket = 6;

bool ReadSetup(const double* data, size_t count, model::TSetup& setup)
{
    if (count < SetupHead) return false;
    size_t at = 0;
    for (size_t i = 0; i < model::ScrollBarCount; ++i) setup.Controls.Positions[i] = static_cast<int32_t>(data[at++]);
    for (size_t i = 0; i < model::CheckBoxCount; ++i) setup.Controls.Ticked[i] = data[at++] != 0;
    setup.RandomState = static_cast<uint32_t>(data[at++]);
    setup.AttractSign = static_cast<int32_t>(data[at++]);
    setup.MouseX = static_cast<int32_t>(data[at++]);
    setup.MouseY = static_cast<int32_t>(data[at++]);
    const auto markets = static_cast<size_t>(data[at++]);
    if (count != SetupHead + markets * SetupPerMarket) return false;
    setup.Markets.resize(markets);
    for (model::TMarketState& m : setup.Markets) {
        m.X = static_cast<int32_t>(data[at++]);
        m.Y = static_cast<int32_t>(data[at++]);
        m.StepX = data[at++];
        m.StepY = data[at++];
        m.Kind = static_cast<int32_t>(data[at++]);
        m.FillColor = static_cast<model::TColor>(data[at++]);
    }
    return true;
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
        s.Text = model::PictureProblemText(name, model::BmpProblemText(result.Problem, model::Untranslated), model::Untranslated);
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

// Setups, in the flat form above. The session's setup: a pointer to its
// numbers, their count in *count.
const double* fl_capture_setup(int* count)
{
    TSession& s = Session();
    const model::TSetup setup = s.Simulation.Setup();
    std::vector<double>& d = s.SetupData;
    d.clear();
    for (int32_t p : setup.Controls.Positions) d.push_back(p);
    for (bool t : setup.Controls.Ticked) d.push_back(t ? 1 : 0);
    d.push_back(setup.RandomState);
    d.push_back(setup.AttractSign);
    d.push_back(setup.MouseX);
    d.push_back(setup.MouseY);
    d.push_back(static_cast<double>(setup.Markets.size()));
    for (const model::TMarketState& m : setup.Markets) {
        d.push_back(m.X);
        d.push_back(m.Y);
        d.push_back(m.StepX);
        d.push_back(m.StepY);
        d.push_back(m.Kind);
        d.push_back(m.FillColor);
    }
    *count = static_cast<int>(d.size());
    return d.data();
}

// Checks a setup and opens it when it passes. -2: the numbers do not form a
// setup; -1: opened; otherwise the model's problem kind, with its details
// from fl_problem_*.
int fl_open_setup(const double* data, int count)
{
    TSession& s = Session();
    model::TSetup setup;
    if (count < 0 || !ReadSetup(data, static_cast<size_t>(count), setup)) return -2;
    if (const auto problem = model::CheckSetup(setup, s.Simulation.Area())) {
        s.Problem = *problem;
        return static_cast<int>(problem->Kind);
    }
    s.Simulation.Open(setup);
    return -1;
}

const char* fl_problem_name() { return Session().Problem.Name.c_str(); }
double fl_problem_index() { return static_cast<double>(Session().Problem.Index); }
double fl_problem_value() { return Session().Problem.Value; }
double fl_problem_low() { return Session().Problem.Low; }
double fl_problem_high() { return Session().Problem.High; }

} // extern "C"
