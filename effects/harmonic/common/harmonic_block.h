// The parameter block of the harmonic processors, in the array layout: every row's value, the
// choice words, every row's low and high bound, the output levels, the pad axes and the pad
// position. The same bytes are stored in saved streams and in the presets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/param_block.h"
#include "framework/param_rows.h"

namespace corvane::harmonic {

template <int kRows, int kChoices>
struct ArrayBlock {
    static constexpr BlockLayout kLayout = ArrayBlockLayout(kRows, kChoices);

    float values[kRows];
    std::int32_t choices[kChoices];
    float lows[kRows];
    float highs[kRows];
    float outputLevelL;
    float outputLevelR;
    PadAxis padAxes[kRows];
    std::int32_t padX;
    std::int32_t padY;
};

// A block from each row's (low, value, high), the choices and the levels, with every pad axis
// off.
template <int kRows, int kChoices>
constexpr ArrayBlock<kRows, kChoices> MakeArrayBlock(
    const std::array<ParamTriple, kRows>& rows, const std::array<std::int32_t, kChoices>& choices,
    float levelL, float levelR, std::int32_t padX, std::int32_t padY) {
    ArrayBlock<kRows, kChoices> block{};
    for (int row = 0; row < kRows; ++row) {
        block.values[row] = rows[row].value;
        block.lows[row] = rows[row].low;
        block.highs[row] = rows[row].high;
        block.padAxes[row] = kPadAxisNone;
    }
    for (int choice = 0; choice < kChoices; ++choice) block.choices[choice] = choices[choice];
    block.outputLevelL = levelL;
    block.outputLevelR = levelR;
    block.padX = padX;
    block.padY = padY;
    return block;
}

// The constructor's block: every row's default triple from the row table, the choices given,
// levels 0 dB, no pad axis and the marker at the pad's centre.
template <int kRows, int kChoices>
constexpr ArrayBlock<kRows, kChoices> DefaultArrayBlock(
    const ParamRowTable<kRows>& rows, const std::array<std::int32_t, kChoices>& choices) {
    std::array<ParamTriple, kRows> triples{};
    for (int row = 0; row < kRows; ++row) triples[row] = rows[row].defaults;
    return MakeArrayBlock<kRows, kChoices>(triples, choices, 0.0f, 0.0f, kFactoryPadX,
                                           kFactoryPadY);
}

// The layout and the struct agree, field by field.
template <class Block>
constexpr bool MatchesItsLayout() {
    constexpr BlockLayout layout = Block::kLayout;
    return sizeof(Block) == layout.size && offsetof(Block, values) == layout.value[0] &&
           offsetof(Block, lows) == layout.low[0] && offsetof(Block, highs) == layout.high[0] &&
           offsetof(Block, outputLevelL) == layout.levelL &&
           offsetof(Block, outputLevelR) == layout.levelR &&
           offsetof(Block, padAxes) == layout.axis[0] && offsetof(Block, padX) == layout.padX &&
           offsetof(Block, padY) == layout.padY;
}

// Factory presets share the pad position (120, 60).
inline constexpr std::int32_t kPresetPadX = 120;
inline constexpr std::int32_t kPresetPadY = 60;

}  // namespace corvane::harmonic
