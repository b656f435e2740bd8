// The second-order Butterworth high-pass design: y = g x (a0 s + a1 s1 + a2 s2 + b1 y1 + b2 y2)
// with a0 = alpha, a1 = -2 alpha, a2 = alpha, b1 = gamma, b2 = -beta and g = 2, unit gain in the
// pass band. The cut-off is held within fs x 0.00022675 .. fs x 0.46031 (NaN takes the lower end).
#pragma once

namespace corvane::dsp {

struct ButterworthDesign {
    float alpha;
    float beta;
    float gamma;
};

// A non-positive rate designs for 44100 Hz rather than dividing by it.
ButterworthDesign ButterworthCutBelow(float cutoffHz, int sampleRate) noexcept;

}  // namespace corvane::dsp
