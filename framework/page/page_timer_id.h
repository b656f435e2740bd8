// The id of the page's PageTimer.
#pragma once

#include <windows.h>

namespace corvane {

inline constexpr UINT_PTR kPageTimerId = 1;

}  // namespace corvane
