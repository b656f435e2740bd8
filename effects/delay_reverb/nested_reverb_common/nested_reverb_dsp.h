// What the hall and room reverbs share of their processing: a NestedAllpassNetwork with the
// plug-in's table, the four controls (Diffusion, Brightness, Feedback, Mix, each / 100) and the
// constructor's working values, which differ from the default block until a setter, a preset or
// a load runs. The network's distances are in samples, so the rate changes nothing.
#pragma once

#include <array>

#include "dsp/nested_allpass_network.h"
#include "dsp/pcm_frame_loop.h"

namespace corvane::nested_reverb {

// The working values (fractions, not percentages) the constructor starts from.
struct StartingValues {
    float feedback;
    float mix;
    float brightness;
    float diffusion;
};

class NestedReverbDsp {
  public:
    NestedReverbDsp(const dsp::NestedAllpassTable& table, StartingValues start) noexcept;

    // The value setters of the rows, in row order.
    static constexpr std::array kRowSetters = {
        &dsp::NestedAllpassControls::SetDiffusion, &dsp::NestedAllpassControls::SetBrightness,
        &dsp::NestedAllpassControls::SetFeedback, &dsp::NestedAllpassControls::SetMix};

    bool HasMemory() const noexcept { return network_.HasMemory(); }
    dsp::NestedAllpassControls& controls() noexcept { return controls_; }
    const dsp::NestedAllpassNetwork& network() const noexcept { return network_; }

    void Prepare(int) noexcept {}
    void Reset() noexcept { network_.Reset(controls_); }
    void Process(void* data, long length, dsp::PcmLayout layout, double gainL,
                 double gainR) noexcept;

  private:
    dsp::NestedAllpassControls controls_;
    dsp::NestedAllpassNetwork network_;
};

}  // namespace corvane::nested_reverb
