// The page flags the auto-pan's page sets: trackbars and faders from 1, a first timer tick that
// only draws the marker, and no handling of input or ticks while no filter is connected.
#include "page/page_fixture.h"
#include "page/test_page.h"

namespace {

class PageFlagsTest : public PageTest {
  public:
    void SetUp() override {
        corvane::PageDescription page = TestPage(3);
        page.sliderMinimum = 1;
        page.firstTickOnlyDrawsMarker = true;
        page.ignoreInputWhileDetached = true;
        Open(page, GetModuleHandle(nullptr));
    }

    int RangeMin(int id) const {
        return static_cast<int>(SendMessage(Item(id), TBM_GETRANGEMIN, 0, 0));
    }
};

TEST_F(PageFlagsTest, SlidersStartAtOne) {
    for (const int id : {IDC_ROW1_SLIDER, IDC_ROW3_SLIDER, IDC_FADER_L, IDC_FADER_R}) {
        EXPECT_EQ(1, RangeMin(id)) << id;
    }
    // A value at its low bound, and a level at the top, leave the thumb on position 1.
    TypeAndLeave(IDC_ROW3_VALUE, "0");
    EXPECT_EQ(1, Position(IDC_ROW3_SLIDER));
    TypeAndLeave(IDC_LEVEL_L, "18");
    EXPECT_EQ(1, Position(IDC_FADER_L));
}

TEST_F(PageFlagsTest, FirstTickOnlyDrawsTheMarker) {
    filter_.rows[0].value = 1.5f;
    HostChanged();
    Tick();
    EXPECT_EQ(0, filter_.Count("SetChanged"));
    EXPECT_EQ(1, filter_.changed);
    EXPECT_EQ("0.6", Text(IDC_ROW1_VALUE));
    Tick();
    EXPECT_EQ(1, filter_.Count("SetChanged"));
    EXPECT_EQ(0, filter_.changed);
    EXPECT_EQ("1.5", Text(IDC_ROW1_VALUE));
}

TEST_F(PageFlagsTest, InputAndTicksAreIgnoredWhileDetached) {
    ASSERT_EQ(S_OK, page_->SetObjects(0, nullptr));
    const std::string value = Text(IDC_ROW1_VALUE);
    Drag(IDC_ROW1_SLIDER, 900);
    Click(IDC_ROW1_AXIS);
    Tick();
    EXPECT_EQ(value, Text(IDC_ROW1_VALUE));

    IUnknown* filter = &filter_;
    ASSERT_EQ(S_OK, page_->SetObjects(1, &filter));
    const size_t calls = filter_.calls.size();
    Drag(IDC_ROW1_SLIDER, 900);
    EXPECT_EQ("2.7", Text(IDC_ROW1_VALUE));
    EXPECT_GT(filter_.calls.size(), calls);
}

}  // namespace
