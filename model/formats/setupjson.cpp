#include "setupjson.h"

#include <string>
#include <vector>

namespace model {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
static_assert(MaxSetupDepth >= 2, "a nesting too deep is named by the value under the root");

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The offset of the first byte that does not belong to well-formed UTF-8
// (no overlong forms, no surrogates, nothing above U+10FFFF), or the size.
size_t FirstInvalidUtf8(std::string_view text)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        size_t length = 0;
        unsigned char low = 0x80, high = 0xBF; // the allowed range of the second byte
        if (c < 0x80) length = 1;
        else if (c >= 0xC2 && c <= 0xDF) length = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else return i;
        if (length > 1) {
            if (i + 1 >= n || s[i + 1] < low || s[i + 1] > high) return i;
            for (size_t k = 2; k < length; ++k)
                if (i + k >= n || !IsContinuation(s[i + k])) return i;
        }
        i += length;
    }
    return n;
}

// UTF-16 in either byte order: with its byte order mark, or ASCII text with
// every other byte zero, so that its first character is one zero byte and one
// that is not. A file of zero bytes alone is no text at all, and no JSON.
bool LooksLikeUtf16(std::string_view text)
{
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
    return text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
}

// Line and column, from 1, of the byte at `offset` (the end of the text at most);
// columns count characters, a byte order mark not among them.
TProblem AtPlace(TProblemKind kind, std::string_view text, size_t offset)
{
    offset = std::min(offset, text.size());
    TProblem problem{kind};
    problem.Line = 1;
    size_t lineStart = text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    for (size_t i = lineStart; i < offset; ++i)
        if (text[i] == '\n') {
            ++problem.Line;
            lineStart = i + 1;
        }
    problem.Column = 1;
    for (size_t i = lineStart; i < offset; ++i) problem.Column += !IsContinuation(static_cast<unsigned char>(text[i]));
    return problem;
}

// Whether a number as written has a digit other than 0 before its exponent.
bool NonZeroDigits(std::string_view number)
{
    for (const char c : number) {
        if (c == 'e' || c == 'E') break;
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

// Builds the value from nlohmann-json's events, as its own DOM parser does, and
// stops at the first number that no double holds or at too deep a nesting.
// Keeps the place of every open array and object for the problems' paths.
class TBuilder {
public:
    using number_integer_t = TJson::number_integer_t;
    using number_unsigned_t = TJson::number_unsigned_t;
    using number_float_t = TJson::number_float_t;
    using string_t = TJson::string_t;
    using binary_t = TJson::binary_t;

    explicit TBuilder(std::string_view text) : text_(text) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(number_integer_t value) { return Put(value); }
    bool number_unsigned(number_unsigned_t value) { return Put(value); }
    bool number_float(number_float_t value, const string_t& written)
    {
        if (value == 0 && NonZeroDigits(written)) return NumberFails(TProblemKind::NumberTooSmall, written);
        return Put(value);
    }
    bool string(string_t& value) { return Put(std::move(value)); }
    bool binary(binary_t& value) { return Put(std::move(value)); }
    bool start_object(std::size_t) { return Open(TJson::object()); }
    bool key(string_t& key)
    {
        key_ = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(TJson::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t position, const std::string& written, const TJson::exception& error)
    {
        // 406: a number beyond a double; anything else is the syntax.
        if (error.id == 406) return NumberFails(TProblemKind::NumberTooLarge, written);
        problem_ = AtPlace(TProblemKind::NotJson, text_, position == 0 ? 0 : position - 1);
        return false;
    }

    TJson& Root() { return root_; }
    const std::optional<TProblem>& Problem() const { return problem_; }

private:
    struct TOpen {
        TJson* Value;
        std::string Name; // ".key" or "[index]" in its parent
    };

    // The name of the next value in the innermost open array or object.
    std::string NextName() const
    {
        const TJson& top = *open_.back().Value;
        std::string name;
        if (top.is_array()) {
            name += '[';
            name += std::to_string(top.size());
            name += ']';
        } else {
            if (open_.size() > 1) name += '.';
            name += key_;
        }
        return name;
    }
    std::string Path(size_t levels) const
    {
        std::string path;
        for (size_t i = 1; i < std::min(levels, open_.size()); ++i) path += open_[i].Name;
        return path;
    }

    bool Put(TJson&& value)
    {
        if (open_.empty()) {
            root_ = std::move(value);
            return true;
        }
        TJson& top = *open_.back().Value;
        if (top.is_array()) {
            top.push_back(std::move(value));
            last_ = &top.back();
        } else {
            TJson& slot = top[key_];
            slot = std::move(value);
            last_ = &slot;
        }
        return true;
    }
    bool Open(TJson&& container)
    {
        if (open_.size() == MaxSetupDepth) {
            // Named by the value under the root that holds the nesting.
            TProblem problem{TProblemKind::TooDeep, Path(2)};
            problem.High = double(MaxSetupDepth);
            problem_ = problem;
            return false;
        }
        if (open_.empty()) {
            root_ = std::move(container);
            open_.push_back({&root_, {}});
            return true;
        }
        std::string name = NextName();
        Put(std::move(container));
        open_.push_back({last_, std::move(name)});
        return true;
    }
    bool Close()
    {
        open_.pop_back();
        return true;
    }
    bool NumberFails(TProblemKind kind, const std::string& written)
    {
        // A number alone, with no setup around it, is no setup file.
        if (open_.empty()) problem_ = TProblem{TProblemKind::NotSetupFile};
        else problem_ = TProblem{kind, Path(open_.size()) + NextName(), 0, 0, 0, written};
        return false;
    }

    std::string_view text_;
    TJson root_;
    std::vector<TOpen> open_;
    TJson* last_ = nullptr;
    std::string key_;
    std::optional<TProblem> problem_;
};

} // namespace

TResult<TJson> ParseSetupJson(std::string_view text)
{
    if (LooksLikeUtf16(text)) return TProblem{TProblemKind::Utf16};
    if (const size_t bad = FirstInvalidUtf8(text); bad < text.size())
        return AtPlace(TProblemKind::NotUtf8, text, bad);
    TBuilder builder(text);
    if (!TJson::sax_parse(text.begin(), text.end(), &builder)) {
        if (builder.Problem()) return *builder.Problem();
        return AtPlace(TProblemKind::NotJson, text, text.size());
    }
    return std::move(builder.Root());
}

} // namespace model
