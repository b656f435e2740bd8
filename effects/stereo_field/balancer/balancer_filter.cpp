/*
 * Builds the plugin module from the balance's filter, traits and page creator.
 */
#include "balancer_filter.h"

#include "balancer_page.h"

CORVANE_PLUGIN_MODULE(BalancerFilter, BalancerTraits, kCreateBalancerPage);
