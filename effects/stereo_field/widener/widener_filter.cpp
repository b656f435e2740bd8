/*
 * Instantiates the plug-in module from the widener's filter, traits and page factory.
 */
#include "widener_filter.h"

#include "widener_page.h"

CORVANE_PLUGIN_MODULE(WidenerFilter, WidenerTraits, kCreateWidenerPage);
