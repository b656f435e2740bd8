/*
 * Shows an effect's reading on a progress bar: Attach sets the range and starts at the low end,
 * and each Tick converts a fresh reading to a position.
 */
#include "framework/page/level_meter_control.h"

#include <commctrl.h>

#include <cmath>

namespace corvane {

// With offset 60 and range 0 to 60, a reading of -12.7 truncates to -12 and lands at 48.
int MeterPosition(const LevelMeter& meter, double reading) {
    double position = std::trunc(reading) + meter.offset;
    // Negated so that NaN, which fails every comparison, also takes the low end.
    if (!(position >= meter.low)) position = meter.low;
    if (position > meter.high) position = meter.high;
    return static_cast<int>(position);
}

void LevelMeterControl::Attach(HWND dialog) {
    bar_ = GetDlgItem(dialog, description_->controlId);
    SendMessage(bar_, PBM_SETRANGE32, description_->low, description_->high);
    SendMessage(bar_, PBM_SETPOS, description_->low, 0);
}

void LevelMeterControl::Tick(ParamsPort& params, bool repaintRefresh) {
    if (!bar_ || (repaintRefresh && description_->skipRepaintTick)) return;
    double reading = 0;
    const HRESULT hr = std::visit(
        [&]<class Value>(const PartGetter<Value>& getter) {
            Value value{};
            const HRESULT result = ReadPart(params, getter, &value);
            reading = value;
            return result;
        },
        description_->getter);
    // A failed read leaves the bar where it was.
    if (FAILED(hr)) return;
    SendMessage(bar_, PBM_SETPOS, MeterPosition(*description_, reading), 0);
}

}  // namespace corvane
