// Checks used where a recursive filter's history is written back after a buffer: a NaN or an
// infinity that arrived in a float stream is cleared there instead of ringing on for ever.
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

}  // namespace corvane::dsp
