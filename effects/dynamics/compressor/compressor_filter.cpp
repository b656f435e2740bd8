#include "compressor_filter.h"

#include "compressor_page.h"

// The meters read buffer B's published values; a null pointer is refused.
STDMETHODIMP CompressorFilter::GetInputLevel(float* level) {
    if (!level) return E_POINTER;
    CAutoLock lock(&ParamLock());
    *level = dsp_.InputLevel();
    return S_OK;
}

STDMETHODIMP CompressorFilter::GetAttenuation(float* level) {
    if (!level) return E_POINTER;
    CAutoLock lock(&ParamLock());
    *level = dsp_.Attenuation();
    return S_OK;
}

STDMETHODIMP CompressorFilter::GetCompState(int* state) {
    if (!state) return E_POINTER;
    CAutoLock lock(&ParamLock());
    *state = dsp_.published().state.Load();
    return S_OK;
}

CORVANE_PLUGIN_MODULE(CompressorFilter, CompressorTraits, kCreateCompressorPage);
