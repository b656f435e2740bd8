// Factory presets through IEffectPresets: listed by their stored names, refused outside the list,
// and applied as their whole stored block: whatever the filter held before, a preset leaves its
// own words, and applying it twice equals applying it once.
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

// A preset's stored ANSI name as a host reads it.
std::wstring Widened(const char* ansi) {
    WCHAR wide[65] = {};
    MultiByteToWideChar(CP_ACP, 0, ansi, -1, wide, 64);
    return wide;
}

TEST_P(PresetsTest, ListsItsPresetsByNameAndCutsShortBuffers) {
    const int count = Count();
    ASSERT_GT(count, 0);
    ASSERT_EQ(entry().presetCount, count);
    for (int i = 0; i < count; ++i) {
        WCHAR name[64];
        wmemset(name, L'#', 64);
        ASSERT_EQ(S_OK, presets->GetPresetName(i, name, 64)) << i;
        const std::wstring whole = name;
        EXPECT_FALSE(whole.empty()) << i;
        EXPECT_EQ(Widened(entry().presetName(i)), whole) << i;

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
        // The record's bytes, each row value as its setter stores it.
        const BYTE* record = static_cast<const BYTE*>(entry().presetBlock(i));
        Bytes stored(record, record + entry().layout.size);
        for (int row = 0; row < entry().layout.rows; ++row) {
            float& value = corvane::FieldAt<float>(stored.data(), entry().layout.value[row]);
            value = entry().storedValue(row, value);
        }
        EXPECT_EQ(stored, fromDefaults) << "preset " << i;

        ASSERT_NO_FATAL_FAILURE(LoadClean(ScrambledBlock()));
        EXPECT_EQ(fromDefaults, BlockAfterApplying(i, filter.Get())) << "preset " << i;
        EXPECT_EQ(1, Changed()) << "preset " << i;
        EXPECT_TRUE(IsDirty()) << "preset " << i;
        EXPECT_EQ(fromDefaults, BlockAfterApplying(i, filter.Get())) << "preset " << i;
    }
}

}  // namespace
