/*
 * Builds the multi-delay's plug-in module from its filter, traits and page.
 */
#include "taps_filter.h"

#include "taps_page.h"

CORVANE_PLUGIN_MODULE(TapsFilter, TapsTraits, kCreateTapsPage);
