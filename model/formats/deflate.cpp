#include "deflate.h"

#include <zlib.h>

#include <climits>

namespace model {

namespace {

// Negative window bits: raw deflate, without zlib's header and checksum.
constexpr int RawWindowBits = -15;

} // namespace

std::string Deflate(std::string_view text)
{
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, RawWindowBits, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    std::string out(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH); // the bound leaves room for the whole stream
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

TResult<std::string> Inflate(std::string_view deflated, size_t limit)
{
    if (deflated.size() > UINT_MAX) return TProblem{TProblemKind::LinkCorrupt};
    z_stream z{};
    if (inflateInit2(&z, RawWindowBits) != Z_OK) return TProblem{TProblemKind::LinkCorrupt};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    z.avail_in = static_cast<uInt>(deflated.size());
    std::string out;
    char buffer[65536];
    int status = Z_OK;
    // At most one buffer beyond the limit is inflated: enough to know it is exceeded.
    while (status == Z_OK && out.size() <= limit) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        status = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
        if (status == Z_BUF_ERROR && z.avail_in == 0) break; // the input ends before the stream
    }
    const bool whole = status == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    if (out.size() > limit) return TProblem{TProblemKind::LinkTooLarge, {}, double(out.size()), 0, double(limit)};
    if (!whole) return TProblem{TProblemKind::LinkCorrupt};
    return out;
}

} // namespace model
