// The single delay's processing: one delayed copy of the input, mixed with the dry signal,
// without feedback: mix x tap + (1 - mix) x input, the ring storing the input as it is. Delay
// changes are crossfaded by the ring.
//
// By design every buffer is walked as interleaved stereo at 44100 Hz, whatever the stream: a
// mono stream's sample pairs form frames (so it is delayed twice as long), and delays are always
// Delay x 44.1 frames. The ring is 352800 floats, 4000 ms of stereo, allocated once.
#pragma once

#include <array>

#include "dsp/crossfade_delay_ring.h"
#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"

namespace corvane::monotap {

inline constexpr long kRingFloats = 352800;
inline constexpr int kFixedRate = 44100;

// The setters' side, under the filter lock; the streaming thread reads the mix at every frame
// and the ring takes a delay request at the next buffer's start.
class MonotapControls {
  public:
    explicit MonotapControls(dsp::CrossfadeDelayRing& ring) noexcept : ring_(ring) {}

    // Delay in ms: the ring moves to Delay x 44.1 frames; 0 (or NaN, or below) at once.
    void SetDelay(float ms) noexcept;
    void SetMix(float percent) noexcept { mixWorking.Store(percent * 0.01f); }

    // Delay x 0.00025: what a reset turns into 4 x 44100 x working frames.
    SharedFloat delayWorking{0.125f};
    SharedFloat mixWorking{0.5f};

  private:
    dsp::CrossfadeDelayRing& ring_;
};

class MonotapDsp {
  public:
    MonotapDsp() noexcept;

    // The value setters of the rows, in row order; the spare row drives nothing.
    static constexpr std::array<void (MonotapControls::*)(float) noexcept, 3> kRowSetters = {
        &MonotapControls::SetDelay, &MonotapControls::SetMix, nullptr};

    // Every stream is walked as interleaved stereo: a mono stream's samples pair up into frames.
    static constexpr bool kWalksStereoPairs = true;

    bool HasMemory() const noexcept { return ring_.HasMemory(); }
    MonotapControls& controls() noexcept { return controls_; }
    const dsp::CrossfadeDelayRing& ring() const noexcept { return ring_; }

    // The stream's rate changes nothing: delays count 44.1 frames per ms at every rate.
    void Prepare(int) noexcept {}
    // The ring clears, idle at the working delay.
    void Reset() noexcept;
    // Walks the buffer as stereo whatever layout.channels says; a trailing half frame is left.
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    dsp::CrossfadeDelayRing ring_;
    MonotapControls controls_{ring_};
};

}  // namespace corvane::monotap
