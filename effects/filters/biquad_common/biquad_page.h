// The page description the four biquad filters share: three rows with their labels, formats and
// hard ranges, and one help table. Each plug-in adds its axis images, help file and binding.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/template_help.h"

namespace corvane::biquad {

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
        .help = {kTemplateHelp<3>.data(), 2, helpFile},
        .bindParams = bindParams,
    };
}

}  // namespace corvane::biquad
