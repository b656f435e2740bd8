/*
 * Builds the page's rows from its description and ties the page to a filter. OnConnect binds a
 * port and fills the page's copies through ReadEveryParameter; OnDisconnect drops the port.
 * Between the two, Params gives the bound port, and otherwise the detached one, so callers need no
 * null check.
 */
#include "framework/page/effect_property_page.h"

#include <new>

#include "framework/page/detached_params.h"
#include "framework/page/page_factory.h"

namespace corvane {

// Maps places on the page to table rows: pageRows {2, 0} puts table row 2 at place 0 and row 0 at
// place 1, and an empty list shows the whole table in order. Errors are reported only through
// *result and leave rowCount_ at 0, so loops over the shown rows do nothing.
EffectPropertyPage::EffectPropertyPage(const PageDescription& description, LPUNKNOWN outer,
                                       HRESULT* result)
    : CBasePropertyPage(L"EffectPropertyPage", outer, IDD_EFFECT_PAGE, IDS_PAGE_TITLE),
      description_(description),
      parts_(description.parts, result) {
    const int tableRows = static_cast<int>(description.rows.size());
    const std::span<const int> shown = description.pageRows;
    if (tableRows > kMaxRows || static_cast<int>(shown.size()) > kMaxRows) {
        *result = E_INVALIDARG;
        return;
    }
    rowCount_ = shown.empty() ? tableRows : static_cast<int>(shown.size());
    for (int place = 0; place < rowCount_; ++place) {
        const int row = shown.empty() ? place : shown[place];
        if (row < 0 || row >= tableRows) {
            *result = E_INVALIDARG;
            rowCount_ = 0;
            return;
        }
        const auto& rules = description.rowEditRules;
        rows_[place].Configure(place, row, description.rows[row],
                               row < static_cast<int>(rules.size()) ? rules[row] : RowEditRules{},
                               (description.wholeOnPadYRows >> row) & 1u);
    }
}

EffectPropertyPage::~EffectPropertyPage() {
    // Destroyed here, while this class still handles the dialog's WM_DESTROY clean-up.
    if (m_hwnd) DestroyWindow(m_hwnd);
}

ParamsPort& EffectPropertyPage::Params() { return params_ ? *params_ : DetachedParams(); }

void EffectPropertyPage::ReadEveryParameter() {
    ParamsPort& params = Params();
    for (int i = 0; i < RowCount(); ++i) {
        rows_[i].Read(params);
        // Seeds the table with the row's own axis, so that if GetPadAxes fails without writing,
        // the copy back below changes nothing.
        tableAxes_[rows_[i].TableRow()] = rows_[i].axis;
    }
    parts_.Read(params);
    faders_.Read(params);
    params.GetPadAxes(tableAxes_);
    for (int i = 0; i < RowCount(); ++i) rows_[i].axis = tableAxes_[rows_[i].TableRow()];
    params.GetPadPosition(padPosition_);
}

HRESULT EffectPropertyPage::OnConnect(IUnknown* object) {
    if (!object) return E_POINTER;
    // Dropped before binding, so a failed connect leaves the page detached, not on its former
    // filter.
    params_.reset();
    HRESULT result = E_NOINTERFACE;
    std::unique_ptr<ParamsPort> port(description_.bindParams(object, &result));
    if (!port) return result == E_OUTOFMEMORY ? E_OUTOFMEMORY : E_NOINTERFACE;
    // A port for another row count would index past one of the two row tables.
    if (port->RowCount() != static_cast<int>(description_.rows.size())) return E_NOINTERFACE;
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
    // A non-null page can still come with a failed *result from the constructor.
    if (!page) *result = E_OUTOFMEMORY;
    return page;
}

}  // namespace corvane
