/*
 * Turns a smoothing time into a coefficient, answering unusable inputs before the division.
 */
#include "block_time_coef.h"

#include <cmath>

namespace corvane::dsp {

double BlockTimeCoef(double timeMs, double rate) noexcept {
    if (!(timeMs > 0.0) || !(rate > 0.0)) return 1.0;
    // 10 ms at rate 86: 1 - exp(-2.558), about 0.92.
    const double c = 1.0 - std::exp(-2.2 / (timeMs * rate * 0.001));
    if (c > 1.0) return 1.0;
    if (c < 0.0) return 0.0;
    return c;
}

}  // namespace corvane::dsp
