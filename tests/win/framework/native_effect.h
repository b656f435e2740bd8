// A plug-in's platform-free processing driven as its filter drives it, for comparing a graph run
// with: built at the construction rate, given a whole block as a preset or a saved stream gives
// it (each row's value to the processing's setter for that row, in the order the effect applies
// its rows, then the effect's own words), prepared at the stream's rate and reset as streaming
// starts.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "dsp/construction_rate.h"
#include "dsp/pcm_frame_loop.h"
#include "framework/effect_filter.h"
#include "framework/param_block.h"

class NativeEffect {
  public:
    virtual ~NativeEffect() = default;
    // As at a discontinuity or a new start.
    virtual void Reset() = 0;
    // One buffer in place, at the block's output levels.
    virtual void Process(void* data, long bytes, corvane::dsp::PcmLayout layout) = 0;
};

template <class Traits>
class NativeEffectOf final : public NativeEffect {
    using Dsp = typename Traits::Dsp;

  public:
    NativeEffectOf(const void* block, int rate) : dsp_(std::make_unique<Dsp>()) {
        using corvane::FieldAt;
        const corvane::BlockLayout& layout = Traits::kLayout;
        dsp_->Prepare(corvane::dsp::kConstructionRate);
        const std::span<const int> order = corvane::ApplyOrderOf<Traits>();
        for (int i = 0; i < layout.rows; ++i) {
            const int row = order.empty() ? i : order[i];
            if (const auto setter = Dsp::kRowSetters[row]) {
                (dsp_->controls().*setter)(FieldAt<float>(block, layout.value[row]));
            }
        }
        if constexpr (requires { Dsp::kWordSetters; }) {
            for (std::size_t i = 0; i < Dsp::kWordSetters.size(); ++i) {
                (dsp_->controls().*
                 Dsp::kWordSetters[i])(FieldAt<std::int32_t>(block, layout.firstWord + 4 * i));
            }
        }
        const typename decltype(corvane::LevelTableOf<Traits>())::type levels;
        gainL_ = levels.Gain(FieldAt<float>(block, layout.levelL));
        gainR_ = levels.Gain(FieldAt<float>(block, layout.levelR));
        dsp_->Prepare(rate);
        dsp_->Reset();
    }

    void Reset() override { dsp_->Reset(); }
    void Process(void* data, long bytes, corvane::dsp::PcmLayout layout) override {
        if constexpr (requires { dsp_->BeginBuffer(); }) dsp_->BeginBuffer();
        dsp_->Process(data, bytes, layout, gainL_, gainR_);
    }

  private:
    std::unique_ptr<Dsp> dsp_;
    double gainL_ = 1.0;
    double gainR_ = 1.0;
};

template <class Traits>
std::unique_ptr<NativeEffect> MakeNativeEffect(const void* block, int rate) {
    return std::make_unique<NativeEffectOf<Traits>>(block, rate);
}
