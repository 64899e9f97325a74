#include "setupcodec.h"

#include "setupjson.h"
#include "viewoptions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace model {

namespace {

// ---- Reading

// A value of the file and its path.
struct TPlace {
    const TJson* Value;
    std::string Path;
};

// A key of an object: required, or, when a later version of the format added
// it, with the value that a file without it means.
template <class T> struct TKey {
    std::string_view Name;
    std::optional<T> Default = std::nullopt;
};

std::string MemberPath(const TPlace& object, std::string_view key)
{
    return object.Path.empty() ? std::string(key) : object.Path + "." + std::string(key);
}

// Reads the file's values and keeps the first problem. After it every read
// gives a default and adds nothing, so reading goes on to its end in plain
// steps and the problem is the first in the order of reading.
class TReader {
public:
    bool Failed() const { return problem_.has_value(); }
    const TProblem& Problem() const { return *problem_; }

    void Fail(TProblemKind kind, std::string path, double value = 0, double low = 0, double high = 0)
    {
        if (!problem_) problem_ = TProblem{kind, std::move(path), value, low, high};
    }
    void Fail(TProblemKind kind, std::string path, std::string detail)
    {
        if (!problem_) problem_ = TProblem{.Kind = kind, .Path = std::move(path), .Detail = std::move(detail)};
    }

    // The member's value; nothing when it is missing (a problem if it is
    // required) or after a problem.
    const TJson* Member(const TPlace& object, std::string_view name, bool required)
    {
        if (Failed()) return nullptr;
        const auto it = object.Value->find(std::string(name));
        if (it != object.Value->end()) return &*it;
        if (required) Fail(TProblemKind::Missing, MemberPath(object, name));
        return nullptr;
    }
    template <class T> const TJson* Member(const TPlace& object, const TKey<T>& key)
    {
        return Member(object, key.Name, !key.Default);
    }

    // A required member that is an object.
    TPlace Object(const TPlace& object, std::string_view name)
    {
        TPlace place{&Empty(), MemberPath(object, name)};
        const TJson* value = Member(object, name, true);
        if (!value) return place;
        if (!value->is_object()) Fail(TProblemKind::NotObject, place.Path);
        else place.Value = value;
        return place;
    }

    double Number(const TPlace& object, const TKey<double>& key)
    {
        const TJson* value = Member(object, key);
        if (!value) return key.Default.value_or(0);
        if (!value->is_number()) {
            Fail(TProblemKind::NotNumber, MemberPath(object, key.Name));
            return 0;
        }
        return value->get<double>();
    }
    double Number(const TPlace& object, const TKey<double>& key, double low, double high)
    {
        const double d = Number(object, key);
        if (!Failed() && !(d >= low && d <= high)) Fail(TProblemKind::OutOfRange, MemberPath(object, key.Name), d, low, high);
        return d;
    }

    // A whole number, as a double: every whole value of the format fits one exactly.
    double Whole(const TPlace& object, const TKey<double>& key)
    {
        const double d = Number(object, key);
        if (!Failed() && std::trunc(d) != d) Fail(TProblemKind::NotWhole, MemberPath(object, key.Name));
        return d;
    }
    template <class T> T Whole(const TPlace& object, const TKey<double>& key, T low, T high)
    {
        const double d = Whole(object, key);
        if (Failed()) return 0;
        if (!(d >= double(low) && d <= double(high))) {
            Fail(TProblemKind::OutOfRange, MemberPath(object, key.Name), d, double(low), double(high));
            return 0;
        }
        return static_cast<T>(d);
    }

    bool Boolean(const TPlace& object, const TKey<bool>& key)
    {
        const TJson* value = Member(object, key);
        if (!value) return key.Default.value_or(false);
        if (!value->is_boolean()) {
            Fail(TProblemKind::NotBoolean, MemberPath(object, key.Name));
            return false;
        }
        return value->get<bool>();
    }

    // One of the names, as its index; the default when the key is missing.
    template <size_t N>
    size_t Choice(const TPlace& object, std::string_view name, const std::array<std::string_view, N>& names)
    {
        const TJson* value = Member(object, name, false);
        if (!value) return 0;
        for (size_t i = 0; value->is_string() && i < N; ++i)
            if (value->get_ref<const std::string&>() == names[i]) return i;
        std::string allowed;
        for (const std::string_view n : names) {
            if (!allowed.empty()) allowed += ", ";
            allowed += n;
        }
        Fail(TProblemKind::NotChoice, MemberPath(object, name), allowed);
        return 0;
    }

