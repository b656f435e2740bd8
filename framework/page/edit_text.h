// Reading and writing the numbers shown in the page's edits.
#pragma once

#include <windows.h>

namespace corvane {

// Writes `value` in the printf `format` (one float conversion); the edit's change
// notifications follow synchronously.
void WriteEditNumber(HWND edit, const char* format, float value);

// `value` truncated toward zero: NaN gives 0, a value beyond the int range its nearer end.
int WholeNumber(float value);

// Writes a signed whole number ("%d"); the edit's change notifications follow synchronously.
void WriteEditWholeNumber(HWND edit, int value);

// The number in the first 6 characters of the edit's text, as the C runtime's atof reads it
// (text that is no number reads as 0).
float ReadEditNumber(HWND edit);

}  // namespace corvane
