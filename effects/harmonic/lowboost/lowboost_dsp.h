// The bass maximizer's processing. Each channel is split by the allpass crossover (fed -0.5 x);
// the low band is driven into the selected curve in transfer form, and one block limiter over
// both channels lifts quiet blocks by Compression dB and scales louder ones to full scale; the
// high band is delayed by the limiter's 512 frames. The two are mixed with
// WetGain = min(1, 2m), DryGain = min(1, 2 - 2m) of the smoothed mix fraction m, the sum passes a
// second-order low cut in double, and the output levels are applied at the output.
#pragma once

#include <array>
#include <cstdint>

#include "effects/harmonic/common/crossover_targets.h"
#include "effects/harmonic/common/harmonic_glide.h"
#include "dsp/allpass_crossover.h"
#include "dsp/biquad_designer.h"
#include "dsp/block_dynamics512.h"
#include "dsp/fixed_delay_line.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shaper_tables.h"
#include "dsp/shared_word.h"

namespace corvane::lowboost {

// The low cut's design as shared words, each double read whole.
struct SharedBiquadDesign {
    SharedDouble b0{1.0}, b1, b2, a1, a2;

    dsp::BiquadDesign Load() const noexcept {
        return {b0.Load(), b1.Load(), b2.Load(), a1.Load(), a2.Load()};
    }
    void Store(const dsp::BiquadDesign& d) noexcept {
        b0.Store(d.b0);
        b1.Store(d.b1);
        b2.Store(d.b2);
        a1.Store(d.a1);
        a2.Store(d.a2);
    }
};

// The setters' side: each stores the value it got and re-derives its targets at the current
// rate. The streaming thread reads the shared words whole.
class LowboostControls {
  public:
    static constexpr float kDefaultCompression = 0.0f;
    static constexpr float kDefaultHarmonics = 100.0f;
    static constexpr float kDefaultCrossover = 100.0f;
    static constexpr float kDefaultLowCut = 5.0f;
    static constexpr float kDefaultResonance = 2.0f;
    static constexpr float kDefaultMix = 50.0f;
    static constexpr std::int32_t kDefaultHarmonicType = 1;

    LowboostControls() noexcept;

    void SetCompression(float db) noexcept;
    void SetHarmonics(float percent) noexcept;
    void SetCrossover(float hz) noexcept;
    // The low cut is designed from both LowCut and Resonance.
    void SetLowCut(float hz) noexcept;
    void SetResonance(float q) noexcept;
    void SetMix(float percent) noexcept;
    // 1 selects curve A, any other value curve B.
    void SetHarmonicType(std::int32_t type) noexcept { curveSelect.Store(type); }
    // The rate every derivation uses; re-derives every target from the stored values.
    void SetSampleRate(float sampleRate) noexcept;

    SharedFloat threshold{1.0f};
    SharedFloat driveTarget;
    harmonic::SharedCrossoverTargets crossoverTargets;
    SharedBiquadDesign lowCutDesign;
    SharedFloat mixTarget;
    SharedInt curveSelect{kDefaultHarmonicType};

  private:
    void DesignLowCut() noexcept;

    float compression_ = kDefaultCompression;
    float harmonics_ = kDefaultHarmonics;
    float crossover_ = kDefaultCrossover;
    float lowCut_ = kDefaultLowCut;
    float resonance_ = kDefaultResonance;
    float mix_ = kDefaultMix;
    float piOverRate_ = 0.0f;
    dsp::BiquadDesigner lowCutDesigner_;
};

struct LowCutHistory {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

struct LowboostChannel {
    dsp::CrossoverState crossover;
    dsp::FixedDelayLine<dsp::kBlockFrames> highDelay;
    LowCutHistory lowCut;
};

// Owned by the streaming thread (and Reset and Prepare while not streaming).
struct LowboostState {
    float drive = 0.0f;
    float mixFraction = 0.0f;
    float wetGain = 1.0f, dryGain = 1.0f;
    dsp::CrossoverCoefficients crossover;
    dsp::BiquadDesign lowCut;
    harmonic::Smoother smoother = harmonic::kSmoother;
    std::array<LowboostChannel, 2> channels;
    dsp::BlockDynamics512<double> limiter{3.141592653589793};
};

class LowboostDsp {
  public:
    // The low cut rings for seconds at its constructor's 5 Hz and Q 2; the denormal offset
    // (1e-12) of the input is all that remains after it.
    static constexpr float kSilenceFloor = 1e-10f;
    static constexpr int kRingDownSeconds = 3;
    // The value setters of the rows, in row order, and of the choice word.
    static constexpr std::array kRowSetters = {
        &LowboostControls::SetCompression, &LowboostControls::SetHarmonics,
        &LowboostControls::SetCrossover,   &LowboostControls::SetLowCut,
        &LowboostControls::SetResonance,   &LowboostControls::SetMix};
    static constexpr std::array kWordSetters = {&LowboostControls::SetHarmonicType};

    LowboostDsp() noexcept;

    LowboostControls& controls() noexcept { return controls_; }
    const LowboostControls& controls() const noexcept { return controls_; }

    // The limiter's release and every target at the rate; the smoother restarts.
    void Prepare(int sampleRate) noexcept;
    // Every history cleared and every glide snapped to its target.
    void Reset() noexcept;
    // Reads the limiter threshold once, for the whole buffer.
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

    const LowboostState& state() const noexcept { return state_; }
    double releaseCoef() const noexcept { return releaseCoef_; }

  private:
    dsp::ShaperTransferTable table_;
    LowboostControls controls_;
    double releaseCoef_ = 0.0;
    LowboostState state_;
};

}  // namespace corvane::lowboost
