// A parameter block applied to an effect's processing as a preset or a saved stream reaches it
// through the filter's setters: each row's value through the row's setter (Dsp::kRowSetters),
// then the effect's own words, which follow the pad axes (Dsp::kWordSetters, where it has any).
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
        const std::size_t firstWord = layout.axis[0] + 4 * layout.rows;
        for (std::size_t i = 0; i < Dsp::kWordSetters.size(); ++i) {
            (dsp.controls().*Dsp::kWordSetters[i])(FieldAt<std::int32_t>(block, firstWord + 4 * i));
        }
    }
}

}  // namespace corvane::test
