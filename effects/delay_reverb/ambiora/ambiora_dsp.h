// The large reverb's processing. Per frame: every 45th frame the glides toward the setters'
// targets (and the room crossfade), then a sixteen-line feedback network (each line a delay with
// a one-pole damping, mixed through an unnormalised Hadamard matrix), early reflections from
// sixteen taps between two pairs of comb stages, five allpass sections per channel on the late
// sum, the early/late blend, a state-variable low-pass, the pre-delay (after the reverb) and the
// wet/dry mix. Every delay but the pre-delay is a head in one ReverbDelayMemory.
//
// A room or spread change fades the wet signal out by 0.8 per glide update; below 2^-15 the
// memory is cleared and laid out for the room asked for, and the wet signal returns at once.
// The memory (kMemoryFloats) and the two pre-delay rings are allocated once by the constructor.
// A stream whose channel count changes without a reset, and a network that overflowed, restart
// from a cleared memory.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ambiora_controls.h"
#include "dsp/control_smoother.h"
#include "dsp/pcm_frame_loop.h"
#include "reverb_delay_memory.h"

namespace corvane::ambiora {

// Owned by the streaming thread (and the reset before streaming starts).
struct AmbioraState {
    std::array<float, kLineCount> lineOutput{};
    std::array<float, kLineCount> lineGain;
    float damping = 0.0f;  // the complement of the damping coefficient
    float diffusionA = 0.5f;
    float diffusionB = 0.5f;
    float wetShare = 0.5f;  // MasterMix
    float dryShare = 0.0f;
    float lateShare = 0.5f;  // Early/Late
    float earlyShare = 0.0f;
    float crossfadeGain = 1.0f;
    // 0.3 / (line gain + 0.005) of lines 0 and 1, the late sums' scales.
    std::array<double, 2> lateScale{};
    float earlyLeft = 0.0f;
    float earlyRight = 0.0f;
    float bandLeft = 0.0f;
    float lowLeft = 0.0f;
    float bandRight = 0.0f;
    float lowRight = 0.0f;
    std::array<int, 2> preDelayWrite{};
    // Form A every 45 frames with the control step; the gain step beside it.
    dsp::ControlSmoother<dsp::SmootherForm::kA> smoother{0, 44, 0.2f, 0.8f};
    float gainStep = 0.05f;
    float gainComplement = 0.95f;
    // The room request the memory is laid out for.
    std::uint32_t laidRequest = 0;
    // The channel count the heads have advanced with since the last layout (0: none yet).
    int advancedChannels = 0;
};

class AmbioraDsp {
  public:
    AmbioraDsp() noexcept;

    // The value setters of the rows, in row order, and of the room size and spread words.
    static constexpr std::array kRowSetters = {
        &AmbioraControls::SetPreDelay,   &AmbioraControls::SetDiffusion,
        &AmbioraControls::SetBrightness, &AmbioraControls::SetReverbTime,
        &AmbioraControls::SetEarlyLate,  &AmbioraControls::SetMasterMix};
    static constexpr std::array kWordSetters = {&AmbioraControls::SetRoomSize,
                                                &AmbioraControls::SetEarlyReflectionSpread};

    bool HasMemory() const noexcept { return floats_ != nullptr; }
    AmbioraControls& controls() noexcept { return controls_; }
    const AmbioraState& state() const noexcept { return state_; }
    const ReverbDelayMemory& memory() const noexcept { return memory_; }

    void Prepare(int sampleRate) noexcept { controls_.Prepare(sampleRate); }
    // The memory is laid out for the room asked for and cleared with the rings and histories;
    // the next frame lands every glide on its target. The crossfade and pre-delay positions stay.
    void Reset() noexcept;
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    void ClearNetwork() noexcept;
    float* preDelayRing(int channel) const noexcept {
        return floats_.get() + kMemoryFloats + channel * kPreDelayRingFloats;
    }

    std::unique_ptr<float[]> floats_;
    AmbioraControls controls_;
    AmbioraState state_;
    ReverbDelayMemory memory_;
};

}  // namespace corvane::ambiora
