// Creates the registered broadener filter through COM, as a host does.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>
#include <windows.h>
#include <wrl/client.h>

#include "effects/broadener/broadener_params.h"
#include "effects/broadener/broadener_traits.h"
#include "framework/ieffect_presets.h"

using Microsoft::WRL::ComPtr;

class BroadenerTest : public ::testing::Test {
public:
    // Leaves the four interface pointers filled in, all on one filter object, so a change made
    // through one of them is visible through the others.
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
        ASSERT_EQ(S_OK, CoCreateInstance(BroadenerTraits::kFilterClsid, nullptr,
                                         CLSCTX_INPROC_SERVER, IID_IBaseFilter, &filter));
        ASSERT_EQ(S_OK, filter.As(&params));
        ASSERT_EQ(S_OK, filter.As(&persist));
        ASSERT_EQ(S_OK, filter.As(&presets));
    }
    // Order matters: the last reference to the filter has to go before CoUninitialize, and the
    // ComPtr destructors would come too late for that.
    void TearDown() override {
        params.Reset();
        persist.Reset();
        presets.Reset();
        filter.Reset();
        CoUninitialize();
    }

    // Reads through the public getters into a zeroed block. Unlike the biquad filters, this one
    // has two pad axes, and the block's members are addressed by name because the getters'
    // argument order differs from the stored order.
    BroadenerBlock ReadBlock() {
        BroadenerBlock block{};
        params->GetSLevel(&block.sLevel.value, &block.sLevel.low, &block.sLevel.high);
        params->GetLowCut(&block.lowCut.value, &block.lowCut.low, &block.lowCut.high);
        params->GetPadAxes(&block.padAxes[0], &block.padAxes[1]);
        params->GetOutputLevelL(&block.outputLevelL);
        params->GetOutputLevelR(&block.outputLevelR);
        int xy[2] = {};
        params->GetPadPosition(xy);
        block.padX = xy[0];
        block.padY = xy[1];
        return block;
    }

    ComPtr<IBaseFilter> filter;
    ComPtr<IBroadenerParams> params;
    ComPtr<IPersistStream> persist;
    ComPtr<IEffectPresets> presets;
};

// Works on raw bytes, so floats must match bit for bit; there is no tolerance for rounding.
inline bool SameBytes(const BroadenerBlock& a, const BroadenerBlock& b) {
    return memcmp(&a, &b, sizeof(a)) == 0;
}

inline ComPtr<IStream> StreamOver(const std::vector<BYTE>& bytes) {
    ComPtr<IStream> stream;
    // TRUE hands the memory block to the stream, which frees it on its last Release, so the caller
    // has only the ComPtr to look after.
    CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    ULONG written = 0;
    if (!bytes.empty()) stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
    LARGE_INTEGER start{};
    // The write moved the position to the end; rewinding lets the reader start at the first byte.
    // Empty input skips the write and gives a valid stream of length zero.
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
    return stream;
}

// Copies the whole stream whatever its current position, and leaves the position at the end, so a
// caller that wants to read on has to seek first.
inline std::vector<BYTE> BytesOf(IStream* stream) {
    STATSTG stat{};
    // STATFLAG_NONAME keeps Stat from allocating a name string, which would otherwise have to be
    // freed here.
    stream->Stat(&stat, STATFLAG_NONAME);
    std::vector<BYTE> bytes(static_cast<size_t>(stat.cbSize.QuadPart));
    LARGE_INTEGER start{};
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
    ULONG read = 0;
    if (!bytes.empty()) stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
    return bytes;
}
