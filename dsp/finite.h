// Checks against NaN and infinity: where a recursive filter's history is written back after a
// buffer (a non-finite float input is cleared there instead of ringing on for ever), and where a
// glide target is read (a non-finite target would stay in the glide for good).
#pragma once

#include <cmath>
#include <initializer_list>

namespace corvane::dsp {

inline bool AllFinite(std::initializer_list<float> values) noexcept {
    for (const float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// The target when it is finite, else the current value, which then holds where it stands.
inline float FiniteOr(float target, float current) noexcept {
    return std::isfinite(target) ? target : current;
}

}  // namespace corvane::dsp
