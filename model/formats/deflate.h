// Raw deflate (RFC 1951) through zlib, as the desktop compresses the setup in
// a link (model/formats/situationlink.h); the page uses its browser's instead. A
// library of its own: the engine itself needs no zlib.
#pragma once

#include "situationlink.h"

#include <string>
#include <string_view>

namespace model {

// The text compressed as raw deflate, at the best compression.
std::string Deflate(std::string_view text);
// The text of one whole raw deflate stream, of at most `limit` bytes:
// LinkTooLarge beyond (Value: the bytes inflated when it stopped), LinkCorrupt
// for a broken, truncated or trailing stream.
TResult<std::string> Inflate(std::string_view deflated, size_t limit);

} // namespace model
