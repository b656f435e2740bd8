// A mono reverberator in one circular buffer, where every delay, allpass section and tap is a
// fixed distance (in samples, at any rate) behind one moving head:
//   u := a x input + (1 - a) x u                    brightness low-pass; u enters the head
//   v := (1 - a) x v + a x A x (loop tap)           loop low-pass; v is added one slot behind
//   TapPairAllpass(near, far, gain x D) per section, in table order
//   y_c := (1 - B) x x_c + B x sum(weight x tap)    per channel, from its own signed taps
// with A the feedback, B the mix, a the brightness and D the diffusion, each gliding toward its
// target every 45 frames (k 0.1). A table gives the distances, gains and taps of one voicing, and
// optionally a second input: a slot that receives u anew, plus A x the slot one nearer the head
// once the sections before it have run.
//
// Bounds: the targets are held so that every section gain stays within its table's ceiling
// (D <= diffusionCeiling) and the loop gain at 1 or below (A, a within 0 .. 1); a non-finite
// target holds its glided value, a non-finite input enters as 0, and a network that overflows
// anyway is cleared after the buffer.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "dsp/control_smoother.h"
#include "dsp/shared_word.h"

namespace corvane::dsp {

struct AllpassSection {
    std::int32_t nearDistance;
    std::int32_t farDistance;
    // Times the smoothed diffusion.
    float gainFactor;
};

struct SignedTap {
    std::int32_t distance;
    float weight;
};

struct NestedAllpassTable {
    std::span<const AllpassSection> sections;
    std::int32_t loopTap;
    std::span<const SignedTap> leftTaps;
    std::span<const SignedTap> rightTaps;
    // The second input's slot (0 for none) and how many sections run before its feedback sum.
    std::int32_t secondInput = 0;
    std::int32_t secondInputAfter = 0;
    // The highest diffusion target: the largest gain factor times it stays below 1.
    float diffusionCeiling;
};

// The setters' side: each control's percentage / 100, read at every glide update.
struct NestedAllpassControls {
    SharedFloat feedback;
    SharedFloat mix;
    SharedFloat brightness;
    SharedFloat diffusion;

    void SetFeedback(float percent) noexcept { feedback.Store(percent * 0.01f); }
    void SetMix(float percent) noexcept { mix.Store(percent * 0.01f); }
    void SetBrightness(float percent) noexcept { brightness.Store(percent * 0.01f); }
    void SetDiffusion(float percent) noexcept { diffusion.Store(percent * 0.01f); }
};

// The gliding controls; also what the targets are.
struct NetworkGains {
    float feedback = 0;
    float mix = 0;
    float brightness = 0;
    // 1 - brightness, glided on its own.
    float darkness = 1;
    float diffusion = 0;
};

class NestedAllpassNetwork {
  public:
    static constexpr std::int32_t kRingLength = 65536;

    // Allocates the ring once; the table must outlive the network.
    explicit NestedAllpassNetwork(const NestedAllpassTable& table) noexcept;

    bool HasMemory() const noexcept { return ring_ != nullptr; }

    // Ring and low-passes clear, the head returns to the first slot, the glide restarts from the
    // working values (the diffusion from the working value itself, below its target).
    void Reset(const NestedAllpassControls& controls) noexcept;

    struct State {
        std::int32_t head = 0;
        float inputLowPass = 0;
        float loopLowPass = 0;
        NetworkGains smoothed;
        NetworkGains target;
        float dryMix = 1;
        ControlSmoother<SmootherForm::kA> smoother{0, 44, 0.1f, 0.9f};
    };
    const State& state() const noexcept { return state_; }

    // One buffer's walk, for PcmFrameLoop: a mono frame uses the left taps, a stereo frame feeds
    // the average of both channels; the glide steps in both. The destructor stores the state
    // back (cleared when it overflowed).
    class Cursor {
      public:
        Cursor(NestedAllpassNetwork& network, const NestedAllpassControls& controls) noexcept;
        ~Cursor();
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;

        float Mono(float x) noexcept;
        void Stereo(float& left, float& right) noexcept;

      private:
        void Feed(float input) noexcept;
        float Output(float x, std::span<const SignedTap> taps) const noexcept;
        void RunSections(std::size_t first, std::size_t end) noexcept;
        float& Slot(std::int32_t distance) const noexcept {
            return ring_[(s_.head - distance) & (kRingLength - 1)];
        }

        NestedAllpassNetwork& network_;
        const NestedAllpassControls& controls_;
        const NestedAllpassTable& table_;
        float* const ring_;
        State s_;
    };

  private:
    static_assert((kRingLength & (kRingLength - 1)) == 0, "positions wrap by a mask");

    NetworkGains TargetsFrom(const NestedAllpassControls& controls,
                             const NetworkGains& held) const noexcept;
    void ClearRing() noexcept;

    const NestedAllpassTable& table_;
    std::unique_ptr<float[]> ring_;
    State state_;
};

}  // namespace corvane::dsp
