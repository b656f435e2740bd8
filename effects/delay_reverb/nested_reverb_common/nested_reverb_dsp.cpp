/*
 * Connects a nested allpass network to the PCM frame loop. Construction stores the starting
 * controls and resets the network with them; Process runs a cursor over each buffer.
 */
#include "nested_reverb_dsp.h"

namespace corvane::nested_reverb {

NestedReverbDsp::NestedReverbDsp(const dsp::NestedAllpassTable& table,
                                 StartingValues start) noexcept
    : network_(table) {
    controls_.feedback.Store(start.feedback);
    controls_.mix.Store(start.mix);
    controls_.brightness.Store(start.brightness);
    controls_.diffusion.Store(start.diffusion);
    // Follows the stores, so that the reset sees the starting values.
    network_.Reset(controls_);
}

void NestedReverbDsp::Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                              double gainR) noexcept {
    // Without memory the buffer stays as it came, gains included.
    if (!network_.HasMemory()) return;
    dsp::NestedAllpassNetwork::Cursor cursor(network_, controls_);
    dsp::PcmFrameLoop(data, length, layout, gainL, gainR, cursor);
}

}  // namespace corvane::nested_reverb
