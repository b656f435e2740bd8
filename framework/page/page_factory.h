// The create function of a plug-in's page for its CFactoryTemplate entry:
//   {page name, &kPageClsid, corvane::CreatePropertyPage<kMyPage>, nullptr, nullptr}
#pragma once

#include "framework/page/page_description.h"
#include "platform/dshow_base.h"

namespace corvane {

// A new EffectPropertyPage on the description, or null with E_OUTOFMEMORY in `result`.
CUnknown* NewEffectPropertyPage(const PageDescription& description, LPUNKNOWN outer,
                                HRESULT* result);

template <const PageDescription& Description>
CUnknown* CALLBACK CreatePropertyPage(LPUNKNOWN outer, HRESULT* result) {
    return NewEffectPropertyPage(Description, outer, result);
}

}  // namespace corvane
