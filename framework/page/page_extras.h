// PageExtras: the hook for controls a plug-in's page has beyond the template (level meters and
// state lights polled every tick, push-like toggles, combo boxes). A plug-in that needs them
// derives from this and names its creation function in its PageDescription; the page owns the
// object for its whole life, across activations, so the extras keep their own copies of the
// filter's values as the page keeps its rows'. Methods beyond the template's reach the filter
// through the same port: such a plug-in's binding returns a port derived from ParamsPort that
// carries them.
#pragma once

#include <windows.h>

#include "framework/params_port.h"

namespace corvane {

class PageExtras {
  public:
    virtual ~PageExtras() = default;

    // Wherever the page reads every parameter: on connecting, on deactivating and before each
    // refresh.
    virtual void ReadParameters(ParamsPort& params) = 0;
    // The dialog exists: fetch the controls and show the copies.
    virtual void OnInitDialog(HWND dialog, ParamsPort& params) = 0;
    // The dialog is going away: release what OnInitDialog took.
    virtual void OnDestroy() = 0;
    // Every PageTimer tick, after the template's own work.
    virtual void OnTimerTick(HWND dialog, ParamsPort& params) = 0;
    // After the page has read the filter again and rewritten its controls.
    virtual void OnRefresh(HWND dialog, ParamsPort& params) = 0;
    // A WM_COMMAND the template does not handle (BN_CLICKED, CBN_SELCHANGE, ...); true when
    // handled.
    virtual bool OnCommand(HWND dialog, ParamsPort& params, int controlId, int code) = 0;
};

}  // namespace corvane
