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

CORVANE_PLUGIN_MODULE(BalancerFilter, BalancerTraits, kCreateBalancerPage);
