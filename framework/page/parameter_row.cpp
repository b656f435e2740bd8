/*
 * Keeps one row's value and bounds in step between the page's copy, the edits, the trackbar and
 * the filter. Configure must run before Attach, which looks up controls by the ids chosen there.
 * Leaving a bound edit parses and clamps the bound, rewrites its text, pulls the value inside and
 * then stores the bound. A slider or pad move instead computes the value and writes its edit, and
 * the resulting notification stores it through OnValueEditNotify.
 */
#include "framework/page/parameter_row.h"

#include <commctrl.h>

#include <iterator>

#include "framework/page/edit_text.h"
#include "framework/page/slider_maps.h"

namespace corvane {

void ParameterRow::Configure(int place, int tableRow, const ParamRow& description,
                             RowEditRules rules, bool wholeOnPadY) {
    index_ = tableRow;
    description_ = &description;
    rules_ = rules;
    wholeOnPadY_ = wholeOnPadY;
    const bool templatePlace = place < static_cast<int>(std::size(kTemplateRowIds));
    // A label id of 0 selects the template's ids; past the end of the template table the
    // description's own ids are used, whatever they hold.
    ids_ = description.ids.label != 0 || !templatePlace ? description.ids : kTemplateRowIds[place];
}

void ParameterRow::Attach(HWND dialog, int sliderMinimum) {
    const RowControlIds& ids = ids_;
    axisButton_ = GetDlgItem(dialog, ids.axisButton);
    lowEdit_ = GetDlgItem(dialog, ids.lowEdit);
    trackbar_ = GetDlgItem(dialog, ids.trackbar);
    highEdit_ = GetDlgItem(dialog, ids.highEdit);
    valueEdit_ = GetDlgItem(dialog, ids.valueEdit);
    // The label comes from the row's description, so the dialog resource holds no second copy.
    SetDlgItemTextA(dialog, ids.label, description_->label);
    SendMessage(trackbar_, TBM_SETRANGE, TRUE, MAKELPARAM(sliderMinimum, kRowSliderTop));
}

ParameterRow::Control ParameterRow::Which(int controlId) const {
    const RowControlIds& ids = ids_;
    if (controlId == ids.label || controlId == ids.axisButton) return Control::kAxisCycle;
    if (controlId == ids.lowEdit) return Control::kLowEdit;
    if (controlId == ids.highEdit) return Control::kHighEdit;
    if (controlId == ids.valueEdit) return Control::kValueEdit;
    return Control::kNone;
}

void ParameterRow::WriteValueEdit() const {
    WriteEditNumber(valueEdit_, description_->format, value);
}

void ParameterRow::WriteLowEdit() const { WriteEditNumber(lowEdit_, description_->format, low); }

void ParameterRow::WriteHighEdit() const { WriteEditNumber(highEdit_, description_->format, high); }

void ParameterRow::OnLowEditLeft(ParamsPort& params) {
    low = ReadEditNumber(lowEdit_);
    // The negated comparison is also true for NaN, so an unusable number becomes the floor.
    if (!(low >= description_->range.floor)) low = description_->range.floor;
    // With high at 5 and 8 typed, kMeet gives 5; any other rule gives 4, or the floor if that is
    // higher.
    if (low > high) low = BoundPast(high, -1.0f);
    WriteLowEdit();
    if (!(value >= low)) {
        value = low;
        WriteValueEdit();
    }
    MoveTrackbar();
    params.SetLow(index_, low);
}

void ParameterRow::OnHighEditLeft(ParamsPort& params) {
    high = ReadEditNumber(highEdit_);
    if (high > description_->range.ceiling) high = description_->range.ceiling;
    // Catches NaN too, which the ceiling test above lets through.
    if (!(high >= low)) high = BoundPast(low, 1.0f);
    WriteHighEdit();
    if (value > high) {
        value = high;
        WriteClampedValueEdit();
    }
    MoveTrackbar();
    params.SetHigh(index_, high);
}

// Only losing the focus parses the text. Any other code passes on the current copy, so half-typed
// text is never stored, while values set by the slider or pad reach the filter.
void ParameterRow::OnValueEditNotify(ParamsPort& params, int code) {
    if (code == EN_KILLFOCUS) {
        value = ReadEditNumber(valueEdit_);
        if (!(value >= low)) value = low;
        if (value > high) value = high;
        WriteValueEdit();
    }
    MoveTrackbar();
    params.SetValue(index_, value);
}

float ParameterRow::BoundPast(float other, float step) const {
    if (rules_.boundRule == BoundRule::kMeet) return other;
    const HardRange& range = description_->range;
    const float past = other + step;
    return past < range.floor ? range.floor : (past > range.ceiling ? range.ceiling : past);
}

void ParameterRow::WriteClampedValueEdit() const {
    const ClampedValueEdit edit = rules_.clampedValueEdit;
    // Settings other than the two tested here write both forms, the whole number last: 7.8 ends up
    // shown as 7 while value stays 7.8.
    if (edit != ClampedValueEdit::kWholeNumber) WriteValueEdit();
    if (edit == ClampedValueEdit::kFormat) return;
    // Each write's change notification stores the page's unrounded value.
    SetDlgItemInt(GetParent(valueEdit_), GetDlgCtrlID(valueEdit_), SaturatingTrunc(value), TRUE);
}

void ParameterRow::SetFromPosition(int position) {
    // Position 250 over 2 to 10 gives 4.
    value = RowSliderValue(position, low, high);
    WriteValueEdit();
}

void ParameterRow::SetFromPadPosition(int position, PadAxis padAxis) {
    SetFromPosition(position);
    if (padAxis == kPadAxisY && wholeOnPadY_) {
        // The copy changes first: the edit's notification passes it on.
        const int whole = WholeNumber(value);
        value = static_cast<float>(whole);
        WriteEditWholeNumber(valueEdit_, whole);
    }
}

PadAxis ParameterRow::Axis() const {
    if (axis == kPadAxisX || axis == kPadAxisY) return axis;
    return kPadAxisNone;
}

// (axis + 1) mod 3, for any value a stream may have stored.
void ParameterRow::CycleAxis() {
    // Widened first because adding 1 to the largest 32-bit axis would overflow. The remainder
    // keeps the sign, so a stored -3 gives -2, which the next line turns into 1.
    const long long next = (static_cast<long long>(axis) + 1) % 3;
    axis = static_cast<PadAxis>(next < 0 ? next + 3 : next);
}

void ParameterRow::ShowAxisImage(const AxisImages& images) const {
    // Indexing by Axis() rather than the raw field keeps a stray stored value from reading outside
    // the three images.
    SendMessage(axisButton_, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(images[Axis()]));
}

double ParameterRow::Fraction() const { return RangeFraction(value, low, high); }

int ParameterRow::TrackbarPosition() const {
    return static_cast<int>(SendMessage(trackbar_, TBM_GETPOS, 0, 0));
}

void ParameterRow::MoveTrackbar() const {
    SendMessage(trackbar_, TBM_SETPOS, TRUE, RowSliderPosition(value, low, high));
}

}  // namespace corvane
