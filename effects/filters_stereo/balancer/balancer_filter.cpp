/*
 * Forwards row changes and stream buffers from the balance filter to its processing object.
 */
#include "balancer_filter.h"

#include "balancer_page.h"

// "R-LGain" drives the right channel and "R+LGain" the left.
void BalancerFilter::OnValueSet(int row, float value) {
    if (row == 0) {
        dsp_.SetRMinusLGain(value);
    } else {
        dsp_.SetRPlusLGain(value);
    }
}

void BalancerFilter::Process(BYTE* data, long length) {
    const corvane::dsp::PcmLayout layout{format_.channels.Load(), format_.bytesPerSample.Load()};
    // The dB levels are looked up as gains on each call, so a changed level takes effect with the
    // next buffer.
    dsp_.Process(data, length, layout, levels_.Gain(StreamOutputLevelL()),
                 levels_.Gain(StreamOutputLevelR()));
}

CORVANE_PLUGIN_MODULE(BalancerFilter, BalancerTraits, kCreateBalancerPage);
