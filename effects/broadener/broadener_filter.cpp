/*
 * Sends row 0 to the side level and any other row to the low cut, and passes each buffer on with
 * the current format and output gains.
 */
#include "broadener_filter.h"

#include "broadener_page.h"

void BroadenerFilter::OnValueSet(int row, float value) {
    if (row == 0) {
        dsp_.controls().SetSLevel(value);
    } else {
        dsp_.controls().SetLowCut(value);
    }
}

void BroadenerFilter::Process(BYTE* data, long length) {
    const corvane::dsp::PcmLayout layout{format_.channels.Load(), format_.bytesPerSample.Load()};
    dsp_.Process(data, length, layout, levels_.Gain(StreamOutputLevelL()),
                 levels_.Gain(StreamOutputLevelR()));
}

CORVANE_PLUGIN_MODULE(BroadenerFilter, BroadenerTraits, kCreateBroadenerPage);
