// The hall reverb's processing: a nested allpass network of seven sections in three groups, a
// loop tap 12420 samples behind the head and three signed output taps per channel.
#pragma once

#include "dsp/nested_allpass_network.h"
#include "nested_reverb_dsp.h"

namespace corvane::bigspace {

extern const dsp::NestedAllpassTable kHallTable;

class BigspaceDsp : public nested_reverb::NestedReverbDsp {
  public:
    // Feedback 0.5, mix 0.5, brightness 1.0 and diffusion 0.5 until a setter runs.
    BigspaceDsp() noexcept : NestedReverbDsp(kHallTable, {0.5f, 0.5f, 1.0f, 0.5f}) {}
};

}  // namespace corvane::bigspace
