// What the harmonic processors' pages share: no context help (the help file is still named,
// with context 1), the pad's vertical axis counted from the top, their axis images and the
// quality list.
#pragma once

#include "effects/harmonic/common/harmonic_page_ids.h"
#include "framework/page/page_description.h"

namespace corvane::harmonic {

inline constexpr AxisImageIds kAxisImages = {IDB_HARMONIC_AXIS_NONE, IDB_HARMONIC_AXIS_X,
                                             IDB_HARMONIC_AXIS_Y};

constexpr PageHelp HelpFile(const char* fileName) { return {nullptr, 2, fileName}; }

inline constexpr const char* kQualityLevels[] = {"Good", "Better", "Best"};

}  // namespace corvane::harmonic
