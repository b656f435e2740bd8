// The page parts on the test page, bound to a FakeParams: level meters and the state light
// follow the values at each tick (except where a part skips the repaint refresh), the mode
// toggle flips its flag, and the choice list shows and sets its choice.
#include <cmath>
#include <limits>

#include "host/page_host/window_capture.h"
#include "page/page_fixture.h"
#include "page/test_page.h"
#include "page/test_page_ids.h"

namespace {

using corvane::Getter;
using corvane::Setter;

// The filter counts choices from 1 and the list counts items from 0, so "One" is choice 1 at index
// 0.
const char* const kChoices[] = {"One", "Two", "Three"};

// The two meters differ on purpose: one skips the refresh after a repaint, the other does not and
// adds an offset of 100, so that readings at or below zero fill the bar from its top downwards.
const corvane::PagePart kParts[] = {
    corvane::LevelMeter{.controlId = IDC_TEST_LEVEL_METER,
                        .high = 40,
                        .getter = Getter<&ITestPartParams::GetMeterLevel>,
                        .skipRepaintTick = true},
    corvane::LevelMeter{.controlId = IDC_TEST_COUNT_METER,
                        .getter = Getter<&ITestPartParams::GetMeterCount>,
                        .offset = 100},
    corvane::StateLight{.controlId = IDC_TEST_LIGHT,
                        .getter = Getter<&ITestPartParams::GetLight>,
                        .litLast = 2,
                        .skipRepaintTick = true},
    corvane::ModeToggle{IDC_TEST_TOGGLE, IDB_TEST_TOGGLE_OFF, IDB_TEST_TOGGLE_ON,
                        Getter<&ITestPartParams::GetToggle>, Setter<&ITestPartParams::SetToggle>},
    corvane::ChoiceBox{IDC_TEST_CHOICE, kChoices, Getter<&ITestPartParams::GetChoice>,
                       Setter<&ITestPartParams::SetChoice>},
};

class PagePartsTest : public PageTest {
  public:
    // Dialog and bitmaps come from the test program itself, so these tests need no plug-in
    // library.
    void SetUp() override { Open(TestPage(2, kParts), GetModuleHandle(nullptr)); }

