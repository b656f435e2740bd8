/*
 * Passes the filter class, its traits and its page factory to the module macro.
 */
#include "valvewarm_filter.h"

#include "valvewarm_page.h"

CORVANE_PLUGIN_MODULE(ValvewarmFilter, ValvewarmTraits, kCreateValvewarmPage);
