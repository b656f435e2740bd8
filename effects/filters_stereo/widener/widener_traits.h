// The quasi-stereo widener's identity and tables, as the framework's EffectFilter takes them.
#pragma once

#include "framework/plugin_module.h"
#include "widener_block.h"
#include "widener_params.h"
#include "widener_presets.h"

// Gathers at compile time what the filter framework needs to build the widener: its interface and
// block types, class IDs, names, parameter tables and registration record. The tables are
// references to objects defined elsewhere, so a change to a row or preset is made there.
struct WidenerTraits {
    using Params = IWidenerParams;
    using Block = WidenerBlock;

    // {C0B5EE71-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kFilterClsid = {
        0xc0b5ee71, 0x8299, 0x11d0, {0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
    // {C0B5EE72-8299-11D0-BCBB-444553540000}
    static constexpr CLSID kPageClsid = {
        0xc0b5ee72, 0x8299, 0x11d0, {0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
    static constexpr const IID& kParamsIid = IID_IWidenerParams;

    static constexpr const wchar_t* kFilterName = L"Corvane-DX  Quasi-Stereo";
    static constexpr const wchar_t* kPageName = L"Corvane-DX  Quasi-Stereo Property Page";

    static constexpr corvane::BlockLayout kLayout = kWidenerLayout;
    static constexpr const auto& kRows = kWidenerRows;
    static constexpr const WidenerBlock& kDefaults = kWidenerDefaults;
    static inline const corvane::PresetTable<WidenerBlock>& kPresets = kWidenerPresets;
    // Keeps the rule stated in IWidenerParams that setting the pad axes leaves the filter clean.
    static constexpr bool kPadAxesMarkDirty = false;

    // DirectShow's registration record. It stores pointers to the class ID and name, so both need
    // static storage, and the 2 must equal the number of pins in kEffectPins.
    static constexpr AMOVIESETUP_FILTER kSetup = {&kFilterClsid, kFilterName, corvane::kEffectMerit,
                                                  2, corvane::kEffectPins};
};
