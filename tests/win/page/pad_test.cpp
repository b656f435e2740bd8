/*
 * Pointer messages sent to the page at pad coordinates move a marker and, through it, the rows
 * assigned to an axis. Slider drags run the other way, from a row's value to the marker. The two
 * directions use different margins, 8 pixels for the marker's bounds and 7 for reading a click, so
 * a round trip need not return the same position. The last test reads the drawn marker back from
 * captured pixels.
 */
#include "host/page_host/window_capture.h"
#include "page/page_fixture.h"

namespace {

constexpr int kPadWidth = 380;
constexpr int kPadHeight = 246;

TEST_F(PageTest, PadTakesItsBitmapsSize) {
    RECT pad;
    GetWindowRect(Item(IDC_PAD), &pad);
    EXPECT_EQ(kPadWidth, pad.right - pad.left);
    EXPECT_EQ(kPadHeight, pad.bottom - pad.top);
}

TEST_F(PageTest, ClicksCountOnlyWellInsideThePad) {
    Tick();
    PadMessage(WM_LBUTTONDOWN, 5, 120);
    PadMessage(WM_LBUTTONUP, 5, 120);
    EXPECT_EQ(200, filter_.pad[0]);
    PadMessage(WM_LBUTTONDOWN, 8, 120);
    PadMessage(WM_LBUTTONUP, 8, 120);
    EXPECT_EQ(8, filter_.pad[0]);
    EXPECT_EQ(120, filter_.pad[1]);
}

TEST_F(PageTest, DragSetsEveryRowOnTheXAxisFromOnePosition) {
    Click(IDC_ROW1_LABEL);
    Click(IDC_ROW2_AXIS);
    PadMessage(WM_LBUTTONDOWN, 50, 100);
    PadMessage(WM_MOUSEMOVE, 194, 100);
    PadMessage(WM_LBUTTONUP, 194, 100);
    // This is 187 * 1000 / 374 = 500, halfway, which gives 1.5 in row 1's range 0 to 3 and 3000 in
    // row 2's range 0 to 6000.
    const int position = (194 - 7) * 1000 / (kPadWidth - 6);  // 500
    EXPECT_EQ(position, Position(IDC_ROW1_SLIDER));
    EXPECT_EQ(position, Position(IDC_ROW2_SLIDER));
    EXPECT_FLOAT_EQ(1.5f, filter_.rows[0].value);
    EXPECT_FLOAT_EQ(3000.0f, filter_.rows[1].value);
    EXPECT_EQ(194, filter_.pad[0]);
}

TEST_F(PageTest, MoveWithoutTheButtonOrAfterReleaseDoesNothing) {
    PadMessage(WM_MOUSEMOVE, 100, 100);
    EXPECT_EQ(200, filter_.pad[0]);
    PadMessage(WM_LBUTTONDBLCLK, 60, 60);
    // An extra Shift flag is enough for the move to be ignored, even during a drag.
    PadMessage(WM_MOUSEMOVE, 70, 60, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(60, filter_.pad[0]);
    // The release ends the drag without moving the marker to its own point. The next move still
    // carries MK_LBUTTON, so the key flag alone does not count as a drag.
    PadMessage(WM_LBUTTONUP, 300, 300);
    PadMessage(WM_MOUSEMOVE, 90, 60);
    EXPECT_EQ(60, filter_.pad[0]);
}

TEST_F(PageTest, DragWithNoRowAssignedMovesOnlyTheMarker) {
    filter_.calls.clear();
    PadMessage(WM_LBUTTONDOWN, 100, 50);
    PadMessage(WM_MOUSEMOVE, 150, 60);
    EXPECT_EQ(150, filter_.pad[0]);
    EXPECT_EQ(60, filter_.pad[1]);
    EXPECT_EQ(0, filter_.Count("SetValue 0") + filter_.Count("SetValue 1"));
}

TEST_F(PageTest, RowOnTheYAxisMovesTheMarkerVertically) {
    // Two clicks step the axis from none over X to Y.
    Click(IDC_ROW1_LABEL);
    Click(IDC_ROW1_LABEL);
    Drag(IDC_ROW1_SLIDER, 500);
    EXPECT_EQ(200, filter_.pad[0]);
    // Low values lie at the bottom: 238 - 230 / 2 = 123.
    EXPECT_EQ(kPadHeight - 8 - (kPadHeight - 16) / 2, filter_.pad[1]);
    PadMessage(WM_LBUTTONDOWN, 100, kPadHeight - 9);
    // The click is 9 pixels above the bottom edge, so 2 * 1000 / 240 = 8.
    EXPECT_EQ((9 - 7) * 1000 / (kPadHeight - 6), Position(IDC_ROW1_SLIDER));
}

TEST_F(PageTest, ClickOnTheMarkerAtTheLowBoundGivesPositionTwo) {
    Click(IDC_ROW1_LABEL);
    Drag(IDC_ROW1_SLIDER, 0);
    ASSERT_EQ(8, filter_.pad[0]);
    PadMessage(WM_LBUTTONDOWN, 8, 100);
    // Reading x = 8 back gives (8 - 7) * 1000 / 374 = 2, not the 0 that put the marker there.
    EXPECT_EQ(2, Position(IDC_ROW1_SLIDER));
}

TEST_F(PageTest, MarkerIsDrawnAndSurvivesARepaintOfThePad) {
    Tick();
    InvalidateRect(Item(IDC_PAD), nullptr, TRUE);
    UpdateWindow(Item(IDC_PAD));
    corvane::HostedPage::Pump(50);
    corvane::WindowPixels capture;
    ASSERT_TRUE(corvane::CaptureWindow(Item(IDC_PAD), &capture));
    const int x = filter_.pad[0];
    const int y = filter_.pad[1];
    // The marker reaches from 7 pixels before its centre to 6 after it, so the offsets +7 and -8
    // must show the pad's own colour.
    EXPECT_EQ(0xC0C0C0u, capture.At(x, y));
    EXPECT_EQ(0xFFFFFFu, capture.At(x - 7, y - 7));
    EXPECT_EQ(0xFFFFFFu, capture.At(x - 7, y));
    EXPECT_EQ(0x000000u, capture.At(x + 6, y));
    EXPECT_EQ(0x000000u, capture.At(x, y + 6));
    EXPECT_EQ(0x000000u, capture.At(x, y + 5));
    EXPECT_EQ(0x0000FFu, capture.At(x + 7, y));
    EXPECT_EQ(0x0000FFu, capture.At(x, y - 8));
}

}  // namespace
