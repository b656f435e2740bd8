/*
 * Moves numbers between edit controls and the page through small stack buffers.
 */
#include "framework/page/edit_text.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace corvane {
namespace {

// Room for any float in a fixed-point format ("%.2f" of FLT_MAX is 42 characters).
constexpr int kNumberTextSize = 64;
// With six characters, "-12.345" is read as "-12.34".
constexpr int kReadCharacters = 6;

}  // namespace

void WriteEditNumber(HWND edit, const char* format, float value) {
    char text[kNumberTextSize];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    SetWindowTextA(edit, text);
}

int WholeNumber(float value) {
    // INT_MAX rounds up to 2147483648 as a float, so >= is needed: casting that value to int would
    // be undefined.
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
    // NaN fails both comparisons above and is caught here, before the cast.
    if (value != value) return 0;
    return static_cast<int>(value);
}

void WriteEditWholeNumber(HWND edit, int value) {
    char text[kNumberTextSize];
    std::snprintf(text, sizeof text, "%d", value);
    SetWindowTextA(edit, text);
}

float ReadEditNumber(HWND edit) {
    char text[kReadCharacters + 1] = {};
    GetWindowTextA(edit, text, sizeof text);
    return static_cast<float>(std::atof(text));
}

}  // namespace corvane
