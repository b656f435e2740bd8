// The pitch and frequency pages on a FakeParams filter, with their plug-ins' dialogs: where each
// departs from the template (whole-number value edits, bounds one unit apart, trackbars from 1,
// the vocoder's pad divisor, the right fader 1006) and their help contexts.
#include <cmath>
#include <cstdlib>
#include <string>

#include "effects/pitch_frequency/crusher/crusher_page.h"
#include "effects/pitch_frequency/freqslide/freqslide_page.h"
#include "effects/pitch_frequency/sidebands/sidebands_page.h"
#include "effects/pitch_frequency/transposer/transposer_page.h"
#include "effects/pitch_frequency/vocoder/vocoder_page.h"
#include "page/page_fixture.h"

namespace {

// The result is null if the library cannot be loaded; OpenPage checks it.
HMODULE Library(const wchar_t* name) {
    const wchar_t* dir = _wgetenv(L"CORVANE_PLUGIN_DIR");
    return LoadLibraryW((std::wstring(dir ? dir : L".") + L"\\" + name).c_str());
}

// The context WinHelp receives for help over a control (2 for one without an entry).
DWORD HelpContextOf(HWND dialog, int id) {
    PageTest::helpCalls.clear();
    HELPINFO info = {};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = id;
    info.hItemHandle = GetDlgItem(dialog, id);
    SendMessage(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    // Exactly one WinHelp call is expected, and 0 stands for anything else. A HELP_CONTEXT call
    // carries the context itself; otherwise the data points to pairs of control and context, ended
    // by a control of 0. That table is read after the message has returned, so it has to outlive
    // the handler.
    if (PageTest::helpCalls.size() != 1) return 0;
    const WinHelpCall& call = PageTest::helpCalls[0];
    if (call.command == HELP_CONTEXT) return static_cast<DWORD>(call.data);
    for (auto* pair = reinterpret_cast<const corvane::HelpContextPair*>(call.data); pair->controlId;
         ++pair) {
        if (static_cast<int>(pair->controlId) == id) return pair->context;
    }
    return 0;
}

// The page of one plug-in, opened by the test once it has set the fake filter's values.
class PitchPageTest : public PageTest {
  public:
    void SetUp() override {}
    void OpenPage(const corvane::PageDescription& description, const wchar_t* library) {
        HMODULE resources = Library(library);
        ASSERT_NE(nullptr, resources) << "set CORVANE_PLUGIN_DIR";
        Open(description, resources);
    }
};

TEST_F(PitchPageTest, FreqslideBaseFreqPulledDownShowsItsWholePart) {
    filter_.rows[3] = {50.0f, -1000.0f, 1000.0f};
    OpenPage(kFreqslidePage, L"freqslide.dll");
    // (50 + 1000) / 2000 is 525 thousandths.
    EXPECT_EQ(525, Position(IDC_ROW4_SLIDER));
    EXPECT_EQ(150, Position(IDC_FADER_L));
    // The typed bound is rounded for display, 12.7 to "13", but the value it pulls down shows its
    // whole part, "12". The filter holds 12.7 for both.
    TypeAndLeave(IDC_ROW4_HIGH, "12.7");
    EXPECT_EQ("13", Text(IDC_ROW4_HIGH));
    EXPECT_EQ("12", Text(IDC_ROW4_VALUE));
    EXPECT_EQ(12.7f, filter_.rows[3].value);
    EXPECT_EQ(12.7f, filter_.rows[3].high);
    TypeAndLeave(IDC_ROW4_HIGH, "30000");
    EXPECT_EQ("20000", Text(IDC_ROW4_HIGH));
    // The same 150 fits row 2's range but is cut to 100 in row 1.
    TypeAndLeave(IDC_ROW2_HIGH, "150");
    EXPECT_EQ("150", Text(IDC_ROW2_HIGH));
    TypeAndLeave(IDC_ROW1_HIGH, "150");
    EXPECT_EQ("100.00", Text(IDC_ROW1_HIGH));
}

TEST_F(PitchPageTest, FreqslideRefreshKeepsTheMarkerAtThePadPosition) {
    filter_.axes[3] = corvane::kPadAxisX;
    filter_.pad[0] = 120;
    filter_.pad[1] = 100;
    OpenPage(kFreqslidePage, L"freqslide.dll");
    Tick();
    filter_.calls.clear();
    HostChanged();
    Tick();
    // Row 4 is on the X axis, yet the refresh must leave the marker at the stored 120 and not
    // place it from the row's value.
    EXPECT_EQ(0, filter_.Count("SetPadPosition"));
    EXPECT_EQ(120, filter_.pad[0]);
}

TEST_F(PitchPageTest, CrusherBitDepthPulledDownShowsWholeBits) {
    filter_.rows[0] = {7.6f, 1.0f, 16.0f};
    OpenPage(kCrusherPage, L"crusher.dll");
    // The bound 7.5 is rounded to "8", while the value pulled down from 7.6 to 7.5 shows "7".
    TypeAndLeave(IDC_ROW1_HIGH, "7.5");
    EXPECT_EQ("8", Text(IDC_ROW1_HIGH));
    EXPECT_EQ("7", Text(IDC_ROW1_VALUE));
    EXPECT_EQ(7.5f, filter_.rows[0].value);
}

TEST_F(PitchPageTest, TransposerBoundsStepApartWithinTheirRanges) {
    filter_.rows[0] = {100.0f, -200.0f, 200.0f};
    filter_.rows[1] = {0.0f, 0.0f, 16384.0f};
    filter_.rows[2] = {100.0f, 100.0f, 100.0f};
    filter_.rows[4] = {50.0f, 0.0f, 100.0f};
    OpenPage(kTransposerPage, L"transposer.dll");
    // Low may come no closer than one unit to high, so 250 becomes 200 - 1 = 199.
    TypeAndLeave(IDC_ROW1_LOW, "250");
    EXPECT_EQ(199.0f, filter_.rows[0].low);
    EXPECT_EQ("199.0", Text(IDC_ROW1_LOW));
    // Mix keeps the template's rule.
    TypeAndLeave(IDC_MIX_LOW, "150");
    EXPECT_EQ(100.0f, filter_.rows[4].low);
    // XFade's low bound is 100: a lower high bound steps to 101, then back within 0..100.
    TypeAndLeave(IDC_ROW3_HIGH, "50");
    EXPECT_EQ(100.0f, filter_.rows[2].high);
    // The hard limit of 200 still applies to a high bound that is far from low.
    TypeAndLeave(IDC_ROW1_HIGH, "300");
    EXPECT_EQ(200.0f, filter_.rows[0].high);
}

TEST_F(PitchPageTest, TransposerSlidersStartAtOne) {
    filter_.rows[1] = {0.0f, 0.0f, 16384.0f};
    OpenPage(kTransposerPage, L"transposer.dll");
    // The value is at its low bound, which would be position 0, but the trackbar begins at 1.
    EXPECT_EQ(1, Position(IDC_ROW2_SLIDER));
    Drag(IDC_FADER_L, 1);
    // One step below the top is 18 - 0.12 = 17.88 dB. The row's slider likewise gives one
    // thousandth above its low bound.
    EXPECT_NEAR(17.88f, filter_.levelL, 1e-4f);
    Drag(IDC_ROW1_SLIDER, 1);
    EXPECT_NEAR(filter_.rows[0].low + 0.001f * (filter_.rows[0].high - filter_.rows[0].low),
                filter_.rows[0].value, 1e-3f);
}

TEST_F(PitchPageTest, VocoderPadReachesNearlyTheWholeRange) {
    filter_.rows[0] = {50.0f, 0.0f, 1000.0f};
    filter_.axes[0] = corvane::kPadAxisX;
    OpenPage(kVocoderPage, L"Vocoder.dll");
    RECT pad;
    GetClientRect(Item(IDC_PAD), &pad);
    // The figures below hold only for a pad 380 pixels wide.
    ASSERT_EQ(380, pad.right);
    PadMessage(WM_LBUTTONDOWN, 8, 100);
    // One pixel past the margin of 7 gives position 2 of 1000, the same as on the other pages.
    EXPECT_FLOAT_EQ(2.0f, filter_.rows[0].value);
    PadMessage(WM_LBUTTONDOWN, 380 - 8, 100);
    // The template's divisor, 374, would give 365 * 1000 / 374 = 975 here. Reaching 997 takes a
    // divisor of 366.
    EXPECT_FLOAT_EQ(997.0f, filter_.rows[0].value);
}

TEST_F(PitchPageTest, SidebandsRightFaderAndTwoDecimalRate) {
    filter_.rows[2] = {0.5f, 0.0f, 1000.0f};
    OpenPage(kSidebandsPage, L"sidebands.dll");
    EXPECT_EQ("0.50", Text(IDC_ROW3_VALUE));
    // This page's right fader has an id of its own, so the shared IDC_FADER_R would not reach it.
    Drag(IDC_SIDEBANDS_FADER_R, 0);
    EXPECT_EQ(18.0f, filter_.levelR);
}

TEST_F(PitchPageTest, HelpContexts) {
    struct Case {
        const corvane::PageDescription& page;
        const wchar_t* library;
        int control;
        DWORD context;
    };
    // The expected context depends on the page as well as the control: the second row's axis has
    // 28 in the transposer and 16 in the crusher. The pad has no entry and gives 2.
    const Case cases[] = {
        {kFreqslidePage, L"freqslide.dll", IDC_ROW4_SLIDER, 6},
        {kFreqslidePage, L"freqslide.dll", IDC_ROW4_LABEL, 26},
        {kFreqslidePage, L"freqslide.dll", IDC_ROW4_AXIS, 26},
        {kFreqslidePage, L"freqslide.dll", IDC_PAD, 2},
        {kVocoderPage, L"Vocoder.dll", IDC_ROW3_SLIDER, 5},
        {kVocoderPage, L"Vocoder.dll", IDC_ROW1_AXIS, 19},
        {kVocoderPage, L"Vocoder.dll", IDC_PAD, 2},
        {kSidebandsPage, L"sidebands.dll", IDC_SIDEBANDS_FADER_R, 8},
        {kSidebandsPage, L"sidebands.dll", IDC_ROW4_AXIS, 33},
        {kTransposerPage, L"transposer.dll", IDC_MIX_AXIS, 34},
        {kTransposerPage, L"transposer.dll", IDC_ROW2_AXIS, 28},
        {kCrusherPage, L"crusher.dll", IDC_ROW2_AXIS, 16},
    };
    for (const Case& c : cases) {
        // Each case closes the page of the one before. TearDown leaves page_ set, so it is cleared
        // here to prevent a second release if the next page fails to open.
        TearDown();
        page_ = nullptr;
        OpenPage(c.page, c.library);
        EXPECT_EQ(c.context, HelpContextOf(dialog(), c.control)) << c.control;
    }
}

}  // namespace
