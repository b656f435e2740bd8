/*
 * Gives the framework's module macro the filter, traits and page creator.
 */
#include "transposer_filter.h"

#include "transposer_page.h"

CORVANE_PLUGIN_MODULE(TransposerFilter, TransposerTraits, kCreateTransposerPage);
