#include "page/test_page.h"

#include "page/test_page_ids.h"

namespace {

constexpr corvane::RowControlIds kRow5Ids = {IDC_ROW5_LABEL,  IDC_ROW5_AXIS, IDC_ROW5_LOW,
                                             IDC_ROW5_SLIDER, IDC_ROW5_HIGH, IDC_ROW5_VALUE};
constexpr corvane::RowControlIds kRow6Ids = {IDC_ROW6_LABEL,  IDC_ROW6_AXIS, IDC_ROW6_LOW,
                                             IDC_ROW6_SLIDER, IDC_ROW6_HIGH, IDC_ROW6_VALUE};

}  // namespace

corvane::PageDescription TestPage(int rows, std::span<const corvane::PagePart> parts) {
    static const char* const kLabels[] = {"Row 1", "Row 2", "Row 3", "Row 4", "Row 5", "Row 6"};
    const corvane::RowControlIds ids[] = {corvane::kTemplateRowIds[0],
                                          corvane::kTemplateRowIds[1],
                                          corvane::kTemplateRowIds[2],
                                          corvane::kTemplateRowIds[3],
                                          kRow5Ids,
                                          kRow6Ids};
    corvane::PageDescription page{.rowCount = rows,
                                  .rows = {},
                                  .help = {nullptr, 2, "TEST.HLP"},
                                  .bindParams = nullptr,
                                  .parts = parts};
    for (int row = 0; row < rows; ++row) {
        page.rows[row] = {kLabels[row], "%.1f", {0.0f, 100.0f}, ids[row]};
    }
    return page;
}
