/*
 * Instantiates the plug-in module from the pan's filter, traits and page factory.
 */
#include "pan_filter.h"

#include "pan_page.h"

CORVANE_PLUGIN_MODULE(PanFilter, PanTraits, kCreatePanPage);
