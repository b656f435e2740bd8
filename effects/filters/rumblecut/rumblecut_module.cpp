// The rumblecut library's COM classes: the high-pass filter and its page.
#include "effects/filters/biquad_common/biquad_filter.h"
#include "rumblecut_page.h"
#include "rumblecut_traits.h"

using RumblecutFilter = corvane::biquad::BiquadFilter<RumblecutTraits>;

CORVANE_PLUGIN_MODULE(RumblecutFilter, RumblecutTraits, kCreateRumblecutPage);
