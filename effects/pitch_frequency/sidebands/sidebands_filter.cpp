/*
 * Passes the filter, its traits and its page creator to the framework's module macro.
 */
#include "sidebands_filter.h"

#include "sidebands_page.h"

CORVANE_PLUGIN_MODULE(SidebandsFilter, SidebandsTraits, kCreateSidebandsPage);
