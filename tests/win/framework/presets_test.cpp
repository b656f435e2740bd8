// Factory presets through IEffectPresets: listed by name, refused outside the list, and applied
// as a whole block: whatever the filter held before, a preset leaves the same words, and applying
// it twice equals applying it once.
#include <string>

#include "every_plugin_fixture.h"

namespace {

class PresetsTest : public EveryPluginTest {
  public:
    int Count() const {
        int count = 0;
        EXPECT_EQ(S_OK, presets->GetPresetCount(&count));
        return count;
    }
    // Applies `index` to `target` and gives the block it then saves.
    Bytes BlockAfterApplying(int index, IBaseFilter* target) const {
        ComPtr<IEffectPresets> its;
        EXPECT_EQ(S_OK, target->QueryInterface(IID_PPV_ARGS(&its)));
        EXPECT_EQ(S_OK, its->ApplyPreset(index));
        return SavedBlock(target);
    }
};
CORVANE_FOR_EVERY_PLUGIN(PresetsTest);

TEST_P(PresetsTest, ListsItsPresetsByNameAndCutsShortBuffers) {
    const int count = Count();
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        WCHAR name[64];
        wmemset(name, L'#', 64);
        ASSERT_EQ(S_OK, presets->GetPresetName(i, name, 64)) << i;
        const std::wstring whole = name;
        EXPECT_FALSE(whole.empty()) << i;
        EXPECT_LT(whole.size(), 64u) << i;

        wmemset(name, L'#', 64);
        ASSERT_EQ(S_OK, presets->GetPresetName(i, name, 5)) << i;
        EXPECT_EQ(whole.substr(0, 4), std::wstring(name)) << i;
        EXPECT_EQ(L'#', name[5]) << i;
    }
}

TEST_P(PresetsTest, RefusesIndexesOutsideTheListAndBadBuffersChangingNothing) {
    const int count = Count();
    ASSERT_NO_FATAL_FAILURE(LoadClean(ScrambledBlock()));
    WCHAR name[8] = {};
    for (int index : {-1, count, 0x7fffffff}) {
        EXPECT_EQ(E_INVALIDARG, presets->GetPresetName(index, name, 8)) << index;
        EXPECT_EQ(E_INVALIDARG, presets->ApplyPreset(index)) << index;
    }
    EXPECT_EQ(E_INVALIDARG, presets->GetPresetName(0, name, 0));
    EXPECT_EQ(E_INVALIDARG, presets->GetPresetName(0, name, -3));
    EXPECT_EQ(ScrambledBlock(), SavedBlock());
    EXPECT_EQ(0, Changed());
    EXPECT_FALSE(IsDirty());
}

TEST_P(PresetsTest, APresetSetsTheSameWordsWhateverCameBeforeAndTwiceEqualsOnce) {
    for (int i = 0; i < Count(); ++i) {
        const Bytes fromDefaults = BlockAfterApplying(i, NewFilter().Get());

        ASSERT_NO_FATAL_FAILURE(LoadClean(ScrambledBlock()));
        EXPECT_EQ(fromDefaults, BlockAfterApplying(i, filter.Get())) << "preset " << i;
        EXPECT_EQ(1, Changed()) << "preset " << i;
        EXPECT_TRUE(IsDirty()) << "preset " << i;
        EXPECT_EQ(fromDefaults, BlockAfterApplying(i, filter.Get())) << "preset " << i;
    }
}

}  // namespace
