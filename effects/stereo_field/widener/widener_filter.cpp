#include "widener_filter.h"

#include "widener_page.h"

void WidenerFilter::OnValueSet(int row, float value) {
    corvane::widener::WidenerControls& controls = dsp_.controls();
    switch (row) {
        case 0:
            controls.SetDepth(value);
            break;
        case 1:
            controls.SetDelay(value);
            break;
        default:
            controls.SetLowCut(value);
            break;
    }
}

CORVANE_PLUGIN_MODULE(WidenerFilter, WidenerTraits, kCreateWidenerPage);
