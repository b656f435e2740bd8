/*
 * Builds the plugin module from the vocoder's filter, traits and page creator.
 */
#include "vocoder_filter.h"

#include "vocoder_page.h"

CORVANE_PLUGIN_MODULE(VocoderFilter, VocoderTraits, kCreateVocoderPage);
