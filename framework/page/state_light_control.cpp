/*
 * Mirrors an effect state into a check box, which keeps its last look when the read fails or a
 * nonzero state lies outside litFirst to litLast.
 */
#include "framework/page/state_light_control.h"

namespace corvane {

void StateLightControl::Tick(ParamsPort& params, bool repaintRefresh) {
    if (!box_ || (repaintRefresh && description_->skipRepaintTick)) return;
    int state = 0;
    if (FAILED(ReadPart(params, description_->getter, &state))) return;
    if (state == 0) {
        SendMessage(box_, BM_SETCHECK, BST_UNCHECKED, 0);
    } else if (description_->litFirst <= state && state <= description_->litLast) {
        SendMessage(box_, BM_SETCHECK, BST_CHECKED, 0);
    }
}

}  // namespace corvane
