#include "rotator_presets.h"

namespace {

const corvane::PresetRecord<RotatorBlock> kRecords[] = {
    {"(Default)",
     {{-100.0f, 0.0f, 100.0f},
      {0.01f, 0.0f, 20.0f},
      {0.0f, 0.0f, 100.0f},
      {0, 0, 0},
      0.0f,
      0.0f,
      20,
      20}},
    {"[FP] Fast and Centered",
     {{-20.0f, 0.0f, 20.0f},
      {2.0f, 10.0f, 20.0f},
      {0.0f, 100.0f, 100.0f},
      {1, 1, 0},
      0.0f,
      0.0f,
      100,
      100}},
    {"[FP] Left Heavy",
     {{-100.0f, -50.0f, -50.0f},
      {0.01f, 2.0f, 20.0f},
      {0.0f, 50.0f, 100.0f},
      {0, 0, 0},
      0.0f,
      0.0f,
      100,
      100}},
    {"[FP] Slow and Deep",
     {{-100.0f, 0.0f, 100.0f},
      {0.01f, 0.03f, 1.0f},
      {50.0f, 75.0f, 100.0f},
      {0, 0, 0},
      0.0f,
      0.0f,
      100,
      100}},
    {"[FP] Slow Right",
     {{50.0f, 50.0f, 100.0f},
      {0.01f, 1.0f, 2.0f},
      {0.0f, 50.0f, 100.0f},
      {1, 2, 0},
      0.0f,
      0.0f,
      100,
      100}},
};
static_assert(sizeof(kRecords[0]) == 128);

}  // namespace

const corvane::PresetTable<RotatorBlock> kRotatorPresets = kRecords;
