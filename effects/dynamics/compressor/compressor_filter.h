// The compressor filter: the framework's EffectFilter with the compressor's rows in its slot
// order, its meters and state and processing.
#pragma once

#include "compressor_dsp.h"
#include "compressor_traits.h"
#include "framework/effect_filter.h"
#include "framework/row_methods.h"

class CompressorFilter final : public corvane::EffectFilter<CompressorTraits> {
  public:
    CompressorFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    STDMETHODIMP GetInputLevel(float* level) override {
        // The decibels are worked out here, on request, so the streaming side stores only the
        // linear envelope.
        return ReadUnderLock(level, [&] { return dsp_.InputLevel(); });
    }
    STDMETHODIMP GetAttenuation(float* level) override {
        // A gain of 1 reads 40 and lower gains read less. The make-up gain is not included,
        // because the law publishes its gain before that factor is applied.
        return ReadUnderLock(level, [&] { return dsp_.Attenuation(); });
    }
    STDMETHODIMP GetCompState(int* state) override {
        return ReadUnderLock(state, [&] { return dsp_.published().state.Load(); });
    }
    // Each method names its row by index because the slot order differs from the block order:
    // Threshold comes first here but is row 1 in the block.
    CORVANE_IMPLEMENT_ROW(Threshold, CompressorRow::kThreshold)
    CORVANE_IMPLEMENT_ROW(Attack, CompressorRow::kAttack)
    CORVANE_IMPLEMENT_ROW(Release, CompressorRow::kRelease)
    CORVANE_IMPLEMENT_ROW(Ratio, CompressorRow::kRatio)
    CORVANE_IMPLEMENT_ROW(Gain, CompressorRow::kGain)
};
