// Four lanes at a time: the handful of SSE2 operations the frame uses, as the
// processor's own instructions on x86-64 (and where the compiler maps SSE2 onto
// its vectors, as for WebAssembly), and written out lane by lane elsewhere,
// with the same results.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#else
#include <cmath>
#include <cstring>
#endif

namespace model::lanes {

#if defined(__SSE2__)

using F4 = __m128;  // four floats
using D2 = __m128d; // two doubles
using I4 = __m128i; // four 32-bit integers, or two 64-bit ones

// Each wrapper forwards to the SSE2 intrinsic of the same name, so both branches offer one
// interface; this one copies v into all four lanes.
inline F4 set1_ps(float v) { return _mm_set1_ps(v); }
// Lanes are filled in argument order, a in lane 0 and d in lane 3, the reverse of _mm_set_ps.
inline F4 setr_ps(float a, float b, float c, float d) { return _mm_setr_ps(a, b, c, d); }
inline F4 setzero_ps() { return _mm_setzero_ps(); }
inline D2 set1_pd(double v) { return _mm_set1_pd(v); }
inline I4 set1_epi32(int v) { return _mm_set1_epi32(v); }
inline F4 loadu_ps(const float* p) { return _mm_loadu_ps(p); }
inline void storeu_ps(float* p, F4 v) { _mm_storeu_ps(p, v); }
// The aligned load: p must lie on a 16-byte boundary here, while loadu_si128 accepts any address.
inline I4 load_si128(const I4* p) { return _mm_load_si128(p); }
inline I4 loadu_si128(const I4* p) { return _mm_loadu_si128(p); }
inline void storeu_si128(I4* p, I4 v) { _mm_storeu_si128(p, v); }
inline void storel_epi64(I4* p, I4 v) { _mm_storel_epi64(p, v); }
inline F4 add_ps(F4 a, F4 b) { return _mm_add_ps(a, b); }
inline F4 mul_ps(F4 a, F4 b) { return _mm_mul_ps(a, b); }
inline F4 min_ps(F4 a, F4 b) { return _mm_min_ps(a, b); }
inline F4 and_ps(F4 a, F4 b) { return _mm_and_ps(a, b); }
// The first operand is the one complemented: the result is ~a & b, which clears the lanes of b
// where the mask a is set.
inline F4 andnot_ps(F4 a, F4 b) { return _mm_andnot_ps(a, b); }
inline F4 or_ps(F4 a, F4 b) { return _mm_or_ps(a, b); }
inline F4 cmplt_ps(F4 a, F4 b) { return _mm_cmplt_ps(a, b); }
inline F4 cmple_ps(F4 a, F4 b) { return _mm_cmple_ps(a, b); }
inline F4 cmpgt_ps(F4 a, F4 b) { return _mm_cmpgt_ps(a, b); }
inline F4 cmpge_ps(F4 a, F4 b) { return _mm_cmpge_ps(a, b); }
// The result holds the upper two lanes of b, then the upper two lanes of a.
inline F4 movehl_ps(F4 a, F4 b) { return _mm_movehl_ps(a, b); }
inline int movemask_ps(F4 a) { return _mm_movemask_ps(a); }
inline I4 castps_si128(F4 a) { return _mm_castps_si128(a); }
inline F4 cvtepi32_ps(I4 a) { return _mm_cvtepi32_ps(a); }
inline D2 cvtps_pd(F4 a) { return _mm_cvtps_pd(a); }
inline D2 add_pd(D2 a, D2 b) { return _mm_add_pd(a, b); }
inline D2 sqrt_pd(D2 a) { return _mm_sqrt_pd(a); }
inline I4 cvttpd_epi32(D2 a) { return _mm_cvttpd_epi32(a); }
inline I4 and_si128(I4 a, I4 b) { return _mm_and_si128(a, b); }
inline I4 andnot_si128(I4 a, I4 b) { return _mm_andnot_si128(a, b); }
inline I4 or_si128(I4 a, I4 b) { return _mm_or_si128(a, b); }
inline I4 xor_si128(I4 a, I4 b) { return _mm_xor_si128(a, b); }
inline I4 cmpeq_epi32(I4 a, I4 b) { return _mm_cmpeq_epi32(a, b); }
inline I4 unpacklo_epi64(I4 a, I4 b) { return _mm_unpacklo_epi64(a, b); }
// The count travels in a register, so n need not be a compile-time constant as _mm_slli_epi32
// would require.
inline I4 slli_epi32(I4 a, int n) { return _mm_sll_epi32(a, _mm_cvtsi32_si128(n)); }
inline I4 srli_epi32(I4 a, int n) { return _mm_srl_epi32(a, _mm_cvtsi32_si128(n)); }

#else

// Plain arrays stand in for the registers, aligned and sized as __m128, so code that stores them
// to memory sees the same layout.
struct alignas(16) F4 {
    float V[4];
};
struct alignas(16) D2 {
    double V[2];
};
struct alignas(16) I4 {
    uint32_t V[4];
};

namespace detail {
// A comparison's lane: all bits set when it holds, as a float's bits.
inline float Mask(bool holds)
{
    // An all-ones lane is what the SSE2 comparisons give for true, so and/andnot/or can blend with
    // it.
    const uint32_t bits = holds ? 0xFFFFFFFFu : 0u;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}
inline uint32_t Bits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
inline float Float(uint32_t u)
{
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}
template <class Op> F4 EachF(F4 a, F4 b, Op op) { return {{op(a.V[0], b.V[0]), op(a.V[1], b.V[1]), op(a.V[2], b.V[2]), op(a.V[3], b.V[3])}}; }
template <class Op> F4 EachBits(F4 a, F4 b, Op op)
{
    F4 r;
    // The bitwise float operations act on the raw bit patterns of the lanes, never on their
    // values.
    for (int i = 0; i < 4; ++i) r.V[i] = Float(op(Bits(a.V[i]), Bits(b.V[i])));
    return r;
}
template <class Op> I4 EachI(I4 a, I4 b, Op op) { return {{op(a.V[0], b.V[0]), op(a.V[1], b.V[1]), op(a.V[2], b.V[2]), op(a.V[3], b.V[3])}}; }
} // namespace detail

inline F4 set1_ps(float v) { return {{v, v, v, v}}; }
inline F4 setr_ps(float a, float b, float c, float d) { return {{a, b, c, d}}; }
inline F4 setzero_ps() { return set1_ps(0.0f); }
inline D2 set1_pd(double v) { return {{v, v}}; }
// Converting to uint32_t keeps the two's-complement bits, so -1 gives 0xFFFFFFFF in every lane.
inline I4 set1_epi32(int v) { const auto u = static_cast<uint32_t>(v); return {{u, u, u, u}}; }
inline F4 loadu_ps(const float* p) { F4 r; std::memcpy(r.V, p, sizeof r.V); return r; }
inline void storeu_ps(float* p, F4 v) { std::memcpy(p, v.V, sizeof v.V); }
// Unlike the instruction, this fallback makes no alignment demand of p.
inline I4 load_si128(const I4* p) { I4 r; std::memcpy(r.V, p, sizeof r.V); return r; }
inline I4 loadu_si128(const I4* p) { I4 r; std::memcpy(r.V, p, sizeof r.V); return r; }
inline void storeu_si128(I4* p, I4 v) { std::memcpy(p, v.V, sizeof v.V); }
// Only the lower two lanes, 8 bytes, are written; memory after them is left as it was.
inline void storel_epi64(I4* p, I4 v) { std::memcpy(p, v.V, 8); }
inline F4 add_ps(F4 a, F4 b) { return detail::EachF(a, b, [](float x, float y) { return x + y; }); }
inline F4 mul_ps(F4 a, F4 b) { return detail::EachF(a, b, [](float x, float y) { return x * y; }); }
// When the lanes are equal or unordered the second operand wins, as minps does: a NaN in either
// lane gives y, and min(-0, +0) gives +0.
inline F4 min_ps(F4 a, F4 b) { return detail::EachF(a, b, [](float x, float y) { return x < y ? x : y; }); }
inline F4 and_ps(F4 a, F4 b) { return detail::EachBits(a, b, [](uint32_t x, uint32_t y) { return x & y; }); }
inline F4 andnot_ps(F4 a, F4 b) { return detail::EachBits(a, b, [](uint32_t x, uint32_t y) { return ~x & y; }); }
inline F4 or_ps(F4 a, F4 b) { return detail::EachBits(a, b, [](uint32_t x, uint32_t y) { return x | y; }); }
// Any comparison involving NaN is false and yields an all-zero lane.
inline F4 cmplt_ps(F4 a, F4 b) { return detail::EachF(a, b, [](float x, float y) { return detail::Mask(x < y); }); }
inline F4 cmple_ps(F4 a, F4 b) { return detail::EachF(a, b, [](float x, float y) { return detail::Mask(x <= y); }); }
inline F4 cmpgt_ps(F4 a, F4 b) { return detail::EachF(a, b, [](float x, float y) { return detail::Mask(x > y); }); }
inline F4 cmpge_ps(F4 a, F4 b) { return detail::EachF(a, b, [](float x, float y) { return detail::Mask(x >= y); }); }
inline F4 movehl_ps(F4 a, F4 b) { return {{b.V[2], b.V[3], a.V[2], a.V[3]}}; }
inline int movemask_ps(F4 a)
{
    int m = 0;
    // Bit i of the result is the sign bit of lane i; masks true, false, true, true give 1 + 4 + 8
    // = 13.
    for (int i = 0; i < 4; ++i) m |= static_cast<int>(detail::Bits(a.V[i]) >> 31) << i;
    return m;
}
inline I4 castps_si128(F4 a) { I4 r; std::memcpy(r.V, a.V, sizeof r.V); return r; }
inline F4 cvtepi32_ps(I4 a)
{
    F4 r;
    // Lanes are read as signed, so 0xFFFFFFFF converts to -1.0f.
    for (int i = 0; i < 4; ++i) r.V[i] = static_cast<float>(static_cast<int32_t>(a.V[i]));
    return r;
}
// Only lanes 0 and 1 are widened; a float always converts to double exactly.
inline D2 cvtps_pd(F4 a) { return {{a.V[0], a.V[1]}}; }
inline D2 add_pd(D2 a, D2 b) { return {{a.V[0] + b.V[0], a.V[1] + b.V[1]}}; }
inline D2 sqrt_pd(D2 a) { return {{std::sqrt(a.V[0]), std::sqrt(a.V[1])}}; }
// Truncating; a value beyond the 32-bit range gives 0x80000000, as the instruction does.
inline I4 cvttpd_epi32(D2 a)
{
    // The upper two lanes come out zero, as the instruction leaves them.
    I4 r{{0, 0, 0, 0}};
    // Both bounds are exclusive, so -2147483648.5 still truncates to -2147483648, and NaN fails
    // both tests and takes 0x80000000.
    for (int i = 0; i < 2; ++i)
        r.V[i] = a.V[i] > -2147483649.0 && a.V[i] < 2147483648.0 ? static_cast<uint32_t>(static_cast<int32_t>(a.V[i]))
                                                                 : 0x80000000u;
    return r;
}
inline I4 and_si128(I4 a, I4 b) { return detail::EachI(a, b, [](uint32_t x, uint32_t y) { return x & y; }); }
inline I4 andnot_si128(I4 a, I4 b) { return detail::EachI(a, b, [](uint32_t x, uint32_t y) { return ~x & y; }); }
inline I4 or_si128(I4 a, I4 b) { return detail::EachI(a, b, [](uint32_t x, uint32_t y) { return x | y; }); }
inline I4 xor_si128(I4 a, I4 b) { return detail::EachI(a, b, [](uint32_t x, uint32_t y) { return x ^ y; }); }
inline I4 cmpeq_epi32(I4 a, I4 b) { return detail::EachI(a, b, [](uint32_t x, uint32_t y) { return x == y ? 0xFFFFFFFFu : 0u; }); }
// The low 64 bits of a, then the low 64 bits of b.
inline I4 unpacklo_epi64(I4 a, I4 b) { return {{a.V[0], a.V[1], b.V[0], b.V[1]}}; }
inline I4 slli_epi32(I4 a, int n) { return {{a.V[0] << n, a.V[1] << n, a.V[2] << n, a.V[3] << n}}; }
// The lanes are unsigned, so the right shift is logical and fills with zeros, as srl does.
inline I4 srli_epi32(I4 a, int n) { return {{a.V[0] >> n, a.V[1] >> n, a.V[2] >> n, a.V[3] >> n}}; }

#endif

} // namespace model::lanes
