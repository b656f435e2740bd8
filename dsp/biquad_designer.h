// The second-order high-pass design of the low cut, in double and already divided by a0:
// w = 2 pi f / fs, alpha = sinh(1 / (2Q)) sin w, d = 1 / (1 + alpha),
// b0 = b2 = (1 + cos w) d / 2, b1 = -(1 + cos w) d, a1 = -2 cos w d, a2 = (1 - alpha) d,
// for y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2.
// f is held within [1 Hz, fs x 0.46031] and Q within [0.1, 1000] (NaN at the low ends): Q or f
// at or below 0 give NaN or poles on or outside the unit circle, f at fs / 2 a double pole at
// z = -1.
#pragma once

namespace corvane::dsp {

struct BiquadDesign {
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
};

class BiquadDesigner {
  public:
    // The rate constants, from the effective rate (> 0).
    void SetRate(float sampleRate) noexcept;
    BiquadDesign HighPass(float cutoffHz, float q) const noexcept;

  private:
    float twoPiOverRate_ = 0.0f;
    float highestCutoff_ = 0.0f;
};

}  // namespace corvane::dsp
