// The suite's GUID series {C0B5EExx-8299-11D0-BCBB-444553540000}, which most plug-ins draw
// their CLSIDs and IIDs from.
#pragma once

#include <guiddef.h>

namespace corvane {

constexpr GUID SeriesGuid(unsigned char xx) {
    return {0xc0b5ee00u | xx, 0x8299, 0x11d0, {0xbc, 0xbb, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
}

}  // namespace corvane
