// The biquad filters' own factory presets: their names, and what the first two hold.
#include "biquad_fixture.h"

namespace {

template <class Case>
using BiquadPresetsTest = BiquadFilterTest<Case>;
TYPED_TEST_SUITE(BiquadPresetsTest, BiquadCases);

TYPED_TEST(BiquadPresetsTest, ListsItsPresetsByName) {
    // The count comes from the case's own name list, so it follows the plug-in: six for the notch,
    // five for the others.
    const int expected = static_cast<int>(std::size(TypeParam::kPresetNames));
    int count = 0;
    ASSERT_EQ(S_OK, this->presets->GetPresetCount(&count));
    EXPECT_EQ(expected, count);
    for (int i = 0; i < expected; ++i) {
        WCHAR name[64] = {};
        ASSERT_EQ(S_OK, this->presets->GetPresetName(i, name, 64)) << i;
        EXPECT_STREQ(TypeParam::kPresetNames[i], name) << i;
    }
}

// Index 1 is the second preset. Its frequency and QFactor are left unchecked; the values below are
// the ones expected of all four filters.
TYPED_TEST(BiquadPresetsTest, SecondPresetSetsItsAxesSmoothingAndPad) {
    ASSERT_EQ(S_OK, this->presets->ApplyPreset(1));
    const BiquadBlock applied = this->ReadBlock();
    EXPECT_EQ(1, applied.padAxes[0]);
    EXPECT_EQ(2, applied.padAxes[1]);
    EXPECT_EQ(0, applied.padAxes[2]);
    EXPECT_EQ(30.0f, applied.smoothing.value);
    EXPECT_EQ(200, applied.padX);
    EXPECT_EQ(120, applied.padY);
}

// The whole block is compared byte by byte with the record spelled out in the case, so the bounds
// and pad fields count as well as the values.
TYPED_TEST(BiquadPresetsTest, FirstPresetIsItsOwnRecord) {
    ASSERT_EQ(S_OK, this->presets->ApplyPreset(0));
    EXPECT_TRUE(SameBytes(TypeParam::kFirstPreset, this->ReadBlock()));
}

}  // namespace
