/*
 * Builds the plug-in module from the filter class, its traits and its page.
 */
#include "crusher_filter.h"

#include "crusher_page.h"

CORVANE_PLUGIN_MODULE(CrusherFilter, CrusherTraits, kCreateCrusherPage);
