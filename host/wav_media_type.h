// Conversions between a WAV sample format and a DirectShow audio media type.
#pragma once

#include <dshow.h>

#include "platform/dshow_base.h"
#include "wav_format.h"

// MEDIATYPE_Audio with the subtype of the sample kind and the format's WAVEFORMATEX or
// WAVEFORMATEXTENSIBLE block.
HRESULT MediaTypeFromFormat(const WavFormat& format, CMediaType* type);

// The sample format of an audio media type with a wave format block; false for anything else.
bool FormatFromMediaType(const AM_MEDIA_TYPE& type, WavFormat* format);

// 100-ns stream time of a frame position.
REFERENCE_TIME FramesToTime(uint64_t frames, uint32_t sample_rate);
