/*
 * Decides which audio types an effect accepts and keeps the format of the connected one.
 * CheckEffectInputType judges a proposed type, Record stores its fields as separate shared words,
 * and IsWalkable tests those words again, since Record itself does not validate them.
 */
#include "framework/stream_format.h"

#include <mmreg.h>

namespace corvane {
namespace {

// The largest rate that a signed 32-bit word holds.
constexpr DWORD kMaxSampleRate = 0x7fffffff;

bool SaysIntegerPcm(const CMediaType& type, const WAVEFORMATEX& format) {
    if (format.wFormatTag == WAVE_FORMAT_PCM) return true;
    if (format.wFormatTag != WAVE_FORMAT_EXTENSIBLE ||
        type.cbFormat < sizeof(WAVEFORMATEXTENSIBLE)) {
        return false;
    }
    const auto& extensible = *reinterpret_cast<const WAVEFORMATEXTENSIBLE*>(type.pbFormat);
    // The extensible PCM subformat is the same GUID as the PCM media subtype.
    return IsEqualGUID(extensible.SubFormat, MEDIASUBTYPE_PCM);
}

}  // namespace

HRESULT CheckEffectInputType(const CMediaType* type) {
    if (!type || !IsEqualGUID(type->majortype, MEDIATYPE_Audio)) return E_INVALIDARG;
    // 16 bytes reach up to and including wBitsPerSample; cbSize, the last field of WAVEFORMATEX,
    // is not read here.
    if (type->cbFormat < 16 || !type->pbFormat) return E_INVALIDARG;
    if (type->bTemporalCompression) return E_INVALIDARG;
    const auto& format = *reinterpret_cast<const WAVEFORMATEX*>(type->pbFormat);
    if (format.wBitsPerSample != 16 && format.wBitsPerSample != 32) return E_INVALIDARG;
    if (format.nChannels != 1 && format.nChannels != 2) return E_INVALIDARG;
    if (format.nSamplesPerSec == 0 || format.nSamplesPerSec > kMaxSampleRate) return E_INVALIDARG;
    if (format.wBitsPerSample == 32 && SaysIntegerPcm(*type, format)) return E_INVALIDARG;
    return S_OK;
}

void StreamFormat::Record(const CMediaType& type) {
    if (type.cbFormat < 16 || !type.pbFormat) return;
    const auto& format = *reinterpret_cast<const WAVEFORMATEX*>(type.pbFormat);
    channels.Store(format.nChannels);
    // The mask keeps the stored rate from going negative; 0x80000000 becomes 0, which IsWalkable
    // refuses.
    sampleRate.Store(static_cast<std::int32_t>(format.nSamplesPerSec & kMaxSampleRate));
    bytesPerSample.Store(format.wBitsPerSample / 8);
}

bool StreamFormat::IsWalkable() const {
    const int channelCount = channels.Load();
    const int width = bytesPerSample.Load();
    return (channelCount == 1 || channelCount == 2) && (width == 2 || width == 4) &&
           sampleRate.Load() > 0;
}

}  // namespace corvane
