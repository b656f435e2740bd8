/*
 * Joins the auto-pan's filter, traits and page creator into one plug-in module.
 */
#include "rotator_filter.h"

#include "rotator_page.h"

CORVANE_PLUGIN_MODULE(RotatorFilter, RotatorTraits, kCreateRotatorPage);
