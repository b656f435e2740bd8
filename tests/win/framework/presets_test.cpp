// Factory presets: listing, names, refusals and application.
#include "broadener_fixture.h"

#include <string>

namespace {

TEST_F(BroadenerTest, ListsTheFivePresetsByName) {
    int count = 0;
    ASSERT_EQ(S_OK, presets->GetPresetCount(&count));
    ASSERT_EQ(5, count);
    const wchar_t* names[] = {L"(Default)", L"[FP] Extra Width", L"[FP] Extreme Width",
                              L"[FP] High End Spread", L"[FP] Mono"};
    for (int i = 0; i < count; ++i) {
        WCHAR name[64] = {};
        EXPECT_EQ(S_OK, presets->GetPresetName(i, name, 64));
        EXPECT_EQ(std::wstring(names[i]), name);
    }
}

TEST_F(BroadenerTest, PresetNameRefusesBadArgumentsAndCutsShortBuffers) {
    WCHAR name[8];
    EXPECT_EQ(E_INVALIDARG, presets->GetPresetName(-1, name, 8));
    EXPECT_EQ(E_INVALIDARG, presets->GetPresetName(5, name, 8));
    EXPECT_EQ(E_INVALIDARG, presets->GetPresetName(0, name, 0));
    EXPECT_EQ(E_POINTER, presets->GetPresetName(0, nullptr, 8));
    wmemset(name, L'#', 8);
    EXPECT_EQ(S_OK, presets->GetPresetName(1, name, 5));
    EXPECT_EQ(std::wstring(L"[FP]"), name);
    EXPECT_EQ(L'#', name[5]);
}

TEST_F(BroadenerTest, ApplyingAPresetSetsItsBlockChangedAndDirty) {
    EXPECT_EQ(E_INVALIDARG, presets->ApplyPreset(-1));
    EXPECT_EQ(E_INVALIDARG, presets->ApplyPreset(5));
    EXPECT_TRUE(SameBytes(kBroadenerDefaults, ReadBlock()));

    ComPtr<IStream> sink;
    CreateStreamOnHGlobal(nullptr, TRUE, &sink);
    persist->Save(sink.Get(), TRUE);
    ASSERT_EQ(S_OK, presets->ApplyPreset(3));
    const BroadenerBlock once = ReadBlock();
    EXPECT_EQ(0.75f, once.sLevel.value);
    EXPECT_EQ(2000.0f, once.lowCut.value);
    EXPECT_EQ(1, once.padAxes[0]);
    EXPECT_EQ(2, once.padAxes[1]);
    int changed = 0;
    params->GetChanged(&changed);
    EXPECT_EQ(1, changed);
    EXPECT_EQ(S_OK, persist->IsDirty());

    ASSERT_EQ(S_OK, presets->ApplyPreset(3));
    EXPECT_TRUE(SameBytes(once, ReadBlock()));
}

}  // namespace
