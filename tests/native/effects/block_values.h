// A parameter block applied to an effect's processing as a preset or a saved stream reaches it
// through the filter's setters: each row's value through the row's setter (Dsp::kRowSetters),
// then the effect's own words from where the layout puts them (Dsp::kWordSetters, where it has
// any).
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"

namespace corvane::test {

template <class Dsp>
void ApplyBlockValues(Dsp& dsp, const BlockLayout& layout, const void* block) {
    for (int row = 0; row < layout.rows; ++row) {
        if (const auto setter = Dsp::kRowSetters[row]) {
            (dsp.controls().*setter)(FieldAt<float>(block, layout.value[row]));
        }
    }
    if constexpr (requires { Dsp::kWordSetters; }) {
        for (std::size_t i = 0; i < Dsp::kWordSetters.size(); ++i) {
            (dsp.controls().*Dsp::kWordSetters[i])(
                FieldAt<std::int32_t>(block, layout.firstWord + 4 * i));
        }
    }
}

}  // namespace corvane::test
