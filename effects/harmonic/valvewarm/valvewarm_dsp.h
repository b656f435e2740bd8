// The tube/tape saturation's processing: every sample is scaled by a smoothed drive and shaped
// by the type's curve in gain form at 1x, 2x or 4x, the table gain smoothed by a rise/fall
// follower whose corners Warmth sets (20000 k^2 Hz at the raised rate); "Tube Type1" and
// "Tape Type1" then soft-clip, the two tube types remove the curve's offset with a 5 Hz DC
// blocker in double. The output levels are applied at the output.
//
//   type  curve     soft clip  DC blocker  drive factor  falling factor
//   1     OddEven   on         on          0.28          0.7
//   2     OddEven   off        on          0.28          0.6
//   3     Odd       on         off         0.2           0.7
//   other Odd       off        off         0.2           0.6
#pragma once

#include <array>
#include <cstdint>

#include "dsp/control_smoother.h"
#include "dsp/dc_blocker.h"
#include "dsp/half_band_oversampler.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shaper_tables.h"
#include "dsp/shared_word.h"

namespace corvane::valvewarm {

// The setters' side: each stores the value it got and re-derives its targets at the current
// rate. The streaming thread reads the shared words whole.
class ValvewarmControls {
  public:
    static constexpr float kDefaultWarmth = 75.0f;
    static constexpr float kDefaultGain = 6.0f;
    static constexpr std::int32_t kDefaultSaturationType = 3;
    static constexpr std::int32_t kDefaultQualityLevel = 1;

    ValvewarmControls() noexcept;

    void SetWarmth(float percent) noexcept;
    void SetGain(float db) noexcept;
    // Also re-derives Warmth and Gain, which depend on the type.
    void SetSaturationType(std::int32_t type) noexcept;
    // 1, 2, 3 give the factors 1, 2, 4; any other value keeps the factor. Re-derives Warmth.
    void SetQualityLevel(std::int32_t quality) noexcept;
    // The rate every derivation uses; re-derives every target from the stored values.
    void SetSampleRate(float sampleRate) noexcept;

    SharedInt curveSelect{kDefaultSaturationType};
    SharedInt oversampleFactor{1};
    SharedFloat driveTarget;
    SharedFloat riseCoefTarget;
    SharedFloat fallCoefTarget;

  private:
    float warmth_ = kDefaultWarmth;
    float gain_ = kDefaultGain;
    std::int32_t saturationType_ = kDefaultSaturationType;
    std::int32_t qualityLevel_ = kDefaultQualityLevel;
    float sampleRate_ = 44100.0f;
};

struct ValvewarmChannel {
    dsp::HalfBandOversampler bank;
    float follower = 1.0f;
    dsp::DcBlockerState<double> dc;

    void Reset() noexcept;
    // Every recursive state is finite (a non-finite one is cleared after its buffer).
    bool StateFinite() const noexcept;
};

// Owned by the streaming thread (and Reset before streaming starts).
struct ValvewarmState {
    float drive = 0.0f;
    float riseCoef = 1.0f, riseKeep = 0.0f;
    float fallCoef = 1.0f, fallKeep = 0.0f;
    dsp::ControlSmoother<dsp::SmootherForm::kA> smoother{0, 44, 0.025f, 0.975f};
    std::array<ValvewarmChannel, 2> channels;
};

class ValvewarmDsp {
  public:
    // The denormal offset (1e-12) of the input passes the tape types' curve as DC.
    static constexpr float kSilenceFloor = 1e-10f;
    // The value setters of the rows, in row order, and of the choice words, in block order.
    static constexpr std::array kRowSetters = {&ValvewarmControls::SetWarmth,
                                               &ValvewarmControls::SetGain};
    static constexpr std::array kWordSetters = {&ValvewarmControls::SetSaturationType,
                                                &ValvewarmControls::SetQualityLevel};

    ValvewarmDsp() noexcept;

    ValvewarmControls& controls() noexcept { return controls_; }
    const ValvewarmControls& controls() const noexcept { return controls_; }

    // The DC blocker's design and every target at the rate; the smoother restarts.
    void Prepare(int sampleRate) noexcept;
    // Banks, followers and DC histories cleared, glides snapped; the countdown runs on.
    void Reset() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

    const ValvewarmState& state() const noexcept { return state_; }
    const dsp::ShaperGainTable& table() const noexcept { return table_; }

  private:
    dsp::ShaperGainTable table_;
    ValvewarmControls controls_;
    dsp::DcBlockerCoefficients<double> dcDesign_;
    ValvewarmState state_;
};

}  // namespace corvane::valvewarm
