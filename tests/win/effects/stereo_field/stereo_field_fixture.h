// Creates one of the registered stereo-field filters through COM, as a host does, and runs WAV
// files through it in a real graph.
#pragma once

#include <cstdint>
#include <vector>

#include "com_streams.h"
#include "effect_fixture.h"
#include "graph_run.h"

// Runs a test signal through `filter` in a graph and expects exactly what `processNatively`
// (samples, bytes, channels, rate) makes of it.
template <class Sample, class ProcessNatively>
void ExpectGraphRunMatches(IBaseFilter* filter, uint16_t channels, uint32_t rate,
                           ProcessNatively processNatively) {
    const SampleKind kind = sizeof(Sample) == 2 ? SampleKind::kPcm : SampleKind::kFloat;
    ExpectGraphOutputMatches(
        filter, MakeWavFormat(kind, channels, rate), MakeSignal<Sample>(channels, 30000, TwoTones),
        [&](std::vector<Sample>& samples) {
            processNatively(samples.data(), static_cast<long>(samples.size() * sizeof(Sample)),
                            static_cast<int>(channels), static_cast<int>(rate));
        });
}
