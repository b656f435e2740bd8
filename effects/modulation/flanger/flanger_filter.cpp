/*
 * Registers FlangerFilter, its traits and its page factory as one plug-in module.
 */
#include "flanger_filter.h"

#include "flanger_page.h"

CORVANE_PLUGIN_MODULE(FlangerFilter, FlangerTraits, kCreateFlangerPage);
