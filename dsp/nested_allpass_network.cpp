/*
 * Runs a reverberator frame by frame over one circular buffer. A Cursor copies the network's
 * state, works on the copy for one buffer and writes it back when destroyed, while the ring itself
 * is changed in place. In each frame Feed steps the glide, writes the input and the recirculated
 * tap and runs the allpass sections; Output then mixes the taps per channel, and only after that
 * does the head move.
 */
#include "dsp/nested_allpass_network.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "dsp/finite.h"
#include "dsp/tap_pair_allpass.h"
#include "dsp/zero_floats.h"

namespace corvane::dsp {
namespace {

constexpr float kDiffusionScale = 1.4f;

// The finite test comes first: an infinite target keeps the held value instead of jumping to the
// ceiling, and NaN would pass the clamp.
float Held(float value, float held, float ceiling) noexcept {
    return std::clamp(FiniteOr(value, held), 0.0f, ceiling);
}

}  // namespace

// A failed allocation leaves the ring null instead of throwing, so HasMemory has to be checked
// before a Reset or a Cursor uses it.
NestedAllpassNetwork::NestedAllpassNetwork(const NestedAllpassTable& table) noexcept
    : table_(table), ring_(new (std::nothrow) float[kRingLength]()) {}

NetworkGains NestedAllpassNetwork::TargetsFrom(const NestedAllpassControls& controls,
                                               const NetworkGains& held) const noexcept {
    NetworkGains t;
    t.feedback = Held(controls.feedback.Load(), held.feedback, 1.0f);
    // The mix is applied outside the feedback loop, so it only has to be finite.
    t.mix = FiniteOr(controls.mix.Load(), held.mix);
    t.brightness = Held(controls.brightness.Load(), held.brightness, 1.0f);
    t.darkness = 1.0f - t.brightness;
    // The scale is applied before the ceiling: a control of 0.5 asks for 0.7, or the ceiling if
    // that is lower.
    t.diffusion =
        Held(kDiffusionScale * controls.diffusion.Load(), held.diffusion, table_.diffusionCeiling);
    return t;
}

void NestedAllpassNetwork::ClearRing() noexcept {
    ZeroFloats(ring_.get(), kRingLength);
    state_.head = 0;
    state_.inputLowPass = state_.loopLowPass = 0.0f;
}

void NestedAllpassNetwork::Reset(const NestedAllpassControls& controls) noexcept {
    ClearRing();
    state_.smoother.countdown = 0;
    // The smoothed gains still hold their earlier values here and stand in for a non-finite
    // control, so both reads come before they are overwritten.
    state_.target = TargetsFrom(controls, state_.smoothed);
    const float diffusion =
        Held(controls.diffusion.Load(), state_.smoothed.diffusion, table_.diffusionCeiling);
    state_.smoothed = state_.target;
    state_.smoothed.diffusion = diffusion;
    state_.dryMix = 1.0f - state_.smoothed.mix;
}

NestedAllpassNetwork::Cursor::Cursor(NestedAllpassNetwork& network,
                                     const NestedAllpassControls& controls) noexcept
    : network_(network),
      controls_(controls),
      table_(network.table_),
      ring_(network.ring_.get()),
      s_(network.state_) {}

NestedAllpassNetwork::Cursor::~Cursor() {
    // The store comes before the check, as ClearRing works on the network's state and a later
    // store would undo it. The glided gains survive the clearing.
    network_.state_ = s_;
    // Only an input near the float range's end overflows; the tail it left is cut.
    if (!AllFinite({s_.inputLowPass, s_.loopLowPass})) network_.ClearRing();
}

float NestedAllpassNetwork::Cursor::Mono(float x) noexcept {
    Feed(x);
    const float y = Output(x, table_.leftTaps);
    // Moving the head last makes this frame's slot 0 the next frame's slot 1; the mask takes 65535
    // back to 0.
    s_.head = (s_.head + 1) & (kRingLength - 1);
    return y;
}

void NestedAllpassNetwork::Cursor::Stereo(float& left, float& right) noexcept {
    Feed(0.5f * (left + right));
    left = Output(left, table_.leftTaps);
    right = Output(right, table_.rightTaps);
    s_.head = (s_.head + 1) & (kRingLength - 1);
}

void NestedAllpassNetwork::Cursor::Feed(float input) noexcept {
    if (s_.smoother.Step()) {
        s_.target = network_.TargetsFrom(controls_, s_.smoothed);
        NetworkGains& v = s_.smoothed;
        const NetworkGains& t = s_.target;
        v.feedback = s_.smoother.Glide(v.feedback, t.feedback);
        v.mix = s_.smoother.Glide(v.mix, t.mix);
        v.brightness = s_.smoother.Glide(v.brightness, t.brightness);
        v.darkness = s_.smoother.Glide(v.darkness, t.darkness);
        v.diffusion = s_.smoother.Glide(v.diffusion, t.diffusion);
        s_.dryMix = 1.0f - v.mix;
    }
    const NetworkGains& g = s_.smoothed;
    // A NaN let into the low-pass would stay in its state and spread through the ring.
    if (!std::isfinite(input)) input = 0.0f;
    s_.inputLowPass = g.brightness * input + g.darkness * s_.inputLowPass;
    Slot(0) = s_.inputLowPass;
    if (table_.secondInput != 0) Slot(table_.secondInput) = s_.inputLowPass;
    s_.loopLowPass = g.darkness * s_.loopLowPass + g.brightness * g.feedback * Slot(table_.loopTap);
    // Slot 1 already holds the previous frame's head sample, so the loop signal is added to it,
    // not stored over it.
    Slot(1) += s_.loopLowPass;

    const std::size_t count = table_.sections.size();
    if (table_.secondInput == 0) {
        RunSections(0, count);
        return;
    }
    // A count beyond the table runs every section in the first part and leaves the second empty.
    const auto after = std::min(static_cast<std::size_t>(table_.secondInputAfter), count);
    RunSections(0, after);
    // The second part carries the fresh input plus the Feedback-scaled end of the first part.
    Slot(table_.secondInput) += s_.target.feedback * Slot(table_.secondInput - 1);
    RunSections(after, count);
}

void NestedAllpassNetwork::Cursor::RunSections(std::size_t first, std::size_t end) noexcept {
    const float diffusion = s_.smoothed.diffusion;
    for (std::size_t i = first; i < end; ++i) {
        const AllpassSection& section = table_.sections[i];
        // Sections work on the shared ring, so their table order is part of the sound.
        TapPairAllpass(Slot(section.nearDistance), Slot(section.farDistance),
                       section.gainFactor * diffusion);
    }
}

float NestedAllpassNetwork::Cursor::Output(float x,
                                           std::span<const SignedTap> taps) const noexcept {
    float wet = 0.0f;
    for (const SignedTap& tap : taps) wet += tap.weight * Slot(tap.distance);
    return s_.dryMix * x + s_.smoothed.mix * wet;
}

}  // namespace corvane::dsp
