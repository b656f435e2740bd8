/*
 * Describes the pan's two-row property page and binds it to a filter through a port that hides the
 * third, spare triple. The port remembers the spare's pad axis on each read and sends it back on
 * each write.
 */
#include "pan_page.h"

#include <new>

#include "pan_page_ids.h"
#include "pan_page_port.h"

namespace {

using corvane::HelpContextPair;

constexpr HelpContextPair kPanHelp[] = {
    {IDC_ROW1_SLIDER, 3}, {IDC_ROW2_SLIDER, 4}, {IDC_FADER_L, 5},    {IDC_FADER_R, 6},
    {IDC_ROW1_LOW, 7},    {IDC_ROW2_LOW, 8},    {IDC_ROW1_HIGH, 9},  {IDC_ROW2_HIGH, 10},
    {IDC_ROW1_VALUE, 11}, {IDC_ROW2_VALUE, 12}, {IDC_LEVEL_L, 13},   {IDC_LEVEL_R, 14},
    {IDC_ROW1_LABEL, 15}, {IDC_ROW2_LABEL, 16}, {IDC_LINK, 17},      {IDC_ZERO_DB_L, 18},
    {IDC_ZERO_DB_R, 19},  {IDC_ROW1_AXIS, 15},  {IDC_ROW2_AXIS, 16}, {0, 2},
};

}  // namespace

HRESULT PanPagePort::GetPadAxes(int* axes) {
    // Zeroed so that a call that fails without writing yields axis 0 (none) rather than garbage.
    int all[3] = {};
    const HRESULT hr = triples_.GetPadAxes(all);
    axes[0] = all[0];
    axes[1] = all[1];
    spareAxis_ = all[2];
    return hr;
}

HRESULT PanPagePort::SetPadAxes(const int* axes) {
    // The interface sets three axes at once. After reading {1, 2, 0}, a page write of {2, 1} goes
    // out as {2, 1, 0}; before any read the spare goes out as 0.
    const int all[3] = {axes[0], axes[1], spareAxis_};
    return triples_.SetPadAxes(all);
}

corvane::ParamsPort* BindPanPage(IUnknown* object, HRESULT* result) {
    IPanParams* params = nullptr;
    *result = object->QueryInterface(IID_IPanParams, reinterpret_cast<void**>(&params));
    if (FAILED(*result)) return nullptr;
    auto* port = new (std::nothrow) PanPagePort(params);
    // The port holds its own reference, so the one from QueryInterface is dropped here, ahead of
    // the null check so that a failed allocation releases it too.
    params->Release();
    if (!port) *result = E_OUTOFMEMORY;
    return port;
}

const corvane::PageDescription kPanPage = {
    .rowCount = 2,
    .rows = {{"Pan         L<>R", "%.1f", {-100.0f, 100.0f}, corvane::kTemplateRowIds[0]},
             {"Volume       dB", "%.1f", {-36.0f, 0.0f}, corvane::kTemplateRowIds[1]}},
    .axisImages = {IDB_PAN_AXIS_NONE, IDB_PAN_AXIS_X, IDB_PAN_AXIS_Y},
    .help = {kPanHelp, 2, "PAN.HLP"},
    .bindParams = BindPanPage,
};
