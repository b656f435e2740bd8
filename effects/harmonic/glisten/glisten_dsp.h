// The harmonic exciter's processing. Each channel is split by the allpass crossover (fed
// -0.5 x); the high band is block-normalised, driven into the selected curve in gain form at
// 1x, 2x or 4x with a symmetric follower smoothing the table gain (corner 20000 K^2 Hz at the
// raised rate, K 0.2 for curve A and 0.3 for B), DC-blocked at 50 Hz for curve A, given back its
// level and scaled by the mix gain over the low band, which is delayed by the normaliser's 512
// frames (and the oversampler's 27 or 33 more). The output levels are applied at the output.
#pragma once

#include <array>
#include <cstdint>

#include "block_normaliser.h"
#include "effects/harmonic/common/crossover_targets.h"
#include "effects/harmonic/common/harmonic_glide.h"
#include "dsp/allpass_crossover.h"
#include "dsp/dc_blocker.h"
#include "dsp/half_band_oversampler.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shaper_tables.h"
#include "dsp/shared_word.h"

namespace corvane::glisten {

// The setters' side: each stores the value it got and re-derives its targets at the current
// rate. The streaming thread reads the shared words whole.
class GlistenControls {
  public:
    static constexpr float kDefaultHarmonics = 55.0f;
    static constexpr float kDefaultDynamics = 75.0f;
    static constexpr float kDefaultCrossover = 2000.0f;
    static constexpr float kDefaultSpectralMix = -2.0f;
    static constexpr std::int32_t kDefaultHarmonicType = 1;
    static constexpr std::int32_t kDefaultQualityLevel = 1;

    GlistenControls() noexcept;

    // Also re-derives the mix gain, which divides by Harmonics.
    void SetHarmonics(float percent) noexcept;
    void SetDynamics(float percent) noexcept;
    void SetCrossover(float hz) noexcept;
    void SetSpectralMix(float db) noexcept;
    // 1 selects curve A, any other value curve B.
    void SetHarmonicType(std::int32_t type) noexcept;
    // 1, 2, 3 give the factors 1, 2, 4; any other value keeps the factor.
    void SetQualityLevel(std::int32_t quality) noexcept;
    // The rate every derivation uses; re-derives every target from the stored values.
    void SetSampleRate(float sampleRate) noexcept;

    SharedFloat driveTarget;
    SharedFloat mixGainTarget;
    SharedFloat threshold{1.0f};
    harmonic::SharedCrossoverTargets crossoverTargets;
    SharedInt curveSelect{kDefaultHarmonicType};
    SharedInt oversampleFactor{1};
    SharedFloat followerCoef, followerKeep;

  private:
    void DeriveFollower() noexcept;

    float harmonics_ = kDefaultHarmonics;
    float dynamics_ = kDefaultDynamics;
    float crossover_ = kDefaultCrossover;
    float spectralMix_ = kDefaultSpectralMix;
    std::int32_t harmonicType_ = kDefaultHarmonicType;
    std::int32_t qualityLevel_ = kDefaultQualityLevel;
    float sampleRate_ = 44100.0f;
    float piOverRate_ = 0.0f;
};

struct GlistenChannel {
    dsp::CrossoverState crossover;
    BlockNormaliser normaliser;
    dsp::HalfBandOversampler bank;
    float follower = 1.0f;
    dsp::DcBlockerState<float> dc;

    void Reset() noexcept;
    // Every recursive state is finite (a non-finite one is cleared after its buffer).
    bool StateFinite() const noexcept;
};

// Owned by the streaming thread (and Reset and Prepare while not streaming).
struct GlistenState {
    float drive = 0.0f;
    float mixGain = 0.0f;
    dsp::CrossoverCoefficients crossover;
    harmonic::Smoother smoother = harmonic::kSmoother;
    std::array<GlistenChannel, 2> channels;
};

class GlistenDsp {
  public:
    // The denormal offset (1e-12) of the input passes the low band as DC.
    static constexpr float kSilenceFloor = 1e-10f;
    // The value setters of the rows, in row order, and of the choice words, in block order.
    static constexpr std::array kRowSetters = {
        &GlistenControls::SetHarmonics, &GlistenControls::SetDynamics,
        &GlistenControls::SetCrossover, &GlistenControls::SetSpectralMix};
    static constexpr std::array kWordSetters = {&GlistenControls::SetHarmonicType,
                                                &GlistenControls::SetQualityLevel};

    GlistenDsp() noexcept;

    GlistenControls& controls() noexcept { return controls_; }
    const GlistenControls& controls() const noexcept { return controls_; }

    // The DC blocker's design, the normalisers' release (and their reset) and every target at
    // the rate; the smoother restarts. The crossover, banks, followers and DC histories go on.
    void Prepare(int sampleRate) noexcept;
    // Every history cleared and every glide snapped to its target.
    void Reset() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

    const GlistenState& state() const noexcept { return state_; }
    float releaseCoef() const noexcept { return releaseCoef_; }

  private:
    dsp::ShaperGainTable table_;
    GlistenControls controls_;
    dsp::DcBlockerCoefficients<float> dcDesign_;
    float releaseCoef_ = 0.0f;
    GlistenState state_;
};

}  // namespace corvane::glisten
