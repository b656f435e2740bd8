/*
 * Edits, trackbars and labels of the broadener's two rows are driven here, along with the page's
 * calls from its host. Typed text is read when the edit loses the focus, held within its bounds,
 * stored in the filter and written back in the row's format. Changes by the host travel the other
 * way: a tick sees the changed flag, clears it and reloads the controls. The fake filter records
 * setter calls, so tests can also check that nothing was called.
 */
#include "page/page_fixture.h"

namespace {

TEST_F(PageTest, OpeningCallsEachValueAndLevelSetterOnce) {
    for (const char* setter : {"SetValue 0", "SetValue 1", "SetOutputLevelL", "SetOutputLevelR"}) {
        EXPECT_EQ(1, filter_.Count(setter)) << setter;
    }
    // Opening reads the bounds but does not write them back.
    for (const char* setter : {"SetLow 0", "SetHigh 0", "SetLow 1", "SetHigh 1"}) {
        EXPECT_EQ(0, filter_.Count(setter)) << setter;
    }
    EXPECT_EQ("0.60", Text(IDC_ROW1_VALUE));
    EXPECT_EQ("6000.0", Text(IDC_ROW2_HIGH));
    // 0.6 in the range 0 to 3 is 200 thousandths.
    EXPECT_EQ(200, Position(IDC_ROW1_SLIDER));
    // The label's trailing spaces are part of the expected text.
    EXPECT_EQ("SLevel           ", [&] {
        char label[32] = {};
        GetWindowTextA(Item(IDC_ROW1_LABEL), label, sizeof label);
        return std::string(label);
    }());
}

struct BoundCase {
    int edit;
    const char* typed;
    const char* shown;
    float FakeTriple::*field;
    int row;
    float stored;
};

TEST_F(PageTest, BoundsAreClampedToTheHardRangeAndEachOther) {
    // The cases run in order on one page and build on each other: low 4 stops at the high bound 3
    // that the first case left. Text that is no number counts as 0, as does "nan".
    const BoundCase cases[] = {
        {IDC_ROW1_HIGH, "5", "3.00", &FakeTriple::high, 0, 3.0f},
        {IDC_ROW1_LOW, "-1", "0.00", &FakeTriple::low, 0, 0.0f},
        {IDC_ROW1_LOW, "4", "3.00", &FakeTriple::low, 0, 3.0f},
        {IDC_ROW1_LOW, "x", "0.00", &FakeTriple::low, 0, 0.0f},
        {IDC_ROW2_HIGH, "9000", "6000.0", &FakeTriple::high, 1, 6000.0f},
        {IDC_ROW2_LOW, "nan", "0.0", &FakeTriple::low, 1, 0.0f},
    };
    for (const BoundCase& c : cases) {
        TypeAndLeave(c.edit, c.typed);
        EXPECT_EQ(c.shown, Text(c.edit)) << c.typed;
        EXPECT_EQ(c.stored, filter_.rows[c.row].*c.field) << c.typed;
    }
}

TEST_F(PageTest, LowAboveTheValueRaisesTheValue) {
    TypeAndLeave(IDC_ROW1_LOW, "2");
    EXPECT_EQ(2.0f, filter_.rows[0].value);
    EXPECT_EQ("2.00", Text(IDC_ROW1_VALUE));
    // With low now 2, the raised value sits at the low end of 2 to 3, hence position 0.
    EXPECT_EQ(0, Position(IDC_ROW1_SLIDER));
}

TEST_F(PageTest, TypedValueReachesTheFilterOnlyOnLeavingTheEdit) {
    Type(IDC_ROW1_VALUE, "2");
    EXPECT_EQ(0.6f, filter_.rows[0].value);
    Leave(IDC_ROW1_VALUE);
    EXPECT_EQ(2.0f, filter_.rows[0].value);
    // 2 / 3 of 1000 is 666.67, cut to 666.
    EXPECT_EQ(666, Position(IDC_ROW1_SLIDER));

    TypeAndLeave(IDC_ROW1_VALUE, "7");
    EXPECT_EQ(3.0f, filter_.rows[0].value);
    EXPECT_EQ("3.00", Text(IDC_ROW1_VALUE));
}

TEST_F(PageTest, TrackbarSetsTheValueAndMapsBackToItsPosition) {
    Drag(IDC_ROW2_SLIDER, 333);
    EXPECT_FLOAT_EQ(1998.0f, filter_.rows[1].value);
    EXPECT_EQ("1998.0", Text(IDC_ROW2_VALUE));
    // 333 * 6 = 1998 has to map back to 333, although positions are cut to whole numbers and a
    // small float error could give 332.
    EXPECT_EQ(333, Position(IDC_ROW2_SLIDER));
}

TEST_F(PageTest, HostChangeShowsWithinOneTimerPeriodAndIsCleared) {
    filter_.rows[0] = {1.5f, 1.5f, 3.0f};
    filter_.levelL = -6.0f;
    filter_.calls.clear();
    HostChanged();
    // The page's own timer does the work here, not a tick sent by the test.
    corvane::HostedPage::Pump(260);
    EXPECT_EQ("1.50", Text(IDC_ROW1_VALUE));
    EXPECT_EQ("1.50", Text(IDC_ROW1_LOW));
    EXPECT_EQ("-6.0", Text(IDC_LEVEL_L));
    EXPECT_EQ(0, filter_.changed);
    ASSERT_FALSE(filter_.calls.empty());
    // The flag is cleared ahead of the other calls, so a change flagged during the reload stays
    // set for the next tick.
    EXPECT_EQ("SetChanged", filter_.calls.front());
}

TEST_F(PageTest, LabelClicksCycleTheAxisThroughXAndY) {
    const int expected[] = {1, 2, 0};
    for (int axis : expected) {
        Click(IDC_ROW2_LABEL);
        EXPECT_EQ(axis, filter_.axes[1]);
    }
    EXPECT_EQ(3, filter_.Count("SetPadAxes"));
    Click(IDC_ROW2_AXIS);
    EXPECT_EQ(1, filter_.axes[1]);
    EXPECT_EQ(0, filter_.axes[0]);
}

TEST_F(PageTest, DegenerateRangeMapsToTheLowEnd) {
    // Low equals high, so the share of the range would divide by zero. Slider and marker must go
    // to their low ends, 0 and 8.
    filter_.rows[0] = {0.5f, 0.5f, 0.5f};
    filter_.axes[0] = 1;
    HostChanged();
    Tick();
    EXPECT_EQ(0, Position(IDC_ROW1_SLIDER));
    EXPECT_EQ(8, filter_.pad[0]);
}

TEST_F(PageTest, WithoutAFilterTheControlsCallNothing) {
    ASSERT_EQ(S_OK, page_->SetObjects(0, nullptr));
    // A second disconnect, with nothing connected, is reported as an error.
    EXPECT_EQ(E_UNEXPECTED, page_->SetObjects(0, nullptr));
    filter_.calls.clear();
    TypeAndLeave(IDC_ROW1_VALUE, "1");
    Drag(IDC_FADER_L, 0);
    PadMessage(WM_LBUTTONDOWN, 100, 100);
    Tick();
    EXPECT_TRUE(filter_.calls.empty());
    // The edit still formats its text without a filter.
    EXPECT_EQ("1.00", Text(IDC_ROW1_VALUE));
}

TEST_F(PageTest, ConnectReportsBadObjects) {
    IUnknown* none = nullptr;
    EXPECT_EQ(E_POINTER, page_->SetObjects(1, &none));
    IUnknown* stranger = nullptr;
    // The marshaler is a real COM object without the filter's interface, so the page must refuse
    // it for that and not for a null pointer.
    ASSERT_EQ(S_OK, CoCreateFreeThreadedMarshaler(nullptr, &stranger));
    EXPECT_EQ(E_NOINTERFACE, page_->SetObjects(1, &stranger));
    stranger->Release();
}

TEST_F(PageTest, PageInfoGivesTitleMeasuredSizeAndHelpFile) {
    PROPPAGEINFO info = {};
    filter_.calls.clear();
    ASSERT_EQ(S_OK, page_->GetPageInfo(&info));
    EXPECT_TRUE(filter_.calls.empty()) << "measuring the dialog must not run the page";
    EXPECT_EQ(sizeof(PROPPAGEINFO), info.cb);
    EXPECT_STREQ(L"Corvane-DX  More Stereo", info.pszTitle);
    RECT window;
    GetWindowRect(dialog(), &window);
    EXPECT_EQ(window.right - window.left, info.size.cx);
    EXPECT_EQ(window.bottom - window.top, info.size.cy);
    const std::wstring help = info.pszHelpFile;
    // The folder depends on where the library was loaded from, so only the file name is compared.
    EXPECT_EQ(L"\\BROADENER.HLP", help.substr(help.rfind(L'\\')));
    EXPECT_EQ(1u, info.dwHelpContext);
    EXPECT_EQ(E_POINTER, page_->GetPageInfo(nullptr));
    // The caller owns both strings and frees them with the COM allocator.
    CoTaskMemFree(info.pszTitle);
    CoTaskMemFree(info.pszHelpFile);
}

}  // namespace
