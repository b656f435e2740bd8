// The notch library's COM classes: the band reject filter and its page.
#include "effects/filters/biquad_common/biquad_filter.h"
#include "notch_page.h"
#include "notch_traits.h"

using NotchFilter = corvane::biquad::BiquadFilter<NotchTraits>;

CORVANE_PLUGIN_MODULE(NotchFilter, NotchTraits, kCreateNotchPage);
