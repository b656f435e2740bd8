// The large reverb filter: the framework's EffectFilter with the reverb's rows, its room size
// and spread, and processing.
#pragma once

#include "ambiora_traits.h"
#include "framework/effect_filter.h"
#include "framework/row_methods.h"

class AmbioraFilter final : public corvane::EffectFilter<AmbioraTraits> {
  public:
    AmbioraFilter(LPUNKNOWN outer, HRESULT* result) : EffectFilter(outer, result) {}

    CORVANE_IMPLEMENT_ROW(PreDelay, 0)
    CORVANE_IMPLEMENT_ROW(Diffusion, 1)
    CORVANE_IMPLEMENT_ROW(Brightness, 2)
    CORVANE_IMPLEMENT_ROW(ReverbTime, 3)
    CORVANE_IMPLEMENT_ROW(EarlyLate, 4)
    CORVANE_IMPLEMENT_ROW(MasterMix, 5)

    STDMETHODIMP GetRoomSize(int* size) override;
    STDMETHODIMP SetRoomSize(int size) override;
    STDMETHODIMP GetEarlyReflectionSpread(int* spread) override;
    STDMETHODIMP SetEarlyReflectionSpread(int spread) override;

  private:
    // Presets: the six values, the room size and spread, the lows, the highs, then the template's
    // tail; loads: each row's value, low and high, the template's tail, the room size and spread,
    // and the pad position once more.
    void ApplyBlockFrom(BlockSource source, const AmbioraBlock& block) override;
};
