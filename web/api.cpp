// The web page's way into the model: one model::TSession behind plain C
// functions. The page calls the session's commands; the pixels it shows are
// RGBA copies in the module's memory, brought up to date row by row.
//
// A call that can fail tells it one way, as the engine's TResult does, in
// what C can hand over:
// - a call with nothing else to give (opening, checking, loading) returns the
//   problem's message, worded in the page's language, or null when it
//   succeeded;
// - a call that gives a value returns it, or what no value can be when it
//   failed: null for a text, -1 for a number, 0 for a yes; the problem's
//   message is then fl_link_problem() (for links) or fl_entry_problem() (for
//   typed values), which both give the message of the last problem.
// Every text is UTF-8 in an allocation of its own, which the page frees once
// it has read it (engine.js).
#include "actiontable.h"
#include "controlsjson.h"
#include "page.h"
#include "shown.h"
#include "translate.h"

#include "bmp.h"
#include "controltable.h"
#include "export.h"
#include "labels.h"
#include "session.h"
#include "setupcodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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
    std::string Problem; // the message of the last problem
};

TPage& Page()
{
    static TPage page;
    return page;
}

model::TSimulation& Simulation() { return Page().Session.Simulation(); }

} // namespace

model::TSession& PageSession() { return Page().Session; }

const char* Held(const std::string& text)
{
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (!copy) std::abort(); // as a string that cannot grow does
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

void Remember(const model::TProblem& problem, std::string_view name)
{
    Page().Problem = model::ProblemText(problem, PageTranslate, name);
}

const char* Failed(const model::TProblem& problem, std::string_view name)
{
    Remember(problem, name);
    return LastProblem();
}

const char* LastProblem() { return Held(Page().Problem); }

extern "C" {

// The control table and the action table, worded through Module.translate.
const char* fl_controls() { return Held(ControlsJson(PageTranslate)); }
// An action's caption as the page shows it at a frame rate (0: unpaced).
const char* fl_action_caption(int action, int frameRate)
{
    return Held(model::ActionCaption(static_cast<model::TActionId>(action), model::TFrontEnd::Page, frameRate, PageTranslate));
}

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
// What it changed: the bits of the table's "changes".
int fl_run(int command) { return Page().Session.Run(static_cast<model::TCommand>(command)).Bits(); }
int fl_paused() { return Page().Session.Paused(); }

// The pointer over the drawing area and a click there; the keyboard's
// cross-hair. Placing: 1 placed, 0 the session holds the most markets it may
// (fl_markets_full_text says so).
void fl_mouse_move(int x, int y) { Page().Session.MovePointer(x, y); }
int fl_click() { return Page().Session.PlaceMarket() == model::TPlaced::Placed; }
int fl_move_cross_hair(int dx, int dy) { return Page().Session.MoveCrossHair(dx, dy); }
int fl_cross_hair_x() { return Page().Session.CrossHair().X; }
int fl_cross_hair_y() { return Page().Session.CrossHair().Y; }
int fl_click_at_cross_hair() { return Page().Session.PlaceMarketAtCrossHair() == model::TPlaced::Placed; }
const char* fl_markets_full_text() { return Held(model::MarketsFullText(PageTranslate)); }

int fl_market_count() { return Simulation().Markets().Count(); }
const char* fl_market_count_text() { return Held(model::FormatInteger(Simulation().Markets().Count())); }
double fl_frame_count() { return static_cast<double>(Simulation().FrameCount()); }

// The frame cycle: whether a frame can paint anything new; one frame.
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
const uint32_t* fl_graph_rgba(int graph) { return Page().Graphs[static_cast<size_t>(graph)].Rgba(); }

// A graph's picture file, as fetched under `name`: the graph shows it at once.
// Null when it is taken, else the message that says why not.
const char* fl_load_graph_picture(int graph, const char* name, const uint8_t* data, int size)
{
    const auto decoded = model::DecodeBmp(data, static_cast<size_t>(std::max(size, 0)));
    if (!decoded) return Failed(decoded.Problem(), name);
    Simulation().SetGraphPicture(static_cast<size_t>(graph), decoded->get());
    return nullptr;
}
// The message for a picture the page could not fetch, for the reason given.
const char* fl_picture_problem(const char* name, const char* reason)
{
    return Failed({.Kind = model::TProblemKind::PictureUnreadable, .Detail = reason}, name);
}

// The exports, as UTF-8 text.
const char* fl_cells_csv() { return Held(model::CellsCsv(Simulation())); }
const char* fl_curves_csv() { return Held(model::CurvesCsv(Simulation())); }

// Setup files, read and written by the model's codec; messages name the file
// and are worded through the page's translation.

// Null when a file of this many bytes may be opened, the message otherwise:
// the page asks before it reads the file.
const char* fl_setup_size_problem(const char* fileName, double size)
{
    const auto checked = model::CheckSetupFileSize(size < 0 ? 0 : static_cast<uint64_t>(size));
    return checked ? nullptr : Failed(checked.Problem(), fileName);
}

// Opens a setup file's bytes as read (UTF-8 text, or whatever the file
// holds): null when opened, the message otherwise, and the session as it was.
const char* fl_open_setup(const char* bytes, int size, const char* fileName)
{
    const auto read = model::ReadSituation(std::string_view(bytes, size < 0 ? 0 : static_cast<size_t>(size)), Simulation().Area());
    if (!read) return Failed(read.Problem(), fileName);
    Page().Session.Open(*read);
    return nullptr;
}

// The session's situation, its measurements included, as the file's text
// (UTF-8; version 2 with measurements).
const char* fl_setup_text() { return Held(model::WriteSituation(Page().Session.Situation())); }

} // extern "C"
