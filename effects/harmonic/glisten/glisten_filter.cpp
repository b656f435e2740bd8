/*
 * Joins the exciter's filter class, traits and page creation function in one plug-in module.
 */
#include "glisten_filter.h"

#include "glisten_page.h"

CORVANE_PLUGIN_MODULE(GlistenFilter, GlistenTraits, kCreateGlistenPage);
