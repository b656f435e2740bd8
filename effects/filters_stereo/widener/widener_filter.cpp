/*
 * Connects the widener's stored parameters to its DSP: a changed row goes to the matching control,
 * and each buffer is processed with the recorded format and the current output gains.
 */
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
        // Row 2 in the order of kWidenerRows; any other index would land here too.
        default:
            controls.SetLowCut(value);
            break;
    }
}

void WidenerFilter::Process(BYTE* data, long length) {
    const corvane::dsp::PcmLayout layout{format_.channels.Load(), format_.bytesPerSample.Load()};
    dsp_.Process(data, length, layout, levels_.Gain(StreamOutputLevelL()),
                 levels_.Gain(StreamOutputLevelR()));
}

CORVANE_PLUGIN_MODULE(WidenerFilter, WidenerTraits, kCreateWidenerPage);
