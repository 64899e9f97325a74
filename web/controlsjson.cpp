#include "controlsjson.h"

#include "controltable.h"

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
    explicit TObject(std::string& out) : out_(out) { out_ += '{'; }
    ~TObject() { out_ += '}'; }
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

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
        std::string& r = o.Key("range");
        r += '[' + std::to_string(c.Range.Min) + ',' + std::to_string(c.Range.Max) + ',' +
             std::to_string(c.Range.Position) + ',' + std::to_string(c.Range.PageStep) + ']';
        o.Text("format", FormatName(c.Range.Format));
    }
    if (c.ValueLabel) o.Text("valueLabel", NameOf(*c.ValueLabel));
    if (c.Box) {
        o.Number("box", static_cast<long long>(*c.Box));
        o.Key("ticked") += model::Design(*c.Box).Ticked ? "true" : "false";
    }
    if (c.Command != model::TCommand::None) o.Number("command", static_cast<long long>(c.Command));
    if (!c.Key.empty()) o.Text("key", c.Key);
    if (c.Names) o.Text("names", NameOf(*c.Names));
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
    commands += R"({"TogglePause":)" + std::to_string(static_cast<int>(model::TCommand::TogglePause)) +
                R"(,"Step":)" + std::to_string(static_cast<int>(model::TCommand::Step)) +
                R"(,"ClearMarkets":)" + std::to_string(static_cast<int>(model::TCommand::ClearMarkets)) +
                R"(,"ReverseAttraction":)" + std::to_string(static_cast<int>(model::TCommand::ReverseAttraction)) +
                R"(,"ResetParameters":)" + std::to_string(static_cast<int>(model::TCommand::ResetParameters)) + "}";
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

std::string JsonText(std::string_view text)
{
    std::string out;
    Quoted(out, text);
    return out;
}

std::string ControlsJson(const model::TTranslate& wording)
{
    std::string out;
    Root(out, wording);
    return out;
}
