// The every-plug-in suite's fixture: one plug-in's filter created through COM as a host does, its
// interface behind the framework's port, and its parameter block read and written as the bytes
// of its saved stream.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <wrl/client.h>

#include <memory>
#include <vector>

#include "com_streams.h"
#include "plugin_entry.h"

using Bytes = std::vector<BYTE>;

// The version prefix every saved stream starts with: "00000000000 " in UTF-16.
inline constexpr std::size_t kVersionPrefixBytes = 24;
inline constexpr std::size_t kStreamHeaderBytes = 20;

// The stream `entry`'s filter saves when it holds `block`.
Bytes StreamFor(const PluginEntry& entry, const Bytes& block);

// Whether the block word at `offset` is a float (row triples, output levels) rather than an int.
bool IsFloatWord(const corvane::BlockLayout& layout, std::size_t offset);

class EveryPluginTest : public ::testing::TestWithParam<PluginEntry> {
  public:
    void SetUp() override;
    void TearDown() override;

    const PluginEntry& entry() const { return GetParam(); }
    Microsoft::WRL::ComPtr<IBaseFilter> NewFilter() const;
    std::unique_ptr<corvane::ParamsPort> PortOn(IUnknown* filter) const;

    Bytes DefaultBlock() const;
    // A block whose every word differs from the defaults' and from every other word's.
    Bytes ScrambledBlock() const;
    // The block `object` (default: the fixture's filter) saves now; its dirty flag stays as it was.
    Bytes SavedBlock(IUnknown* object = nullptr) const;
    // Loads `block` through the saved-stream path, then clears changed and dirty.
    void LoadClean(const Bytes& block);

    bool IsDirty() const { return persist->IsDirty() == S_OK; }
    void MakeClean() const;
    int Changed() const;

    Microsoft::WRL::ComPtr<IBaseFilter> filter;
    Microsoft::WRL::ComPtr<IUnknown> params;  // the effect's own interface
    Microsoft::WRL::ComPtr<IPersistStream> persist;
    Microsoft::WRL::ComPtr<IEffectPresets> presets;
    std::unique_ptr<corvane::ParamsPort> port;
};