    int Bar(int id) const { return static_cast<int>(SendMessage(Item(id), PBM_GETPOS, 0, 0)); }
    bool Lit() const { return SendMessage(Item(IDC_TEST_LIGHT), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    int Selection() const {
        return static_cast<int>(SendMessage(Item(IDC_TEST_CHOICE), CB_GETCURSEL, 0, 0));
    }
    // CB_SETCURSEL sends no notification, so the selection change a user would cause is sent
    // separately.
    void Choose(int item) const {
        SendMessage(Item(IDC_TEST_CHOICE), CB_SETCURSEL, item, 0);
        Notify(IDC_TEST_CHOICE, CBN_SELCHANGE);
    }
    void Notify(int id, int code) const {
        SendMessage(dialog(), WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(Item(id)));
    }
    // The page repaints; its next tick is the repaint refresh.
    void Repaint() const {
        InvalidateRect(dialog(), nullptr, TRUE);
        // UpdateWindow paints at once. Without it the paint would still be pending when the test
        // sends its next tick.
        UpdateWindow(dialog());
    }
    // Images are compared by their pixels, because two loads of one bitmap resource need not share
    // a handle.
    std::vector<BYTE> ToggleImage() const {
        return corvane::BitmapBits(reinterpret_cast<HBITMAP>(
            SendMessage(Item(IDC_TEST_TOGGLE), BM_GETIMAGE, IMAGE_BITMAP, 0)));
    }
    std::vector<BYTE> Resource(int id) const {
        HBITMAP bitmap = LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(id));
        std::vector<BYTE> pixels = corvane::BitmapBits(bitmap);
        DeleteObject(bitmap);
        return pixels;
    }
};

TEST_F(PagePartsTest, MetersFollowTheReadingsAtEachTick) {
    // With FALSE as its first argument PBM_GETRANGE returns the upper limit.
    EXPECT_EQ(40, SendMessage(Item(IDC_TEST_LEVEL_METER), PBM_GETRANGE, FALSE, 0));
    const float inf = std::numeric_limits<float>::infinity();
    // Levels lose their fraction, 12.9 to 12 and 39.99 to 39, and are held within 0 to 40; NaN
    // shows as 0. Counts get 100 added and are held within 0 to 100: -150 gives -50, shown as 0.
    // INT_MAX plus 100 does not fit an int, yet it must fill the bar and not wrap to empty.
    const struct {
        float level;
        int count;
        int levelBar;
        int countBar;
    } cases[] = {
        {12.9f, -50, 12, 50},
        {-0.5f, 0, 0, 100},
        {55.0f, -150, 40, 0},
        {-inf, INT_MIN, 0, 0},
        {std::nanf(""), INT_MAX, 0, 100},
        {39.99f, -1, 39, 99},
    };
    for (const auto& c : cases) {
        filter_.meterLevel = c.level;
        filter_.meterCount = c.count;
        Tick();
        EXPECT_EQ(c.levelBar, Bar(IDC_TEST_LEVEL_METER)) << c.level;
        EXPECT_EQ(c.countBar, Bar(IDC_TEST_COUNT_METER)) << c.count;
    }
}

TEST_F(PagePartsTest, LightFollowsTheStateAndAClickLastsUntilTheNextTick) {
    // The order of the cases matters. State 3 is above litLast and follows a lit state, and -1
    // follows an unlit one; in both cases the light shows what the case before it left.
    const struct {
        int state;
        bool lit;
    } cases[] = {{1, true}, {0, false}, {2, true}, {3, true}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        filter_.light = c.state;
        Tick();
        EXPECT_EQ(c.lit, Lit()) << c.state;
    }
    filter_.light = 0;
    filter_.calls.clear();
    // The click checks the button on screen, but a light has no setter, so the filter hears
    // nothing and the next tick puts the state back.
    Click(IDC_TEST_LIGHT);
    EXPECT_TRUE(Lit());
    Tick();
    EXPECT_FALSE(Lit());
    EXPECT_TRUE(filter_.calls.empty());
}

TEST_F(PagePartsTest, TheRepaintRefreshSkipsOnlyThePartsThatSaySo) {
    Tick();  // draws the marker
    filter_.meterLevel = 20;
    filter_.meterCount = -30;
    filter_.light = 1;
    Repaint();
    // This tick is the repaint refresh: the level meter and the light keep their old state, while
    // the count meter already shows 100 - 30 = 70. The tick after it brings the other two up to
    // date.
    Tick();
    EXPECT_EQ(0, Bar(IDC_TEST_LEVEL_METER));
    EXPECT_FALSE(Lit());
    EXPECT_EQ(70, Bar(IDC_TEST_COUNT_METER));
    Tick();
    EXPECT_EQ(20, Bar(IDC_TEST_LEVEL_METER));
    EXPECT_TRUE(Lit());
}

TEST_F(PagePartsTest, ToggleFlipsItsFlagAndKeepsAnyOtherValue) {
    EXPECT_EQ(Resource(IDB_TEST_TOGGLE_OFF), ToggleImage());
    Click(IDC_TEST_TOGGLE);
    EXPECT_EQ(1, filter_.toggle);
    EXPECT_EQ(Resource(IDB_TEST_TOGGLE_ON), ToggleImage());
    Click(IDC_TEST_TOGGLE);
    EXPECT_EQ(0, filter_.toggle);
    EXPECT_EQ(2, filter_.Count("SetToggle"));

    // A flag that is neither 0 nor 1 is drawn as off, and a click must not overwrite it, so the
    // setter count stays at the 2 of the clicks above.
    filter_.toggle = 7;
    HostChanged();
    Tick();
    EXPECT_EQ(Resource(IDB_TEST_TOGGLE_OFF), ToggleImage());
    Click(IDC_TEST_TOGGLE);
    EXPECT_EQ(7, filter_.toggle);
    EXPECT_EQ(2, filter_.Count("SetToggle"));
}

TEST_F(PagePartsTest, ListShowsTheChoiceWithoutSettingItAndSetsTheUsersSelection) {
    EXPECT_EQ(3, SendMessage(Item(IDC_TEST_CHOICE), CB_GETCOUNT, 0, 0));
    EXPECT_EQ(0, Selection());
    Choose(2);
    EXPECT_EQ(3, filter_.choice);
    // A key press selects the next item as a user's choice does.
    SendMessage(Item(IDC_TEST_CHOICE), CB_SETCURSEL, 0, 0);
    // The list moves from item 0 to item 1 and sends its own notification, which sets choice 2.
    SendMessage(Item(IDC_TEST_CHOICE), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(2, filter_.choice);
    EXPECT_EQ(2, filter_.Count("SetChoice"));

    // Only a selection change calls the setter, and only for an item.
    SendMessage(Item(IDC_TEST_CHOICE), CB_SETCURSEL, 2, 0);
    // Item 2 is selected here, so a setter call for this notification would show as choice 3.
    // Clearing the selection with -1 names no item and must not reach the filter either.
    Notify(IDC_TEST_CHOICE, CBN_SELENDOK);
    Choose(-1);
    EXPECT_EQ(2, filter_.choice);

    // Choices 1 to 3 select the item one below; others clear the selection. INT_MIN has no int
    // below it, so subtracting 1 cannot be relied on before the range is checked.
    const struct {
        int choice;
        int selection;
    } shown[] = {{3, 2}, {0, -1}, {1, 0}, {4, -1}, {INT_MIN, -1}, {2, 1}};
    for (const auto& c : shown) {
        filter_.choice = c.choice;
        HostChanged();
        Tick();
        EXPECT_EQ(c.selection, Selection()) << c.choice;
    }
    // Showing six host choices added no call to the two made by the user's selections.
    EXPECT_EQ(2, filter_.Count("SetChoice"));
}

TEST_F(PagePartsTest, ADetachedPageLeavesThePartsAlone) {
    filter_.meterLevel = 30;
    Tick();
    ASSERT_EQ(S_OK, page_->SetObjects(0, nullptr));
    // The record is emptied after the disconnect, so it holds only what the tick, the click and
    // the selection cause.
    filter_.calls.clear();
    filter_.meterLevel = 10;
    Tick();
    Click(IDC_TEST_TOGGLE);
    Choose(1);
    EXPECT_EQ(30, Bar(IDC_TEST_LEVEL_METER));
    EXPECT_TRUE(filter_.calls.empty());
}

}  // namespace
