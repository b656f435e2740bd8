// The modulation plug-ins as the Wine tests drive them: a block applied to the platform-free
// processing through its row setters, exactly as the filter's own setters apply it.
#pragma once

#include <span>

#include "effects/modulation/chorus/chorus_traits.h"
#include "effects/modulation/flanger/flanger_traits.h"
#include "effects/modulation/phaser/phaser_traits.h"
#include "effects/modulation/rotator/rotator_traits.h"
#include "effects/modulation/tremolo/tremolo_traits.h"
#include "effects/modulation/vibrato/vibrato_traits.h"
#include "framework/effect_filter.h"
// A block's row values through the processing's setters, in the order the filter applies them.
template <class Traits>
void ApplyNatively(typename Traits::Dsp& dsp, const typename Traits::Block& block) {
    constexpr std::span<const int> order = corvane::ApplyOrderOf<Traits>();
    for (int i = 0; i < Traits::kLayout.rows; ++i) {
        const int row = order.empty() ? i : order[i];
        (dsp.controls().*Traits::Dsp::kRowSetters[row])(
            corvane::FieldAt<float>(&block, Traits::kLayout.value[row]));
    }
}
