/*
 * Turns a WavFormat into a media type and back through the same wave format block, and converts
 * frame counts to 100-ns times.
 */
#include "wav_media_type.h"

#include <vector>

HRESULT MediaTypeFromFormat(const WavFormat& format, CMediaType* type) {
    const std::vector<uint8_t> block = MakeFormatBlock(format);
    type->SetType(&MEDIATYPE_Audio);
    type->SetSubtype(format.kind == SampleKind::kFloat ? &MEDIASUBTYPE_IEEE_FLOAT
                                                       : &MEDIASUBTYPE_PCM);
    type->SetFormatType(&FORMAT_WaveFormatEx);
    type->SetTemporalCompression(FALSE);
    type->SetSampleSize(format.block_align);
    if (!type->SetFormat(block.data(), static_cast<ULONG>(block.size()))) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

// Checks the format type before reading pbFormat as a wave block. The subtype is not consulted, so
// the block alone decides the sample kind.
bool FormatFromMediaType(const AM_MEDIA_TYPE& type, WavFormat* format) {
    return type.majortype == MEDIATYPE_Audio && type.formattype == FORMAT_WaveFormatEx &&
           type.pbFormat != nullptr &&
           ParseFormatBlock(type.pbFormat, type.cbFormat, format) == WavError::kNone;
}

REFERENCE_TIME FramesToTime(uint64_t frames, uint32_t sample_rate) {
    constexpr uint64_t kUnitsPerSecond = 10'000'000;
    // The rest stays below the 32-bit rate, so its product fits 64 bits: 66150 frames at 44100 Hz
    // give 1 s plus 22050 * 10000000 / 44100 = 5000000, together 15000000. sample_rate must not be
    // zero.
    const uint64_t whole = frames / sample_rate;
    const uint64_t rest = frames % sample_rate;
    return static_cast<REFERENCE_TIME>(whole * kUnitsPerSecond +
                                       rest * kUnitsPerSecond / sample_rate);
}
