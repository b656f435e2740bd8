/*
 * Describes the mid/side matrix's property page as data: its rows, axis images, help topics and
 * two hooks. One hook binds the page to the filter object through a port, the other creates the
 * mode toggles.
 */
#include "sumdiff_page.h"

#include <new>

#include "sumdiff_mode_toggles.h"
#include "sumdiff_page_ids.h"
#include "sumdiff_page_port.h"

namespace {

using corvane::HelpContextPair;

// The ModeToggles have no entry: help on them opens the general topic.
constexpr HelpContextPair kSumDiffHelp[] = {
    {IDC_ROW1_SLIDER, 3}, {IDC_ROW2_SLIDER, 4},
    {IDC_ROW3_SLIDER, 5}, {IDC_FADER_L, 6},
    {IDC_FADER_R, 7},     {IDC_ROW1_LOW, 8},
    {IDC_ROW2_LOW, 9},    {IDC_ROW3_LOW, 10},
    {IDC_ROW1_HIGH, 11},  {IDC_ROW2_HIGH, 12},
    {IDC_ROW3_HIGH, 13},  {IDC_ROW1_VALUE, 14},
    {IDC_ROW2_VALUE, 15}, {IDC_ROW3_VALUE, 16},
    {IDC_LEVEL_L, 17},    {IDC_LEVEL_R, 18},
    {IDC_ROW1_LABEL, 19}, {IDC_ROW2_LABEL, 20},
    {IDC_ROW3_LABEL, 21}, {IDC_LINK, 22},
    {IDC_ZERO_DB_L, 23},  {IDC_ZERO_DB_R, 24},
    {IDC_ROW1_AXIS, 19},  {IDC_ROW2_AXIS, 20},
    {IDC_ROW3_AXIS, 21},  {0, 2},
};

}  // namespace

corvane::ParamsPort* BindSumDiffPage(IUnknown* object, HRESULT* result) {
    ISumDiffParams* params = nullptr;
    *result = object->QueryInterface(IID_ISumDiffParams, reinterpret_cast<void**>(&params));
    if (FAILED(*result)) return nullptr;
    // The non-throwing new yields null when memory runs out, which is reported below as
    // E_OUTOFMEMORY instead of an exception leaving the callback.
    auto* port = new (std::nothrow) SumDiffPagePort(params);
    // Gives back the reference that QueryInterface added, on the failed allocation path too. It
    // has to follow the port's construction, which still uses the pointer.
    params->Release();
    if (!port) *result = E_OUTOFMEMORY;
    return port;
}

// The rows must keep the order of kSumDiffRows, since the port reaches a parameter by its row
// index. The limits given here belong to the page; the parameter interface does not enforce them.
const corvane::PageDescription kSumDiffPage = {
    .rowCount = 3,
    .rows = {{"Center Pos  deg", "%.1f", {-90.0f, 90.0f}, corvane::kTemplateRowIds[0]},
             {"Side Volume dB", "%.1f", {-96.0f, 6.0f}, corvane::kTemplateRowIds[1]},
             {"Smoothing    %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[2]}},
    .axisImages = {IDB_SUMDIFF_AXIS_NONE, IDB_SUMDIFF_AXIS_X, IDB_SUMDIFF_AXIS_Y},
    .help = {kSumDiffHelp, 2, "SUMDIFF.HLP"},
    .bindParams = BindSumDiffPage,
    .createExtras = CreateSumDiffModeToggles,
};
