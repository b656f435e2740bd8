/*
 * Checks an allpass step on two delay slots and the feedback network built from such sections. The
 * network tests set the controls, reset the network from them and feed mono frames through a
 * cursor, then read either the output or the network's target and smoothed gains. The network
 * keeps its state between calls, so a test can warm it up, change a control and carry on. Later
 * tests drive it with out-of-range, non-finite and overflowing values.
 */
#include "dsp/nested_allpass_network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "dsp/tap_pair_allpass.h"

namespace corvane::dsp {
namespace {

TEST(TapPairAllpass, FarSlotBecomesTheOutputAndNearSlotTravelsOn) {
    float nearSlot = 0.5f;  // s
    float farSlot = 0.2f;   // w
    TapPairAllpass(nearSlot, farSlot, 0.3f);
    // The output is formed first from the old near value: 0.2 - 0.3 * 0.5 = 0.05.
    EXPECT_FLOAT_EQ(farSlot, 0.2f - 0.3f * 0.5f);
    // farSlot already holds the new output here, so the near slot becomes 0.5 + 0.3 * 0.05 =
    // 0.515. Using the old far value would give 0.56.
    EXPECT_FLOAT_EQ(nearSlot, 0.5f + 0.3f * farSlot);
}

// A one-section network with a plain delay tap either side, to see the table at work.
constexpr AllpassSection kSection[] = {{10, 30, 0.5f}};
constexpr SignedTap kLeft[] = {{5, 1.0f}};
constexpr SignedTap kRight[] = {{40, -1.0f}};
constexpr NestedAllpassTable kTable{.sections = kSection,
                                    .loopTap = 50,
                                    .leftTaps = kLeft,
                                    .rightTaps = kRight,
                                    .diffusionCeiling = 1.4f};

struct Network {
    NestedAllpassControls controls;
    NestedAllpassNetwork network{kTable};

    // Reset comes after the setters because it takes the starting gains from the controls. The
    // arguments are percentages.
    Network(float feedback, float mix, float brightness, float diffusion) {
        controls.SetFeedback(feedback);
        controls.SetMix(mix);
        controls.SetBrightness(brightness);
        controls.SetDiffusion(diffusion);
        network.Reset(controls);
    }

    std::vector<float> Mono(const std::vector<float>& in) {
        std::vector<float> out;
        // The cursor lives for one call and is destroyed on return, so tests that read state() see
        // the network after its buffer has ended.
        NestedAllpassNetwork::Cursor cursor(network, controls);
        for (const float x : in) out.push_back(cursor.Mono(x));
        return out;
    }
};

TEST(NestedAllpassNetwork, DiffusionZeroIsAPlainDelayLine) {
    // With no feedback, full mix and no diffusion, what remains is the left tap at delay 5 with
    // gain 1. The right tap at 40 and the loop tap at 50 leave no trace in the mono output.
    Network n(0.0f, 100.0f, 100.0f, 0.0f);
    std::vector<float> in(100, 0.0f);
    in[0] = 1.0f;
    const auto out = n.Mono(in);
    for (size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], i == 5 ? 1.0f : 0.0f) << i;
}

TEST(NestedAllpassNetwork, ResetStartsTheDiffusionBelowItsTargetAndTheGlideClimbs) {
    Network n(50.0f, 50.0f, 80.0f, 90.0f);
    // The target is the control fraction times the table's ceiling, 0.9 * 1.4 = 1.26, but the
    // smoothed value starts at the bare 0.9. Feedback and darkness start on their targets.
    EXPECT_FLOAT_EQ(n.network.state().smoothed.diffusion, 0.9f);
    EXPECT_FLOAT_EQ(n.network.state().target.diffusion, 1.26f);
    EXPECT_FLOAT_EQ(n.network.state().smoothed.feedback, 0.5f);
    EXPECT_FLOAT_EQ(n.network.state().smoothed.darkness, 0.2f);
    n.Mono(std::vector<float>(46, 0.0f));
    // Updates on the first and the 46th frame.
    EXPECT_FLOAT_EQ(n.network.state().smoothed.diffusion, 1.26f - 0.36f * 0.9f * 0.9f);
}

TEST(NestedAllpassNetwork, TargetsBeyondTheirRangesAreHeld) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        float feedback, brightness, diffusion;
        float heldFeedback, heldBrightness, heldDiffusion;
    };
    // Feedback and brightness are held to 0..1, diffusion to 0..1.4, the ceiling in kTable.
    // Darkness follows the held brightness, so 300 percent gives darkness 0 and not -2.
    const Row rows[] = {
        {500.0f, 300.0f, 1000.0f, 1.0f, 1.0f, 1.4f},
        {-50.0f, -20.0f, -10.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Row& row : rows) {
        Network n(row.feedback, 50.0f, row.brightness, row.diffusion);
        n.Mono(std::vector<float>(10, 0.0f));
        EXPECT_FLOAT_EQ(n.network.state().target.feedback, row.heldFeedback);
        EXPECT_FLOAT_EQ(n.network.state().target.brightness, row.heldBrightness);
        EXPECT_FLOAT_EQ(n.network.state().target.darkness, 1.0f - row.heldBrightness);
        EXPECT_FLOAT_EQ(n.network.state().target.diffusion, row.heldDiffusion);
    }
    // A non-finite target holds the glided value where it stands.
    Network n(50.0f, 50.0f, 50.0f, 50.0f);
    n.Mono(std::vector<float>(500, 0.1f));
    const NetworkGains before = n.network.state().smoothed;
    // The values are stored directly, bypassing the percentage setters. A smoothed gain is built
    // from its previous value, so one NaN taken into the glide would stay there for good.
    n.controls.feedback.Store(kNaN);
    n.controls.diffusion.Store(std::numeric_limits<float>::infinity());
    n.controls.mix.Store(kNaN);
    n.Mono(std::vector<float>(500, 0.1f));
    EXPECT_FLOAT_EQ(n.network.state().smoothed.feedback, before.feedback);
    EXPECT_FLOAT_EQ(n.network.state().smoothed.mix, before.mix);
    EXPECT_FLOAT_EQ(n.network.state().smoothed.diffusion, before.diffusion);
}

TEST(NestedAllpassNetwork, ANonFiniteInputEntersAsZero) {
    // Feedback of 0.9 would carry a NaN round the loop without end. The 2000 frames span 40 passes
    // of the 50-frame loop tap, and the 0.5 at frame 4 keeps a real signal circulating.
    Network n(90.0f, 50.0f, 100.0f, 100.0f);
    std::vector<float> in(2000, 0.0f);
    in[3] = std::numeric_limits<float>::quiet_NaN();
    in[4] = 0.5f;
    const auto out = n.Mono(in);
    for (size_t i = 5; i < out.size(); ++i) ASSERT_TRUE(std::isfinite(out[i])) << i;
}

TEST(NestedAllpassNetwork, AnOverflowingNetworkIsClearedAfterTheBuffer) {
    Network n(100.0f, 100.0f, 100.0f, 100.0f);
    // 3e38 is just under the float maximum of about 3.4e38, so adding fed-back signal to it soon
    // overflows.
    std::vector<float> in(200, 3e38f);
    n.Mono(in);
    EXPECT_EQ(n.network.state().loopLowPass, 0.0f);
    // Silence in must give exact silence out. At full feedback, anything left in the delay line
    // would still be sounding, and 200 frames cover four passes of the loop tap.
    const auto out = n.Mono(std::vector<float>(200, 0.0f));
    for (const float y : out) ASSERT_EQ(y, 0.0f);
}

}  // namespace
}  // namespace corvane::dsp
