// The sample-rate and bit-depth reducer's processing (SampleHoldReducer): every channel holds
// its input for `hold` = 1 / (Rate / 32000) frames, one counter for both channels, and the held
// value h is cut to a fractional word length u = BitDepth: with w the 16-bit word of h and q_k
// the word rounded down to a multiple of 2^(16 - k), the result is the blend
// q_k + (q_(k+1) - q_k) (u - k), k = trunc(u), over 32768. The levels act at the output.
//
// A word past 16 bits keeps its low 16 (the wrap of a float sample at or beyond +-1.0); a
// non-finite sample or one past 2^63 / 32768 becomes the word 0. u is held within 0..16 (NaN as
// 16); from 16 bits on the word passes whole.
#pragma once

#include <array>

#include <cstdint>

#include "dsp/pcm_frame_loop.h"
#include "dsp/shared_word.h"

namespace corvane::crusher {

inline constexpr dsp::FrameLoopSettings kFrameLoop{
    dsp::LevelPlacement::kAtOutput, dsp::kDefaultOutputScale, dsp::kDefaultDenormalOffset};

// The 16-bit word of a held value: trunc(h x 32768), its low 16 bits as a signed word.
std::int16_t HeldWord(float held) noexcept;
// The word cut to `bits` (0..16, fractional: a blend of the two neighbouring word lengths), as a
// sample value.
float ReducedSample(std::int16_t word, float bits) noexcept;

// Written by the setters; the streaming thread reads both once per buffer.
struct CrusherControls {
    // BitDepth / 16.
    SharedFloat depthTarget{0.25f};
    // Rate / 32000: its inverse is the hold in frames.
    SharedFloat rateTarget{0.1f};

    void SetBitDepth(float bits) noexcept { depthTarget.Store(bits * 0.0625f); }
    void SetRate(float hz) noexcept { rateTarget.Store(hz * 0.00003125f); }
};

struct CrusherState {
    float counter = 0;
    float heldL = 0;
    float heldR = 0;
};

class CrusherDsp {
  public:
    CrusherDsp() noexcept = default;

    // The value setters of the rows, in row order.
    static constexpr std::array kRowSetters = {&CrusherControls::SetBitDepth,
                                               &CrusherControls::SetRate};

    CrusherControls& controls() noexcept { return controls_; }
    const CrusherState& state() const noexcept { return state_; }

    // The hold counts frames, whatever the stream's rate.
    void Prepare(int) noexcept {}
    // The counter and the held values to 0: silence until the counter first reaches the hold.
    void Reset() noexcept { state_ = {}; }
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    CrusherControls controls_;
    CrusherState state_;
};

}  // namespace corvane::crusher
