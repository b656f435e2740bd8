// A plug-in's identity as the COM server and the filter mapper see it: the suite's GUID series
// and the mapper record every effect filter registers with.
#pragma once

#include "corvane/series_guid.h"
#include "platform/dshow_base.h"

namespace corvane {

// Registered so that the graph never inserts an effect on its own; hosts add it by CLSID.
inline constexpr DWORD kEffectMerit = 0x00200000;

// "Input" and "Output", each of major type audio with any subtype.
extern const AMOVIESETUP_PIN kEffectPins[2];

template <class Traits>
inline constexpr AMOVIESETUP_FILTER kEffectSetup = {&Traits::kFilterClsid, Traits::kFilterName,
                                                    kEffectMerit, 2, kEffectPins};

}  // namespace corvane
