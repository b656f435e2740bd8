// The pan's spare triple, which has no page row and no effect on the sound: it starts where
// every preset holds it and goes through a saved stream with the pad axes.
#include "com_streams.h"
#include "effect_fixture.h"
#include "effects/stereo_field/pan/pan_traits.h"

namespace {

class PanSpareTest : public ComTest {};

TEST_F(PanSpareTest, PanSpareTripleIsSavedAndLoadedFromItsPresetValues) {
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

}  // namespace
