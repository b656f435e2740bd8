// One plug-in as the every-plug-in suite sees it: its identity and tables from its traits and its
// interface's slot table, with the hooks that need its types reached through plain pointers, so
// that the suite's cases are written once for every plug-in.
#pragma once

#include <windows.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "effect_fixture.h"
#include "framework/effect_params.h"
#include "framework/param_block.h"
#include "framework/params_binding.h"
#include "interface_slots.h"
#include "native_effect.h"

struct PluginEntry {
    // The DLL's file name without ".dll"; every case's name ends in it.
    const char* name;
    CLSID filterClsid;
    CLSID pageClsid;
    IID paramsIid;
    const wchar_t* filterName;
    corvane::BlockLayout layout;
    const void* defaults;  // layout.size bytes
    int initialChanged;
    bool initialDirty;
    int presetCount;
    const char* (*presetName)(int index);
    const void* (*presetBlock)(int index);  // layout.size bytes
    const SlotTable* slots;
    // The effect's interface on `filter` behind the framework's port; the caller deletes it.
    corvane::ParamsPort* (*queryPort)(IUnknown* filter, HRESULT* result);
    // The platform-free processing as the filter holding `block` runs it at `rate`.
    std::unique_ptr<NativeEffect> (*native)(const void* block, int rate);
};

template <class Traits, const SlotTable& Slots>
PluginEntry Entry(const char* name) {
    return {name,
            Traits::kFilterClsid,
            Traits::kPageClsid,
            Traits::kParamsIid,
            Traits::kFilterName,
            Traits::kLayout,
            &Traits::kDefaults,
            corvane::InitialChangedOf<Traits>(),
            corvane::InitialDirtyOf<Traits>(),
            static_cast<int>(Traits::kPresets.size()),
            [](int index) { return Traits::kPresets[index].name; },
            [](int index) -> const void* { return &Traits::kPresets[index].block; },
            &Slots,
            &corvane::QueryBoundParams<typename Traits::Params, Traits::kParamsIid, Traits::kRows>,
            &MakeNativeEffect<Traits>};
}

// Every plug-in the suite runs over (every_plugin_list.cpp).
extern const PluginEntry kEveryPlugin[];
extern const std::size_t kEveryPluginCount;

// Test output names the plug-in rather than the entry's bytes.
inline void PrintTo(const PluginEntry& entry, std::ostream* out) { *out << entry.name; }

inline std::string PluginName(const ::testing::TestParamInfo<PluginEntry>& info) {
    return info.param.name;
}

// Runs a fixture's cases once for every plug-in, each named after it.
#define CORVANE_FOR_EVERY_PLUGIN(Fixture)                                                         \
    INSTANTIATE_TEST_SUITE_P(EveryPlugin, Fixture,                                                \
                             ::testing::ValuesIn(kEveryPlugin, kEveryPlugin + kEveryPluginCount), \
                             PluginName)
