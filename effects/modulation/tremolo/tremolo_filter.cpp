/*
 * Joins the tremolo's filter, traits and page creator into one plug-in module.
 */
#include "tremolo_filter.h"

#include "tremolo_page.h"

CORVANE_PLUGIN_MODULE(TremoloFilter, TremoloTraits, kCreateTremoloPage);
