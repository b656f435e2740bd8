/*
 * Builds the plug-in module from the shifter's class, traits and page.
 */
#include "freqslide_filter.h"

#include "freqslide_page.h"

CORVANE_PLUGIN_MODULE(FreqslideFilter, FreqslideTraits, kCreateFreqslidePage);
