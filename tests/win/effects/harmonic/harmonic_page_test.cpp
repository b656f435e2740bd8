// The harmonic processors' pages on their real filters: the choice lists (the value's item
// selected, none for a value without one, a selection setting index + 1), the pad's vertical
// axis counted from the top, the rows' hard ranges and formats, and the help file the page names.
#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <string>

#include "effects/harmonic/common/harmonic_page_ids.h"
#include "harmonic_fixture.h"
#include "host/page_host/hosted_page.h"

namespace {

template <class Traits>
class HarmonicPageTest : public ComTest {
  public:
    static void SetUpTestSuite() {
        const INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX),
                                               ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&controls);
    }
    void SetUp() override {
        ComTest::SetUp();
        filter_ = CreateFilter(Traits::kFilterClsid);
        ASSERT_EQ(S_OK, filter_.As(&params));
    }
    void TearDown() override {
        hosted_.Close();
        page_.Reset();
        params.Reset();
        filter_.Reset();
        ComTest::TearDown();
    }

    void Open() {
        hosted_.Close();
        page_.Reset();
        ASSERT_EQ(S_OK, CoCreateInstance(Traits::kPageClsid, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IPropertyPage, &page_));
        ASSERT_EQ(S_OK, hosted_.Open(page_.Get(), filter_.Get(), 0, 0));
    }
    HWND Item(int id) const { return GetDlgItem(hosted_.dialog(), id); }
    HWND dialog() const { return hosted_.dialog(); }
    void Tick() const { SendMessage(dialog(), WM_TIMER, 1, 0); }
    // The host changed the filter: the next ticks rewrite the page.
    void Refresh() const {
        params->SetChanged(1);
        Tick();
        Tick();
    }
    int Selection(int list) const {
        return static_cast<int>(SendMessage(Item(list), CB_GETCURSEL, 0, 0));
    }
    void Choose(int list, int item) const {
        SendMessage(Item(list), CB_SETCURSEL, item, 0);
        SendMessage(dialog(), WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(Item(list)));
    }
    std::string Text(int id) const {
        char text[64] = {};
        GetWindowTextA(Item(id), text, sizeof text);
        return text;
    }
    void TypeAndLeave(int id, const char* text) const {
        SetWindowTextA(Item(id), text);
        SendMessage(dialog(), WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS),
                    reinterpret_cast<LPARAM>(Item(id)));
    }
    void PadMessage(UINT message, int x, int y) const {
        RECT pad;
        GetWindowRect(Item(IDC_PAD), &pad);
        POINT point = {pad.left + x, pad.top + y};
        ScreenToClient(dialog(), &point);
        SendMessage(dialog(), message, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
    // The help file the page information names, and its context.
    std::wstring HelpFile(DWORD* context) {
        PROPPAGEINFO info = {};
        if (page_->GetPageInfo(&info) != S_OK) return L"";
        const std::wstring file = info.pszHelpFile ? info.pszHelpFile : L"";
        *context = info.dwHelpContext;
        CoTaskMemFree(info.pszTitle);
        CoTaskMemFree(info.pszHelpFile);
        return file;
    }
    float RowValue(int row) {
        const auto block = ReadBlock<Traits>(params.Get());
        return block.values[row];
    }

    ComPtr<typename Traits::Params> params;

  private:
    ComPtr<IBaseFilter> filter_;
    ComPtr<IPropertyPage> page_;
    corvane::HostedPage hosted_;
};

TYPED_TEST_SUITE(HarmonicPageTest, HarmonicTraits);

// The value v shows item v - 1; a value without an item shows none; a selection stores i + 1.
TYPED_TEST(HarmonicPageTest, ChoiceListsShowAndSetTheChoiceValues) {
    this->Open();
    const int choices = static_cast<int>(TypeParam::Dsp::kWordSetters.size());
    const int lists[] = {IDC_CHOICE1, IDC_CHOICE2};
    for (int choice = 0; choice < choices; ++choice) {
        EXPECT_EQ(TypeParam::kDefaults.choices[choice] - 1, this->Selection(lists[choice]));
    }
    auto word = [&](int choice) { return GetChoice<TypeParam>(this->params.Get(), choice); };
    this->Choose(IDC_CHOICE1, 1);
    EXPECT_EQ(2, word(0));
    this->Choose(IDC_CHOICE1, 0);
    EXPECT_EQ(1, word(0));
    for (const int stored : {0, 99, -5, static_cast<int>(0x80000000u)}) {
        SetChoice<TypeParam>(this->params.Get(), 0, stored);
        this->Refresh();
        EXPECT_EQ(CB_ERR, this->Selection(IDC_CHOICE1)) << stored;
    }
    SetChoice<TypeParam>(this->params.Get(), 0, 2);
    this->Refresh();
    EXPECT_EQ(1, this->Selection(IDC_CHOICE1));
}

// A row on the vertical axis takes its low bound at the top of the pad, from a press and when
// the page places the marker alike.
TYPED_TEST(HarmonicPageTest, PadVerticalAxisCountsFromTheTop) {
    constexpr int kPadHeight = 246;
    this->Open();
    this->Tick();
    const auto port = PortOf<TypeParam>(this->params.Get());
    ASSERT_TRUE(port);
    const int axes[corvane::kMaxRows] = {corvane::kPadAxisY};
    port->SetPadAxes(axes);
    this->Refresh();
    const auto block = ReadBlock<TypeParam>(this->params.Get());
    const float low = block.lows[0], high = block.highs[0];
    this->PadMessage(WM_LBUTTONDOWN, 100, 9);
    this->PadMessage(WM_LBUTTONUP, 100, 9);
    const int position = (9 - 7) * 1000 / (kPadHeight - 6);
    EXPECT_NEAR(low + (high - low) * position * 0.001f, this->RowValue(0), 1e-3f);
    // A value at the low bound puts the marker 8 pixels below the pad's top.
    this->params->SetPadPosition(0, 0);
    port->SetValue(0, low);
    this->Refresh();
    int xy[2] = {};
    this->params->GetPadPosition(xy);
    EXPECT_EQ(8, xy[1]);
}

TYPED_TEST(HarmonicPageTest, EditsKeepTheRowsFormatsAndHardRanges) {
    this->Open();
    const EditCase shown = HarmonicPlugin<TypeParam>::kShown;
    EXPECT_EQ(shown.shown, this->Text(shown.id));
    const EditCase clamped = HarmonicPlugin<TypeParam>::kClamped;
    this->TypeAndLeave(clamped.id, clamped.typed);
    EXPECT_EQ(clamped.shown, this->Text(clamped.id));
}

// No context help, but the page information names the help file with context 1.
TYPED_TEST(HarmonicPageTest, PageInformationNamesTheHelpFile) {
    this->Open();
    DWORD context = 0;
    const std::wstring file = this->HelpFile(&context);
    const char* name = HarmonicPlugin<TypeParam>::kHelpFile;
    const std::wstring expected(name, name + std::strlen(name));
    ASSERT_NE(std::wstring::npos, file.rfind(L'\\'));
    EXPECT_EQ(L"\\" + expected, file.substr(file.rfind(L'\\')));
    EXPECT_EQ(1u, context);
}

}  // namespace
