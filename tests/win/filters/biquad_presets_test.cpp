// The biquad filters' factory presets through IEffectPresets: counts, names and what applying
// one leaves in the filter.
#include "biquad_fixture.h"

namespace {

template <class Case>
using BiquadPresetsTest = BiquadFilterTest<Case>;
TYPED_TEST_SUITE(BiquadPresetsTest, BiquadCases);

TYPED_TEST(BiquadPresetsTest, ListsItsPresetsByName) {
    const int expected = static_cast<int>(std::size(TypeParam::kPresetNames));
    int count = 0;
    ASSERT_EQ(S_OK, this->presets->GetPresetCount(&count));
    EXPECT_EQ(expected, count);
    for (int i = 0; i < expected; ++i) {
        WCHAR name[64] = {};
        ASSERT_EQ(S_OK, this->presets->GetPresetName(i, name, 64)) << i;
        EXPECT_STREQ(TypeParam::kPresetNames[i], name) << i;
    }
    WCHAR name[64] = {};
    // Tests both edges of the valid range 0 to expected - 1. With five presets, -1 and 5 are
    // refused while the loop above has shown 4 to work.
    EXPECT_EQ(E_INVALIDARG, this->presets->GetPresetName(-1, name, 64));
    EXPECT_EQ(E_INVALIDARG, this->presets->GetPresetName(expected, name, 64));
    EXPECT_EQ(E_INVALIDARG, this->presets->ApplyPreset(expected));
}

TYPED_TEST(BiquadPresetsTest, ApplyingAPresetStoresItsBlockAndRaisesChanged) {
    int count = 0;
    this->presets->GetPresetCount(&count);
    // Taken before the refused call, so the comparison shows that a bad index leaves the whole
    // block unchanged and not merely returns an error.
    const BiquadBlock before = this->ReadBlock();
    ASSERT_EQ(E_INVALIDARG, this->presets->ApplyPreset(count));
    EXPECT_TRUE(SameBytes(before, this->ReadBlock()));

    ASSERT_EQ(S_OK, this->presets->ApplyPreset(1));
    const BiquadBlock applied = this->ReadBlock();
    // These literals hold for preset 1 of all four filters: axes 1, 2, 0, smoothing 30 and pad
    // position 200, 120. A factory preset at index 1 that departs from them fails here for its
    // filter.
    EXPECT_EQ(1, applied.padAxes[0]);
    EXPECT_EQ(2, applied.padAxes[1]);
    EXPECT_EQ(0, applied.padAxes[2]);
    EXPECT_EQ(30.0f, applied.smoothing.value);
    EXPECT_EQ(200, applied.padX);
    EXPECT_EQ(120, applied.padY);
    int changed = 0;
    this->params->GetChanged(&changed);
    EXPECT_EQ(1, changed);
    EXPECT_EQ(S_OK, this->persist->IsDirty());

    // Applying the same preset again has to give the same bytes, so a preset replaces the state
    // and does not build on what was there.
    ASSERT_EQ(S_OK, this->presets->ApplyPreset(1));
    EXPECT_TRUE(SameBytes(applied, this->ReadBlock()));
}

// Compares against the hand-written kFirstPreset, not against Traits::kDefaults, which is what a
// new filter starts with. The two are checked separately, so neither may be taken for the other.
TYPED_TEST(BiquadPresetsTest, FirstPresetIsItsOwnRecord) {
    ASSERT_EQ(S_OK, this->presets->ApplyPreset(0));
    EXPECT_TRUE(SameBytes(TypeParam::kFirstPreset, this->ReadBlock()));
}

}  // namespace
