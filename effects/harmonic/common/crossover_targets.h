// The allpass crossover's targets as the setters write them and the glide that brings the
// working coefficients toward them (the exciter and the bass maximizer share both).
#pragma once

#include "effects/harmonic/common/harmonic_glide.h"
#include "effects/harmonic/common/harmonic_values.h"
#include "dsp/allpass_crossover.h"
#include "dsp/shared_word.h"

namespace corvane::harmonic {

struct SharedCrossoverTargets {
    SharedFloat a1, k1, k2;

    // The design for hz (NaN read as fallbackHz) at pi / fs.
    void Design(float hz, float fallbackHz, float piOverRate) noexcept {
        const dsp::CrossoverCoefficients c =
            dsp::CrossoverDesign(static_cast<float>(DerivedFrom(hz, fallbackHz)), piOverRate);
        a1.Store(c.a1);
        k1.Store(c.k1);
        k2.Store(c.k2);
    }

    dsp::CrossoverCoefficients Load() const noexcept { return {a1.Load(), k1.Load(), k2.Load()}; }
};

inline void GlideCrossover(const Smoother& smoother, dsp::CrossoverCoefficients& c,
                           const SharedCrossoverTargets& targets) noexcept {
    const dsp::CrossoverCoefficients t = targets.Load();
    c.a1 = GlideInDouble(smoother, c.a1, t.a1);
    c.k1 = GlideInDouble(smoother, c.k1, t.k1);
    c.k2 = GlideInDouble(smoother, c.k2, t.k2);
}

}  // namespace corvane::harmonic
