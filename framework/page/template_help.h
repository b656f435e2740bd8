// The help table of a page whose rows and output controls carry the template's ids: the rows'
// trackbars, both faders, the rows' low, high and value edits, both level edits, the rows'
// labels, the link and the two "0 dB" buttons take contexts 3, 4, ... in that order; each axis
// button shares its label's context, and anything else opens context 2.
#pragma once

#include <array>

#include "framework/page/page_description.h"

namespace corvane {

template <int Rows>
constexpr std::array<HelpContextPair, 6 * Rows + 8> TemplateHelpTable() {
    static_assert(Rows >= 1 && Rows <= 4, "rows beyond the fourth carry per-page ids");
    std::array<HelpContextPair, 6 * Rows + 8> table{};
    std::size_t entry = 0;
    DWORD context = 3;
    auto add = [&](int id) { table[entry++] = {static_cast<DWORD>(id), context++}; };
    for (int row = 0; row < Rows; ++row) add(kTemplateRowIds[row].trackbar);
    add(IDC_FADER_L);
    add(IDC_FADER_R);
    for (int row = 0; row < Rows; ++row) add(kTemplateRowIds[row].lowEdit);
    for (int row = 0; row < Rows; ++row) add(kTemplateRowIds[row].highEdit);
    for (int row = 0; row < Rows; ++row) add(kTemplateRowIds[row].valueEdit);
    add(IDC_LEVEL_L);
    add(IDC_LEVEL_R);
    const DWORD firstLabelContext = context;
    for (int row = 0; row < Rows; ++row) add(kTemplateRowIds[row].label);
    add(IDC_LINK);
    add(IDC_ZERO_DB_L);
    add(IDC_ZERO_DB_R);
    for (int row = 0; row < Rows; ++row) {
        table[entry++] = {static_cast<DWORD>(kTemplateRowIds[row].axisButton),
                          firstLabelContext + row};
    }
    table[entry] = {0, 2};
    return table;
}

template <int Rows>
inline constexpr auto kTemplateHelp = TemplateHelpTable<Rows>();

}  // namespace corvane
