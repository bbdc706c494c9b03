#pragma once

// The nearest integer, halves to even, of a value known to fit an int: what
// std::nearbyint gives in the default rounding mode, without a call into the
// maths library (the picture corrections round twice per output pixel).

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// SSE2's conversion rounds so in the default rounding mode, which nothing
// in the corrections changes.
inline int RoundPixelHalfEven(double v)
{
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(v));
#else
    int i = int(v);
    i -= v < double(i) ? 1 : 0; // floor
    const double d = v - double(i);
    if (d > 0.5 || (d == 0.5 && (i & 1)))
        ++i;
    return i;
#endif
}
