// A link to a situation: the setup file's text, measurements included, in the
// fragment of a page address, so that a click opens the web page with it and
// the program opens it from the pasted text. The format (README, "A link to
// the situation"):
//
//   <page address>#s=<payload>
//
// the payload being the setup file's UTF-8 text as WriteSituation writes it,
// compressed as raw deflate (RFC 1951, no zlib or gzip header), in base64url
// (RFC 4648, section 5: A-Z a-z 0-9 - _) without padding. The engine builds
// and reads the text around the compressed bytes; each front end compresses
// with what it has (zlib on the desktop, the browser's
// CompressionStream("deflate-raw") in the page) and inflates no more than
// MaxSetupFileSize bytes.
#pragma once

#include "setupcodec.h"
#include "setupproblem.h"
#include "texts.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace model {

// The fragment's key: the payload follows "#s=" (or "&s=" after other keys of the fragment).
inline constexpr std::string_view LinkKey = "s";
// The longest link made or read, in characters: what browsers take in their
// address bar and pass on whole.
inline constexpr size_t MaxLinkLength = 2 * 1024 * 1024;

enum class TLinkProblemKind {
    NoPageAddress, // making a link: no page address to put before the fragment
    TooLong,       // making a link: Size, the link's length, above MaxLinkLength
    LinkTooLong,   // reading: Size, the link's length, above MaxLinkLength
    NotALink,      // no "s=" in the address's fragment
    NotBase64Url,  // the payload has other characters, or a length no base64url text has
    Corrupt,       // the payload is no complete raw deflate stream
    TooLarge,      // the payload inflates to more than MaxSetupFileSize bytes
    Setup,         // the inflated text is no setup that opens: Setup says why
};

struct TLinkProblem {
    TLinkProblemKind Kind;
    size_t Size = 0;
    TSetupProblem Setup = {TSetupProblemKind::NotSetupFile};
    bool operator==(const TLinkProblem&) const = default;
};

// Base64url without padding, and back (nothing for any other character or a
// length that no such text has).
std::string Base64UrlEncode(std::string_view bytes);
std::optional<std::string> Base64UrlDecode(std::string_view text);

// Whether a text is meant as a link: an http:// or https:// address with a
// fragment (leading and trailing white space aside). Such a text in a file
// name field is opened as a link.
bool LooksLikeLink(std::string_view text);

// The link of compressed setup text under a page address (whose own fragment,
// if any, is dropped), or why none can be made.
std::variant<std::string, TLinkProblem> LinkOfDeflated(std::string_view pageAddress, std::string_view deflated);
// The compressed setup text in a link, or why there is none.
std::variant<std::string, TLinkProblem> DeflatedOfLink(std::string_view link);

// Compression as a front end has it: raw deflate, and inflating to at most
// `limit` bytes (TooLarge beyond, Corrupt for anything but one whole stream).
using TDeflate = std::function<std::string(std::string_view text)>;
using TInflate = std::function<std::variant<std::string, TLinkProblem>(std::string_view deflated, size_t limit)>;

// A situation's link, and the situation of a link (for a drawing area of this size).
std::variant<std::string, TLinkProblem> MakeLink(const TSituation& situation, std::string_view pageAddress,
                                                 const TDeflate& deflate);
std::variant<TSituation, TLinkProblem> OpenLink(std::string_view link, const TInflate& inflate,
                                                const TDrawingArea& area = {});

// What is wrong, in one message of whole sentences.
std::string LinkMessage(const TLinkProblem& problem, const TTranslate& translate);

} // namespace model
