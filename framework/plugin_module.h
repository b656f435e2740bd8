// The COM server glue of a plug-in library: the filter-mapper records and the two factory
// templates (filter, then page). A plug-in's module file expands CORVANE_PLUGIN_MODULE once.
#pragma once

#include <new>
#include <iterator>
#include <string_view>

#include "framework/effect_setup.h"

namespace corvane {

template <class Filter>
CUnknown* CALLBACK CreateEffectFilter(LPUNKNOWN outer, HRESULT* result) {
    auto* filter = new (std::nothrow) Filter(outer, result);
    if (!filter) *result = E_OUTOFMEMORY;
    return filter;
}

// A page's registered name: its filter's, followed by " Property Page".
struct PageName {
    wchar_t text[128];
};

consteval PageName PageNameOf(std::wstring_view filterName) {
    constexpr std::wstring_view kSuffix = L" Property Page";
    if (filterName.size() + kSuffix.size() >= std::size(PageName{}.text)) throw "name too long";
    PageName name{};
    filterName.copy(name.text, filterName.size());
    kSuffix.copy(name.text + filterName.size(), kSuffix.size());
    return name;
}

template <class Traits>
inline constexpr PageName kPageNameOf = PageNameOf(Traits::kFilterName);

}  // namespace corvane

#define CORVANE_PLUGIN_MODULE(Filter, Traits, CreatePage)                                         \
    CFactoryTemplate g_Templates[] = {                                                            \
        {Traits::kFilterName, &Traits::kFilterClsid, ::corvane::CreateEffectFilter<Filter>,       \
         nullptr, &::corvane::kEffectSetup<Traits>},                                              \
        {::corvane::kPageNameOf<Traits>.text, &Traits::kPageClsid, CreatePage, nullptr, nullptr}, \
    };                                                                                            \
    int g_cTemplates = sizeof(g_Templates) / sizeof(g_Templates[0])
