// PageExtras: the hook for controls a plug-in's page has beyond the template (level meters and
// state lights polled every tick, push-like toggles, combo boxes). A plug-in that needs them
// derives from this and names its creation function in its PageDescription; the page owns the
// object from WM_INITDIALOG to its destruction. Methods beyond the template's reach the filter
// through the same port: such a plug-in's binding returns a port derived from ParamsPort that
// carries them.
#pragma once

#include <windows.h>

#include "framework/params_port.h"

namespace corvane {

class PageExtras {
  public:
    virtual ~PageExtras() = default;

    virtual void OnInitDialog(HWND dialog, ParamsPort& params) = 0;
    // Every PageTimer tick, after the template's own work.
    virtual void OnTimerTick(HWND dialog, ParamsPort& params) = 0;
    // After the page has rewritten its controls from the filter.
    virtual void OnRefresh(HWND dialog, ParamsPort& params) = 0;
    // A WM_COMMAND the template does not handle (BN_CLICKED, CBN_SELCHANGE, ...); true when
    // handled.
    virtual bool OnCommand(HWND dialog, ParamsPort& params, int controlId, int code) = 0;
};

}  // namespace corvane
