/*
 * Builds a page description over a fixed compile-time table of six rows, of which the caller takes
 * the first few, and passes the given parts and shown rows through.
 */
#include "page/test_page.h"

#include "page/test_page_ids.h"

namespace {

// Rows 5 and 6 list their own six control ids; rows 1 to 4 give none.
#define TEST_PAGE_ROWS(ROW, X)                                                        \
    ROW(X, Row1, "Row 1", "", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))          \
    ROW(X, Row2, "Row 2", "", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))          \
    ROW(X, Row3, "Row 3", "", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))          \
    ROW(X, Row4, "Row 4", "", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f))          \
    ROW(X, Row5, "Row 5", "", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f),          \
        (IDC_ROW5_LABEL, IDC_ROW5_AXIS, IDC_ROW5_LOW, IDC_ROW5_SLIDER, IDC_ROW5_HIGH, \
         IDC_ROW5_VALUE))                                                             \
    ROW(X, Row6, "Row 6", "", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f),          \
        (IDC_ROW6_LABEL, IDC_ROW6_AXIS, IDC_ROW6_LOW, IDC_ROW6_SLIDER, IDC_ROW6_HIGH, \
         IDC_ROW6_VALUE))

constexpr auto kRows = CORVANE_PARAM_ROWS(TEST_PAGE_ROWS);

}  // namespace

corvane::PageDescription TestPage(int rows, std::span<const corvane::PagePart> parts,
                                  std::span<const int> shown) {
    // The count must lie between 0 and 6, since first() does not check it. The view stays valid
    // after the return because kRows is static.
    return {.rows = std::span(kRows).first(static_cast<std::size_t>(rows)),
            .pageRows = shown,
            .help = {nullptr, 2, "TEST.HLP"},
            .bindParams = nullptr,
            .parts = parts};
}
