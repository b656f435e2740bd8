// The large reverb's output-level gains: the 1-dB steps and clamps of LevelGainTable, each gain
// rounded to a float.
#pragma once

#include "dsp/level_gain_table.h"

namespace corvane::ambiora {

class AmbioraLevelTable : public dsp::LevelGainTable {
  public:
    double Gain(float levelDb) const noexcept {
        return static_cast<float>(LevelGainTable::Gain(levelDb));
    }
};

}  // namespace corvane::ambiora
