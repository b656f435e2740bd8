// The test page's rows: every table size from two to six rows, and a page that shows some of its
// table's rows in its own order.
#include <string>

#include "page/page_fixture.h"
#include "page/test_page.h"
#include "page/test_page_ids.h"

namespace {

// Both tables are indexed by a row's place on the page, which need not be its index in the filter.
const int kValueEdits[] = {IDC_ROW1_VALUE, IDC_ROW2_VALUE, IDC_ROW3_VALUE,
                           IDC_ROW4_VALUE, IDC_ROW5_VALUE, IDC_ROW6_VALUE};
const int kLabels[] = {IDC_ROW1_LABEL, IDC_ROW2_LABEL, IDC_ROW3_LABEL,
                       IDC_ROW4_LABEL, IDC_ROW5_LABEL, IDC_ROW6_LABEL};

class PageRowsTest : public PageTest {
  public:
    // Nothing opens here, because a page reads the filter as it opens and the tests set the
    // filter's values first.
    void SetUp() override {}
    // Opens the page on a filter whose row r holds 10 r.
    void Reopen(const corvane::PageDescription& description) {
        // One test opens several pages in turn, so the previous one is closed and released here.
        // Clearing page_ keeps TearDown from releasing it again if the next Open fails.
        hosted_.Close();
        if (page_) page_->Release();
        page_ = nullptr;
        for (int row = 0; row < 6; ++row) filter_.rows[row] = {10.0f * row, 0.0f, 100.0f};
        filter_.calls.clear();
        Open(description, GetModuleHandle(nullptr));
    }
};

TEST_F(PageRowsTest, EveryRowCountFromTwoToSixOpensWithItsLabelsAndValues) {
    for (int rows = 2; rows <= 6; ++rows) {
        Reopen(TestPage(rows));
        for (int row = 0; row < 6; ++row) {
            SCOPED_TRACE(testing::Message() << rows << " rows, row " << row + 1);
            const bool shown = row < rows;
            // A row beyond the table gets no value call and keeps an empty label.
            EXPECT_EQ(shown ? 1 : 0, filter_.Count("SetValue " + std::to_string(row)));
            EXPECT_EQ(shown ? "Row " + std::to_string(row + 1) : "", Text(kLabels[row]));
            if (shown) {
                EXPECT_EQ(std::to_string(10 * row) + ".0", Text(kValueEdits[row]));
            }
        }
        // The last row is the one a wrong row count would cut off, so it is also edited.
        TypeAndLeave(kValueEdits[rows - 1], "55");
        EXPECT_EQ(55.0f, filter_.rows[rows - 1].value);
    }
}

TEST_F(PageRowsTest, APageShowsItsChosenRowsAndPassesTheOthersAxesBack) {
    // Place 1 shows filter row 2, labelled "Row 3" with value 20, and place 2 shows filter row 0.
    // Filter row 1 is not shown.
    const int shown[] = {2, 0};
    filter_.axes[1] = 2;
    filter_.axes[2] = 1;
    Reopen(TestPage(3, {}, shown));
    EXPECT_EQ("Row 3", Text(IDC_ROW1_LABEL));
    EXPECT_EQ("20.0", Text(IDC_ROW1_VALUE));
    EXPECT_EQ("Row 1", Text(IDC_ROW2_LABEL));
    EXPECT_EQ(0, filter_.Count("SetValue 1"));

    TypeAndLeave(IDC_ROW1_VALUE, "75");
    EXPECT_EQ(75.0f, filter_.rows[2].value);
    // The click changes filter row 0 only, yet the axes are set together, so the hidden row's axis
    // 2 has to come back unchanged.
    Click(IDC_ROW2_LABEL);
    EXPECT_EQ(1, filter_.axes[0]);
    EXPECT_EQ(2, filter_.axes[1]);
    EXPECT_EQ(1, filter_.axes[2]);
}

}  // namespace
