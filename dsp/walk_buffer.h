// The body of every effect's Process: its kernel, built on a copy of the streaming-owned state
// (and reading the setters' shared words as it goes), walks the buffer with the frame loop, and
// the copy it ends with is written back. Nothing the setters write is written here.
#pragma once

#include "dsp/pcm_frame_loop.h"

namespace corvane::dsp {

template <class State, class Kernel>
void WalkBuffer(State& state, Kernel kernel, void* data, long length, PcmLayout layout,
                double gainL, double gainR, const FrameLoopSettings& settings = {}) {
    PcmFrameLoop(data, length, layout, gainL, gainR, kernel, settings);
    state = kernel.state();
}

}  // namespace corvane::dsp
