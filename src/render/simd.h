// The vector instructions the frame's hot loops use where the target has them: SSE2, which every
// x86-64 processor has. Other targets (and builds with ZS_NO_SIMD) take the plain loops, which
// give the same pixels.
#pragma once

#if defined(__SSE2__) && !defined(ZS_NO_SIMD)
#define ZS_SIMD_SSE2 1
#include <emmintrin.h>
#else
#define ZS_SIMD_SSE2 0
#endif

namespace zs {

// Pixels handled side by side: eight 16-bit lanes.
inline constexpr int kSimdBlock = 8;

#if ZS_SIMD_SSE2

// mask ? a : b, lane by lane (mask lanes all ones or all zeros).
inline __m128i SelectEpi16(__m128i mask, __m128i a, __m128i b) {
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

inline __m128d SelectPd(__m128d mask, __m128d a, __m128d b) {
    return _mm_or_pd(_mm_and_pd(mask, a), _mm_andnot_pd(mask, b));
}

// Lanes outside -limit ... limit.
inline __m128i OutsideEpi16(__m128i x, __m128i limit) {
    return _mm_or_si128(_mm_cmpgt_epi16(x, limit), _mm_cmplt_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), limit)));
}

// All ones in lane i where bit i of bits is set.
inline __m128i LaneMaskEpi16(unsigned bits) {
    const __m128i lanes = _mm_set_epi16(128, 64, 32, 16, 8, 4, 2, 1);
    return _mm_cmpeq_epi16(_mm_and_si128(_mm_set1_epi16(static_cast<short>(bits)), lanes), lanes);
}

inline int LowestBit(unsigned bits) { return __builtin_ctz(bits); }
inline int HighestBit(unsigned bits) { return 31 - __builtin_clz(bits); }

#endif

}  // namespace zs
