// PageDescription: everything that differs between the plug-ins' property pages, as data. The
// one EffectPropertyPage reads its rows, control ids, bitmaps, timer, pad orientation, help and
// the binding to the effect's parameter interface from here.
#pragma once

#include <windows.h>

#include <unknwn.h>

#include <span>

#include "framework/page/page_part_descriptions.h"
#include "framework/page/page_resource_ids.h"
#include "framework/param_block.h"
#include "framework/param_rows.h"
#include "framework/params_port.h"

namespace corvane {

struct FaderControlIds {
    int fader;
    int edit;
    int zeroButton;
};

// Bitmap resource ids of the axis button images, indexed by PadAxis.
struct AxisImageIds {
    int none;
    int x;
    int y;
};

// One {control id, help context} pair; a table ends with a pair whose control id is 0 and is
// handed to WinHelp whole, so the layout is two 32-bit ints.
struct HelpContextPair {
    DWORD controlId;
    DWORD context;
};

struct PageHelp {
    // Null: the page handles no WM_HELP (no context help); it still names its file, if any.
    const HelpContextPair* table;
    // Opened for any control without an entry (2 in most plug-ins).
    DWORD fallbackContext;
    // Looked for beside the plug-in's library, for example "BROADENER.HLP"; the page
    // information names it with context 1 and closing the page closes it. Null: no help at all.
    const char* fileName;
};

enum class PadVertical {
    // Upward is larger (the template).
    kFromBottom,
    kFromTop,
};

// Yields a port bound to the object's parameter interface, or null with the reason in
// `result`; the caller deletes the port.
using BindParamsFunction = ParamsPort* (*)(IUnknown* object, HRESULT* result);

// How a row's value edit shows a value that a new high bound pulled down to it.
enum class ClampedValueEdit {
    // In the row's format (the template).
    kFormat,
    // As its whole part, truncated toward zero (a signed integer).
    kWholeNumber,
    // In the row's format, then once more as its whole part.
    kFormatThenWholeNumber,
};

// What a typed bound does when it passes the other bound.
enum class BoundRule {
    // It stops at the other bound (the template).
    kMeet,
    // It lands one unit past it (the low bound at high - 1, the high bound at low + 1), kept
    // within the row's HardRange.
    kStepApart,
};

// A row's departures from the template's edit handling.
struct RowEditRules {
    ClampedValueEdit clampedValueEdit = ClampedValueEdit::kFormat;
    BoundRule boundRule = BoundRule::kMeet;
};

struct PageDescription {
    // The effect's row table (param_rows.h): every row its parameter port has, in block order.
    std::span<const ParamRow> rows;
    // The rows of the table the page shows (2 to kMaxRows), top to bottom; empty: every row in
    // table order. A row left out is never read, and its pad axis passes back as last read.
    std::span<const int> pageRows = {};
    FaderControlIds leftFader = {IDC_FADER_L, IDC_LEVEL_L, IDC_ZERO_DB_L};
    FaderControlIds rightFader = {IDC_FADER_R, IDC_LEVEL_R, IDC_ZERO_DB_R};
    int linkButton = IDC_LINK;
    int pad = IDC_PAD;
    AxisImageIds axisImages = {IDB_AXIS_NONE, IDB_AXIS_X, IDB_AXIS_Y};
    UINT timerPeriodMs = 200;
    // The first timer tick only creates and draws the pad marker; polling Changed starts at
    // the next one.
    bool firstTickOnlyDrawsMarker = false;
    // Commands, scrolling, pointer messages and timer ticks are ignored while the page holds no
    // parameter interface (before OnConnect and after OnDisconnect).
    bool ignoreInputWhileDetached = false;
    // Lowest position of the row trackbars and the faders (0 or 1); the tops are 1000 and 300.
    int sliderMinimum = 0;
    PadVertical padVertical = PadVertical::kFromBottom;
    // A pointer's position on the pad divides by the pad's width or height less this.
    int padPointerInset = 6;
    // Per row, in row order; rows past the list keep the template's rules.
    std::span<const RowEditRules> rowEditRules = {};
    // A refresh also moves the marker to every row on an axis and stores the position (the
    // template); without, the marker is drawn at the filter's pad position alone.
    bool refreshFollowsAxisRows = true;
    // A drag goes on whatever keys a move reports, not only with the left button alone.
    bool padDragIgnoresKeys = false;
    // Bit i set: when the pad's Y axis drives row i, the value written into its edit is then
    // written again truncated toward zero as a whole number ("%d"), so that the setter's last
    // call carries whole units.
    unsigned wholeOnPadYRows = 0;
    PageHelp help;
    BindParamsFunction bindParams;
    // Meters, lights, toggles and lists beyond the template, in the order the page reads them.
    std::span<const PagePart> parts = {};
};

// Rows 1 to 4 carry the same ids on every page.
inline constexpr RowControlIds kTemplateRowIds[4] = {
    {IDC_ROW1_LABEL, IDC_ROW1_AXIS, IDC_ROW1_LOW, IDC_ROW1_SLIDER, IDC_ROW1_HIGH, IDC_ROW1_VALUE},
    {IDC_ROW2_LABEL, IDC_ROW2_AXIS, IDC_ROW2_LOW, IDC_ROW2_SLIDER, IDC_ROW2_HIGH, IDC_ROW2_VALUE},
    {IDC_ROW3_LABEL, IDC_ROW3_AXIS, IDC_ROW3_LOW, IDC_ROW3_SLIDER, IDC_ROW3_HIGH, IDC_ROW3_VALUE},
    {IDC_ROW4_LABEL, IDC_ROW4_AXIS, IDC_ROW4_LOW, IDC_ROW4_SLIDER, IDC_ROW4_HIGH, IDC_ROW4_VALUE},
};

}  // namespace corvane
