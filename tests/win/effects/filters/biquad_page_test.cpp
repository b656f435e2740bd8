// The biquad filters' property pages as a host shows them: each page created through COM from its
// registered library, on its own filter, and driven with the messages a user's edits produce.
#include <windows.h>

#include <commctrl.h>
#include <ocidl.h>

#include <string>

#include "biquad_fixture.h"
#include "host/page_host/hosted_page.h"
#include "framework/page/page_resource_ids.h"

namespace {

// The host process registers the trackbar class; the pages do not.
void RegisterCommonControls() {
    using InitFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    // The library is never freed, so the classes it registers stay available to the dialogs opened
    // later.
    const FARPROC found = GetProcAddress(LoadLibraryW(L"comctl32.dll"), "InitCommonControlsEx");
    // The step through void* keeps compilers from warning about a cast between unrelated function
    // types.
    const auto init = reinterpret_cast<InitFunction>(reinterpret_cast<void*>(found));
    const INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
    if (init) init(&controls);
}

template <class Case>
class BiquadPageTest : public ::testing::Test {
  public:
    using Traits = typename Case::Traits;

    // COM and the control classes must be ready before Open, because a dialog whose template names
    // an unregistered class fails to create. The parameter interface comes from the same filter
    // the page is opened on, so a test can read back through it what an edit changed.
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        RegisterCommonControls();
        ASSERT_EQ(S_OK, CoCreateInstance(Traits::kFilterClsid, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IUnknown, &filter_));
        ASSERT_EQ(S_OK, filter_->QueryInterface(Traits::kParamsIid,
                                                reinterpret_cast<void**>(params_.GetAddressOf())));
        ASSERT_EQ(S_OK, CoCreateInstance(Traits::kPageClsid, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IPropertyPage, &page_));
        ASSERT_EQ(S_OK, hosted_.Open(page_.Get(), filter_.Get(), 0, 0));
    }
    // The page closes before its filter goes, and the interface pointers are reset before
    // CoUninitialize, which may unload the in-process servers; a release after that could call
    // into unloaded code.
    void TearDown() override {
        hosted_.Close();
        page_.Reset();
        params_.Reset();
        filter_.Reset();
        CoUninitialize();
    }

    std::string Text(int id) const {
        char text[64] = {};
        GetWindowTextA(GetDlgItem(hosted_.dialog(), id), text, sizeof text);
        return text;
    }
    // Setting the text moves no focus, so the EN_KILLFOCUS that a user leaving the field would
    // cause is sent by hand. SendMessage returns only once the dialog has handled it, so the
    // caller can read the result at once.
    void TypeAndLeave(int id, const char* text) const {
        const HWND edit = GetDlgItem(hosted_.dialog(), id);
        SetWindowTextA(edit, text);
        SendMessage(hosted_.dialog(), WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS),
                    reinterpret_cast<LPARAM>(edit));
    }

  protected:
    ComPtr<IUnknown> filter_;
    ComPtr<typename Traits::Params> params_;
    ComPtr<IPropertyPage> page_;
    corvane::HostedPage hosted_;
};
TYPED_TEST_SUITE(BiquadPageTest, BiquadCases);

TYPED_TEST(BiquadPageTest, ShowsThreeRowsWithTheFiltersValues) {
    ASSERT_NE(nullptr, this->hosted_.dialog());
    EXPECT_EQ("Frequency  Hz", this->Text(IDC_ROW1_LABEL));
    EXPECT_EQ("QFactor           ", this->Text(IDC_ROW2_LABEL));
    EXPECT_EQ("Smoothing    %", this->Text(IDC_ROW3_LABEL));
    const BiquadBlock& defaults = TypeParam::Traits::kDefaults;
    EXPECT_EQ(std::to_string(static_cast<int>(defaults.frequency.value)),
              this->Text(IDC_ROW1_VALUE));
    EXPECT_EQ("30.0", this->Text(IDC_ROW3_VALUE));
    // Of the four cases, only the notch expects this label without its unit.
    const char* zeroText = std::is_same_v<TypeParam, NotchCase> ? "0" : "0 dB";
    EXPECT_EQ(zeroText, this->Text(IDC_ZERO_DB_L));
}

struct EditCase {
    int edit;
    const char* typed;
    const char* shown;
};

// Each typed value lies outside its row's range and must come back as the nearest limit in the
// row's own format: 5 shows as 13, 500 as 100.0.
TYPED_TEST(BiquadPageTest, BoundEditsAreClampedToTheRowsHardRanges) {
    const EditCase cases[] = {
        {IDC_ROW1_LOW, "5", "13"},     {IDC_ROW1_HIGH, "30000", "20000"},
        {IDC_ROW2_LOW, "0.01", "0.1"}, {IDC_ROW2_HIGH, "500", "100.0"},
        {IDC_ROW3_LOW, "-4", "0.0"},   {IDC_ROW3_HIGH, "101", "100.0"},
    };
    for (const EditCase& c : cases) {
        this->TypeAndLeave(c.edit, c.typed);
        EXPECT_EQ(c.shown, this->Text(c.edit)) << c.typed;
    }
    // The getters confirm that the clamped bounds reached the filter and not just the edit fields.
    float value = 0, low = 0, high = 0;
    this->params_->GetFrequency(&value, &low, &high);
    EXPECT_EQ(13.0f, low);
    EXPECT_EQ(20000.0f, high);
    this->params_->GetQFactor(&value, &low, &high);
    EXPECT_EQ(0.1f, low);
    EXPECT_EQ(100.0f, high);
    this->params_->GetSmoothing(&value, &low, &high);
    EXPECT_EQ(0.0f, low);
    EXPECT_EQ(100.0f, high);
}

}  // namespace
