#include "pan_filter.h"

#include "pan_page.h"

void PanFilter::OnValueSet(int row, float value) {
    if (row == 0) {
        dsp_.SetPan(value);
    } else if (row == 1) {
        dsp_.SetVolume(value);
    }
}

CORVANE_PLUGIN_MODULE(PanFilter, PanTraits, kCreatePanPage);
