// A factory preset as compiled into a plug-in: a 64-byte ANSI name, NUL-padded, followed by the
// effect's parameter block, exactly as stored.
#pragma once

#include <span>

namespace corvane {

template <class Block>
struct PresetRecord {
    char name[64];
    Block block;
};

template <class Block>
using PresetTable = std::span<const PresetRecord<Block>>;

}  // namespace corvane
