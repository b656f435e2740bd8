// The room reverb's processing: a nested allpass network of two parts joined by a second input.
// The first part is a section holding two inner sections, then a plain section; the second, fed
// by the input again plus the Feedback-scaled end of the first, a section holding one inner
// section. Loop tap 13106 samples behind the head; four signed output taps per channel.
#pragma once

#include "dsp/nested_allpass_network.h"
#include "nested_reverb_dsp.h"

namespace corvane::smallspace {

extern const dsp::NestedAllpassTable kRoomTable;

class SmallspaceDsp : public nested_reverb::NestedReverbDsp {
  public:
    // Feedback 0.7, mix 0.2, brightness 0.3 and diffusion 0.4 until a setter runs.
    SmallspaceDsp() noexcept : NestedReverbDsp(kRoomTable, {0.7f, 0.2f, 0.3f, 0.4f}) {}
};

}  // namespace corvane::smallspace
