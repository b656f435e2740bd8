/*
 * Passes the nested reverb filter, built on the Bigspace traits, to the module macro with its page
 * factory.
 */
#include "nested_reverb_filter.h"
#include "bigspace_page.h"
#include "bigspace_traits.h"

CORVANE_PLUGIN_MODULE(corvane::nested_reverb::NestedReverbFilter<BigspaceTraits>, BigspaceTraits,
                      kCreateBigspacePage);