    TColor Colour(const TPlace& object, const TKey<TColor>& key)
    {
        const TJson* value = Member(object, key);
        if (!value) return key.Default.value_or(0);
        const std::optional<TColor> colour =
            value->is_string() ? ColourFromHex(value->get_ref<const std::string&>()) : std::nullopt;
        if (!colour) Fail(TProblemKind::NotColour, MemberPath(object, key.Name));
        return colour.value_or(0);
    }

private:
    static const TJson& Empty()
    {
        static const TJson empty = TJson::object();
        return empty;
    }

    std::optional<TProblem> problem_;
};

// Where markets may be and how far they may step: up to one step outside the
// wrap rectangle, steps no wider than it, as the simulation has them.
struct TReach {
    int64_t LowX, HighX, LowY, HighY;
    double StepX, StepY;

    explicit TReach(const TDrawingArea& area)
    {
        const TMotion wrap = WrapRectangle(area);
        const int64_t left = wrap.WrapLeft, top = wrap.WrapTop, right = wrap.WrapRight, bottom = wrap.WrapBottom;
        const int64_t stepX = std::max<int64_t>(right - left, 0), stepY = std::max<int64_t>(bottom - top, 0);
        LowX = left - stepX;
        HighX = right + stepX;
        LowY = top - stepY;
        HighY = bottom + stepY;
        StepX = double(stepX);
        StepY = double(stepY);
    }
};

// The version: a whole number from 1 on, and not newer than this program's.
int ReadVersion(TReader& r, const TPlace& root)
{
    const double version = r.Number(root, {"version"});
    if (r.Failed()) return 0;
    if (!(std::trunc(version) == version && version >= 1 && version <= std::numeric_limits<int32_t>::max())) {
        r.Fail(TProblemKind::VersionInvalid, "version");
        return 0;
    }
    if (version > SetupFormatVersion)
        r.Fail(TProblemKind::VersionNewer, "version", version, OldestSetupFormatVersion, SetupFormatVersion);
    return static_cast<int>(version);
}

// "scroll_bars" and "check_boxes" of an object: every position within its
// bar's range, every tick true or false, at most one display box ticked.
TControls ReadControls(TReader& r, const TPlace& object)
{
    TControls controls;
    const TPlace bars = r.Object(object, "scroll_bars");
    // The controls of version 1 are required; one added later opens as designed.
    for (size_t i = 0; i < ScrollBarCount; ++i) {
        const TScrollBarDesign& design = ScrollBarDesigns[i];
        const std::optional<double> start = i < Version1ScrollBars ? std::nullopt : std::optional<double>(design.Position);
        controls.Positions[i] = r.Whole(bars, {design.Name, start}, design.Min, design.Max);
    }
    const TPlace boxes = r.Object(object, "check_boxes");
    for (size_t i = 0; i < CheckBoxCount; ++i) {
        const std::optional<bool> start = i < Version1CheckBoxes ? std::nullopt : std::optional<bool>(CheckBoxDesigns[i].Ticked);
        controls.Ticked[i] = r.Boolean(boxes, {CheckBoxDesigns[i].Name, start});
    }
    const int displays = controls.IsTicked(TCheckBoxId::cb_bidPrice) + controls.IsTicked(TCheckBoxId::CB_ProdKost) +
                         controls.IsTicked(TCheckBoxId::cb_Umsatz);
    if (displays > 1) r.Fail(TProblemKind::DisplayBoxesTogether, boxes.Path);
    return controls;
}

void ReadMarkets(TReader& r, const TPlace& root, const TDrawingArea& area, std::vector<TMarketState>& markets)
{
    const TJson* list = r.Member(root, "markets", true);
    if (!list) return;
    if (!list->is_array()) return r.Fail(TProblemKind::NotList, "markets");
    if (list->size() > MaxSetupMarkets)
        return r.Fail(TProblemKind::TooManyMarkets, "markets", double(list->size()), 0, double(MaxSetupMarkets));
    const TReach reach(area);
    markets.reserve(list->size());
    for (size_t i = 0; i < list->size() && !r.Failed(); ++i) {
        const TPlace m{&(*list)[i], "markets[" + std::to_string(i) + "]"};
        if (!m.Value->is_object()) return r.Fail(TProblemKind::NotObject, m.Path);
        TMarketState state;
        state.X = static_cast<int32_t>(r.Whole(m, {"x"}, reach.LowX, reach.HighX));
        state.Y = static_cast<int32_t>(r.Whole(m, {"y"}, reach.LowY, reach.HighY));
        state.StepX = r.Number(m, {"step_x"}, -reach.StepX, reach.StepX);
        state.StepY = r.Number(m, {"step_y"}, -reach.StepY, reach.StepY);
        const double kind = r.Whole(m, {"kind"});
        if (!r.Failed() && kind != 0 && kind != 1 && kind != 2)
            r.Fail(TProblemKind::UnknownKind, m.Path + ".kind", kind);
        state.Kind = static_cast<int32_t>(r.Failed() ? 0 : kind);
        state.FillColor = r.Colour(m, {"colour"});
        markets.push_back(state);
    }
}

// The keys of version 1, each required.
TSetup ReadVersion1(TReader& r, const TPlace& root, const TDrawingArea& area)
{
    TSetup setup;
    setup.Controls = ReadControls(r, root);
    ReadMarkets(r, root, area, setup.Markets);
    setup.RandomState = r.Whole(root, {"random_state"}, uint32_t{0}, std::numeric_limits<uint32_t>::max());
    const double sign = r.Whole(root, {"attract_sign"});
    if (!r.Failed() && sign != 1 && sign != -1) r.Fail(TProblemKind::AttractSignInvalid, "attract_sign", sign);
    setup.AttractSign = sign < 0 ? -1 : 1;
    const TPlace mouse = r.Object(root, "mouse");
    constexpr int32_t low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<int32_t>::max();
    setup.MouseX = r.Whole(mouse, {"x"}, low, high);
    setup.MouseY = r.Whole(mouse, {"y"}, low, high);
    return setup;
}

// A figure the field may not have: a number in the range, or null for none.
std::optional<double> OptionalNumber(TReader& r, const TPlace& object, std::string_view name, double low, double high)
{
    const TJson* value = r.Member(object, name, true);
    if (!value || value->is_null()) return std::nullopt;
    const double d = r.Number(object, {name}, low, high);
    return r.Failed() ? std::nullopt : std::optional<double>(d);
}

// The figures of a measurement, each within what a field can have. Version 2
// held the mean and the largest distance of the usable sites; the largest is
// the outer radius where there was one market, and the inner one is unknown.
TFieldFigures ReadFigures(TReader& r, const TPlace& object, int version)
{
    constexpr int32_t most = std::numeric_limits<int32_t>::max(), least = std::numeric_limits<int32_t>::min();
    const TPlace p = r.Object(object, "figures");
    TFieldFigures f;
    f.Markets = r.Whole(p, {FigureNames[0]}, int32_t{0}, MaxMarkets);
    f.UsableSites = r.Whole(p, {FigureNames[1]}, int32_t{0}, most);
    if (version >= 3) {
        f.RingRadiusInner = OptionalNumber(r, p, FigureNames[2], 0, 1000);
        f.RingRadiusOuter = OptionalNumber(r, p, FigureNames[3], 0, 1000);
    } else {
        r.Number(p, {"ring_radius_mean"}, 0, 1000);
        const int32_t largest = r.Whole(p, {"ring_radius_max"}, int32_t{0}, int32_t{1000});
        if (f.Markets == 1 && f.UsableSites > 0) f.RingRadiusOuter = largest;
    }
    f.AffordableCells = r.Whole(p, {FigureNames[4]}, int32_t{0}, most);
    f.AffordableShare = r.Number(p, {FigureNames[5]}, 0, 1);
    f.MaxLandPrice = r.Whole(p, {FigureNames[6]}, least, most);
    f.MeanBidPrice = r.Number(p, {FigureNames[7]}, least, most);
    return f;
}

// Version 2: "measurements", a list of rows; none when the key is missing.
void ReadMeasurements(TReader& r, const TPlace& root, int version, TMeasurements& rows)
{
    const TJson* list = r.Member(root, "measurements", false);
    if (!list) return;
    if (!list->is_array()) return r.Fail(TProblemKind::NotList, "measurements");
    if (list->size() > MaxMeasurements)
        return r.Fail(TProblemKind::TooManyMeasurements, "measurements", double(list->size()), 0, double(MaxMeasurements));
    rows.reserve(list->size());
    for (size_t i = 0; i < list->size() && !r.Failed(); ++i) {
        const TPlace m{&(*list)[i], "measurements[" + std::to_string(i) + "]"};
        if (!m.Value->is_object()) return r.Fail(TProblemKind::NotObject, m.Path);
        TMeasurement row;
        row.Controls = ReadControls(r, m);
        row.Figures = ReadFigures(r, m, version);
        rows.push_back(row);
    }
}

// The options beside the designed program, all optional, in any version:
// "view": {"display", "site_colour", "calm_motion"}; without them, as designed.
void ReadViewOptions(TReader& r, const TPlace& root, TSetup& setup)
{
    const TJson* view = r.Member(root, "view", false);
    if (!view) return;
    if (!view->is_object()) return r.Fail(TProblemKind::NotObject, "view");
    const TPlace v{view, "view"};
    setup.View.View = static_cast<TFieldView>(r.Choice(v, "display", FieldViewNames));
    setup.View.Sites = static_cast<TSiteColour>(r.Choice(v, "site_colour", SiteColourNames));
    setup.CalmMotion = r.Boolean(v, {"calm_motion", false});
}

// Version 3: "view": {"tempo"}, the frame rate, 1 to 60 frames a second or 0
// unpaced, and "worksheet_task", the worksheet's task text; both optional.
void ReadVersion3(TReader& r, const TPlace& root, TSituation& situation)
{
    if (const TJson* view = r.Member(root, "view", false); view && view->is_object()) {
        const TPlace v{view, "view"};
        if (r.Member(v, "tempo", false)) situation.FrameRate = r.Whole(v, {"tempo"}, int32_t{0}, MaxSetupFrameRate);
    }
    const TJson* task = r.Member(root, "worksheet_task", false);
    if (!task) return;
    if (!task->is_string()) return r.Fail(TProblemKind::NotText, "worksheet_task");
    const std::string& text = task->get_ref<const std::string&>();
    if (text.size() > MaxWorksheetTask)
        return r.Fail(TProblemKind::OutOfRange, "worksheet_task", double(text.size()), 0, double(MaxWorksheetTask));
    situation.WorksheetTask = text;
}

// "uncovered_pixels", optional in any version: the colours of the pixels no
// frame repaints, one for each; none means white, as at start.
void ReadUncovered(TReader& r, const TPlace& root, const TDrawingArea& area, TSetup& setup)
{
    constexpr std::string_view key = "uncovered_pixels";
    const TJson* list = r.Member(root, key, false);
    if (!list) return;
    if (!list->is_array()) return r.Fail(TProblemKind::NotList, std::string(key));
    const size_t count = UncoveredPixels(area.Width, area.Height).size();
    if (list->size() != count) return r.Fail(TProblemKind::WrongCount, std::string(key), double(list->size()), 0, double(count));
    bool white = true;
    for (size_t i = 0; i < count; ++i) {
        const TJson& value = (*list)[i];
        const std::optional<TColor> colour = value.is_string() ? ColourFromHex(value.get_ref<const std::string&>()) : std::nullopt;
        if (!colour) return r.Fail(TProblemKind::NotColour, std::string(key) + "[" + std::to_string(i) + "]");
        setup.Uncovered.push_back(*colour);
        white = white && *colour == clWhite;
    }
    if (white) setup.Uncovered.clear(); // as a session with nothing painted there has it
}

// ---- Writing

void Append(std::string& out, int64_t value)
{
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The shortest decimal that reads back to the same double; -0 keeps its sign
// as "-0.0", which reads as a real, where "-0" would read as the integer 0.
void Append(std::string& out, double value)
{
    out += value == 0 && std::signbit(value) ? "-0.0" : ShortestDecimal(value);
}

// A market's line: the text between its values x, y, step_x, step_y, kind and colour.
constexpr std::string_view MarketText[] = {"        {\"x\": ", ", \"y\": ", ", \"step_x\": ", ", \"step_y\": ",
                                           ", \"kind\": ", ", \"colour\": \"", "\"}"};

// The longest a market's line can be: whole numbers of 32 bits in 11
// characters, doubles in 24 (sign, 17 digits, point, "e-308"), the colour in
// 7, and ",\n"; everything else of the file takes less than 1 KiB.
constexpr size_t WorstMarketLine = [] {
    size_t size = 11 + 11 + 24 + 24 + 11 + 7 + 2;
    for (const std::string_view text : MarketText) size += text.size();
    return size;
}();

// A measurement's line: {"scroll_bars": {…}, "check_boxes": {…}, "figures": {…}}.
constexpr std::string_view MeasurementText[] = {"        {\"scroll_bars\": {", "}, \"check_boxes\": {",
                                                "}, \"figures\": {", "}}"};

// The longest a measurement's line can be: each key quoted with ": " and ", ",
// positions in 11 characters, ticks in 5, figures in 24, and ",\n".
constexpr size_t WorstMeasurementLine = [] {
    size_t size = 2;
    for (const std::string_view text : MeasurementText) size += text.size();
    for (const TScrollBarDesign& d : ScrollBarDesigns) size += d.Name.size() + 6 + 11;
    for (const TCheckBoxDesign& d : CheckBoxDesigns) size += d.Name.size() + 6 + 5;
    for (const std::string_view name : FigureNames) size += name.size() + 6 + 24;
    return size;
}();
static_assert(1024 + MaxSetupMarkets * WorstMarketLine + MaxMeasurements * WorstMeasurementLine <= MaxSetupFileSize,
              "every setup of at most MaxSetupMarkets markets and MaxMeasurements measurements opens again");

void AppendMarket(std::string& out, const TMarketState& m)
{
    out += MarketText[0];
    Append(out, int64_t{m.X});
    out += MarketText[1];
    Append(out, int64_t{m.Y});
    out += MarketText[2];
    Append(out, m.StepX);
    out += MarketText[3];
    Append(out, m.StepY);
    out += MarketText[4];
    Append(out, int64_t{m.Kind});
    out += MarketText[5];
    out += HexColour(m.FillColor);
    out += MarketText[6];
}

// `"name": value` pairs, separated by ", ".
template <class T, class Name> void AppendPairs(std::string& out, const Name& names, const T& value)
{
    for (size_t i = 0; i < std::size(names); ++i) {
        out += i ? ", \"" : "\"";
        out += names[i];
        out += "\": ";
        value(i);
    }
}

// The controls' names, in the order of their positions and states.
constexpr auto BarNames = [] {
    std::array<std::string_view, ScrollBarCount> names;
    for (size_t i = 0; i < ScrollBarCount; ++i) names[i] = ScrollBarDesigns[i].Name;
    return names;
}();
constexpr auto BoxNames = [] {
    std::array<std::string_view, CheckBoxCount> names;
    for (size_t i = 0; i < CheckBoxCount; ++i) names[i] = CheckBoxDesigns[i].Name;
    return names;
}();

void AppendMeasurement(std::string& out, const TMeasurement& m)
{
    out += MeasurementText[0];
    AppendPairs(out, BarNames, [&](size_t i) { Append(out, int64_t{m.Controls.Positions[i]}); });
    out += MeasurementText[1];
    AppendPairs(out, BoxNames, [&](size_t i) { out += m.Controls.Ticked[i] ? "true" : "false"; });
    out += MeasurementText[2];
    AppendPairs(out, FigureNames, [&](size_t i) {
        const std::optional<double> figure = FigureValue(m.Figures, i);
        if (!figure) {
            out += "null";
            return;
        }
        const double value = *figure;
        if (std::trunc(value) == value && std::fabs(value) < 1e15) Append(out, static_cast<int64_t>(value));
        else Append(out, value);
    });
    out += MeasurementText[3];
}

// Only the options that differ from the designed program, so that a setup
// without any is written as before.
void AppendViewOptions(std::string& out, const TSituation& situation)
{
    const TSetup& setup = situation.Setup;
    std::string keys;
    const auto key = [&](std::string_view name, std::string_view value, bool quoted) {
        keys += keys.empty() ? "\"" : ", \"";
        keys += name;
        keys += quoted ? "\": \"" : "\": ";
        keys += value;
        if (quoted) keys += '"';
    };
    if (setup.View.View != TFieldView::Designed) key("display", FieldViewName(setup.View.View), true);
    if (setup.View.Sites != TSiteColour::Yellow) key("site_colour", SiteColourName(setup.View.Sites), true);
    if (setup.CalmMotion) key("calm_motion", "true", false);
    if (situation.FrameRate) key("tempo", std::to_string(*situation.FrameRate), false);
    if (keys.empty()) return;
    out += ",\n    \"view\": {";
    out += keys;
    out += '}';
}

} // namespace

TResult<void> CheckSetupFileSize(uint64_t size)
{
    if (size <= MaxSetupFileSize) return {};
    return TProblem{TProblemKind::FileTooLarge, {}, double(size), 0, double(MaxSetupFileSize)};
}

TResult<TSituation> ReadSituation(std::string_view text, const TDrawingArea& area)
{
    if (const TResult<void> size = CheckSetupFileSize(text.size()); !size) return size.Problem();
    const TResult<TJson> parsed = ParseSetupJson(text);
    if (!parsed) return parsed.Problem();
    const TJson& root = *parsed;
    const auto format = root.is_object() ? root.find("format") : root.end();
    if (!root.is_object() || format == root.end() || !format->is_string() ||
        format->get_ref<const std::string&>() != SetupFormatName)
        return TProblem{TProblemKind::NotSetupFile};

    TReader r;
    const TPlace top{&root, {}};
    const int version = ReadVersion(r, top);
    TSituation situation;
    situation.Setup = ReadVersion1(r, top, area);
    ReadUncovered(r, top, area, situation.Setup);
    ReadViewOptions(r, top, situation.Setup);
    if (version >= 2) ReadMeasurements(r, top, version, situation.Measurements);
    if (version >= 3) ReadVersion3(r, top, situation);
    if (r.Failed()) return r.Problem();
    return situation;
}

TResult<TSetup> ReadSetup(std::string_view text, const TDrawingArea& area)
{
    TResult<TSituation> read = ReadSituation(text, area);
    if (!read) return read.Problem();
    return std::move(read->Setup);
}

std::string WriteSetup(const TSetup& setup)
{
    TSituation situation;
    situation.Setup = setup;
    return WriteSituation(situation);
}

std::string WriteSituation(const TSituation& situation)
{
    const TSetup& setup = situation.Setup;
    const TMeasurements& rows = situation.Measurements;
    std::string out;
    out.reserve(1024 + setup.Markets.size() * 96 + rows.size() * 400);
    out += "{\n    \"format\": \"";
    out += SetupFormatName;
    out += "\",\n    \"version\": ";
    const bool newest = !rows.empty() || situation.FrameRate || !situation.WorksheetTask.empty();
    Append(out, int64_t{newest ? SetupFormatVersion : 1});
    out += ",\n    \"scroll_bars\": {\n";
    for (size_t i = 0; i < ScrollBarCount; ++i) {
        out += "        \"";
        out += ScrollBarDesigns[i].Name;
        out += "\": ";
        Append(out, int64_t{setup.Controls.Positions[i]});
        out += i + 1 < ScrollBarCount ? ",\n" : "\n";
    }
    out += "    },\n    \"check_boxes\": {\n";
    for (size_t i = 0; i < CheckBoxCount; ++i) {
        out += "        \"";
        out += CheckBoxDesigns[i].Name;
        out += setup.Controls.Ticked[i] ? "\": true" : "\": false";
        out += i + 1 < CheckBoxCount ? ",\n" : "\n";
    }
    out += "    },\n    \"markets\": [";
    for (size_t i = 0; i < setup.Markets.size(); ++i) {
        out += i ? ",\n" : "\n";
        AppendMarket(out, setup.Markets[i]);
    }
    out += setup.Markets.empty() ? "],\n" : "\n    ],\n";
    out += "    \"random_state\": ";
    Append(out, int64_t{setup.RandomState});
    out += ",\n    \"attract_sign\": ";
    Append(out, int64_t{setup.AttractSign});
    out += ",\n    \"mouse\": {\"x\": ";
    Append(out, int64_t{setup.MouseX});
    out += ", \"y\": ";
    Append(out, int64_t{setup.MouseY});
    out += "}";
    // Only when something was painted there, so that a setup without it is written as before.
    if (!setup.Uncovered.empty()) {
        out += ",\n    \"uncovered_pixels\": [";
        for (size_t i = 0; i < setup.Uncovered.size(); ++i) {
            out += i ? ", \"" : "\"";
            out += HexColour(setup.Uncovered[i]);
            out += '"';
        }
        out += ']';
    }
    AppendViewOptions(out, situation);
    if (!situation.WorksheetTask.empty()) {
        out += ",\n    \"worksheet_task\": ";
        out += TJson(situation.WorksheetTask).dump(-1, ' ', false, TJson::error_handler_t::replace);
    }
    if (!rows.empty()) {
        out += ",\n    \"measurements\": [";
        for (size_t i = 0; i < rows.size(); ++i) {
            out += i ? ",\n" : "\n";
            AppendMeasurement(out, rows[i]);
        }
        out += "\n    ]";
    }
    out += "\n}\n";
    return out;
}

} // namespace model
