// The explanations for the page: the view options, the legend of the display
// that colours the cells, the help, and values typed for a scroll bar.
#include "controlsjson.h"
#include "page.h"
#include "translate.h"

#include "agenten.h"
#include "help.h"
#include "legend.h"
#include "valueentry.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

model::TSimulation& Simulation() { return PageSession().Simulation(); }

std::string Colour(model::TColor c)
{
    char text[10];
    std::snprintf(text, sizeof text, "\"#%02x%02x%02x\"", unsigned(c & 0xFF), unsigned((c >> 8) & 0xFF), unsigned((c >> 16) & 0xFF));
    return text;
}

std::string Legend(const model::TLegend& legend, int frameRate)
{
    const auto worded = [](const char* text) { return JsonText(PageTranslate("TLegend", text)); };
    std::string out = "{";
    if (legend.Scale) {
        const model::TColourScale& s = *legend.Scale;
        const auto at = [&](int32_t value) { return model::ShortestDecimal(model::ScaleFraction(s, value)); };
        out += R"("scale":{"title":)" + worded(s.Title) + R"(,"note":)" + worded(s.Note) +
               R"(,"atMarket":)" + JsonText(model::FormatText(PageTranslate("TLegend", QT_TRANSLATE_NOOP("TLegend", "am Markt: %1")), {std::to_string(s.AtMarket)})) +
               R"(,"atMarketAt":)" + at(s.AtMarket) + R"(,"samples":[)";
        for (size_t i = 0; i < s.Samples.size(); ++i) out += (i ? "," : "") + Colour(s.Samples[i].Colour);
        out += R"(],"marks":[)";
        for (size_t i = 0; i < s.Marks.size(); ++i)
            out += (i ? "," : "") + std::string("[") + std::to_string(s.Marks[i]) + "," + at(s.Marks[i]) + "]";
        out += "]},";
    }
    out += R"("items":[)";
    for (size_t i = 0; i < legend.Items.size(); ++i)
        out += (i ? "," : "") + std::string(R"({"colour":)") + Colour(legend.Items[i].Colour) + R"(,"text":)" +
               worded(legend.Items[i].Text) + "}";
    out += R"(],"highest":)";
    out += legend.HighestLandPrice ? JsonText(model::FormatText(PageTranslate("TLegend", model::LegendHighestLandPrice),
                                                                 {std::to_string(*legend.HighestLandPrice)}))
                                   : std::string("null");
    out += R"(,"graphNote":)" + worded(model::LegendGraphNote);
    return out + R"(,"motion":)" + JsonText(model::CalmMotionText(Simulation().CalmMotion(), frameRate, PageTranslate)) + "}";
}

// Keys as the page names them: Ctrl and the key, Delete and Return in the page's words.
std::string KeyName(std::string_view key)
{
    if (key.starts_with("Ctrl+"))
        return model::FormatText(PageTranslate("TWeb", QT_TRANSLATE_NOOP("TWeb", "Strg+%1")), {key.substr(5)});
    if (key == "Delete") return PageTranslate("TWeb", QT_TRANSLATE_NOOP("TWeb", "Entf"));
    if (key == "Return") return PageTranslate("TWeb", QT_TRANSLATE_NOOP("TWeb", "Eingabetaste"));
    return std::string(key);
}

} // namespace

extern "C" {

// The options beside the designed displays: the display (0 designed, 1 land
// price, 2 affordable zone), the usable sites' colour (0 yellow, 1 cyan) and calm motion.
int fl_field_view() { return static_cast<int>(Simulation().ViewOptions().View); }
int fl_site_colour() { return static_cast<int>(Simulation().ViewOptions().Sites); }
int fl_calm_motion() { return Simulation().CalmMotion(); }
void fl_set_field_view(int view)
{
    model::TViewOptions o = Simulation().ViewOptions();
    if (view < 0 || view > static_cast<int>(model::TFieldView::Affordable)) return;
    o.View = static_cast<model::TFieldView>(view);
    Simulation().SetViewOptions(o);
}
void fl_set_site_colour(int contrast)
{
    model::TViewOptions o = Simulation().ViewOptions();
    o.Sites = contrast ? model::TSiteColour::Contrast : model::TSiteColour::Yellow;
    Simulation().SetViewOptions(o);
}
void fl_set_calm_motion(int calm) { Simulation().SetCalmMotion(calm != 0); }
// The pixels a calmly moving market walks a frame.
int fl_calm_speed() { return model::CalmSpeed; }

// The legend of the display that colours the cells now, as JSON, worded in the
// page's language; the calm motion's line at this frame rate (0: unpaced).
const char* fl_legend_json(int frameRate) { return Held(Legend(model::Legend(Simulation()), frameRate)); }

// The help, as an HTML fragment in the page's language; its first words for a
// finger when `touch` is not 0.
const char* fl_help_html(int touch)
{
    return Held(model::HelpHtml(PageTranslate, KeyName, touch ? model::TPointer::Touch : model::TPointer::Mouse));
}

// A value typed for a scroll bar: its position, checked and rounded by the
// engine; -1 when refused (fl_entry_problem says why).
int fl_entered_position(int bar, const char* text, const char* decimalSeparator)
{
    const auto entered = model::EnteredPosition(static_cast<model::TScrollBarId>(bar), text, decimalSeparator);
    if (entered) return *entered;
    Remember(entered.Problem());
    return -1;
}
const char* fl_entry_problem() { return LastProblem(); }

} // extern "C"
