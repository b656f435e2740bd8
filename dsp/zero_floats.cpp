/*
 * Fills the run with 0.0f, ignoring a null buffer as well.
 */
#include "dsp/zero_floats.h"

#include <algorithm>

namespace corvane::dsp {

void ZeroFloats(float* buffer, long count) noexcept {
    if (buffer == nullptr || count <= 0) return;
    std::fill_n(buffer, count, 0.0f);
}

}  // namespace corvane::dsp
