// Memory streams for the persistence tests: a stream over given bytes, the bytes a stream holds,
// and an object's saved stream saved or loaded in one call.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <wrl/client.h>

#include <vector>

// A memory stream holding `bytes`, positioned at its start.
inline Microsoft::WRL::ComPtr<IStream> StreamOver(const std::vector<BYTE>& bytes) {
    Microsoft::WRL::ComPtr<IStream> stream;
    CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    ULONG written = 0;
    if (!bytes.empty()) stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
    LARGE_INTEGER start{};
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
    return stream;
}

inline std::vector<BYTE> BytesOf(IStream* stream) {
    STATSTG stat{};
    stream->Stat(&stat, STATFLAG_NONAME);
    std::vector<BYTE> bytes(static_cast<size_t>(stat.cbSize.QuadPart));
    LARGE_INTEGER start{};
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
    ULONG read = 0;
    if (!bytes.empty()) stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
    return bytes;
}

// What the object's IPersistStream::Save writes, `clearDirty` passed through.
inline std::vector<BYTE> SavedStream(IUnknown* object, BOOL clearDirty = FALSE) {
    Microsoft::WRL::ComPtr<IPersistStream> persist;
    EXPECT_EQ(S_OK, object->QueryInterface(IID_IPersistStream, &persist));
    Microsoft::WRL::ComPtr<IStream> stream;
    CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    EXPECT_EQ(S_OK, persist->Save(stream.Get(), clearDirty));
    return BytesOf(stream.Get());
}

inline HRESULT LoadStream(IUnknown* object, const std::vector<BYTE>& bytes) {
    Microsoft::WRL::ComPtr<IPersistStream> persist;
    EXPECT_EQ(S_OK, object->QueryInterface(IID_IPersistStream, &persist));
    return persist->Load(StreamOver(bytes).Get());
}
