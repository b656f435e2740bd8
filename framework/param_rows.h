// One row table per effect, from which its page rows, its binding and its default block are
// derived. An effect writes it once, in block order, as a list macro of one line per row (the
// lines joined by backslashes):
//
//   #define MYFX_ROWS(ROW, X)
//       ROW(X, Gain, "Gain        dB", "dB", "%.1f", (-24.0f, 12.0f), (-24.0f, 0.0f, 12.0f))
//       ROW(X, Mix, "Mix          %", "%", "%.1f", (0.0f, 100.0f), (0.0f, 50.0f, 100.0f),
//           (1048, 1039, 1058, 1015, 1034, 1037))
//
// giving, per row: its name (its interface methods are Get<Name>, Set<Name>, Set<Name>Low and
// Set<Name>High), the label button's text (name, blanks and unit), the unit the label ends
// with, the printf format of its three edits, its HardRange (floor, ceiling), its default
// triple (low, value, high) and, only where they are not the template's ids of the row's place,
// its control ids (label, axis button, low edit, trackbar, high edit, value edit).
// CORVANE_PARAM_ROWS(MYFX_ROWS) expands it into platform-free data (the page rows and the
// defaults); CORVANE_ROW_BINDING(IMyFxParams, MYFX_ROWS) into the member pointers of each row's
// methods (params_binding.h).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "framework/param_block.h"

namespace corvane {

// The page-side limits of a row: the low edit never goes below the floor, the high edit never
// above the ceiling.
struct HardRange {
    float floor;
    float ceiling;
};

struct RowControlIds {
    int label;
    int axisButton;
    int lowEdit;
    int trackbar;
    int highEdit;
    int valueEdit;
};

struct ParamRow {
    const char* label;
    const char* unit;
    const char* format;
    HardRange range;
    ParamTriple defaults;
    // All 0: the template's ids of the row's place.
    RowControlIds ids;
};

template <std::size_t Rows>
using ParamRowTable = std::array<ParamRow, Rows>;

// Refuses, at compile time, a row whose label does not end with its unit.
template <std::size_t Rows>
consteval ParamRowTable<Rows> CheckedRows(const ParamRowTable<Rows>& rows) {
    for (const ParamRow& row : rows) {
        if (!std::string_view(row.label).ends_with(row.unit)) throw "a label ends with its unit";
    }
    return rows;
}

// The default block: every row's default triple, no pad axis, the effect's own words 0, both
// levels 0 dB and the marker at the pad's centre.
template <class Block, std::size_t Rows>
constexpr Block DefaultBlock(const ParamRowTable<Rows>& rows) {
    ParamTriple triples[Rows];
    for (std::size_t row = 0; row < Rows; ++row) triples[row] = rows[row].defaults;
    return FactoryBlock<Block>(triples);
}

}  // namespace corvane

#define CORVANE_UNPAREN(...) __VA_ARGS__

#define CORVANE_PARAM_ROW(X, name, label, unit, format, range, defaults, ...) \
    ::corvane::ParamRow{label,                                                \
                        unit,                                                 \
                        format,                                               \
                        ::corvane::HardRange{CORVANE_UNPAREN range},          \
                        ::corvane::ParamTriple{CORVANE_UNPAREN defaults},     \
                        ::corvane::RowControlIds{__VA_OPT__(CORVANE_UNPAREN __VA_ARGS__)}},

#define CORVANE_PARAM_ROWS(TABLE) ::corvane::CheckedRows(std::array{TABLE(CORVANE_PARAM_ROW, _)})
