#include "table_oscillator.h"

namespace corvane::dsp::oscillator_detail {

float WrapFar(float phase, float period, bool periodStays) noexcept {
    if (!std::isfinite(phase)) return 0.0f;
    double wrapped = std::fmod(static_cast<double>(phase), static_cast<double>(period));
    if (wrapped < 0.0) {
        wrapped += period;
    } else if (wrapped == 0.0 && phase > 0.0f && periodStays) {
        // Subtracting from a whole number of periods stops at the period itself.
        wrapped = period;
    }
    const float result = static_cast<float>(wrapped);
    // Rounding to float may reach the period, which the once-wrap does not keep.
    if (!periodStays && result >= period) return 0.0f;
    return result;
}

}  // namespace corvane::dsp::oscillator_detail
