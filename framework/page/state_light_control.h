// The page side of a StateLight: checks or unchecks the push-like box from the effect's state
// on every PageTimer tick; the page does nothing with the user's clicks on it.
#pragma once

#include <windows.h>

#include "framework/page/page_part_descriptions.h"

namespace corvane {

class StateLightControl {
  public:
    explicit StateLightControl(const StateLight& description) : description_(&description) {}

    void Attach(HWND dialog) { box_ = GetDlgItem(dialog, description_->controlId); }
    void Detach() { box_ = nullptr; }
    void Tick(ParamsPort& params, bool repaintRefresh);

  private:
    const StateLight* description_;
    HWND box_ = nullptr;
};

}  // namespace corvane
