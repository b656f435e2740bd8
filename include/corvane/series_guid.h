// The suite's GUID series {C0B5EExx-8299-11D0-BCBB-444553540000}, which most plug-ins draw
// their CLSIDs and IIDs from.
#pragma once

#include <guiddef.h>

namespace corvane {

constexpr GUID SeriesGuid(unsigned char xx) {
    return {0xc0b5ee00u | xx, 0x8299, 0x11d0, {0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
}

}  // namespace corvane

// Declares the parameter interface's IID, IID_<Interface>, as member xx of the series and gives
// the interface that IID for __uuidof; after the interface's declaration, at global scope.
#define CORVANE_SERIES_INTERFACE_ID(Interface, xx)                    \
    inline constexpr IID IID_##Interface = ::corvane::SeriesGuid(xx); \
    CORVANE_SERIES_UUID_DECL(Interface, xx)

#ifdef __CRT_UUID_DECL
#define CORVANE_SERIES_UUID_DECL(Interface, xx)                                                  \
    __CRT_UUID_DECL(Interface, 0xc0b5ee00u | (xx), 0x8299, 0x11d0, 0xbc, 0xbb, 0x44, 0x45, 0x53, \
                    0x54, 0x00, 0x00)
#else
#define CORVANE_SERIES_UUID_DECL(Interface, xx)
#endif
