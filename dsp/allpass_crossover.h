// The doubly-complementary third-order Butterworth pair: a first-order allpass
// A1 = (a1 + z^-1) / (1 + a1 z^-1) and a second-order lattice allpass
// A2 = (k2 + k1 (1 + k2) z^-1 + z^-2) / (1 + k1 (1 + k2) z^-1 + k2 z^-2); (A1 + A2) / 2 is the
// bilinear-transform Butterworth low-pass at fc and (A1 - A2) / 2 its power-complementary
// high-pass (both 3.01 dB down at fc). With t = tan(pi fc / fs): a1 = (t - 1) / (t + 1),
// k1 = (t^2 - 1) / (t^2 + 1), k2 = (t^2 - t + 1) / (t^2 + t + 1).
// The owners feed u = -0.5 x, so that low is -x at 0 Hz and low + high = -A1 x.
#pragma once

namespace corvane::dsp {

struct CrossoverCoefficients {
    float a1 = 0.0f;
    float k1 = 0.0f;
    float k2 = 0.0f;
};

// fc in Hz, piOverRate = pi / fs. fc is designed as given up to fs x 0.49, and held there above
// (from fs / 2 up the poles leave the unit circle). Only a value whose own design is unstable is
// designed at fs x 3.9e-5 instead: positive ones below about fs x 3.8856e-5, where k1 rounds
// to -1, 0, negative ones and NaN.
CrossoverCoefficients CrossoverDesign(float fc, float piOverRate) noexcept;

// One channel's history.
struct CrossoverState {
    float s = 0.0f;
    float s1 = 0.0f;
    float s2 = 0.0f;
};

inline void CrossoverStep(const CrossoverCoefficients& c, CrossoverState& state, float u,
                          float& low, float& high) noexcept {
    const float w = u - c.a1 * state.s;
    const float y1 = c.a1 * w + state.s;
    const float m = u - c.k2 * state.s2;
    const float y2 = c.k2 * m + state.s2;
    const float n = m - c.k1 * state.s1;
    const float r = c.k1 * n + state.s1;
    low = y1 + y2;
    high = y1 - y2;
    state.s = w;
    state.s2 = r;
    state.s1 = n;
}

}  // namespace corvane::dsp
