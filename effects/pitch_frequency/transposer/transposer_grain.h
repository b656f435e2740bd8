// The pitch changer's grain geometry and the machine that changes it only at grain boundaries.
// b (excursion) 8 .. 8192 frames; X (crossfade) = trunc(b x XFade share); L (wrap length, the
// span E runs over) and D (tap spacing) normally 2b - X. A control update chooses to grow or
// shrink; the next two wraps of E carry it out, a growing grain taking its new excursion first
// and its crossfade at the next wrap, a shrinking one its crossfade first.
#pragma once

#include <cstdint>

namespace corvane::transposer {

inline constexpr int kLongestExcursion = 8192;

struct GrainGeometry {
    std::int32_t b = 8;
    std::int32_t x = 8;
    float wrapLength = 8;
    float tapSpacing = 8;
    // The excursion a shrinking grain takes at its second wrap, kept unrounded.
    float pendingExcursion = 8;
    float offset = 0;
    float inverseX = 0.125f;
    std::int16_t resizeState = 0;
    bool resizeBusy = false;
};

// The grain's factors, held to what the geometry can take: the crossfade share within 0..1 (NaN
// as 1, the constructor's), and |r| x GrainFactor within 0.001..1 (NaN as 0.001).
float HeldXFadeShare(float xfadeFactor) noexcept;
float ExcursionFor(float rate, float grainFactor) noexcept;

// b, X, D and L for the rate and factors (a reset, or a Grain or XFade change).
void UpdateGrain(GrainGeometry& g, float rate, float grainFactor, float xfadeFactor) noexcept;
// A control update in state 0 chooses 1 (the rate offset moved away from 0) or -1 (toward it).
void ChooseResize(GrainGeometry& g, float rateBefore, float rateAfter) noexcept;
// One step of the machine at a wrap of E.
void ResizeAtWrap(GrainGeometry& g, float rate, float grainFactor, float xfadeFactor) noexcept;

}  // namespace corvane::transposer
