// The tables an effect's traits hand to EffectFilter, named in one base: the block type and its
// layout, the row binding, the default block and the factory presets.
#pragma once

#include "framework/param_block.h"
#include "framework/preset_record.h"

namespace corvane {

template <class BlockType, const BlockLayout& Layout, const auto& Rows, const BlockType& Defaults,
          const PresetTable<BlockType>& Presets>
struct EffectTables {
    using Block = BlockType;
    static constexpr const BlockLayout& kLayout = Layout;
    static constexpr const auto& kRows = Rows;
    static constexpr const Block& kDefaults = Defaults;
    static constexpr const PresetTable<Block>& kPresets = Presets;
};

}  // namespace corvane
