#include "valueentry.h"

#include "labels.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace model {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A decimal number as the bar's units (ones or tenths): the whole units, capped
// far beyond any bar, and whether a rest below one unit remains, and whether
// that rest is a half or more.
struct TUnits {
    bool Negative = false;
    int64_t Whole = 0;
    bool Rest = false, HalfOrMore = false;
};

constexpr int64_t Cap = int64_t{1} << 40;

std::optional<TUnits> Units(std::string_view text, std::string_view separator, int tenthsDigits)
{
    TUnits u;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        u.Negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string_view whole = text, fraction;
    for (const std::string_view s : {separator, std::string_view(".")}) {
        if (s.empty()) continue;
        if (const size_t at = text.find(s); at != std::string_view::npos) {
            whole = text.substr(0, at);
            fraction = text.substr(at + s.size());
            if (fraction.empty() && whole.empty()) return std::nullopt;
            break;
        }
    }
    if (whole.empty() && fraction.empty()) return std::nullopt;
    for (const std::string_view part : {whole, fraction})
        for (const char c : part)
            if (!IsDigit(c)) return std::nullopt;
    for (const char c : whole) u.Whole = std::min(Cap, u.Whole * 10 + (c - '0'));
    // The first digits of the fraction are units too, where the bar shows tenths.
    for (int i = 0; i < tenthsDigits; ++i) {
        const int digit = i < int(fraction.size()) ? fraction[size_t(i)] - '0' : 0;
        u.Whole = std::min(Cap, u.Whole * 10 + digit);
    }
    if (int(fraction.size()) > tenthsDigits) {
        const std::string_view rest = fraction.substr(size_t(tenthsDigits));
        u.HalfOrMore = rest.front() >= '5';
        u.Rest = rest.find_first_not_of('0') != std::string_view::npos;
    }
    return u;
}

} // namespace

TResult<int32_t> EnteredPosition(TScrollBarId bar, std::string_view text, std::string_view decimalSeparator)
{
    const TScrollBarDesign& d = Design(bar);
    const std::string_view typed = Trimmed(text);
    TProblem problem{.Kind = TProblemKind::EntryNotNumber, .Detail = std::string(typed),
                     .LowText = FormatPosition(bar, d.Min, decimalSeparator),
                     .HighText = FormatPosition(bar, d.Max, decimalSeparator)};
    const std::optional<TUnits> u = Units(typed, decimalSeparator, d.Format == TLabelFormat::Tenths ? 1 : 0);
    if (!u) return problem;
    problem.Kind = TProblemKind::EntryOutOfRange;
    const bool zero = u->Whole == 0 && !u->Rest;
    // The value as typed lies below Min when its whole units do, above Max when
    // they pass it or reach it with a rest.
    if (u->Negative && !zero) return problem;
    if (u->Whole < d.Min || u->Whole > d.Max || (u->Whole == d.Max && u->Rest)) return problem;
    return static_cast<int32_t>(u->Whole + (u->HalfOrMore ? 1 : 0));
}

} // namespace model
