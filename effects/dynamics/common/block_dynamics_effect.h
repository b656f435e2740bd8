// What the compressor and the limiter share around the block gain stage: the window's pi, the
// 16-bit output scale, the decibel conversion of their setters, the values buffer B publishes for
// the meters and the light, and the processing itself, with the effect's own controls and law.
#pragma once

#include <cmath>

#include "dsp/block_dynamics512.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"

namespace corvane::dynamics {

// Not the full-precision pi: the windows sum to 1 within 1.34e-6.
inline constexpr double kWindowPi = 3.14159;
inline constexpr float kBlockOutputScale = 32768.0f;

// 10^(dB / 20).
inline float FromDecibels(float db) noexcept {
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

// Buffer B's values at its last completed block, written by the law on the streaming thread and
// read whole by the meter and state getters.
struct BlockMeterValues {
    SharedDouble envelopeB{0.0};
    SharedFloat gainB{1.0f};
    SharedInt state{0};

    void Publish(double envelope, float gain, int lawState) noexcept {
        envelopeB.Store(envelope);
        gainB.Store(gain);
        state.Store(lawState);
    }
    // As the stage's reset leaves buffer B: envelope 0, gain 1, state 0.
    void Reset() noexcept { Publish(0.0, 1.0f, 0); }
};

// The effect's processing: the stage with a Law built at the start of every buffer from the
// controls, which publishes buffer B's values; the law's make-up gain (1 where there is none)
// follows the stage, the output levels follow at the output.
//   Controls: the setters' side, with SetSampleRate(int) re-deriving the rate-derived values.
//   Law(const Controls&, BlockMeterValues&): a BlockGainLaw with float makeUp() const.
//
// Use from the filter: the setters call controls() under the filter lock; Prepare follows the
// stream's rate; StartStreaming and a discontinuity call Reset; every buffer calls Process with
// the two level gains. The meters read published().
template <class Controls, class Law>
class BlockDynamicsEffect {
  public:
    BlockDynamicsEffect() noexcept { Reset(); }

    Controls& controls() noexcept { return controls_; }
    const Controls& controls() const noexcept { return controls_; }
    const BlockMeterValues& published() const noexcept { return published_; }

    void Prepare(int sampleRate) noexcept { controls_.SetSampleRate(sampleRate); }

    void Reset() noexcept {
        stage_.Reset();
        published_.Reset();
    }

    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept {
        const Law law(controls_, published_);
        Kernel kernel{stage_, law, law.makeUp()};
        dsp::PcmFrameLoop(data, length, layout, gainL, gainR, kernel,
                          {dsp::LevelPlacement::kAtOutput, kBlockOutputScale});
    }

  private:
    struct Kernel {
        dsp::BlockDynamics512<double>& stage;
        const Law& law;
        const float makeUp;

        float Mono(float x) noexcept { return stage.Mono(x, law) * makeUp; }

        void Stereo(float& left, float& right) noexcept {
            stage.Stereo(left, right, law);
            left *= makeUp;
            right *= makeUp;
        }
    };

    Controls controls_;
    BlockMeterValues published_;
    dsp::BlockDynamics512<double> stage_{kWindowPi};
};

}  // namespace corvane::dynamics
