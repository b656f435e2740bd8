// The pan and the mid/side matrix answer the same IEffectParams IID, yet neither loads the
// other's saved stream, and each keeps its own parameters when asked to.
#include "effects/stereo_field/pan/pan_traits.h"
#include "effects/stereo_field/sumdiff/sumdiff_traits.h"
#include "stereo_field_fixture.h"

namespace {

class SharedIidTest : public ComTest {};

TEST_F(SharedIidTest, PanAndSumDiffRefuseEachOthersStreams) {
    // With equal IIDs, a successful query for either interface does not tell which effect
    // answered. The tests therefore choose the interface type by the CLSID they created.
    ASSERT_TRUE(IsEqualIID(IID_IPanParams, IID_ISumDiffParams));
    ComPtr<IBaseFilter> pan = CreateFilter(PanTraits::kFilterClsid);
    ComPtr<IBaseFilter> sumdiff = CreateFilter(SumDiffTraits::kFilterClsid);
    ComPtr<IPanParams> panParams;
    ComPtr<ISumDiffParams> sumdiffParams;
    ASSERT_EQ(S_OK, pan.As(&panParams));
    ASSERT_EQ(S_OK, sumdiff.As(&sumdiffParams));
    // Moves each filter's parameters first, so the comparison after the refused loads would show a
    // reset to defaults.
    panParams->SetPan(60.0f);
    sumdiffParams->SetCenterPos(-45.0f);

    const std::vector<BYTE> panStream = SavedStream(pan.Get());
    const std::vector<BYTE> sumdiffStream = SavedStream(sumdiff.Get());
    // The totals are 108 bytes for pan and 116 for the matrix.
    EXPECT_EQ(24u + 20u + 64u, panStream.size());
    EXPECT_EQ(24u + 20u + 72u, sumdiffStream.size());

    EXPECT_EQ(E_FAIL, LoadStream(sumdiff.Get(), panStream));
    EXPECT_EQ(E_FAIL, LoadStream(pan.Get(), sumdiffStream));
    // A refused load must leave nothing behind: each filter still saves byte for byte what it
    // saved before.
    EXPECT_EQ(sumdiffStream, SavedStream(sumdiff.Get()));
    EXPECT_EQ(panStream, SavedStream(pan.Get()));
}

TEST_F(SharedIidTest, PanSpareTripleIsSavedAndLoadedFromItsPresetValues) {
    ComPtr<IBaseFilter> pan = CreateFilter(PanTraits::kFilterClsid);
    ComPtr<IPanParams> params;
    ASSERT_EQ(S_OK, pan.As(&params));
    float value = 0, low = 0, high = 0;
    params->GetSpare(&value, &low, &high);
    EXPECT_EQ(30.0f, value);
    EXPECT_EQ(0.0f, low);
    EXPECT_EQ(100.0f, high);

    params->SetSpare(42.0f);
    params->SetPadAxes(1, 2, 2);
    // A new filter starts with 30 as its spare value, so reading 42 from it proves the value came
    // out of the stream.
    ComPtr<IBaseFilter> fresh = CreateFilter(PanTraits::kFilterClsid);
    ASSERT_EQ(S_OK, LoadStream(fresh.Get(), SavedStream(pan.Get())));
    ComPtr<IPanParams> loaded;
    ASSERT_EQ(S_OK, fresh.As(&loaded));
    loaded->GetSpare(&value, &low, &high);
    EXPECT_EQ(42.0f, value);
    int axes[3] = {};
    loaded->GetPadAxes(&axes[0], &axes[1], &axes[2]);
    EXPECT_EQ(2, axes[2]);
}

TEST_F(SharedIidTest, ReadingSpareOrASwapFlagMarksTheFilterDirty) {
    for (const CLSID* clsid : {&PanTraits::kFilterClsid, &SumDiffTraits::kFilterClsid}) {
        ComPtr<IBaseFilter> filter = CreateFilter(*clsid);
        ComPtr<IPersistStream> persist;
        ASSERT_EQ(S_OK, filter.As(&persist));
        ComPtr<IStream> sink;
        CreateStreamOnHGlobal(nullptr, TRUE, &sink);
        // TRUE clears the dirty flag, which gives the S_FALSE starting point that the final check
        // needs.
        ASSERT_EQ(S_OK, persist->Save(sink.Get(), TRUE));
        ASSERT_EQ(S_FALSE, persist->IsDirty());
        ComPtr<IPanParams> pan;
        ComPtr<ISumDiffParams> sumdiff;
        // Comparing addresses works because the loop list holds pointers to these same two
        // objects. The branch matters: the shared IID would let the wrong interface type through,
        // and calls would then land on the wrong methods.
        if (clsid == &PanTraits::kFilterClsid) {
            ASSERT_EQ(S_OK, filter.As(&pan));
            float v, l, h;
            // The values are not used; the call itself is what must set the dirty flag.
            pan->GetSpare(&v, &l, &h);
        } else {
            ASSERT_EQ(S_OK, filter.As(&sumdiff));
            int swap = 0;
            sumdiff->GetInputSwap(&swap);
        }
        EXPECT_EQ(S_OK, persist->IsDirty());
    }
}

TEST_F(SharedIidTest, SumDiffStartsChangedAndLoadsFlagsBetweenAxesAndLevels) {
    ComPtr<IBaseFilter> sumdiff = CreateFilter(SumDiffTraits::kFilterClsid);
    ComPtr<ISumDiffParams> params;
    ASSERT_EQ(S_OK, sumdiff.As(&params));
    // Starts at 0 so that the 1 expected below can only come from the filter.
    int changed = 0;
    params->GetChanged(&changed);
    EXPECT_EQ(1, changed);

    std::vector<BYTE> stream = SavedStream(sumdiff.Get());
    const size_t block = 24 + 20;
    // An input flag of 2 shows that loading keeps the number as stored and does not reduce it to
    // 1.
    const int32_t flags[2] = {2, 1};
    // The flags go to offset 44 + 48 = 92 and fill 8 bytes, up to 100 of the stream's 116. The
    // length stays the same, so only these two values differ from a normal save.
    memcpy(&stream[block + 48], flags, sizeof flags);
    ComPtr<IBaseFilter> fresh = CreateFilter(SumDiffTraits::kFilterClsid);
    ASSERT_EQ(S_OK, LoadStream(fresh.Get(), stream));
    ComPtr<ISumDiffParams> loaded;
    ASSERT_EQ(S_OK, fresh.As(&loaded));
    int in = 0, out = 0;
    loaded->GetInputSwap(&in);
    loaded->GetOutputSwap(&out);
    EXPECT_EQ(2, in);
    EXPECT_EQ(1, out);
}

}  // namespace
