// The real pages of the single delay and the multi-delay on their real filters, both showing
// their rows in an order of their own: the single delay Mix then Delay (the spare triple
// nowhere), passing every axis back in block order with the spare's as the page read it; the
// multi-delay Mix first, while its pad axes cross the interface with Mix last.
#include "effect_fixture.h"
#include "effects/delay_reverb/monotap/monotap_traits.h"
#include "effects/delay_reverb/taps/taps_page_ids.h"
#include "effects/delay_reverb/taps/taps_traits.h"
#include "framework/page/page_resource_ids.h"
#include "host/page_host/hosted_page.h"

namespace {

class DelayPagesTest : public ComTest {
  protected:
    void Open(const CLSID& pageClsid, IUnknown* filter) {
        ComPtr<IPropertyPage> page;
        ASSERT_EQ(S_OK, CoCreateInstance(pageClsid, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IPropertyPage, &page));
        ASSERT_EQ(S_OK, hosted_.Open(page.Get(), filter, 0, 0));
    }
    void TearDown() override {
        hosted_.Close();
        ComTest::TearDown();
    }
    void Click(int id) const { SendMessage(GetDlgItem(hosted_.dialog(), id), BM_CLICK, 0, 0); }

    corvane::HostedPage hosted_;
};

std::wstring Text(HWND dialog, int id) {
    wchar_t text[64] = {};
    GetDlgItemTextW(dialog, id, text, 64);
    return text;
}

TEST_F(DelayPagesTest, MonotapPageShowsMixThenDelayAndKeepsTheSpareAxis) {
    ComPtr<IBaseFilter> filter = CreateFilter(MonotapTraits::kFilterClsid);
    ComPtr<IMonotapParams> params;
    ASSERT_EQ(S_OK, filter.As(&params));
    params->SetDelay(123.0f);
    params->SetMix(37.0f);
    params->SetPadAxes(1, 0, 2);
    Open(MonotapTraits::kPageClsid, filter.Get());
    EXPECT_EQ(L"37.0", Text(hosted_.dialog(), IDC_ROW1_VALUE));
    EXPECT_EQ(L"123.0", Text(hosted_.dialog(), IDC_ROW2_VALUE));
    EXPECT_EQ(nullptr, GetDlgItem(hosted_.dialog(), IDC_ROW3_VALUE));

    // Mix's axis button: none -> X, in Mix's place of the interface's order.
    Click(IDC_ROW1_AXIS);
    int axes[3] = {-1, -1, -1};
    params->GetPadAxes(&axes[0], &axes[1], &axes[2]);
    EXPECT_EQ(1, axes[0]);
    EXPECT_EQ(1, axes[1]);
    EXPECT_EQ(2, axes[2]);
}

TEST_F(DelayPagesTest, TapsPageShowsMixFirstWithItsAxisLastOnTheInterface) {
    ComPtr<IBaseFilter> filter = CreateFilter(TapsTraits::kFilterClsid);
    ComPtr<ITapsParams> params;
    ASSERT_EQ(S_OK, filter.As(&params));
    ComPtr<IEffectPresets> presets;
    ASSERT_EQ(S_OK, filter.As(&presets));
    // "(Default)" puts Delay 1 on X and Delay 2 on Y.
    ASSERT_EQ(S_OK, presets->ApplyPreset(0));
    int axes[6] = {-1, -1, -1, -1, -1, -1};
    params->GetPadAxes(&axes[0], &axes[1], &axes[2], &axes[3], &axes[4], &axes[5]);
    EXPECT_EQ(1, axes[0]);
    EXPECT_EQ(2, axes[1]);
    EXPECT_EQ(0, axes[5]);
    params->SetMix(25.0f);
    params->SetAttDel3(12.0f);

    Open(TapsTraits::kPageClsid, filter.Get());
    EXPECT_EQ(L"25.0", Text(hosted_.dialog(), IDC_ROW1_VALUE));
    EXPECT_EQ(L"12.0", Text(hosted_.dialog(), IDC_TAPS_ROW6_VALUE));
    Click(IDC_ROW1_AXIS);
    params->GetPadAxes(&axes[0], &axes[1], &axes[2], &axes[3], &axes[4], &axes[5]);
    EXPECT_EQ(1, axes[5]);
    EXPECT_EQ(1, axes[0]);
    EXPECT_EQ(2, axes[1]);
}

}  // namespace
