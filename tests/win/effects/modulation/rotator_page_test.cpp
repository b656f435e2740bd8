// The auto-pan's own page, created from its library for a rotator filter as a host does: its
// trackbars and faders start at 1, its first tick leaves the host's change for the next one,
// and it handles no input while no filter is connected.
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "effect_fixture.h"
#include "framework/page/page_resource_ids.h"
#include "host/page_host/hosted_page.h"
#include "effects/modulation/rotator/rotator_traits.h"

namespace {

// Hosts the auto-pan's real page on its real filter and checks how the two exchange values. The
// fixture creates both through COM and opens the page in a hosted dialog; the tests then send that
// dialog timer and scroll messages and read the results from the controls and from the filter's
// parameter interface. Messages are sent, not posted, so each has been handled when the helper
// returns.
class RotatorPageTest : public ::testing::Test {
  public:
    // The trackbar and progress window classes must be registered before a dialog that uses them
    // is created.
    static void SetUpTestSuite() {
        const INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX),
                                               ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&controls);
    }
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        ASSERT_EQ(S_OK, CoCreateInstance(RotatorTraits::kFilterClsid, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IUnknown, &filter));
        ASSERT_EQ(S_OK, filter.As(&params));
        ASSERT_EQ(S_OK, CoCreateInstance(RotatorTraits::kPageClsid, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IPropertyPage, &page));
        ASSERT_EQ(S_OK, hosted.Open(page.Get(), filter.Get(), 0, 0));
    }
    // The page goes before the filter it shows, and the COM pointers are cleared before
    // CoUninitialize, because the members' own destructors would run only after it.
    void TearDown() override {
        hosted.Close();
        page.Reset();
        params.Reset();
        filter.Reset();
        CoUninitialize();
    }

    HWND Item(int id) const { return GetDlgItem(hosted.dialog(), id); }
    std::string Text(int id) const {
        char text[64] = {};
        GetWindowTextA(Item(id), text, sizeof text);
        return text;
    }
    int Changed() const {
        int changed = -1;
        params->GetChanged(&changed);
        return changed;
    }
    void Tick() const { SendMessage(hosted.dialog(), WM_TIMER, 1, 0); }
    // TBM_SETPOS moves the thumb without telling the parent window, so the scroll message that a
    // mouse drag would cause is sent by hand.
    void Drag(int id, int position) const {
        SendMessage(Item(id), TBM_SETPOS, TRUE, position);
        SendMessage(hosted.dialog(), WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, position),
                    reinterpret_cast<LPARAM>(Item(id)));
    }

    ComPtr<IUnknown> filter;
    ComPtr<IRotatorParams> params;
    ComPtr<IPropertyPage> page;
    corvane::HostedPage hosted;
};

TEST_F(RotatorPageTest, TrackbarsAndFadersStartAtOne) {
    for (const int id :
         {IDC_ROW1_SLIDER, IDC_ROW2_SLIDER, IDC_ROW3_SLIDER, IDC_FADER_L, IDC_FADER_R}) {
        EXPECT_EQ(1, SendMessage(Item(id), TBM_GETRANGEMIN, 0, 0)) << id;
    }
    // Pan 0 of -100..100 and the 0 dB levels sit where the template puts them.
    EXPECT_EQ(500, SendMessage(Item(IDC_ROW1_SLIDER), TBM_GETPOS, 0, 0));
}

TEST_F(RotatorPageTest, FirstTickOnlyDrawsTheMarker) {
    ComPtr<IEffectPresets> presets;
    ASSERT_EQ(S_OK, filter.As(&presets));
    ASSERT_EQ(S_OK, presets->ApplyPreset(2));  // "[FP] Left Heavy": Pan -50
    // The preset has raised the changed flag. This tick leaves it at 1 and the row at 0.0; the
    // second one writes -50.0 and clears the flag.
    Tick();
    EXPECT_EQ(1, Changed());
    EXPECT_EQ("0.0", Text(IDC_ROW1_VALUE));
    Tick();
    EXPECT_EQ(0, Changed());
    EXPECT_EQ("-50.0", Text(IDC_ROW1_VALUE));
}

TEST_F(RotatorPageTest, InputIsIgnoredWhileNoFilterIsConnected) {
    ASSERT_EQ(S_OK, page->SetObjects(0, nullptr));
    Drag(IDC_ROW1_SLIDER, 900);
    EXPECT_EQ("0.0", Text(IDC_ROW1_VALUE));
    IUnknown* object = filter.Get();
    ASSERT_EQ(S_OK, page->SetObjects(1, &object));
    Drag(IDC_ROW1_SLIDER, 900);
    // Position 900 on a scale of 1000 over -100..100 gives -100 + 200 * 0.9 = 80.
    EXPECT_EQ("80.0", Text(IDC_ROW1_VALUE));
    float pan = 0, low = 0, high = 0;
    params->GetPan(&pan, &low, &high);
    EXPECT_EQ(80.0f, pan);
}

}  // namespace
