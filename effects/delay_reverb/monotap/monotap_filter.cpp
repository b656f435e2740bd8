/*
 * Passes the single delay filter, its traits and its page factory to the module macro.
 */
#include "monotap_filter.h"

#include "monotap_page.h"

CORVANE_PLUGIN_MODULE(MonotapFilter, MonotapTraits, kCreateMonotapPage);
