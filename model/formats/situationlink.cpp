/*
 * Carries a situation in the fragment of a web address and back. MakeLink writes the setup text,
 * has the caller's TDeflate compress it, and LinkOfDeflated appends it to the page address,
 * base64url-encoded under LinkKey. OpenLink reverses this through DeflatedOfLink, the caller's
 * TInflate and ReadLinkText. Writing measures the finished link and reading measures the trimmed
 * text, both against MaxLinkLength.
 */
#include "situationlink.h"

#include <array>
#include <cstdint>

namespace model {

namespace {

// The 64 base64url characters in the order of their values. No padding character is among them.
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The value of a base64url character, or -1.
constexpr std::array<int8_t, 256> Values = [] {
    // Every byte outside Alphabet keeps -1, so the decoder refuses '=' padding, blanks and percent
    // escapes.
    std::array<int8_t, 256> v{};
    v.fill(-1);
    for (size_t i = 0; i < Alphabet.size(); ++i) v[static_cast<unsigned char>(Alphabet[i])] = static_cast<int8_t>(i);
    return v;
}();

// The six ASCII blanks, tested directly so that no locale affects the result.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if ((text[i] | 0x20) != prefix[i]) return false;
    return true;
}

} // namespace

std::string Base64UrlEncode(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t n = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0}) out += Alphabet[(n >> shift) & 63];
    }
    // One leftover byte gives two characters and two give three, with the unused low bits zero.
    // The single byte 0x41 becomes QQ.
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        if (rest == 2) out += Alphabet[(n >> 6) & 63];
    }
    return out;
}

std::optional<std::string> Base64UrlDecode(std::string_view text)
{
    // One character carries only 6 bits, too few for a byte, so a length of 4k+1 cannot come from
    // the encoder.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3 + 2);
    uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const int8_t v = Values[static_cast<unsigned char>(c)];
        if (v < 0) return std::nullopt;
        // Only the low bits are used: shifting the unsigned value drops older bits, and count
        // stays below 8 after each byte is taken.
        bits = bits << 6 | uint32_t(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            // A byte is taken whenever 8 bits have gathered. Bits left at the end are the
            // encoder's zero fill and are dropped, so QQ gives the byte 0x41 again.
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

bool LooksLikeLink(std::string_view text)
{
    text = Trimmed(text);
    return (StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://")) &&
           text.find('#') != std::string_view::npos;
}

namespace {

// The page's address without blanks around it and without a fragment.
std::string_view PagePart(std::string_view pageAddress)
{
    pageAddress = Trimmed(pageAddress);
    return pageAddress.substr(0, pageAddress.find('#'));
}

} // namespace

TResult<std::string> LinkOfDeflated(std::string_view pageAddress, std::string_view deflated)
{
    pageAddress = PagePart(pageAddress);
    // An address made only of blanks, or only of a fragment, leaves nothing to link to.
    if (pageAddress.empty()) return TProblem{TProblemKind::NoPageAddress};
    std::string link(pageAddress);
    link += '#';
    link += LinkKey;
    link += '=';
    link += Base64UrlEncode(deflated);
    // Measured on the whole link, page included, the same length DeflatedOfLink checks.
    if (link.size() > MaxLinkLength)
        return TProblem{TProblemKind::LinkWouldBeTooLong, {}, double(link.size()), 0, double(MaxLinkLength)};
    return link;
}

namespace {

// The value of the fragment's key "s" (perhaps empty); none without a
// fragment or that key.
std::optional<std::string_view> SituationValue(std::string_view address)
{
    const size_t hash = address.find('#');
    if (hash == std::string_view::npos) return std::nullopt;
    std::string_view fragment = address.substr(hash + 1);
    while (true) {
        const size_t end = fragment.find('&');
        const std::string_view part = fragment.substr(0, end);
        // The key must be followed directly by '=', so a bare key, or a longer key that starts
        // with it, is passed over. The first match wins, and its value may be empty.
        if (part.size() > LinkKey.size() && part.starts_with(LinkKey) && part[LinkKey.size()] == '=')
            return part.substr(LinkKey.size() + 1);
        if (end == std::string_view::npos) return std::nullopt;
        fragment.remove_prefix(end + 1);
    }
}

} // namespace

bool HoldsSituation(std::string_view address) { return SituationValue(address).has_value(); }

TResult<std::string> DeflatedOfLink(std::string_view link)
{
    link = Trimmed(link);
    // Checked before the fragment is searched or decoded.
    if (link.size() > MaxLinkLength) return TProblem{TProblemKind::LinkTooLong, {}, double(link.size()), 0, double(MaxLinkLength)};
    // The fragment's keys, separated by "&": the payload is the value of "s".
    const std::optional<std::string_view> value = SituationValue(link);
    if (!value) return TProblem{TProblemKind::NotALink};
    std::optional<std::string> bytes = Base64UrlDecode(*value);
    // An empty value decodes to zero bytes rather than failing here.
    if (!bytes) return TProblem{TProblemKind::NotBase64Url};
    return std::move(*bytes);
}

TResult<std::string> MakeLink(const TSituation& situation, std::string_view pageAddress, const TDeflate& deflate)
{
    // Checked before deflating so an empty address costs no compression.
    if (PagePart(pageAddress).empty()) // nothing to compress for
        return TProblem{TProblemKind::NoPageAddress};
    return LinkOfDeflated(pageAddress, deflate(WriteSituation(situation)));
}

TResult<TSituation> ReadLinkText(std::string_view text, const TDrawingArea& area)
{
    TResult<TSituation> read = ReadSituation(text, area);
    if (read) return read;
    TProblem problem = read.Problem();
    // Only problems of the setup text are marked; problems from the link or from inflating leave
    // OpenLink unmarked.
    problem.InLink = true;
    return problem;
}

TResult<TSituation> OpenLink(std::string_view link, const TInflate& inflate, const TDrawingArea& area)
{
    const TResult<std::string> deflated = DeflatedOfLink(link);
    if (!deflated) return deflated.Problem();
    // The inflater gets MaxSetupFileSize, the size limit of a setup file, as its bound.
    const TResult<std::string> text = inflate(*deflated, MaxSetupFileSize);
    if (!text) return text.Problem();
    return ReadLinkText(*text, area);
}

} // namespace model
