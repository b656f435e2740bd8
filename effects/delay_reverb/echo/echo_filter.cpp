/*
 * Passes the echo filter, its traits and its page factory to the module macro.
 */
#include "echo_filter.h"

#include "echo_page.h"

CORVANE_PLUGIN_MODULE(EchoFilter, EchoTraits, kCreateEchoPage);
