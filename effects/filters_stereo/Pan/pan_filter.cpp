/*
 * Forwards row changes and stream buffers from the pan filter to its processing object.
 */
#include "pan_filter.h"

#include "pan_page.h"

// Row 2, the spare triple, matches neither branch, so setting it leaves the processing untouched.
void PanFilter::OnValueSet(int row, float value) {
    if (row == 0) {
        dsp_.SetPan(value);
    } else if (row == 1) {
        dsp_.SetVolume(value);
    }
}

void PanFilter::Process(BYTE* data, long length) {
    const corvane::dsp::PcmLayout layout{format_.channels.Load(), format_.bytesPerSample.Load()};
    dsp_.Process(data, length, layout, levels_.Gain(StreamOutputLevelL()),
                 levels_.Gain(StreamOutputLevelR()));
}

CORVANE_PLUGIN_MODULE(PanFilter, PanTraits, kCreatePanPage);
