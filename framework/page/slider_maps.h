// The page's conversions between parameter values, slider and fader positions and pad pixels.
// Value-to-position conversions add a small tolerance before truncating, so that a value the
// page computed from a position maps back to that position; a degenerate range (low equal to
// high, or any non-finite ratio) maps to the range's low end.
#pragma once

namespace corvane {

inline constexpr int kRowSliderTop = 1000;
inline constexpr int kFaderTop = 300;
inline constexpr float kFaderTopDb = 18.0f;
inline constexpr float kFaderBottomDb = -18.0f;

// The pointer counts inside the pad only this many pixels away from every edge.
inline constexpr int kPadPointerMargin = 7;
// The slider places the marker this many pixels inside the pad's edges.
inline constexpr int kPadMarkerMargin = 8;

// Truncates toward zero, saturating far outside any control's range; NaN gives 0.
int SaturatingTrunc(double x);

// (value - low) / (high - low), or 0 where that is not a finite number.
double RangeFraction(float value, float low, float high);

// TripleSliderMap: 0..1000 over low..high.
int RowSliderPosition(float value, float low, float high);
float RowSliderValue(int position, float low, float high);

// OutputFader: position 0 is +18 dB, 300 is -18 dB.
int FaderPosition(float levelDb);
float FaderLevel(int position);

// The pointer's offset from the pad edge where its axis starts (left, or bottom for an upward
// axis) to a row slider position: (offset - 7) x 1000 / (extent - inset), extent being the pad's
// width or height and the inset 6 on the template's pages (PageDescription::padPointerInset).
int PadPointerPosition(int offset, int extent, int inset);

// A row's fraction of its range to the marker's pixel offset from the pad's left or top edge,
// 8 pixels inside the edges: 8 + (extent - 16) x fraction, or with `reversed` (a vertical axis
// counted from the bottom) (extent - 8) - (extent - 16) x fraction.
int PadMarkerOffset(double fraction, int extent, bool reversed);

}  // namespace corvane
