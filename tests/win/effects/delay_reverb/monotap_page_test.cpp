// The single delay's real page on the real filter: Mix in the first row and Delay in the
// second, the spare triple nowhere, and an axis change passing every axis back in block order
// with the spare's as the page read it.
#include "effect_fixture.h"
#include "effects/delay_reverb/monotap/monotap_traits.h"
#include "framework/page/page_resource_ids.h"
#include "host/page_host/hosted_page.h"

namespace {

class MonotapPageTest : public ComTest {};

std::wstring Text(HWND dialog, int id) {
    wchar_t text[64] = {};
    GetDlgItemTextW(dialog, id, text, 64);
    return text;
}

TEST_F(MonotapPageTest, MonotapPageShowsMixThenDelayAndKeepsTheSpareAxis) {
    ComPtr<IBaseFilter> filter = CreateFilter(MonotapTraits::kFilterClsid);
    ComPtr<IMonotapParams> params;
    ASSERT_EQ(S_OK, filter.As(&params));
    params->SetDelay(123.0f);
    params->SetMix(37.0f);
    params->SetPadAxes(1, 0, 2);

    ComPtr<IPropertyPage> page;
    ASSERT_EQ(S_OK, CoCreateInstance(MonotapTraits::kPageClsid, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IPropertyPage, &page));
    corvane::HostedPage hosted;
    ASSERT_EQ(S_OK, hosted.Open(page.Get(), filter.Get(), 0, 0));
    EXPECT_EQ(L"37.0", Text(hosted.dialog(), IDC_ROW1_VALUE));
    EXPECT_EQ(L"123.0", Text(hosted.dialog(), IDC_ROW2_VALUE));
    EXPECT_EQ(nullptr, GetDlgItem(hosted.dialog(), IDC_ROW3_VALUE));

    // Mix's axis button: none -> X, in Mix's place of the interface's order.
    SendMessage(GetDlgItem(hosted.dialog(), IDC_ROW1_AXIS), BM_CLICK, 0, 0);
    int axes[3] = {-1, -1, -1};
    params->GetPadAxes(&axes[0], &axes[1], &axes[2]);
    EXPECT_EQ(1, axes[0]);
    EXPECT_EQ(1, axes[1]);
    EXPECT_EQ(2, axes[2]);
    hosted.Close();
}

}  // namespace
