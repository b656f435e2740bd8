// A gentle saturation after the waveshaper: u = 0.4 y, y := 2.597 (u - u^3), then clamped to
// [-1, 1]. It rises monotonically up to |y| = 1.443 (where the cubic peaks at 0.9996); beyond,
// the cubic falls again and past |y| = 2.5 changes sign before the clamp (3.0 leaves as -1.0).
#pragma once

namespace corvane::dsp {

inline float CubicSoftClip(float y) noexcept {
    const float u = 0.4f * y;
    float out = 2.597f * (u - u * u * u);
    if (out > 1.0f) {
        out = 1.0f;
    } else if (out < -1.0f) {
        out = -1.0f;
    }
    return out;
}

}  // namespace corvane::dsp
