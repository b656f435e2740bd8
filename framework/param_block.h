// The parameter vocabulary shared by every effect: a triple per parameter row, a pad axis per
// row, two output levels and the pad position, laid out in one plain block that is stored byte
// for byte in saved streams and presets. BlockLayout tells the framework where each field of an
// effect's block lies, so the machinery never needs to know the effect.
#pragma once

#include <cstddef>
#include <cstdint>

namespace corvane {

struct ParamTriple {
    float low;
    float value;
    float high;
};
static_assert(sizeof(ParamTriple) == 12);

// Which pad axis drives a row, stored as one 32-bit word: any value other than the three below
// (a stream may bring one) drives nothing.
using PadAxis = std::int32_t;
inline constexpr PadAxis kPadAxisNone = 0;
inline constexpr PadAxis kPadAxisX = 1;  // the pad's horizontal axis
inline constexpr PadAxis kPadAxisY = 2;  // its vertical axis

// The most parameter rows an effect has, in its block and on its page.
inline constexpr int kMaxRows = 6;

struct BlockLayout {
    int rows = 0;
    std::size_t size = 0;
    std::size_t low[kMaxRows] = {};
    std::size_t value[kMaxRows] = {};
    std::size_t high[kMaxRows] = {};
    std::size_t axis[kMaxRows] = {};
    // The first of the effect's own 32-bit words (choices, flags), which follow one another.
    std::size_t words = 0;
    std::size_t levelL = 0;
    std::size_t levelR = 0;
    std::size_t padX = 0;
    std::size_t padY = 0;
};

// The common layout: the triples, the pad axes, `extraWords` effect-specific words, the two
// output levels and the pad position, with no gaps.
constexpr BlockLayout TripleBlockLayout(int rows, int extraWords = 0) {
    BlockLayout layout;
    layout.rows = rows;
    for (int row = 0; row < rows; ++row) {
        layout.low[row] = 12 * row;
        layout.value[row] = 12 * row + 4;
        layout.high[row] = 12 * row + 8;
        layout.axis[row] = 12 * rows + 4 * row;
    }
    layout.words = 16 * rows;
    layout.levelL = 16 * rows + 4 * extraWords;
    layout.levelR = layout.levelL + 4;
    layout.padX = layout.levelL + 8;
    layout.padY = layout.levelL + 12;
    layout.size = layout.levelL + 16;
    return layout;
}

// Typed access to one field of a block through its layout offset.
template <class T>
T& FieldAt(void* block, std::size_t offset) {
    return *reinterpret_cast<T*>(static_cast<unsigned char*>(block) + offset);
}

template <class T>
const T& FieldAt(const void* block, std::size_t offset) {
    return *reinterpret_cast<const T*>(static_cast<const unsigned char*>(block) + offset);
}

}  // namespace corvane
