#include "squelch_filter.h"

#include "squelch_page.h"

// The meter and the light read what the last buffer published; a null pointer is refused.
STDMETHODIMP SquelchFilter::GetInputLevel(int* level) {
    if (!level) return E_POINTER;
    CAutoLock lock(&ParamLock());
    *level = dsp_.InputLevel();
    return S_OK;
}

STDMETHODIMP SquelchFilter::GetGateState(int* state) {
    if (!state) return E_POINTER;
    CAutoLock lock(&ParamLock());
    *state = dsp_.published().gateState.Load();
    return S_OK;
}

CORVANE_PLUGIN_MODULE(SquelchFilter, SquelchTraits, kCreateSquelchPage);
