// The broadener's real page description (rows, ranges, help table), compiled into the tests so
// that they drive the page exactly as the plug-in configures it.
#include "effects/stereo_field/broadener/broadener_page.cpp"
