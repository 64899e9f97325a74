// A link to a situation: the setup file's text, measurements included, in the
// fragment of a page address, so that a click opens the web page with it and
// the program opens it from the pasted text. The format (docs/using.md, "A link to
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

#include "result.h"
#include "setupcodec.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace model {

// The fragment's key: the payload follows "#s=" (or "&s=" after other keys of the fragment).
inline constexpr std::string_view LinkKey = "s";
// The longest link made or read, in characters: what browsers take in their
// address bar and pass on whole.
inline constexpr size_t MaxLinkLength = 2 * 1024 * 1024;

// Base64url without padding, and back (nothing for any other character or a
// length that no such text has).
std::string Base64UrlEncode(std::string_view bytes);
std::optional<std::string> Base64UrlDecode(std::string_view text);

// Whether a text is meant as a link: an http:// or https:// address with a
// fragment (leading and trailing white space aside). Such a text in a file
// name field is opened as a link.
bool LooksLikeLink(std::string_view text);

// Whether an address's fragment carries a situation: one of its keys,
// separated by "&", is "s=". The page opens its own address then.
bool HoldsSituation(std::string_view address);

// The link of compressed setup text under a page address (whose own fragment,
// if any, is dropped), or why none can be made: NoPageAddress, LinkWouldBeTooLong.
TResult<std::string> LinkOfDeflated(std::string_view pageAddress, std::string_view deflated);
// The compressed setup text in a link, or why there is none: LinkTooLong,
// NotALink, NotBase64Url.
TResult<std::string> DeflatedOfLink(std::string_view link);

// Compression as a front end has it: raw deflate, and inflating to at most
// `limit` bytes (LinkTooLarge beyond, LinkCorrupt for anything but one whole stream).
using TDeflate = std::function<std::string(std::string_view text)>;
using TInflate = std::function<TResult<std::string>(std::string_view deflated, size_t limit)>;

// A situation's link, and the situation of a link (for a drawing area of this
// size); a problem of the setup in it is marked InLink.
TResult<std::string> MakeLink(const TSituation& situation, std::string_view pageAddress, const TDeflate& deflate);
TResult<TSituation> OpenLink(std::string_view link, const TInflate& inflate, const TDrawingArea& area = {});
// The situation in a link's inflated text, as ReadSituation reads it.
TResult<TSituation> ReadLinkText(std::string_view text, const TDrawingArea& area = {});

} // namespace model
