// The parameter vocabulary shared by every effect: a triple per parameter row, a pad axis per
// row, two output levels and the pad position, laid out in one plain block that is stored byte
// for byte in saved streams and presets. BlockLayout tells the framework where each field of an
// effect's block lies, so the machinery never needs to know the effect.
#pragma once

#include <bit>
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
    // The first of the effect's own 32-bit words (its flags or choices), where it has any.
    std::size_t firstWord = 0;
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
    layout.firstWord = 16 * rows;
    layout.levelL = 16 * rows + 4 * extraWords;
    layout.levelR = layout.levelL + 4;
    layout.padX = layout.levelL + 8;
    layout.padY = layout.levelL + 12;
    layout.size = layout.levelL + 16;
    return layout;
}

namespace detail {

// A block of the common layout, field by field.
template <std::size_t Rows, std::size_t ExtraWords>
struct TemplateBlock {
    ParamTriple triples[Rows];
    PadAxis axes[Rows];
    std::int32_t extraWords[ExtraWords];
    float levelL;
    float levelR;
    std::int32_t padX;
    std::int32_t padY;
};

template <std::size_t Rows>
struct TemplateBlock<Rows, 0> {
    ParamTriple triples[Rows];
    PadAxis axes[Rows];
    float levelL;
    float levelR;
    std::int32_t padX;
    std::int32_t padY;
};

}  // namespace detail

// Where the defaults and the factory presets put the pad marker: the pad's centre.
inline constexpr std::int32_t kFactoryPadX = 200;
inline constexpr std::int32_t kFactoryPadY = 120;

// A block of the common layout as the defaults and the factory presets have it: the rows'
// triples and pad axes as given, the effect's own words 0, both output levels 0 dB and the
// marker at the pad's centre. `Block` is the effect's struct for that layout.
template <class Block, std::size_t Rows>
constexpr Block FactoryBlock(const ParamTriple (&triples)[Rows], const PadAxis (&axes)[Rows]) {
    constexpr std::size_t kExtraWords =
        (sizeof(Block) - TripleBlockLayout(static_cast<int>(Rows)).size) / 4;
    static_assert(TripleBlockLayout(static_cast<int>(Rows), static_cast<int>(kExtraWords)).size ==
                      sizeof(Block),
                  "the block has the common layout");
    detail::TemplateBlock<Rows, kExtraWords> block{};
    for (std::size_t row = 0; row < Rows; ++row) {
        block.triples[row] = triples[row];
        block.axes[row] = axes[row];
    }
    block.padX = kFactoryPadX;
    block.padY = kFactoryPadY;
    return std::bit_cast<Block>(block);
}

template <class Block, std::size_t Rows>
constexpr Block FactoryBlock(const ParamTriple (&triples)[Rows]) {
    const PadAxis none[Rows] = {};
    return FactoryBlock<Block>(triples, none);
}

// Checks at compile time that an effect's block struct lies as its layout says; the struct
// names its fields padAxes, outputLevelL and padY as the common layout does.
#define CORVANE_CHECK_BLOCK_LAYOUT(Block, layout, bytes)                 \
    static_assert(sizeof(Block) == (bytes) && (layout).size == (bytes)); \
    static_assert(offsetof(Block, padAxes) == (layout).axis[0]);         \
    static_assert(offsetof(Block, outputLevelL) == (layout).levelL);     \
    static_assert(offsetof(Block, padY) == (layout).padY)

// The array layout: every row's value, `choices` choice words (32-bit ints, effect-specific
// like the extra words above), every row's low bound, every row's high bound, the two output
// levels, the pad axes and the pad position, with no gaps: 4 x (4 rows + choices + 4) bytes.
constexpr BlockLayout ArrayBlockLayout(int rows, int choices) {
    BlockLayout layout;
    layout.rows = rows;
    for (int row = 0; row < rows; ++row) {
        layout.value[row] = 4 * row;
        layout.low[row] = 4 * (rows + choices + row);
        layout.high[row] = 4 * (2 * rows + choices + row);
    }
    layout.firstWord = 4 * rows;
    layout.levelL = 4 * (3 * rows + choices);
    layout.levelR = layout.levelL + 4;
    for (int row = 0; row < rows; ++row) layout.axis[row] = layout.levelL + 8 + 4 * row;
    layout.padX = layout.levelL + 8 + 4 * rows;
    layout.padY = layout.padX + 4;
    layout.size = layout.padY + 4;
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
