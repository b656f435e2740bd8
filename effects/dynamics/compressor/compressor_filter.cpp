/*
 * Hands the module macro the compressor's filter, traits and page factory.
 */
#include "compressor_filter.h"

#include "compressor_page.h"

CORVANE_PLUGIN_MODULE(CompressorFilter, CompressorTraits, kCreateCompressorPage);
