// The page description the four biquad filters share: their three rows (from the plug-in's row
// table) and one help table. Each plug-in adds its axis images, help file and binding.
#pragma once

#include "framework/page/page_description.h"
#include "framework/page/template_help.h"

namespace corvane::biquad {

constexpr PageDescription BiquadPage(std::span<const ParamRow> rows, AxisImageIds axisImages,
                                     const char* helpFile, BindParamsFunction bindParams,
                                     bool padDragIgnoresKeys = false) {
    return {
        .rows = rows,
        .axisImages = axisImages,
        .padDragIgnoresKeys = padDragIgnoresKeys,
        .help = {kTemplateHelp<3>.data(), 2, helpFile},
        .bindParams = bindParams,
    };
}

}  // namespace corvane::biquad
