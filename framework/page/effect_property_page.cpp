#include "framework/page/effect_property_page.h"

#include <new>

#include "framework/page/detached_params.h"
#include "framework/page/page_factory.h"

namespace corvane {

EffectPropertyPage::EffectPropertyPage(const PageDescription& description, LPUNKNOWN outer,
                                       HRESULT* result)
    : CBasePropertyPage(L"EffectPropertyPage", outer, IDD_EFFECT_PAGE, IDS_PAGE_TITLE),
      description_(description),
      parts_(description.parts, result) {
    for (int i = 0; i < RowCount(); ++i) {
        const auto& rules = description_.rowEditRules;
        rows_[i].Configure(i, description_.rows[i],
                           i < static_cast<int>(rules.size()) ? rules[i] : RowEditRules{});
    }
}

EffectPropertyPage::~EffectPropertyPage() {
    // Destroyed here, while this class still handles the dialog's WM_DESTROY clean-up.
    if (m_hwnd) DestroyWindow(m_hwnd);
}

ParamsPort& EffectPropertyPage::Params() { return params_ ? *params_ : DetachedParams(); }

void EffectPropertyPage::ReadEveryParameter() {
    ParamsPort& params = Params();
    int axes[kMaxRows];
    for (int i = 0; i < RowCount(); ++i) {
        rows_[i].Read(params);
        axes[i] = rows_[i].axis;
    }
    parts_.Read(params);
    faders_.Read(params);
    params.GetPadAxes(axes);
    for (int i = 0; i < RowCount(); ++i) rows_[i].axis = axes[i];
    params.GetPadPosition(padPosition_);
}

HRESULT EffectPropertyPage::OnConnect(IUnknown* object) {
    if (!object) return E_POINTER;
    params_.reset();
    HRESULT result = E_NOINTERFACE;
    std::unique_ptr<ParamsPort> port(description_.bindParams(object, &result));
    if (!port) return result == E_OUTOFMEMORY ? E_OUTOFMEMORY : E_NOINTERFACE;
    // A port for another row count would index past one of the two row tables.
    if (port->RowCount() != RowCount()) return E_NOINTERFACE;
    params_ = std::move(port);
    ReadEveryParameter();
    return S_OK;
}

HRESULT EffectPropertyPage::OnDisconnect() {
    if (!params_) return E_UNEXPECTED;
    params_.reset();
    return S_OK;
}

HRESULT EffectPropertyPage::OnDeactivate() {
    ReadEveryParameter();
    return S_OK;
}

CUnknown* NewEffectPropertyPage(const PageDescription& description, LPUNKNOWN outer,
                                HRESULT* result) {
    auto* page = new (std::nothrow) EffectPropertyPage(description, outer, result);
    if (!page) *result = E_OUTOFMEMORY;
    return page;
}

}  // namespace corvane
