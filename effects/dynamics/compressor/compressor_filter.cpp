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

void CompressorFilter::OnValueSet(int row, float value) {
    auto& controls = dsp_.controls();
    switch (row) {
        case kRatioRow:
            controls.SetRatio(value);
            break;
        case kThresholdRow:
            controls.SetThreshold(value);
            break;
        case kAttackRow:
            controls.SetAttack(value);
            break;
        case kReleaseRow:
            controls.SetRelease(value);
            break;
        case kGainRow:
            controls.SetGain(value);
            break;
    }
}

CORVANE_PLUGIN_MODULE(CompressorFilter, CompressorTraits, kCreateCompressorPage);
