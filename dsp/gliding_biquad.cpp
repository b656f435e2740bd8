/*
 * Starts a stereo biquad's glide and empties its sample memory, on reset or once a NaN or infinity
 * has got in.
 */
#include "dsp/gliding_biquad.h"

#include "dsp/finite.h"

namespace corvane::dsp {

void BiquadReset(GlidingBiquadState& state, BiquadTargetValues targets) noexcept {
    state.smoothed = targets;
    state.left = {};
    state.right = {};
    state.smoother.countdown = 0;
}

void ClearNonFiniteHistory(GlidingBiquadState& state) noexcept {
    const BiquadHistory& l = state.left;
    const BiquadHistory& r = state.right;
    if (!AllFinite({l.y1, l.y2, l.x1, l.x2, r.y1, r.y2, r.x1, r.x2})) {
        // Coefficients and glide stay, so filtering resumes from silence.
        state.left = {};
        state.right = {};
    }
}

}  // namespace corvane::dsp
