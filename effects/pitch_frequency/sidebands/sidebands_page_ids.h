// The ring modulator page's own control id: its right fader.
#pragma once

#define IDC_SIDEBANDS_FADER_R 1006
