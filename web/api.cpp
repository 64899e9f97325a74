// The web page's way into the model: one model::TSession behind plain C
// functions. The page calls the session's commands; the pixels it shows are
// RGBA copies in the module's memory, brought up to date row by row.
#include "bmp.h"
#include "controlsjson.h"
#include "shown.h"
#include "translate.h"

#include "controltable.h"
#include "export.h"
#include "labels.h"
#include "session.h"
#include "setupcheck.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using model::GraphCount;
using model::TBitmap;
using model::TCheckBoxId;
using model::TControlId;
using model::TScrollBarId;

TShownPixels GraphPixels(TControlId graph)
{
    const model::TRect r = model::Control(graph).Rect;
    return TShownPixels(r.Width, r.Height);
}

struct TPage {
    model::TSession Session;
    TShownPixels Field{Session.Simulation().Area().Width, Session.Simulation().Area().Height};
    std::array<TShownPixels, GraphCount> Graphs{GraphPixels(TControlId::Graph1), GraphPixels(TControlId::Graph2),
                                                 GraphPixels(TControlId::Graph3)};
    std::string Text;
    std::vector<double> SetupData;
    model::TSetupProblem Problem;
};

TPage& Page()
{
    static TPage page;
    return page;
}

model::TSimulation& Simulation() { return Page().Session.Simulation(); }

const char* Held(std::string text)
{
    Page().Text = std::move(text);
    return Page().Text.c_str();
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

// The control table, worded through Module.translate: valid until the next text.
const char* fl_controls() { return Held(ControlsJson(PageTranslate)); }

// The simulation's scroll bars and check boxes, by their index in the model.
int fl_position(int bar) { return Simulation().Position(static_cast<TScrollBarId>(bar)); }
int fl_ticked(int box) { return Simulation().Ticked(static_cast<TCheckBoxId>(box)); }
// A scroll bar moved: whether its position changed.
int fl_set_position(int bar, int position)
{
    return Page().Session.SetPosition(static_cast<TScrollBarId>(bar), position);
}
// A check box clicked; the other boxes may follow through the model's chain.
void fl_set_ticked(int box, int ticked) { Page().Session.SetTicked(static_cast<TCheckBoxId>(box), ticked != 0); }

// The value label of a scroll bar, with the page's decimal separator.
const char* fl_label(int bar, const char* decimalSeparator)
{
    const auto id = static_cast<TScrollBarId>(bar);
    return Held(model::FormatPosition(id, Simulation().Position(id), decimalSeparator));
}
// The frame-rate bar, which the page keeps: its label and the rate at a position (0: unpaced).
const char* fl_frame_rate_text(int position) { return Held(model::FrameRateText(position, PageTranslate)); }
int fl_frame_rate(int position) { return model::FrameRateAt(position); }
int fl_frame_rate_position(int rate) { return model::FrameRatePosition(rate); }

// A button, check box or key of the table.
void fl_run(int command) { Page().Session.Run(static_cast<model::TCommand>(command)); }
int fl_paused() { return Page().Session.Paused(); }

// The pointer over the drawing area and a click there; the keyboard's
// cross-hair. Placing: 1 placed, 0 the session holds the most markets it may.
void fl_mouse_move(int x, int y) { Page().Session.MovePointer(x, y); }
int fl_click() { return Page().Session.PlaceMarket() == model::TPlaced::Placed; }
int fl_move_cross_hair(int dx, int dy) { return Page().Session.MoveCrossHair(dx, dy); }
int fl_cross_hair_x() { return Page().Session.CrossHair().X; }
int fl_cross_hair_y() { return Page().Session.CrossHair().Y; }
int fl_click_at_cross_hair() { return Page().Session.PlaceMarketAtCrossHair() == model::TPlaced::Placed; }
int fl_max_markets() { return model::MaxMarkets; }

int fl_market_count() { return Simulation().Markets().Count(); }
const char* fl_market_count_text() { return Held(model::FormatInteger(Simulation().Markets().Count())); }
double fl_frame_count() { return static_cast<double>(Simulation().FrameCount()); }

// The frame cycle: whether a frame is due at all (running, or a single step),
// and whether it can paint anything new; one frame.
int fl_frame_due() { return Page().Session.FrameDue(); }
int fl_frame_needed() { return Page().Session.FrameNeeded(); }
void fl_frame() { Page().Session.Frame(); }

// Brings the page's copies up to what the model shows: bit 0 the drawing
// area changed (in rows fl_field_first() to fl_field_last(), columns
// fl_field_left() to fl_field_right()), bit 1 + i graph i.
int fl_present()
{
    TPage& p = Page();
    const TBitmap* picture = Simulation().Picture();
    int changed = p.Field.Update(picture ? &picture->Surface : nullptr) ? 1 : 0;
    for (size_t i = 0; i < GraphCount; ++i) {
        const TBitmap* shown = Simulation().GraphPicture(i);
        if (p.Graphs[i].Update(shown ? &shown->Surface : nullptr)) changed |= 2 << i;
    }
    return changed;
}
const uint32_t* fl_field_rgba() { return Page().Field.Rgba(); }
int fl_field_first() { return Page().Field.FirstRow(); }
int fl_field_last() { return Page().Field.LastRow(); }
int fl_field_left() { return Page().Field.LeftColumn(); }
int fl_field_right() { return Page().Field.RightColumn(); }
int fl_field_width() { return Simulation().Area().Width; }
int fl_field_height() { return Simulation().Area().Height; }
const uint32_t* fl_graph_rgba(int graph) { return Page().Graphs[static_cast<size_t>(graph)].Rgba(); }
// Whether anything has been painted on the drawing area yet.
int fl_field_painted() { return Simulation().Picture() != nullptr; }

// A graph's picture file, as fetched: 0 when it is taken, else what is wrong
// (see bmp.h). The graph shows it at once.
int fl_load_graph_picture(int graph, const uint8_t* data, int size)
{
    std::unique_ptr<TBitmap> picture;
    const TBmpProblem problem = DecodeBmp(data, static_cast<size_t>(size), picture);
    if (problem != TBmpProblem::None) return static_cast<int>(problem);
    Simulation().SetGraphPicture(static_cast<size_t>(graph), picture.get());
    return 0;
}

// The exports, as UTF-8 text valid until the next call.
const char* fl_cells_csv() { return Held(model::CellsCsv(Simulation())); }
const char* fl_curves_csv() { return Held(model::CurvesCsv(Simulation())); }

// Setups, in the flat form above. The session's setup: a pointer to its
// numbers, their count in *count.
const double* fl_capture_setup(int* count)
{
    const model::TSetup setup = Simulation().Setup();
    std::vector<double>& d = Page().SetupData;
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
    TPage& p = Page();
    model::TSetup setup;
    if (count < 0 || !ReadSetup(data, static_cast<size_t>(count), setup)) return -2;
    if (const auto problem = model::CheckSetup(setup, Simulation().Area())) {
        p.Problem = *problem;
        return static_cast<int>(problem->Kind);
    }
    p.Session.Open(setup);
    return -1;
}

const char* fl_problem_name() { return Page().Problem.Name.c_str(); }
double fl_problem_index() { return static_cast<double>(Page().Problem.Index); }
double fl_problem_value() { return Page().Problem.Value; }
double fl_problem_low() { return Page().Problem.Low; }
double fl_problem_high() { return Page().Problem.High; }

} // extern "C"
