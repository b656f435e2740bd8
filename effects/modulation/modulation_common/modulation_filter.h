// ModulationFilter: what the modulation plug-ins' filters share on top of the framework's
// EffectFilter. A row's value setter calls the processing's setter for that row (the traits'
// kRowSetters), the stream's rate re-derives the rate-dependent targets, a reset resets the
// processing where it has a reset, and a processing that could not allocate its memory fails
// the construction with E_OUTOFMEMORY.
#pragma once

#include "framework/effect_filter.h"

namespace corvane::modulation {

template <class Traits>
class ModulationFilter : public EffectFilter<Traits> {
  protected:
    ModulationFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter<Traits>(outer, result) {
        if constexpr (requires { this->dsp_.HasMemory(); }) {
            if (!this->dsp_.HasMemory()) *result = E_OUTOFMEMORY;
        }
    }

  private:
    void OnValueSet(int row, float value) override {
        (this->dsp_.controls().*Traits::kRowSetters[row])(value);
    }
    void ResetState() override {
        if constexpr (requires { this->dsp_.Reset(); }) this->dsp_.Reset();
    }
    // Presets and saved streams are often applied before the pins connect: the targets the
    // setters derived at the constructor's rate follow the stream's own.
    void OnSampleRateChanged() override { this->dsp_.Prepare(this->format_.sampleRate.Load()); }
};

}  // namespace corvane::modulation
