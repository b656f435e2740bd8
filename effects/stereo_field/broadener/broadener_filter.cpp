#include "broadener_filter.h"

#include "broadener_page.h"

void BroadenerFilter::OnValueSet(int row, float value) {
    if (row == 0) {
        dsp_.controls().SetSLevel(value);
    } else {
        dsp_.controls().SetLowCut(value);
    }
}

CORVANE_PLUGIN_MODULE(BroadenerFilter, BroadenerTraits, kCreateBroadenerPage);
