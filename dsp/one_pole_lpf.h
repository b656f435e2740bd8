// The first-order low-pass of the tone controls: e := a x u + (1 - a) x e, with the coefficient
// a = 1 - exp(-(fc / fs) x w) designed by a setter (w is the owner's rounded 2 pi) and the state
// e the previous output, 0 after a reset. a = 0 holds the state and passes nothing; a close to 1
// passes the input nearly unfiltered.
#pragma once

namespace corvane::dsp {

// In double, stored as float. Held within [0, 1] (NaN as 0), so that a negative or
// non-finite corner cannot make the filter run away.
float OnePoleLpfCoefficient(double cornerHz, double sampleRate, double twoPi) noexcept;

struct OnePoleLpf {
    float state = 0.0f;

    float Step(float input, float coefficient) noexcept {
        state = coefficient * input + (1.0f - coefficient) * state;
        return state;
    }
};

}  // namespace corvane::dsp
