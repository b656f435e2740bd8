// The echo's processing: a feedback delay on a crossfading delay ring. With t the ring's tap of a
// channel and x its level-scaled input, the output is mix x t + (1 - mix) x x and the ring stores
// x + feedback x t clamped to [-1, 1] (NaN as 0), so the recirculating signal stays bounded.
// Mix and feedback act at once, unsmoothed; a new delay is crossfaded by the ring.
//
// The ring is allocated once, by the constructor, for 192 kHz; each reset puts 4 x rate floats
// in use (2 s of stereo, 4 s of mono), so every delay the page allows fits at every rate.
#pragma once

#include <array>

#include "dsp/crossfade_delay_ring.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"

namespace corvane::echo {

inline constexpr int kHighestRingRate = 192000;
inline constexpr long kRingCapacity = 4L * kHighestRingRate;

// The setters' side, under the filter lock; the streaming thread reads mix and feedback at every
// frame and the ring takes a delay request at the next buffer's start.
class EchoControls {
  public:
    explicit EchoControls(dsp::CrossfadeDelayRing& ring) noexcept : ring_(ring) {}

    // Delay in ms: the ring moves to Delay x rate / 1000 frames; 0 (or NaN, or below) at once.
    void SetDelay(float ms) noexcept;
    void SetMix(float percent) noexcept { mixWorking.Store(percent * 0.01f); }
    void SetFeedback(float percent) noexcept { feedbackWorking.Store(percent * 0.01f); }

    // Delay x 0.0005, half the delay in seconds: what a reset turns into frames.
    SharedFloat delayWorking{0.2f};
    SharedFloat mixWorking{0.5f};
    SharedFloat feedbackWorking{0.5f};
    SharedInt sampleRate{44100};

  private:
    dsp::CrossfadeDelayRing& ring_;
};

class EchoDsp {
  public:
    EchoDsp() noexcept;

    // The value setters of the rows, in row order.
    static constexpr std::array kRowSetters = {&EchoControls::SetDelay, &EchoControls::SetMix,
                                               &EchoControls::SetFeedback};

    bool HasMemory() const noexcept { return ring_.HasMemory(); }
    EchoControls& controls() noexcept { return controls_; }
    const dsp::CrossfadeDelayRing& ring() const noexcept { return ring_; }

    void Prepare(int sampleRate) noexcept { controls_.sampleRate.Store(sampleRate); }
    // The ring clears, 4 x rate floats long, idle at the working delay.
    void Reset() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    dsp::CrossfadeDelayRing ring_;
    EchoControls controls_{ring_};
};

}  // namespace corvane::echo
