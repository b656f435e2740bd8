/*
 * Fills the window from the caller's pi, squaring each sine in double before rounding it to float.
 */
#include "sin_squared_window.h"

#include <cmath>

namespace corvane::dsp {

SinSquaredWindow::SinSquaredWindow(double pi) noexcept {
    for (int i = 0; i < kBlockFrames; ++i) {
        const double s = std::sin(i * pi * (1.0 / kBlockFrames));
        w_[i] = static_cast<float>(s * s);
    }
}

}  // namespace corvane::dsp
