/*
 * Instantiates the plug-in module from the noise gate's filter, traits and page factory.
 */
#include "squelch_filter.h"

#include "squelch_page.h"

CORVANE_PLUGIN_MODULE(SquelchFilter, SquelchTraits, kCreateSquelchPage);
