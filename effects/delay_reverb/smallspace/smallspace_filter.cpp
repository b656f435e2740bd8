/*
 * Builds the room reverb's plug-in module from the shared filter template, its traits and its
 * page.
 */
#include "nested_reverb_filter.h"
#include "smallspace_page.h"
#include "smallspace_traits.h"

CORVANE_PLUGIN_MODULE(corvane::nested_reverb::NestedReverbFilter<SmallspaceTraits>,
                      SmallspaceTraits, kCreateSmallspacePage);
