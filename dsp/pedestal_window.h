// The raised-cosine analysis window on a pedestal: w[i] = (1.05 - 0.95 cos(i x step)) / 2,
// i = 0 .. n - 1, step = 2 pi / n as a double constant. It never reaches 0 (0.05 at the ends,
// 1.0 in the middle). Real is the precision it is computed in (the frequency shifter's kernel
// window takes long double, the vocoder's frames double); each entry is stored as a float.
#pragma once

#include <cmath>

namespace corvane::dsp {

template <class Real>
void FillPedestalWindow(float* window, int n) noexcept {
    if (n <= 0) return;
    const double step = 6.283185307179586 / n;
    for (int i = 0; i < n; ++i) {
        const Real angle = static_cast<Real>(i) * static_cast<Real>(step);
        window[i] = static_cast<float>((Real(1.05) - Real(0.95) * std::cos(angle)) / Real(2));
    }
}

}  // namespace corvane::dsp
