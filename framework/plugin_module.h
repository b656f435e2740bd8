// The COM server glue of a plug-in library: the filter-mapper records and the two factory
// templates (filter, then page). A plug-in's module file expands CORVANE_PLUGIN_MODULE once.
#pragma once

#include <new>

#include "platform/dshow_base.h"

namespace corvane {

// Registered so that the graph never inserts an effect on its own; hosts add it by CLSID.
inline constexpr DWORD kEffectMerit = 0x00200000;

// "Input" and "Output", each of major type audio with any subtype.
extern const AMOVIESETUP_PIN kEffectPins[2];

template <class Filter>
CUnknown* CALLBACK CreateEffectFilter(LPUNKNOWN outer, HRESULT* result) {
    auto* filter = new (std::nothrow) Filter(outer, result);
    if (!filter) *result = E_OUTOFMEMORY;
    return filter;
}

}  // namespace corvane

#define CORVANE_PLUGIN_MODULE(Filter, Traits, CreatePage)                                   \
    CFactoryTemplate g_Templates[] = {                                                      \
        {Traits::kFilterName, &Traits::kFilterClsid, ::corvane::CreateEffectFilter<Filter>, \
         nullptr, &Traits::kSetup},                                                         \
        {Traits::kPageName, &Traits::kPageClsid, CreatePage, nullptr, nullptr},             \
    };                                                                                      \
    int g_cTemplates = sizeof(g_Templates) / sizeof(g_Templates[0])
