// The page side of a LevelMeter: sets the bar's range when the dialog opens and moves it to the
// effect's reading on every PageTimer tick.
#pragma once

#include <windows.h>

#include "framework/page/page_part_descriptions.h"

namespace corvane {

// The bar position of a reading: truncated toward zero, plus the offset, held within the bar's
// range (a non-finite reading gives the low end, as minus infinity does).
int MeterPosition(const LevelMeter& meter, double reading);

class LevelMeterControl {
  public:
    explicit LevelMeterControl(const LevelMeter& description) : description_(&description) {}

    void Attach(HWND dialog);
    void Detach() { bar_ = nullptr; }
    void Tick(ParamsPort& params, bool repaintRefresh);

  private:
    const LevelMeter* description_;
    HWND bar_ = nullptr;
};

}  // namespace corvane
