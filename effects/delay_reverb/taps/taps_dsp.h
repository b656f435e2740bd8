// The multi-delay's processing: a feed-forward delay with three taps, at d1, d2 and d1 + d2
// frames behind the input, each with its own gain, mixed with the dry signal:
//   y = m x (g1 x tap1 + g2 x tap2 + g3 x tap3) + (1 - m) x x.
// The delays glide toward their targets once per frame, d := 0.005 x T + 0.995 x d in double
// (a time constant of about 200 frames), and the taps fall on whole frames, trunc(d). A tap of
// 0 frames is the channel's current input; a tap longer than the ring wraps round it, a whole
// ring length reading the oldest frame. There is no feedback.
//
// The ring is 352800 floats at any rate (8 s of mono, 4 s of stereo at 44.1 kHz), allocated
// once by the constructor.
#pragma once

#include <array>

#include <cstdint>
#include <memory>

#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"

namespace corvane::taps {

inline constexpr long kRingFloats = 352800;
// Delay targets are held within 0 .. 2^24 frames (NaN as 0), so that d1 + d2 fits an int.
inline constexpr float kLongestDelay = 16777216.0f;

// Delay in frames for a time in ms at a rate: 2 x rate x (ms x 0.0005), held as above.
float DelayFrames(float ms, int sampleRate) noexcept;
// The gain of an attenuation in dB: 10^(-1.8 x dB / 36).
float TapGain(float db) noexcept;

// The setters' side, under the filter lock; the streaming thread reads the mix, the delay targets
// and the gains at every frame.
class TapsControls {
  public:
    void SetMix(float percent) noexcept { mixWorking.Store(percent * 0.01f); }
    // Delay k (0 or 1) in ms, converted at the current rate.
    void SetDelay(int k, float ms) noexcept;
    // Attenuation of tap k (0, 1 or 2) in dB.
    void SetAttenuation(int k, float db) noexcept;
    // The rows' value setters.
    void SetDelay1(float ms) noexcept { SetDelay(0, ms); }
    void SetDelay2(float ms) noexcept { SetDelay(1, ms); }
    void SetAttDel1(float db) noexcept { SetAttenuation(0, db); }
    void SetAttDel2(float db) noexcept { SetAttenuation(1, db); }
    void SetAttDel3(float db) noexcept { SetAttenuation(2, db); }
    // The delay targets follow a new rate from the times last set.
    void Prepare(int sampleRate) noexcept;

    SharedFloat mixWorking{0.5f};
    // 200 and 400 ms at 44.1 kHz until a setter runs.
    SharedFloat delayTarget[2] = {8820.0f, 17640.0f};
    SharedFloat gain[3] = {1.0f, 1.0f, 1.0f};

  private:
    float delayMs_[2] = {200.0f, 400.0f};
    int sampleRate_ = 44100;
};

// Owned by the streaming thread; the delays glide on across resets.
struct TapsState {
    std::int32_t writePosition = 0;
    // The constructor starts them at 0, so that the taps glide out when streaming starts.
    double delay[2] = {0.0, 0.0};
};

class TapsDsp {
  public:
    TapsDsp() noexcept;

    // The value setters of the rows, in row order (Mix last).
    static constexpr std::array kRowSetters = {&TapsControls::SetDelay1,  &TapsControls::SetDelay2,
                                               &TapsControls::SetAttDel1, &TapsControls::SetAttDel2,
                                               &TapsControls::SetAttDel3, &TapsControls::SetMix};

    bool HasMemory() const noexcept { return ring_ != nullptr; }
    TapsControls& controls() noexcept { return controls_; }
    const TapsState& state() const noexcept { return state_; }

    void Prepare(int sampleRate) noexcept { controls_.Prepare(sampleRate); }
    // The ring clears; the delays, their targets and the gains keep their values.
    void Reset() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    TapsControls controls_;
    TapsState state_;
    std::unique_ptr<float[]> ring_;
};

}  // namespace corvane::taps
