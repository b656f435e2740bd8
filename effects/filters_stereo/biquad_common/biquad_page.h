// The page description the four biquad filters share: three rows with their labels, formats and
// hard ranges, and one help table. Each plug-in adds its axis images, help file and binding.
#pragma once

#include "framework/page/page_description.h"

namespace corvane::biquad {

inline constexpr HelpContextPair kBiquadHelp[] = {
    {IDC_ROW1_SLIDER, 3}, {IDC_ROW2_SLIDER, 4},
    {IDC_ROW3_SLIDER, 5}, {IDC_FADER_L, 6},
    {IDC_FADER_R, 7},     {IDC_ROW1_LOW, 8},
    {IDC_ROW2_LOW, 9},    {IDC_ROW3_LOW, 10},
    {IDC_ROW1_HIGH, 11},  {IDC_ROW2_HIGH, 12},
    {IDC_ROW3_HIGH, 13},  {IDC_ROW1_VALUE, 14},
    {IDC_ROW2_VALUE, 15}, {IDC_ROW3_VALUE, 16},
    {IDC_LEVEL_L, 17},    {IDC_LEVEL_R, 18},
    {IDC_ROW1_LABEL, 19}, {IDC_ROW2_LABEL, 20},
    {IDC_ROW3_LABEL, 21}, {IDC_LINK, 22},
    {IDC_ZERO_DB_L, 23},  {IDC_ZERO_DB_R, 24},
    {IDC_ROW1_AXIS, 19},  {IDC_ROW2_AXIS, 20},
    {IDC_ROW3_AXIS, 21},  {0, 2},
};

constexpr PageDescription BiquadPage(AxisImageIds axisImages, const char* helpFile,
                                     BindParamsFunction bindParams,
                                     bool padDragIgnoresKeys = false) {
    return {
        .rowCount = 3,
        .rows = {{"Frequency  Hz", "%.0f", {13.0f, 20000.0f}, kTemplateRowIds[0]},
                 {"QFactor           ", "%.1f", {0.1f, 100.0f}, kTemplateRowIds[1]},
                 {"Smoothing    %", "%.1f", {0.0f, 100.0f}, kTemplateRowIds[2]}},
        .axisImages = axisImages,
        .padDragIgnoresKeys = padDragIgnoresKeys,
        .help = {kBiquadHelp, 2, helpFile},
        .bindParams = bindParams,
    };
}

}  // namespace corvane::biquad
