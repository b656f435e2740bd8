// A first-order high-pass that removes the offset an asymmetric waveshaper adds:
// H(z) = b0 (1 - z^-1) / (1 - a z^-1), a = (1 - tan w) / (1 + tan w) computed as
// cos(w + pi/4) / cos(pi/4 - w), b0 = (1 + a) / 2, w = pi f / fs, with the corner f lowered to
// fs / 2 where it lies above; 3.01 dB down at the corner. T is float or double: the design and
// the step both run in it.
#pragma once

#include <cmath>
#include <numbers>

namespace corvane::dsp {

template <class T>
struct DcBlockerCoefficients {
    T a = 0;
    T b0 = 1;
    T b1 = -1;
};

template <class T>
struct DcBlockerState {
    T x1 = 0;
    T y1 = 0;
};

// rate > 0. a is kept within [-1, 1]: at the fs / 2 cap it would round just below -1.
template <class T>
DcBlockerCoefficients<T> DcBlockerDesign(T cornerHz, T rate) noexcept {
    const T pi = std::numbers::pi_v<T>;
    const T quarterPi = pi / T(4);
    const T half = rate / T(2);
    const T f = cornerHz > half ? half : cornerHz;
    const T w = f * (pi / rate);
    T a = std::cos(w + quarterPi) / std::cos(quarterPi - w);
    if (a < T(-1)) a = T(-1);
    if (a > T(1)) a = T(1);
    const T b0 = (T(1) + a) / T(2);
    return {a, b0, -b0};
}

template <class T>
T DcBlockerStep(const DcBlockerCoefficients<T>& c, DcBlockerState<T>& state, T x) noexcept {
    const T y = c.b0 * x + c.a * state.y1 + c.b1 * state.x1;
    state.x1 = x;
    state.y1 = y;
    return y;
}

}  // namespace corvane::dsp
