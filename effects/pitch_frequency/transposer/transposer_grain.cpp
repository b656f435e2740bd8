/*
 * Turns the rate offset and the grain factors into tap geometry, at once in UpdateGrain or over
 * two wraps through ChooseResize and then ResizeAtWrap. The value left in resizeState links those
 * calls, and resizeBusy makes the kernel hold its glides between the two steps.
 */
#include "transposer_grain.h"

#include <algorithm>
#include <cmath>

namespace corvane::transposer {
namespace {

std::int32_t CrossfadeFor(float excursion, float xfadeFactor) noexcept {
    return static_cast<std::int32_t>(excursion * HeldXFadeShare(xfadeFactor));
}

void SetCrossfade(GrainGeometry& g, std::int32_t x) noexcept {
    g.x = x;
    g.inverseX = 1.0f / static_cast<float>(x);
}

float Span(std::int32_t b, std::int32_t x) noexcept { return static_cast<float>(2 * b - x); }

}  // namespace

float HeldXFadeShare(float xfadeFactor) noexcept {
    return std::isnan(xfadeFactor) ? 1.0f : std::clamp(xfadeFactor, 0.0f, 1.0f);
}

float ExcursionFor(float rate, float grainFactor) noexcept {
    const float v = std::fabs(rate) * grainFactor;
    // clamp would let a NaN through to the integer conversion, which is undefined for it. The
    // bounds give 8.192 to 8192, so b is at least 8.
    return (std::isnan(v) ? 0.001f : std::clamp(v, 0.001f, 1.0f)) * kLongestExcursion;
}

void UpdateGrain(GrainGeometry& g, float rate, float grainFactor, float xfadeFactor) noexcept {
    g.b = static_cast<std::int32_t>(ExcursionFor(rate, grainFactor));
    // A shrink waiting for its second wrap then takes this b, not the older excursion it had
    // stored.
    g.pendingExcursion = static_cast<float>(g.b);
    SetCrossfade(g, CrossfadeFor(static_cast<float>(g.b), xfadeFactor));
    g.tapSpacing = g.wrapLength = Span(g.b, g.x);
}

void ChooseResize(GrainGeometry& g, float rateBefore, float rateAfter) noexcept {
    if (g.resizeState != 0) return;
    float d = rateAfter - rateBefore;
    // For a negative rate the sign flips: -0.5 to -0.75 gives 0.25, a growth.
    if (rateAfter < 0.0f) d = -d;
    if (d > 0.0f) g.resizeState = 1;
    if (d < 0.0f) g.resizeState = -1;
}

void ResizeAtWrap(GrainGeometry& g, float rate, float grainFactor, float xfadeFactor) noexcept {
    switch (g.resizeState) {
        case 1: {
            g.b = static_cast<std::int32_t>(ExcursionFor(rate, grainFactor));
            const std::int32_t newX = CrossfadeFor(static_cast<float>(g.b), xfadeFactor);
            if (rate > 0.0f) {
                g.wrapLength = Span(g.b, newX);
                // The second tap must carry on where the main tap stopped, the old X behind. With
                // b going from 1000 to 2000 and X from 500 to 1000, D is 4000 - 500, so it starts
                // 500 behind.
                g.tapSpacing = Span(g.b, g.x);
            } else {
                g.wrapLength = Span(g.b, g.x);
                // E is falling, so it restarts at the top of the new span; AdvanceOffset wrapped
                // it by the old one.
                g.offset = g.wrapLength;
                g.tapSpacing = Span(g.b, newX);
            }
            g.resizeState = 2;
            g.resizeBusy = true;
            return;
        }
        case 2:
            SetCrossfade(g, CrossfadeFor(static_cast<float>(g.b), xfadeFactor));
            if (rate > 0.0f) {
                g.tapSpacing = Span(g.b, g.x);
            } else {
                g.wrapLength = Span(g.b, g.x);
                g.offset = g.wrapLength;
            }
            g.resizeState = 0;
            g.resizeBusy = false;
            return;
        case -1:
            g.pendingExcursion = ExcursionFor(rate, grainFactor);
            SetCrossfade(g, CrossfadeFor(g.pendingExcursion, xfadeFactor));
            if (rate > 0.0f) {
                // b stays until the next wrap, so the main tap now runs on until it is the new X
                // behind.
                g.wrapLength = Span(g.b, g.x);
            } else {
                g.tapSpacing = Span(g.b, g.x);
            }
            g.resizeState = -2;
            g.resizeBusy = true;
            return;
        case -2:
            g.b = static_cast<std::int32_t>(g.pendingExcursion);
            g.tapSpacing = g.wrapLength = Span(g.b, g.x);
            if (rate < 0.0f) g.offset = g.wrapLength;
            g.resizeState = 0;
            g.resizeBusy = false;
            return;
        default:
            return;
    }
}

}  // namespace corvane::transposer
