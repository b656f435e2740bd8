/*
 * Passes the filter class, its traits and its page factory to the module macro.
 */
#include "lowboost_filter.h"

#include "lowboost_page.h"

CORVANE_PLUGIN_MODULE(LowboostFilter, LowboostTraits, kCreateLowboostPage);
