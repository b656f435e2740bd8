/*
 * Registers PhaserFilter with its traits and page factory as a plug-in module.
 */
#include "phaser_filter.h"

#include "phaser_page.h"

CORVANE_PLUGIN_MODULE(PhaserFilter, PhaserTraits, kCreatePhaserPage);
