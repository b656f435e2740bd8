/*
 * Turns the page's part descriptions into live controls and passes the page's events to them. The
 * constructor builds controls_[i] from parts[i], so the controls keep the description's order.
 * Each event then goes through Each, where a compile-time test skips control types that have no
 * matching method.
 */
#include "framework/page/page_parts.h"

#include <new>

namespace corvane {
namespace {

// The overloads map each description type to its control type; a new kind of part needs one here,
// or the visit in the constructor does not compile.
void Emplace(PageParts::Control& control, const LevelMeter& part) {
    control.emplace<LevelMeterControl>(part);
}
void Emplace(PageParts::Control& control, const StateLight& part) {
    control.emplace<StateLightControl>(part);
}
void Emplace(PageParts::Control& control, const ModeToggle& part) {
    control.emplace<ModeToggleControl>(part);
}
void Emplace(PageParts::Control& control, const ChoiceBox& part) {
    control.emplace<ChoiceBoxControl>(part);
}

}  // namespace

PageParts::PageParts(std::span<const PagePart> parts, HRESULT* result) {
    if (parts.empty()) return;
    controls_.reset(new (std::nothrow) Control[parts.size()]);
    // The result is written only on failure, so an error already stored there survives a success
    // here.
    if (!controls_) {
        *result = E_OUTOFMEMORY;
        return;
    }
    count_ = parts.size();
    for (std::size_t i = 0; i < count_; ++i) {
        std::visit([&](const auto& part) { Emplace(controls_[i], part); }, parts[i]);
    }
}

void PageParts::Read(ParamsPort& params) {
    Each([&](auto& control) {
        // The test also fails when a method exists but cannot take these arguments. Changing a
        // control's signature therefore drops it from the event without a compile error; the same
        // holds for the methods below.
        if constexpr (requires { control.Read(params); }) control.Read(params);
    });
}

void PageParts::Attach(HWND dialog) {
    Each([&](auto& control) {
        if constexpr (requires { control.Attach(dialog); }) control.Attach(dialog);
    });
}

void PageParts::Detach() {
    Each([](auto& control) {
        if constexpr (requires { control.Detach(); }) control.Detach();
    });
}

void PageParts::Tick(ParamsPort& params, bool repaintRefresh) {
    Each([&](auto& control) {
        if constexpr (requires { control.Tick(params, repaintRefresh); }) {
            control.Tick(params, repaintRefresh);
        }
    });
}

void PageParts::Show() {
    Each([](auto& control) {
        if constexpr (requires { control.Show(); }) control.Show();
    });
}

bool PageParts::OnCommand(ParamsPort& params, int controlId, int code) {
    bool handled = false;
    Each([&](auto& control) {
        if constexpr (requires { control.OnCommand(params, controlId, code); }) {
            // Once one control has handled the command, the short circuit keeps the later ones
            // from receiving it, although the loop still visits them.
            handled = handled || control.OnCommand(params, controlId, code);
        }
    });
    return handled;
}

}  // namespace corvane
