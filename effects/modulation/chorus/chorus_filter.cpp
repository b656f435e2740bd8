/*
 * Ties the filter class, its traits and the page's creation function into one plug-in module.
 */
#include "chorus_filter.h"

#include "chorus_page.h"

CORVANE_PLUGIN_MODULE(ChorusFilter, ChorusTraits, kCreateChorusPage);
