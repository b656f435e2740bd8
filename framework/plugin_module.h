// The COM server glue of a plug-in library: the filter-mapper records and the two factory
// templates (filter, then page). A plug-in's module file expands CORVANE_PLUGIN_MODULE once.
#pragma once

#include <new>

#include "framework/effect_setup.h"

namespace corvane {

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
         nullptr, &::corvane::kEffectSetup<Traits>},                                        \
        {Traits::kPageName, &Traits::kPageClsid, CreatePage, nullptr, nullptr},             \
    };                                                                                      \
    int g_cTemplates = sizeof(g_Templates) / sizeof(g_Templates[0])
