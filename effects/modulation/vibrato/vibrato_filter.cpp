/*
 * Joins the vibrato's filter, traits and page creator into one plug-in module.
 */
#include "vibrato_filter.h"

#include "vibrato_page.h"

CORVANE_PLUGIN_MODULE(VibratoFilter, VibratoTraits, kCreateVibratoPage);
