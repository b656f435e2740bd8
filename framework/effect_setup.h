// A plug-in's identity as the COM server and the filter mapper see it: the suite's GUID series
// and the mapper record every effect filter registers with.
#pragma once

#include "platform/dshow_base.h"

namespace corvane {

// Registered so that the graph never inserts an effect on its own; hosts add it by CLSID.
inline constexpr DWORD kEffectMerit = 0x00200000;

// "Input" and "Output", each of major type audio with any subtype.
extern const AMOVIESETUP_PIN kEffectPins[2];

template <class Traits>
inline constexpr AMOVIESETUP_FILTER kEffectSetup = {&Traits::kFilterClsid, Traits::kFilterName,
                                                    kEffectMerit, 2, kEffectPins};

// The suite's series {C0B5EExx-8299-11D0-BCBB-444553540000}, which most plug-ins draw their
// CLSIDs and IIDs from.
constexpr GUID SeriesGuid(unsigned char xx) {
    return {0xc0b5ee00u | xx, 0x8299, 0x11d0, {0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
}

}  // namespace corvane
