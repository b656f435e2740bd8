// The isolator library's COM classes: the band-pass filter and its page.
#include "effects/filters/biquad_common/biquad_filter.h"
#include "isolator_page.h"
#include "isolator_traits.h"

using IsolatorFilter = corvane::biquad::BiquadFilter<IsolatorTraits>;

CORVANE_PLUGIN_MODULE(IsolatorFilter, IsolatorTraits, kCreateIsolatorPage);
