/*
 * Lowers the sample rate and the word length of the sound. Process turns the two targets into a
 * hold length in frames and a number of bits; the kernel takes a new input whenever its counter
 * reaches the hold, repeats the held value in between, and passes it through HeldWord and
 * ReducedSample on the way out.
 */
#include "crusher_dsp.h"

#include <algorithm>
#include <cmath>

#include "dsp/walk_buffer.h"

namespace corvane::crusher {
namespace {

constexpr float kFullWord = 16.0f;

// The word rounded toward minus infinity to a multiple of 2^(16 - bits), bits 0..16.
int WordOfLength(std::int16_t word, int bits) noexcept {
    // Without this a negative word would come out as -65536 at 0 bits, since -1 is multiplied by
    // 2^16.
    if (bits <= 0) return 0;
    // With 8 bits the shift is 8: 1000 becomes 3 x 256 = 768 and -1000 becomes -4 x 256 = -1024.
    const int shift = 16 - bits;
    // An arithmetic shift right and back; the product stays within the 16-bit word.
    return (word >> shift) * (1 << shift);
}

class CrusherKernel {
  public:
    CrusherKernel(const CrusherState& state, float hold, float bits)
        : s_(state), hold_(hold), bits_(bits) {}

    float Mono(float x) {
        Hold(x, x);
        const float y = Reduced(s_.heldL);
        s_.counter += 1.0f;
        return y;
    }

    void Stereo(float& left, float& right) {
        Hold(left, right);
        left = Reduced(s_.heldL);
        right = Reduced(s_.heldR);
        s_.counter += 1.0f;
    }

    const CrusherState& state() const { return s_; }

  private:
    void Hold(float left, float right) {
        if (s_.counter >= hold_) {
            s_.heldL = left;
            s_.heldR = right;
            // Subtracting keeps the remainder, so a fractional hold is right on average: 2.5 takes
            // inputs 3 and 2 frames apart in turn.
            s_.counter -= hold_;
        }
    }

    float Reduced(float held) const { return ReducedSample(HeldWord(held), bits_); }

    CrusherState s_;
    const float hold_;
    const float bits_;
};

}  // namespace

std::int16_t HeldWord(float held) noexcept {
    const double scaled = std::trunc(static_cast<double>(held) * 32768.0);
    // Past 2^63 (and NaN, infinity) no 64-bit integer holds it.
    if (!(std::fabs(scaled) < 9223372036854775808.0)) return 0;
    const auto whole = static_cast<std::int64_t>(scaled);
    // Values past full scale wrap and do not clip: a held 1.0 scales to 32768, whose low 16 bits
    // read as -32768.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(whole & 0xFFFF));
}

float ReducedSample(std::int16_t word, float bits) noexcept {
    // A NaN depth counts as the full 16 bits; clamp would pass it on to the integer cast below,
    // which is undefined for NaN.
    const float u = std::isnan(bits) ? kFullWord : std::clamp(bits, 0.0f, kFullWord);
    const int k = static_cast<int>(u);
    // Returning here also keeps k + 1 from reaching 17, which would make the shift negative.
    if (k >= 16) return static_cast<float>(word) / 32768.0f;
    const int lower = WordOfLength(word, k);
    const int upper = WordOfLength(word, k + 1);
    // Fractional depths blend the two nearest word lengths: at 8.5 bits 1000 gives 768 and 896, so
    // 832 before scaling.
    return (static_cast<float>(lower) +
            static_cast<float>(upper - lower) * (u - static_cast<float>(k))) /
           32768.0f;
}

void CrusherDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                         double gainR) noexcept {
    // Both targets are read once, so a change takes effect with the next buffer. A rate target of
    // 0.1 holds for 10 frames, and a depth target of 0.25 means 4 bits.
    const float hold = 1.0f / controls_.rateTarget.Load();
    const float bits = controls_.depthTarget.Load() * 16.0f;
    dsp::WalkBuffer(state_, CrusherKernel(state_, hold, bits), data, length, layout, gainL, gainR,
                    kFrameLoop);
}

}  // namespace corvane::crusher
