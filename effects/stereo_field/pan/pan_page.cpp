#include "pan_page.h"

#include "framework/page/template_help.h"

#include "pan_page_ids.h"
#include "pan_page_port.h"

HRESULT PanPagePort::GetPadAxes(int* axes) {
    int all[3] = {};
    const HRESULT hr = BoundParams::GetPadAxes(all);
    axes[0] = all[0];
    axes[1] = all[1];
    spareAxis_ = all[2];
    return hr;
}

HRESULT PanPagePort::SetPadAxes(const int* axes) {
    const int all[3] = {axes[0], axes[1], spareAxis_};
    return BoundParams::SetPadAxes(all);
}

const corvane::PageDescription kPanPage = {
    .rows = std::span(kPanRowTable).first<kPanPageRows>(),
    .axisImages = {IDB_PAN_AXIS_NONE, IDB_PAN_AXIS_X, IDB_PAN_AXIS_Y},
    .help = {corvane::kTemplateHelp<2>.data(), 2, "PAN.HLP"},
    .bindParams = kBindPanPage,
};
