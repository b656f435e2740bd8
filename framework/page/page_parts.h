// PageParts: runs the parts a PageDescription lists (meters, lights, toggles, lists) at the
// points of the page's life where each has work: reading every parameter, opening and closing
// the dialog, each PageTimer tick, each refresh and each command. The page holds them for its
// whole life, so the parts' copies of the filter's values carry across activations.
#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <span>
#include <variant>

#include "framework/page/choice_box_control.h"
#include "framework/page/level_meter_control.h"
#include "framework/page/mode_toggle_control.h"
#include "framework/page/page_part_descriptions.h"
#include "framework/page/state_light_control.h"

namespace corvane {

class PageParts {
  public:
    // E_OUTOFMEMORY in `result` when the parts cannot be held.
    PageParts(std::span<const PagePart> parts, HRESULT* result);

    void Read(ParamsPort& params);
    void Attach(HWND dialog);
    void Detach();
    // `repaintRefresh`: the tick refreshed the page after a repaint.
    void Tick(ParamsPort& params, bool repaintRefresh);
    // After the page rewrote its controls from the values it read.
    void Show();
    // True when a part handled the command.
    bool OnCommand(ParamsPort& params, int controlId, int code);

    using Control = std::variant<std::monostate, LevelMeterControl, StateLightControl,
                                 ModeToggleControl, ChoiceBoxControl>;

  private:
    template <class Action>
    void Each(Action&& action) {
        for (std::size_t i = 0; i < count_; ++i) std::visit(action, controls_[i]);
    }

    std::unique_ptr<Control[]> controls_;
    std::size_t count_ = 0;
};

}  // namespace corvane
