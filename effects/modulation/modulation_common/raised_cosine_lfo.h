// The low-frequency oscillator that the chorus, flanger and vibrato share: a 1024-entry raised
// cosine read once per sample and wrapped once past its end.
#pragma once

#include "dsp/period_table.h"
#include "dsp/table_oscillator.h"

namespace corvane::modulation {

using RaisedCosineLfoTable = dsp::RaisedCosineTable<1024>;
using RaisedCosineLfo = dsp::TableOscillator<RaisedCosineLfoTable, dsp::PhaseWrap::kOnce>;

// 1024 x storedRate x 20.0 / fs table entries per sample, from the stored rate Frequency x 0.05.
inline float StoredRateIncrement(float storedRate, int sampleRate) noexcept {
    return static_cast<float>(1024.0f * storedRate * 20.0 / sampleRate);
}

}  // namespace corvane::modulation
