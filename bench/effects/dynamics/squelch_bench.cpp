#include <vector>

#include "bench_support.h"
#include "squelch_dsp.h"

namespace corvane::bench {
namespace {

// The gate opening and closing on the noise, and the gate closing from full scale on digital
// silence with a 1000 ms release: its gain falls through the range where its products with the
// silence's input offset underflow, and on into the subnormal floats but for the flush.
const bool kRegistered =
    RegisterStereoBenches<squelch::SquelchDsp>("squelch", [](squelch::SquelchDsp& effect) {
        effect.controls().SetThreshold(-6.0f);
        effect.controls().SetAttack(5.0f);
        effect.controls().SetRelease(50.0f);
    });

const bool kClosingRegistered = RegisterStereoBenches<squelch::SquelchDsp>(
    "squelch/ClosingSlowly", [](squelch::SquelchDsp& effect) {
        effect.controls().SetThreshold(0.0f);
        effect.controls().SetAttack(0.0f);
        effect.controls().SetRelease(1000.0f);
        // From full scale to a closing gain where its products with silence start to underflow.
        std::vector<float> silence(2 * 4096, 0.0f);
        while (effect.state().gate == squelch::kOpen || effect.state().closingGain > 1e-10f) {
            effect.Process(silence.data(), static_cast<long>(silence.size() * sizeof(float)),
                           dsp::PcmLayout{2, 4}, 1.0, 1.0);
        }
    });

}  // namespace
}  // namespace corvane::bench
