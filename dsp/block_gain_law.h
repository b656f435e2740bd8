// The seam between the 512-frame block gain stage and the effect that runs it: when one of the
// stage's two buffers has taken in a whole block, the stage calls the effect's gain law with
// that buffer, the block's peak |x| and the buffer's envelope. The law steps the envelope as it
// likes and returns the gain for the whole buffer; an effect that shows a state light sets it
// from the law at buffer B, whose values the meters read.
#pragma once

#include <concepts>

namespace corvane::dsp {

enum class BlockBuffer { kA, kB };

template <class Law, class Envelope>
concept BlockGainLaw = requires(Law& law, BlockBuffer buffer, float peak, Envelope& envelope) {
    { law(buffer, peak, envelope) } -> std::convertible_to<float>;
};

}  // namespace corvane::dsp
