#pragma once

#include <climits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A drawn value cut toward zero, for the loops that tell which whole number a cell holds:
// the cut value picks a slot, and the value is then compared with it. For NaN and anything
// an int cannot hold, some int the value is not, where a plain cast would be undefined.
inline int cutTowardZero(double v)
{
#if defined(__SSE2__)
    return _mm_cvttsd_si32(_mm_set_sd(v)); // INT_MIN when the cut has no int
#else
    return v > double(INT_MIN) - 1 && v < double(INT_MAX) + 1 ? static_cast<int>(v) : INT_MIN;
#endif
}
