// The broadener's own factory presets: their names, and what "[FP] High End Spread" holds.
#include <string>

#include "broadener_fixture.h"

namespace {

// Reads the factory presets by index through the preset interface, then checks the parameter block
// that one of them leaves in the filter.
TEST_F(BroadenerTest, ListsTheFivePresetsByName) {
    int count = 0;
    ASSERT_EQ(S_OK, presets->GetPresetCount(&count));
    // Any other count ends the test here, so the loop cannot read past the five names.
    ASSERT_EQ(5, count);
    const wchar_t* names[] = {L"(Default)", L"[FP] Extra Width", L"[FP] Extreme Width",
                              L"[FP] High End Spread", L"[FP] Mono"};
    for (int i = 0; i < count; ++i) {
        WCHAR name[64] = {};
        EXPECT_EQ(S_OK, presets->GetPresetName(i, name, 64));
        EXPECT_EQ(std::wstring(names[i]), name);
    }
}

// Index 3 is the fourth name in the list above.
TEST_F(BroadenerTest, HighEndSpreadSetsItsLevelCutAndAxes) {
    ASSERT_EQ(S_OK, presets->ApplyPreset(3));
    const BroadenerBlock applied = ReadBlock();
    EXPECT_EQ(0.75f, applied.sLevel.value);
    EXPECT_EQ(2000.0f, applied.lowCut.value);
    EXPECT_EQ(1, applied.padAxes[0]);
    EXPECT_EQ(2, applied.padAxes[1]);
}

}  // namespace
