// The pitch changer's processing, a two-tap delay line (TwoTapPitchDelay): the main tap reads
// 2b - E frames behind the write point, E moving by the rate offset r = Pitch / 100 - 1 each
// frame and wrapping over L; inside the crossfade zone (trunc E < X) a second tap D frames later
// joins the two sides of a grain boundary, the main tap fading in (sin^2) as the second fades
// out (cos^2). The output is Mix wet against dry; the ring takes x + Feedback x y. r, Mix and
// Feedback glide every 2049 frames (k 0.5), but not while a grain resize is under way; the
// sample rate does not enter. Levels act at the input (the fine table).
//
// Every ring place is reached modularly and every fade index stays within its table (a frame
// with E < 0, L <= 0 or X <= 0 lies outside the zone); E that one wrap cannot bring back is
// wrapped by a floor. A non-finite value enters the ring as 0.
#pragma once

#include <array>
#include <atomic>
#include <memory>

#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"
#include "transposer_grain.h"

namespace corvane::transposer {

inline constexpr int kRingFloats = 32768;
inline constexpr int kFadeLength = 1024;
inline constexpr std::int32_t kSmoothPeriod = 2048;
inline constexpr dsp::FrameLoopSettings kFrameLoop{};

// Written by the setters. The streaming thread reads the glide targets at every update, the
// grain factors when it recomputes the grain, and takes the grain request at a buffer start.
struct TransposerControls {
    // 2 x 0.005 x Pitch - 1: 0 unchanged, 1 an octave up, -1 frozen.
    SharedFloat rateOffsetTarget;
    // Grain / 16384 (the constructor's 0.24, not the block's 4000 / 16384).
    SharedFloat grainFactor{0.24f};
    SharedFloat xfadeFactor{1.0f};
    SharedFloat feedbackTarget{0.0f};
    SharedFloat mixTarget{1.0f};
    std::atomic<bool> grainRequest{false};

    TransposerControls() noexcept { SetPitch(101.0f); }

    void SetPitch(float percent) noexcept {
        rateOffsetTarget.Store(2.0f * (0.005f * percent) - 1.0f);
    }
    // Both grain setters have the grain recomputed at the next buffer start.
    void SetGrain(float samples) noexcept {
        grainFactor.Store(samples * 0.00006103515625f);
        grainRequest.store(true, std::memory_order_relaxed);
    }
    void SetXFade(float percent) noexcept {
        xfadeFactor.Store(0.01f * percent);
        grainRequest.store(true, std::memory_order_relaxed);
    }
    void SetFeedback(float percent) noexcept { feedbackTarget.Store(0.01f * percent); }
    void SetMix(float percent) noexcept { mixTarget.Store(0.01f * percent); }
};

// Owned by the streaming thread.
struct TransposerState {
    GrainGeometry grain;
    float rate = 0;
    float mix = 1.0f;
    float feedback = 0;
    std::int32_t countdown = 0;
    std::int32_t writeFrame = 0;
};

class TransposerDsp {
  public:
    TransposerDsp() noexcept;

    // The value setters of the rows, in row order.
    static constexpr std::array kRowSetters = {
        &TransposerControls::SetPitch, &TransposerControls::SetGrain, &TransposerControls::SetXFade,
        &TransposerControls::SetFeedback, &TransposerControls::SetMix};

    TransposerControls& controls() noexcept { return controls_; }
    const TransposerState& state() const noexcept { return state_; }
    bool HasMemory() const noexcept { return ring_ != nullptr; }

    void Prepare(int) noexcept {}
    // r from its target, the grain recomputed, the ring cleared and rewound; the glided mix and
    // feedback and the countdown stay.
    void Reset() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    TransposerControls controls_;
    TransposerState state_;
    // Each with the continuation of its curve after entry 1023 (1 and 0).
    std::array<float, kFadeLength + 1> fadeIn_;
    std::array<float, kFadeLength + 1> fadeOut_;
    std::unique_ptr<float[]> ring_;
};

}  // namespace corvane::transposer
