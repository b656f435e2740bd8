// ParameterRow: one ParamTriple on the page (label button, PadAxisButton, low edit, trackbar
// 0..1000, high edit, value edit) with the page's copy of the triple and its pad axis. The row
// keeps low <= value <= high within its HardRange whenever the user edits a bound.
#pragma once

#include <windows.h>

#include "framework/page/page_description.h"
#include "framework/params_port.h"

namespace corvane {

// The images a PadAxisButton shows, indexed by PadAxis.
using AxisImages = HBITMAP[3];

class ParameterRow {
  public:
    enum class Control { kNone, kAxisCycle, kLowEdit, kHighEdit, kValueEdit };

    // The table row `tableRow`, shown at `place` on the page (which gives it the template's
    // control ids where its description names none), with the page's edit rules for it.
    // `wholeOnPadY`: the pad's Y axis leaves the value at whole units.
    void Configure(int place, int tableRow, const ParamRow& description, RowEditRules rules = {},
                   bool wholeOnPadY = false);
    int TableRow() const { return index_; }
    // Fetches the row's controls, writes the label and sets the trackbar's range.
    void Attach(HWND dialog, int sliderMinimum);

    Control Which(int controlId) const;
    HWND trackbar() const { return trackbar_; }

    void Read(ParamsPort& params) { params.GetRow(index_, &value, &low, &high); }

    void WriteValueEdit() const;
    void WriteLowEdit() const;
    void WriteHighEdit() const;

    // The edits' notifications; bounds are parsed and clamped only when their edit loses the
    // focus, the value also then, and every value notification passes it on to the filter.
    void OnLowEditLeft(ParamsPort& params);
    void OnHighEditLeft(ParamsPort& params);
    void OnValueEditNotify(ParamsPort& params, int code);

    // Sets the value from a trackbar position and writes it into the value edit, whose change
    // notification stores it.
    void SetFromPosition(int position);
    // The same from the pad's axis: a row configured wholeOnPadY then writes its value again as a
    // whole number, which the change notification stores too.
    void SetFromPadPosition(int position, PadAxis padAxis);
    // The trackbar was moved by the user.
    void OnTrackbarMoved() { SetFromPosition(TrackbarPosition()); }

    // The axis that drives the row: kPadAxisNone for any stored value but X and Y.
    PadAxis Axis() const;
    void CycleAxis();
    void ShowAxisImage(const AxisImages& images) const;

    // Where the value lies between low and high (0 for a degenerate range).
    double Fraction() const;

    float value = 0;
    float low = 0;
    float high = 0;
    PadAxis axis = kPadAxisNone;

  private:
    int TrackbarPosition() const;
    void MoveTrackbar() const;
    // The value edit after a new high bound pulled the value down.
    void WriteClampedValueEdit() const;
    // A typed bound that passed the other one, by the row's rule.
    float BoundPast(float other, float step) const;

    int index_ = 0;
    const ParamRow* description_ = nullptr;
    bool wholeOnPadY_ = false;
    RowControlIds ids_ = {};
    RowEditRules rules_;
    HWND axisButton_ = nullptr;
    HWND lowEdit_ = nullptr;
    HWND trackbar_ = nullptr;
    HWND highEdit_ = nullptr;
    HWND valueEdit_ = nullptr;
};

}  // namespace corvane
