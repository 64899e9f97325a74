/*
 * Builds the JSON text the page reads its layout from: one object with the client size, the zoom
 * percents, some command numbers, the bits of each change, the actions shown in the page and every
 * control of the control table. Text goes straight into one std::string; TObject adds the braces,
 * commas and quoted keys, and each value is appended right after its key. Captions and
 * descriptions pass through the translate function given, so the same tables come out in the
 * page's language.
 */
#include "controlsjson.h"

#include "actiontable.h"
#include "controltable.h"
#include "session.h"

#include <cstdio>
#include <string_view>

namespace {

using model::TControlDesign;
using model::TControlId;

void Quoted(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// A member "key": value, with a comma before all but the first.
class TObject {
public:
    // The opening brace is written at construction and the closing one at destruction, so an
    // object nested in another must end before the outer one writes its next key.
    explicit TObject(std::string& out) : out_(out) { out_ += '{'; }
    ~TObject() { out_ += '}'; }
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    // Returns the output string itself, so the caller appends the value raw; it must do so before
    // the next Key, or the value lands after the wrong key.
    std::string& Key(std::string_view key)
    {
        if (!first_) out_ += ',';
        first_ = false;
        Quoted(out_, key);
        out_ += ':';
        return out_;
    }
    void Text(std::string_view key, std::string_view value) { Quoted(Key(key), value); }
    void Number(std::string_view key, long long value) { Key(key) += std::to_string(value); }

private:
    std::string& out_;
    bool first_ = true;
};

const char* KindName(model::TControlKind kind)
{
    switch (kind) {
    case model::TControlKind::Label: return "Label";
    case model::TControlKind::ScrollBar: return "ScrollBar";
    case model::TControlKind::CheckBox: return "CheckBox";
    case model::TControlKind::Button: return "Button";
    case model::TControlKind::GroupBox: return "GroupBox";
    case model::TControlKind::Image: return "Image";
    }
    // A value outside the enum gives an empty name, written as "".
    return "";
}

const char* FontName(model::TFont font)
{
    switch (font) {
    case model::TFont::Window10: return "Window10";
    case model::TFont::Text11: return "Text11";
    case model::TFont::Bold11: return "Bold11";
    }
    return "";
}

const char* FormatName(model::TLabelFormat format)
{
    switch (format) {
    case model::TLabelFormat::Integer: return "Integer";
    case model::TLabelFormat::Tenths: return "Tenths";
    case model::TLabelFormat::FrameRate: return "FrameRate";
    }
    return "";
}

std::string_view NameOf(TControlId id) { return model::Control(id).Name; }

// Writes one control; members such as parent, caption, range and command appear only when the
// control has them, and a control placed directly in the window gets no parent member.
void Control(std::string& out, const TControlDesign& c, const model::TTranslate& wording)
{
    const auto worded = [&](const char* text) { return wording("TMovePlate", text); };
    TObject o(out);
    o.Text("name", c.Name);
    o.Text("kind", KindName(c.Kind));
    if (c.Parent != TControlId::Window) o.Text("parent", NameOf(c.Parent));
    {
        std::string& r = o.Key("rect");
        r += '[' + std::to_string(c.Rect.Left) + ',' + std::to_string(c.Rect.Top) + ',' +
             std::to_string(c.Rect.Width) + ',' + std::to_string(c.Rect.Height) + ']';
    }
    if (c.Caption) o.Text("caption", worded(c.Caption));
    o.Text("font", FontName(c.Font));
    o.Number("tab", c.Tab);
    // What a screen reader calls it: its own name, or the caption.
    if (c.AccessibleName) o.Text("spoken", worded(c.AccessibleName));
    else if (c.Caption) o.Text("spoken", worded(c.Caption));
    if (c.Description) o.Text("description", worded(c.Description));
    if (c.Kind == model::TControlKind::ScrollBar) {
        if (c.Bar) o.Number("bar", static_cast<long long>(*c.Bar));
        // The range array is min, max, position and page step, written for scroll bars only.
        std::string& r = o.Key("range");
        r += '[' + std::to_string(c.Range.Min) + ',' + std::to_string(c.Range.Max) + ',' +
             std::to_string(c.Range.Position) + ',' + std::to_string(c.Range.PageStep) + ']';
        o.Text("format", FormatName(c.Range.Format));
    }
    if (c.ValueLabel) o.Text("valueLabel", NameOf(*c.ValueLabel));
    if (c.Box) {
        o.Number("box", static_cast<long long>(*c.Box));
        // The box's designed state, written as an unquoted JSON true or false.
        o.Key("ticked") += model::Design(*c.Box).Ticked ? "true" : "false";
    }
    if (c.Command != model::TCommand::None) o.Number("command", static_cast<long long>(c.Command));
    if (!c.Key.empty()) o.Text("key", c.Key);
    if (c.Names) o.Text("names", NameOf(*c.Names));
}

const char* ActionKindName(model::TActionKind kind)
{
    switch (kind) {
    case model::TActionKind::Plain: return "plain";
    case model::TActionKind::Toggle: return "toggle";
    case model::TActionKind::Choice: return "choice";
    case model::TActionKind::Submenu: return "submenu";
    }
    // Any other kind is written as plain.
    return "plain";
}

// The page's places by the names its builder uses.
const char* PageplaceName(model::TPlace place)
{
    switch (place) {
    case model::TPlace::PageButtons: return "buttons";
    case model::TPlace::PageMenu: return "menu";
    case model::TPlace::PageView: return "view";
    case model::TPlace::PageRows: return "rows";
    case model::TPlace::PageKeys: return "keys";
    // Places that are not the page's give null, which Action skips.
    default: return nullptr;
    }
}

// An action that the page shows: its caption in the page's words, its keys,
// and each of the page's places with its section there.
void Action(std::string& out, const model::TActionDesign& a, const model::TTranslate& wording)
{
    TObject o(out);
    o.Text("name", a.Name);
    o.Number("id", static_cast<long long>(a.Id));
    o.Text("kind", ActionKindName(a.Kind));
    // The caption as the page shows it at frame rate 0; when that is empty, and always for Calm,
    // the table's own caption, if there is one, is translated instead.
    const std::string caption = model::ActionCaption(a.Id, model::TFrontEnd::Page, 0, wording);
    if (!caption.empty() && a.Id != model::TActionId::Calm) o.Text("caption", caption);
    else if (a.Caption.Text) o.Text("caption", wording(a.Caption.Context, a.Caption.Text));
    if (a.Description.Text) o.Text("description", wording(a.Description.Context, a.Description.Text));
    std::string& keys = o.Key("keys");
    keys += '[';
    for (std::string_view key : a.Keys)
        if (!key.empty()) {
            // A comma goes before every key but the first, found by the last character still being
            // the bracket; empty keys are left out, so keys P, empty, S give ["P","S"].
            if (keys.back() != '[') keys += ',';
            Quoted(keys, key);
        }
    keys += ']';
    if (a.Command != model::TCommand::None) o.Number("command", static_cast<long long>(a.Command));
    std::string& places = o.Key("places");
    places += '{';
    // Only the first PlacesUsed entries are read, each written as its page name and section
    // number, e.g. "menu":2.
    for (size_t i = 0; i < a.PlacesUsed; ++i) {
        const char* name = PageplaceName(a.Places[i].Place);
        if (!name) continue;
        if (places.back() != '{') places += ',';
        Quoted(places, name);
        places += ':' + std::to_string(a.Places[i].Section);
    }
    places += '}';
}

void Root(std::string& out, const model::TTranslate& wording)
{
    TObject root(out);
    std::string& size = root.Key("client");
    size += '[' + std::to_string(model::ClientWidth) + ',' + std::to_string(model::ClientHeight) + ']';
    std::string& zoom = root.Key("zoom");
    zoom += '[';
    for (size_t i = 0; i < model::ZoomPercents.size(); ++i)
        zoom += (i ? "," : "") + std::to_string(model::ZoomPercents[i]);
    zoom += ']';
    // The commands by name, for the page's own handling of some of them.
    std::string& commands = root.Key("commands");
    // Built as literal text: this nested object is closed by hand, with no TObject.
    commands += R"({"TogglePause":)" + std::to_string(static_cast<int>(model::TCommand::TogglePause)) +
                R"(,"Step":)" + std::to_string(static_cast<int>(model::TCommand::Step)) +
                R"(,"ClearMarkets":)" + std::to_string(static_cast<int>(model::TCommand::ClearMarkets)) +
                R"(,"ReverseAttraction":)" + std::to_string(static_cast<int>(model::TCommand::ReverseAttraction)) +
                R"(,"ResetParameters":)" + std::to_string(static_cast<int>(model::TCommand::ResetParameters)) + "}";
    // What a command changed, by name: the bits that fl_run returns.
    {
        using enum model::TChange;
        std::string& changes = root.Key("changes");
        // A nested TObject in the same string; the surrounding block makes its closing brace come
        // before the "actions" key.
        TObject bits(changes);
        for (const auto& [name, change] : {std::pair{"Pause", Pause}, {"Positions", Positions}, {"Ticks", Ticks},
                                           {"Markets", Markets}, {"Measurements", Measurements}, {"View", View},
                                           {"Field", Field}})
            bits.Number(name, model::TChanges(change).Bits());
        bits.Number("All", model::AllChanges);
    }
    std::string& actions = root.Key("actions");
    actions += '[';
    for (const model::TActionDesign& a : model::ActionTable()) {
        // Only actions that are in the page are listed, while every control below is written.
        if (!a.InPage()) continue;
        if (actions.back() != '[') actions += ',';
        Action(actions, a, wording);
    }
    actions += ']';
    std::string& list = root.Key("controls");
    list += '[';
    bool first = true;
    for (const TControlDesign& c : model::ControlTable()) {
        if (!first) list += ',';
        first = false;
        Control(list, c, wording);
    }
    list += ']';
}

} // namespace

// One text as a quoted, escaped JSON string.
std::string JsonText(std::string_view text)
{
    std::string out;
    Quoted(out, text);
    return out;
}

std::string ControlsJson(const model::TTranslate& wording)
{
    std::string out;
    // Root's object is closed when Root returns, so out is complete here.
    Root(out, wording);
    return out;
}
