/*
 * Hands the module macro the limiter's filter, traits and page factory.
 */
#include "limiter_filter.h"

#include "limiter_page.h"

CORVANE_PLUGIN_MODULE(LimiterFilter, LimiterTraits, kCreateLimiterPage);
