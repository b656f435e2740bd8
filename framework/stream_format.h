// The stream format an effect processes, taken from a connected audio media type.
#pragma once

#include "dsp/construction_rate.h"
#include "dsp/shared_word.h"
#include "platform/dshow_base.h"

namespace corvane {

// S_OK for 16-bit or 32-bit float audio of one or two channels at a real rate; E_INVALIDARG for
// anything the effects cannot walk (including 32-bit integer PCM, which would be read as floats).
HRESULT CheckEffectInputType(const CMediaType* type);

// Channels, rate and bytes per sample, each read by the streaming thread as one whole word.
struct StreamFormat {
    SharedInt channels{2};
    // The construction rate until a format is recorded.
    SharedInt sampleRate{dsp::kConstructionRate};
    SharedInt bytesPerSample{2};

    // Records the fields of a type's WAVEFORMATEX; a type without one changes nothing.
    void Record(const CMediaType& type);
    // True when the recorded fields are ones that CheckEffectInputType accepts.
    bool IsWalkable() const;
};

}  // namespace corvane
