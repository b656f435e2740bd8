#include "limiter_filter.h"

#include "limiter_page.h"

// The meters read buffer B's published values; a null pointer is refused.
STDMETHODIMP LimiterFilter::GetInputLevel(int* level) {
    if (!level) return E_POINTER;
    CAutoLock lock(&ParamLock());
    *level = dsp_.InputLevel();
    return S_OK;
}

STDMETHODIMP LimiterFilter::GetAttenuation(int* level) {
    if (!level) return E_POINTER;
    CAutoLock lock(&ParamLock());
    *level = dsp_.Attenuation();
    return S_OK;
}

STDMETHODIMP LimiterFilter::GetLimState(int* state) {
    if (!state) return E_POINTER;
    CAutoLock lock(&ParamLock());
    *state = dsp_.published().state.Load();
    return S_OK;
}

CORVANE_PLUGIN_MODULE(LimiterFilter, LimiterTraits, kCreateLimiterPage);
