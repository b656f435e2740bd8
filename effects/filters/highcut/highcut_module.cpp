// The highcut library's COM classes: the low-pass filter and its page.
#include "effects/filters/biquad_common/biquad_filter.h"
#include "highcut_page.h"
#include "highcut_traits.h"

using HighcutFilter = corvane::biquad::BiquadFilter<HighcutTraits>;

CORVANE_PLUGIN_MODULE(HighcutFilter, HighcutTraits, kCreateHighcutPage);
