/*
 * Instantiates the plug-in module from the broadener's filter, traits and page factory.
 */
#include "broadener_filter.h"

#include "broadener_page.h"

CORVANE_PLUGIN_MODULE(BroadenerFilter, BroadenerTraits, kCreateBroadenerPage);
