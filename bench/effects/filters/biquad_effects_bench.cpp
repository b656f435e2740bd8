/*
 * Registers four filter effects with the same smoothing and frequency, through one template that
 * differs only in the effect type and the name.
 */
#include "bench_support.h"
#include "highcut_dsp.h"
#include "isolator_dsp.h"
#include "notch_dsp.h"
#include "rumblecut_dsp.h"

namespace corvane::bench {
namespace {

// Smoothing 0 glides on every frame, the dearest setting.
template <class Dsp>
bool RegisterBiquadBenches(const char* name) {
    return RegisterStereoBenches<Dsp>(name, [](Dsp& effect) {
        effect.controls().SetSmoothing(0.0f);
        effect.controls().SetFrequency(1500.0f);
    });
}

// RegisterStereoBenches returns true, so the chain reaches every filter; a false would skip the
// registrations after it.
const bool kRegistered = RegisterBiquadBenches<rumblecut::RumblecutDsp>("Rumblecut") &&
                         RegisterBiquadBenches<highcut::HighcutDsp>("Highcut") &&
                         RegisterBiquadBenches<isolator::IsolatorDsp>("Isolator") &&
                         RegisterBiquadBenches<notch::NotchDsp>("Notch");

}  // namespace
}  // namespace corvane::bench
